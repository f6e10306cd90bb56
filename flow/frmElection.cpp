/*
 * Runs a presidential ballot for up to six seats. The constructor builds six fixed grid rows once;
 * each call to Elect binds the dialog to one ElectionBallot for the length of the modal run. SetUp
 * copies each row's visibility, colour, name, candidates and fund amounts into the widgets with
 * their signals blocked, so the copy is not written back. After that, candidate picks and
 * scroll-bar moves write straight into the ballot, and clicks on a name or swatch reach ClickName
 * through the event filter, followed by Refresh. ballot_ is non-null only during Elect, and every
 * handler checks it first.
 */
#include "flow/frmElection.h"

#include "ui/SeatMark.h"

#include "flow/Election.h"
#include "game/Vocabulary.h"
#include "ui/ArtIcons.h"
#include "ui/CoverPanel.h"
#include "ui/Stacking.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Pixel sizes of the colour square, the fund heading icons, the candidate list and each fund
// scroll bar.
constexpr int kSwatch = 16;
constexpr int kHeadIcon = 20;
constexpr int kCandidateWidth = 150;
constexpr int kBarWidth = 120;
// Grid columns.
enum { ColSwatch, ColName, ColCandidate, ColWorkersBar, ColWorkers, ColMoneyBar, ColMoney };

// Makes a bold heading label owned by parent, with the given object name.
QLabel* Heading(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the usual close and
// system-menu buttons.
frmElection::frmElection(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmElection"));
    setWindowTitle(QStringLiteral("Elect a President"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    // The dialog always takes the layout's size, so it shrinks or grows as rows and fund columns
    // are hidden or shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    lblHint = new QLabel(QStringLiteral("Click on your name to show/hide your vote"), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setStyleSheet(QStringLiteral("color: #1d4e89;"));
    layout->addWidget(lblHint);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    lblVoterHead = Heading(QStringLiteral("Voter's Name"), QStringLiteral("lblVoterHead"), this);
    lblCandidateHead = Heading(QStringLiteral("Candidate"), QStringLiteral("lblCandidateHead"), this);
    lblFundHead = Heading(QStringLiteral("Campaign Fund"), QStringLiteral("lblFundHead"), this);
    lblFundHead->setAlignment(Qt::AlignCenter);
    // The voter heading spans the swatch and name columns, and the fund heading spans all four bar
    // and amount columns; row 1 holds the two icons, each over its bar and amount.
    grid->addWidget(lblVoterHead, 0, ColSwatch, 1, 2);
    grid->addWidget(lblCandidateHead, 0, ColCandidate);
    grid->addWidget(lblFundHead, 0, ColWorkersBar, 1, 4);
    picWorkersHead = new QLabel(this);
    picWorkersHead->setObjectName(QStringLiteral("picWorkersHead"));
    picWorkersHead->setPixmap(ArtPixmap(QStringLiteral("table/workers"), kHeadIcon, devicePixelRatioF()));
    picMoneyHead = new QLabel(this);
    picMoneyHead->setObjectName(QStringLiteral("picMoneyHead"));
    picMoneyHead->setPixmap(ArtPixmap(QStringLiteral("table/money"), kHeadIcon, devicePixelRatioF()));
    grid->addWidget(picWorkersHead, 1, ColWorkersBar, 1, 2, Qt::AlignCenter);
    grid->addWidget(picMoneyHead, 1, ColMoneyBar, 1, 2, Qt::AlignCenter);

    for (int i = 0; i < 6; ++i) {
        // Rows 0 and 1 hold the headings, so seat i sits on grid row i + 2.
        const int row = i + 2;
        lblColor[i] = new QLabel(this);
        lblColor[i]->setObjectName(QStringLiteral("lblColor%1").arg(i));
        lblColor[i]->setFixedSize(kSwatch, kSwatch);
        lblName[i] = new QLabel(this);
        lblName[i]->setObjectName(QStringLiteral("lblName%1").arg(i));
        lblName[i]->setMinimumWidth(110);
        // The "row" property tells eventFilter which seat was clicked; only these two labels carry
        // it.
        for (QLabel* clickable : {lblColor[i], lblName[i]}) {
            clickable->setCursor(Qt::PointingHandCursor);
            clickable->setProperty("row", i);
            clickable->installEventFilter(this);
        }
        cboCandidate[i] = new QComboBox(this);
        cboCandidate[i]->setObjectName(QStringLiteral("cboCandidate%1").arg(i));
        cboCandidate[i]->setFixedWidth(kCandidateWidth);
        // activated fires only when the user picks an item, not when SetUp sets the index, so only
        // real choices reach the ballot.
        connect(cboCandidate[i], &QComboBox::activated, this, [this, i](int index) {
            if (ballot_)
                ballot_->Choose(i, cboCandidate[i]->itemText(index));
        });
        // A voter's choice lies under this until the voter uncovers it.
        pnlCover[i] = new CoverPanel(QColor(72, 86, 104), QColor(96, 112, 134), QColor(40, 48, 60), this);
        pnlCover[i]->setObjectName(QStringLiteral("pnlCover%1").arg(i));

        hsbWorkers[i] = new QScrollBar(Qt::Horizontal, this);
        hsbWorkers[i]->setObjectName(QStringLiteral("hsbWorkers%1").arg(i));
        lblWorkers[i] = new QLabel(this);
        lblWorkers[i]->setObjectName(QStringLiteral("lblWorkers%1").arg(i));
        hsbMoney[i] = new QScrollBar(Qt::Horizontal, this);
        hsbMoney[i]->setObjectName(QStringLiteral("hsbMoney%1").arg(i));
        lblMoney[i] = new QLabel(this);
        lblMoney[i]->setObjectName(QStringLiteral("lblMoney%1").arg(i));
        // The bars show what the voter keeps: at the right end nothing is committed.
        for (QScrollBar* bar : {hsbWorkers[i], hsbMoney[i]})
            bar->setFixedWidth(kBarWidth);
        lblWorkers[i]->setMinimumWidth(44);
        lblMoney[i]->setMinimumWidth(66);
        lblWorkers[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblMoney[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The bar shows what is kept, so the committed amount is maximum - value; for example,
        // with a maximum of 50, a value of 20 commits 30. The label text is then read back from
        // the ballot.
        connect(hsbWorkers[i], &QScrollBar::valueChanged, this, [this, i](int value) {
            if (!ballot_)
                return;
            ballot_->SetWorkers(i, hsbWorkers[i]->maximum() - value);
            lblWorkers[i]->setText(ballot_->WorkersLabel(i));
        });
        connect(hsbMoney[i], &QScrollBar::valueChanged, this, [this, i](int value) {
            if (!ballot_)
                return;
            ballot_->SetMoney(i, hsbMoney[i]->maximum() - value);
            lblMoney[i]->setText(ballot_->MoneyLabel(i));
        });

        grid->addWidget(lblColor[i], row, ColSwatch);
        grid->addWidget(lblName[i], row, ColName);
        grid->addWidget(cboCandidate[i], row, ColCandidate);
        // The cover is created after the list, so as a later sibling in the same cell it paints on
        // top and hides the choice.
        grid->addWidget(pnlCover[i], row, ColCandidate); // over the list
        grid->addWidget(hsbWorkers[i], row, ColWorkersBar);
        grid->addWidget(lblWorkers[i], row, ColWorkers);
        grid->addWidget(hsbMoney[i], row, ColMoneyBar);
        grid->addWidget(lblMoney[i], row, ColMoney);
    }
    layout->addLayout(grid);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(84);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
}

// ballot_ must be set before SetUp and the modal run, because both read it. Clearing it afterwards
// makes any later widget signal a no-op, so the pointer is never used beyond this call.
void frmElection::Elect(ElectionBallot& ballot)
{
    ballot_ = &ballot;
    SetUp();
    ExecModal(this);
    ballot_ = nullptr;
}

void frmElection::SetUp()
{
    // The fund headings appear only when the ballot has a campaign fund; otherwise the fund
    // columns stay hidden and the fixed-size dialog narrows.
    const bool fund = ballot_->CampaignFund();
    for (QWidget* head : std::initializer_list<QWidget*>{lblFundHead, picWorkersHead, picMoneyHead})
        head->setVisible(fund);
    for (int i = 0; i < 6; ++i) {
        const ElectionBallot::Row& row = ballot_->RowAt(i);
        lblColor[i]->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #303030;")
                                       .arg(row.Visible ? vocab::PlayerColor(row.Color).name() : QStringLiteral("black")));
        // A row counts as a computer's only if it is visible and ComputerRow is set and returns
        // true; an unset ComputerRow makes every row a person's.
        const bool computer = row.Visible && ComputerRow && ComputerRow(i);
        lblName[i]->setText(row.Visible ? seatmark::Named(row.Name, computer) : QString());
        lblName[i]->setToolTip(computer ? seatmark::Tip : QString());
        // Keeps the clear, refill and reselect from emitting the list's signals while the ballot's
        // own data is being shown.
        const QSignalBlocker quiet(cboCandidate[i]);
        cboCandidate[i]->clear();
        cboCandidate[i]->addItems(row.Candidates);
        // indexOf returns -1 when the stored choice is not among the candidates, which leaves the
        // list with no current item.
        cboCandidate[i]->setCurrentIndex(int(row.Candidates.indexOf(row.Choice)));
        for (QWidget* w : std::initializer_list<QWidget*>{lblColor[i], lblName[i], cboCandidate[i], pnlCover[i]})
            w->setVisible(row.Visible);
        for (QScrollBar* bar : {hsbWorkers[i], hsbMoney[i]}) {
            // Without the blocker, setRange could clamp the old value and emit valueChanged. That
            // would record a wrong amount: for example, an old value of 80 against a new range of
            // 0..50 clamps to 50, which would be stored as committed 0.
            const QSignalBlocker quietBar(bar);
            const int most = bar == hsbWorkers[i] ? row.WorkersMax : row.MoneyMax;
            const int committed = bar == hsbWorkers[i] ? row.Workers : row.Money;
            bar->setRange(0, most);
            // One page is a tenth of the range, but at least 1: a maximum of 35 steps by 3, and a
            // maximum of 5 steps by 1.
            bar->setPageStep(std::max(1, most / 10));
            // Shows what is kept: with a maximum of 50 and 20 committed, the bar sits at 30.
            bar->setValue(most - committed);
            bar->setVisible(row.Visible && fund);
            // A computer seat's fund cannot be moved by hand.
            bar->setEnabled(!computer);
        }
        lblWorkers[i]->setVisible(row.Visible && fund);
        lblMoney[i]->setVisible(row.Visible && fund);
    }
    // Refresh applies the cover state and amount labels; adjustSize then refits the fixed-size
    // window to the rows left visible.
    Refresh();
    adjustSize();
}

// Re-reads each row's cover state and amount labels from the ballot; it runs after setup and after
// every name click, since ClickName may change which rows are covered.
void frmElection::Refresh()
{
    for (int i = 0; i < 6; ++i) {
        const ElectionBallot::Row& row = ballot_->RowAt(i);
        pnlCover[i]->setVisible(row.Visible && row.Covered);
        // A covered list takes no keys either.
        cboCandidate[i]->setEnabled(!row.Covered);
        lblWorkers[i]->setText(ballot_->WorkersLabel(i));
        lblMoney[i]->setText(ballot_->MoneyLabel(i));
    }
}

bool frmElection::eventFilter(QObject* watched, QEvent* event)
{
    // Presses matter only while a ballot is bound, and only on widgets that carry a "row"
    // property, which are the swatch and name labels.
    if (event->type() == QEvent::MouseButtonPress && ballot_) {
        const QVariant row = watched->property("row");
        if (row.isValid() && ComputerRow && ComputerRow(row.toInt()))
            return true; // a computer's ballot is its own
        // A left press on a person's row asks the ballot to toggle that row and then redraws the
        // covers. Returning true consumes the press; other buttons fall through to the base
        // filter.
        if (row.isValid() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            ballot_->ClickName(row.toInt());
            Refresh();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Only "&OK" closes the window: Escape and the system menu do nothing.
void frmElection::keyPressEvent(QKeyEvent* event)
{
    // Other keys, such as Enter for the default OK button, still reach the base handler.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// accept() only hides the dialog and never passes through here, so ignoring close requests leaves
// OK working.
void frmElection::closeEvent(QCloseEvent* event) { event->ignore(); }
