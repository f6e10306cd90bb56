/*
 * Runs the modal permission dialog for a PermissionRound. Ask stores the round and blocks until
 * the window closes. Every user edit is written to the round, after which Refresh rebuilds the
 * widgets from the round's state and Place lays them out by absolute geometry. Each row has a
 * colour swatch, a name and a Yes/No tab bar. In the cost panel a row also has either a goods
 * combo box (barter) or a price slider, which becomes a fixed label once the row says Yes. When a
 * computer runs the round, the person's buttons are disabled. answered_ records which person rows
 * have answered, and once all have, a single-shot timer lets the computer's chosen move accept,
 * advance or cancel the round.
 */
#include "actions/frmAccept.h"

#include "ui/SeatMark.h"

#include "actions/Permission.h"
#include "game/Vocabulary.h"
#include "ui/ArtIcons.h"
#include "ui/Stacking.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 10;
// This is the dialog's minimum content width. Place adds both margins, for at least 440.
constexpr int kMessageWidth = 420;
constexpr int kSwatch = 16;
constexpr int kStar = 22;
// This is the cost panel's minimum width, widened if its caption needs more.
constexpr int kCostWidth = 176;
constexpr int kRowGap = 4;             // 60 twips between a row's tabs and the next row
constexpr int kHighestPrice = 100;     // hundreds: the slider runs from nothing to 10,000
constexpr int kToolTipMs = 2000;

void Swatch(QLabel* label, int color)
{
    label->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #303030;")
                             .arg(vocab::PlayerColor(color).name()));
}

} // namespace

frmAccept::frmAccept(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAccept"));
    setModal(true);
    // Beep is a member callable set here to the system beep. Accept calls it when the round
    // refuses an OK.
    Beep = [] { QApplication::beep(); };
    // The two tabs read as one switch: green when the answer is Yes, red when it is No.
    setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 14px; border: 1px solid #8d969e; background: #eceef0; color: #333; }"
        "QTabBar::tab:first { border-top-left-radius: 4px; border-bottom-left-radius: 4px; }"
        "QTabBar::tab:last { border-top-right-radius: 4px; border-bottom-right-radius: 4px; border-left: none; }"
        "QTabBar::tab:first:selected { background: #4f9a4a; color: white; font-weight: bold; }"
        "QTabBar::tab:last:selected { background: #c0533a; color: white; font-weight: bold; }"
        "QTabBar::tab:disabled { color: #a0a0a0; background: #f2f2f2; }"
        "QTabBar::tab:last:selected:disabled { background: #dba497; color: #fbeeea; }"));

    fraAction = new QGroupBox(QStringLiteral("Current Action"), this);
    fraAction->setObjectName(QStringLiteral("fraAction"));
    auto* action = new QVBoxLayout(fraAction);
    action->setContentsMargins(10, 6, 10, 10);
    lblMessage = new QLabel(fraAction);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    // The message is shown literally. Refresh turns its CRLF pairs into single line breaks.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    action->addWidget(lblMessage);

    lblPermit = new QLabel(this);
    lblPermit->setObjectName(QStringLiteral("lblPermit"));
    QFont bold = lblPermit->font();
    bold.setBold(true);
    lblPermit->setFont(bold);

    picStar = new QLabel(this);
    picStar->setObjectName(QStringLiteral("picStar"));
    picStar->setFixedSize(kStar, kStar);
    picStar->setPixmap(ArtPixmap(QStringLiteral("table/star"), kStar, devicePixelRatioF()));
    picStar->setToolTip(QString());
    picStar->hide();
    cmdStar = new QPushButton(QStringLiteral("&OK"), this);
    cmdStar->setObjectName(QStringLiteral("cmdStar"));
    // Only cmdAccept is the default button, so Enter never presses the star, Retry or Cancel.
    cmdStar->setAutoDefault(false);
    cmdStar->hide();
    connect(cmdStar, &QPushButton::clicked, this, &frmAccept::Accept);

    // The panel is the parent of every row's combo box, slider and price label, so Place gives
    // those widgets panel coordinates.
    pnlCost = new QFrame(this);
    pnlCost->setObjectName(QStringLiteral("pnlCost"));
    pnlCost->setStyleSheet(QStringLiteral(
        "#pnlCost { background: #f4efe2; border: 1px solid #c2b48e; border-radius: 4px; }"));
    lblCost = new QLabel(QStringLiteral("Cost of Transportation Use"), pnlCost);
    lblCost->setObjectName(QStringLiteral("lblCost"));
    lblCost->setFont(bold);
    lblCost->setAlignment(Qt::AlignCenter);
    lblPayer = new QLabel(pnlCost);
    lblPayer->setObjectName(QStringLiteral("lblPayer"));
    lblPayer->setAlignment(Qt::AlignCenter);
    pnlCost->hide();

    // This is a hand-made tooltip that ShowPriceTip places above a slider. The single-shot timer
    // hides it 2000 ms after the last slider move, since each move restarts the timer.
    pnlToolTip = new QFrame(this);
    pnlToolTip->setObjectName(QStringLiteral("pnlToolTip"));
    pnlToolTip->setStyleSheet(QStringLiteral(
        "#pnlToolTip { background: #ffffe1; border: 1px solid #767676; }"));
    auto* tip = new QVBoxLayout(pnlToolTip);
    tip->setContentsMargins(4, 1, 4, 1);
    lblToolTip = new QLabel(pnlToolTip);
    lblToolTip->setObjectName(QStringLiteral("lblToolTip"));
    tip->addWidget(lblToolTip);
    pnlToolTip->hide();
    tmrHideToolTip = new QTimer(this);
    tmrHideToolTip->setObjectName(QStringLiteral("tmrHideToolTip"));
    tmrHideToolTip->setSingleShot(true);
    tmrHideToolTip->setInterval(kToolTipMs);
    connect(tmrHideToolTip, &QTimer::timeout, pnlToolTip, &QWidget::hide);

    cmdRetry = new QPushButton(this);
    cmdRetry->setObjectName(QStringLiteral("cmdRetry"));
    cmdRetry->setAutoDefault(false);
    cmdAccept = new QPushButton(QStringLiteral("&OK"), this);
    cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    cmdAccept->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    // The buttons outlive a round, so every handler checks that a round is being asked.
    connect(cmdRetry, &QPushButton::clicked, this, [this] {
        if (round_)
            NextGroup();
    });
    connect(cmdAccept, &QPushButton::clicked, this, &frmAccept::Accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    lblDecides = new QLabel(this);
    lblDecides->setObjectName(QStringLiteral("lblDecides"));
    lblDecides->setTextFormat(Qt::PlainText);
    lblDecides->hide();
    // The timer is single-shot, so each ActorTurn start gives exactly one ActorMove.
    actorTimer_ = new QTimer(this);
    actorTimer_->setSingleShot(true);
    connect(actorTimer_, &QTimer::timeout, this, &frmAccept::ActorMove);

    // At least one row always exists. RemoveRowsFrom never goes below one, and Place reads tab
    // sizes from row 0.
    AddRow();
}

void frmAccept::AddRow()
{
    // The row index is captured by the handlers below. Rows are only added or removed at the end,
    // so a captured index keeps naming the same row.
    const int i = int(lblColor.size());
    auto* color = new QLabel(this);
    color->setObjectName(QStringLiteral("lblColor%1").arg(i));
    color->setFixedSize(kSwatch, kSwatch);
    auto* name = new QLabel(this);
    name->setObjectName(QStringLiteral("lblPlayerName%1").arg(i));
    auto* tabs = new QTabBar(this);
    tabs->setObjectName(QStringLiteral("tabAccept%1").arg(i));
    tabs->addTab(QStringLiteral("Yes"));
    tabs->addTab(QStringLiteral("No"));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    // Refresh blocks this bar's signals while it sets the index, so only a person's change reaches
    // here and counts as an answer.
    connect(tabs, &QTabBar::currentChanged, this, [this, i](int index) {
        if (!round_)
            return;
        round_->SetYes(i, index == 0);
        Refresh();
        PersonAnswered(i);
    });
    // Clicking the tab already chosen ("No" at first) answers too.
    connect(tabs, &QTabBar::tabBarClicked, this, [this, i](int) { PersonAnswered(i); });
    auto* combo = new QComboBox(pnlCost);
    combo->setObjectName(QStringLiteral("cboCost%1").arg(i));
    // activated fires only on a user's choice, not when Refresh sets the index.
    connect(combo, &QComboBox::activated, this, [this, i](int item) {
        if (!round_)
            return;
        round_->ChooseCostItem(i, item);
        Refresh();
    });
    auto* slider = new QSlider(Qt::Horizontal, pnlCost);
    slider->setObjectName(QStringLiteral("sldCost%1").arg(i));
    slider->setRange(0, kHighestPrice);
    slider->setPageStep(10);
    // Refresh blocks this signal around setValue, so only dragging or paging by the person updates
    // the round and shows the tip.
    connect(slider, &QSlider::valueChanged, this, [this, i](int hundreds) {
        if (!round_)
            return;
        round_->SetPrice(i, hundreds);
        Refresh();
        ShowPriceTip(i);
    });
    auto* price = new QLabel(pnlCost);
    price->setObjectName(QStringLiteral("lblMoneyCost%1").arg(i));
    price->setAlignment(Qt::AlignCenter);
    lblColor.push_back(color);
    lblPlayerName.push_back(name);
    tabAccept.push_back(tabs);
    cboCost.push_back(combo);
    sldCost.push_back(slider);
    lblMoneyCost.push_back(price);
}

void frmAccept::RemoveRowsFrom(int first)
{
    // For example, first = 0 still keeps one row, which Refresh hides.
    while (int(lblColor.size()) > std::max(first, 1)) {
        delete lblColor.back();
        delete lblPlayerName.back();
        delete tabAccept.back();
        delete cboCost.back();
        delete sldCost.back();
        delete lblMoneyCost.back();
        lblColor.pop_back();
        lblPlayerName.pop_back();
        tabAccept.pop_back();
        cboCost.pop_back();
        sldCost.pop_back();
        lblMoneyCost.pop_back();
    }
}

// Barter asks for goods, Making Money for money: only Barter's rounds list goods.
bool frmAccept::BarterPrices() const { return !round_->CostItems().isEmpty(); }

void frmAccept::Ask(MainFlow& flow, PermissionRound& round)
{
    // A round asked while another still waits here (from something that wait let run) is given
    // up, as a Cancel would; the waiting round keeps its window.
    if (round_)
        return;
    flow_ = &flow;
    round_ = &round;
    // Each row starts unanswered, and the flag that lets the computer close the window is cleared.
    answered_.assign(size_t(round.Rows().size()), false);
    actorCloses_ = false;
    pnlToolTip->hide();
    Refresh();
    ActorTurn(); // nothing for the person to answer in this group: the computer goes on
    ExecModal(this);
    // Everything after ExecModal runs once the window has closed. Clearing round_ makes any late
    // signals do nothing.
    actorTimer_->stop();
    tmrHideToolTip->stop();
    pnlToolTip->hide();
    round_ = nullptr;
    flow_ = nullptr;
}

// The window of a computer's round is closed by the computer: a person who closes it (Escape,
// the title bar's close button) says No to every row of his still unanswered, and the computer
// decides on that.
void frmAccept::reject()
{
    // A person may close the window normally outside a computer's round, with no round, or when
    // ActorMove itself is closing it.
    if (!ComputerActs() || !round_ || actorCloses_) {
        QDialog::reject();
        return;
    }
    answered_.resize(size_t(round_->Rows().size()), false);
    // Computer rows and rows the person already answered are left as they are.
    for (int i = 0; i < round_->Rows().size(); ++i)
        if (!(ComputerRow && ComputerRow(i)) && !answered_[size_t(i)]) {
            round_->SetYes(i, false);
            answered_[size_t(i)] = true;
        }
    Refresh();
    ActorTurn();
}

// Computer rows and rows with hidden tabs need no answer. A row past the end of answered_ counts
// as unanswered.
bool frmAccept::EveryoneAnswered() const
{
    const QList<PermissionRound::Row>& rows = round_->Rows();
    for (int i = 0; i < rows.size(); ++i) {
        const bool computer = ComputerRow && ComputerRow(i);
        if (!computer && rows[i].TabsVisible && !(size_t(i) < answered_.size() && answered_[size_t(i)]))
            return false;
    }
    return true;
}

void frmAccept::PersonAnswered(int row)
{
    if (!round_ || row < 0 || row >= round_->Rows().size())
        return;
    // answered_ is regrown if the round's row count has changed since it was sized, so the index
    // below stays in range.
    if (answered_.size() != size_t(round_->Rows().size()))
        answered_.resize(size_t(round_->Rows().size()), false);
    answered_[size_t(row)] = true;
    ActorTurn();
}

void frmAccept::ActorTurn()
{
    // A move already due reads the answers as they are then; restarting it would let a stream
    // of answers put the computer off for ever.
    if (ComputerActs() && round_ && EveryoneAnswered() && !actorTimer_->isActive())
        actorTimer_->start(std::max(0, ActorDelayMs));
}

void frmAccept::ActorMove()
{
    // The state is checked again because the round may have advanced, been answered differently or
    // been closed after the timer started.
    if (!round_ || !ComputerActs() || !EveryoneAnswered())
        return;
    auto close = [this](bool accepted) {
        actorCloses_ = true;
        if (accepted)
            accept();
        else
            QDialog::reject();
    };
    switch (ActorMoves()) {
    case ai::RoundMove::Accept:
        // An accept with neither OK nor the star available falls through to giving the action up.
        if (!round_->OkEnabled() && !round_->StarEnabled())
            break;
        if (round_->Accept(*flow_)) {
            close(true);
            return;
        }
        // A price that cannot be paid: that row now says "No"; a person answers it again.
        if (const int failed = round_->FailedRow(); failed >= 0 && size_t(failed) < answered_.size() &&
                                                  !(ComputerRow && ComputerRow(failed)))
            answered_[size_t(failed)] = false;
        // The reopened row leaves EveryoneAnswered false, so the computer waits until the person
        // answers that row again.
        Refresh();
        ActorTurn();
        return;
    case ai::RoundMove::NextGroup:
        // A next-group move that the round does not allow also ends in giving the action up.
        if (!round_->RetryEnabled())
            break;
        NextGroup();
        ActorTurn();
        return;
    case ai::RoundMove::Cancel: close(false); return;
    case ai::RoundMove::Wait: break;
    }
    // Everyone has answered and the computer can do nothing with it: it gives the action up
    // rather than hold the window for ever.
    close(false);
}

void frmAccept::Refresh()
{
    const PermissionRound& round = *round_;
    const QList<PermissionRound::Row>& rows = round.Rows();
    const int n = int(rows.size());
    // The row widgets are first matched to the round's row count, removing from the end and adding
    // at the end.
    RemoveRowsFrom(n);
    while (int(lblColor.size()) < n)
        AddRow();

    setWindowTitle(round.Caption());
    lblMessage->setText(QString(round.Message()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    lblPermit->setText(round.PermitQuestion());
    lblPermit->setVisible(round.PermitVisible());
    const bool cost = round.CostPanel() && n > 0;
    const bool barter = cost && BarterPrices();
    pnlCost->setVisible(cost);
    lblPayer->setText(round.Payer());

    for (int i = 0; i < int(lblColor.size()); ++i) {
        const bool shown = i < n;
        // Widgets past the round's rows, such as the one kept row when there are none, show a
        // default row and are hidden.
        const PermissionRound::Row row = shown ? rows[i] : PermissionRound::Row{};
        lblColor[i]->setVisible(shown);
        lblPlayerName[i]->setVisible(shown);
        Swatch(lblColor[i], row.Color);
        const bool computer = shown && ComputerRow && ComputerRow(i);
        lblPlayerName[i]->setText(seatmark::Named(row.Name, computer));
        lblPlayerName[i]->setToolTip(computer ? seatmark::Tip : QString());
        const QSignalBlocker quietTabs(tabAccept[i]);
        tabAccept[i]->setCurrentIndex(row.Yes ? 0 : 1);
        tabAccept[i]->setVisible(shown && row.TabsVisible);
        tabAccept[i]->setEnabled(row.TabsEnabled && !computer);
        sldCost[i]->setEnabled(!computer);

        const QSignalBlocker quietCombo(cboCost[i]);
        const QSignalBlocker quietSlider(sldCost[i]);
        // The combo box is refilled only when the number of goods changes. Otherwise its texts are
        // updated in place, so the current selection is kept.
        if (barter && cboCost[i]->count() != round.CostItems().size()) {
            cboCost[i]->clear();
            cboCost[i]->addItems(round.CostItems());
        } else if (barter) {
            for (int k = 0; k < round.CostItems().size(); ++k)
                cboCost[i]->setItemText(k, round.CostItems()[k]);
        }
        cboCost[i]->setCurrentIndex(row.CostItem);
        cboCost[i]->setVisible(shown && barter);
        cboCost[i]->setEnabled(!row.Yes && !computer); // an agreed price is locked
        sldCost[i]->setValue(row.Price);
        sldCost[i]->setToolTip(round.PriceText(row.Price));
        // In a money round an unagreed row shows the slider and an agreed row shows the fixed
        // price label in the same cell.
        sldCost[i]->setVisible(shown && cost && !barter && !row.Yes);
        lblMoneyCost[i]->setText(round.PriceText(row.Price));
        lblMoneyCost[i]->setVisible(shown && cost && !barter && row.Yes);
    }

    picStar->setVisible(round.StarRow() >= 0);
    picStar->setToolTip(round.StarRow() >= 0 ? rows[round.StarRow()].Name : QString());
    cmdStar->setVisible(round.StarVisible());
    // In a computer's round its buttons are shown, for the person to see where it stands, but
    // only the computer presses them.
    const bool person = !ComputerActs();
    cmdStar->setEnabled(person && round.StarEnabled());
    cmdRetry->setText(round.RetryCaption());
    cmdRetry->setVisible(round.RetryVisible());
    cmdRetry->setEnabled(person && round.RetryEnabled());
    cmdAccept->setEnabled(person && round.OkEnabled());
    cmdCancel->setEnabled(person);
    lblDecides->setText(person ? QString() : QStringLiteral("%1 decides when everyone has answered.").arg(ActorName));
    lblDecides->setVisible(!person);
    // Layout runs last because the sizes depend on the texts and visibility just set.
    Place();
}

void frmAccept::Place()
{
    const QList<PermissionRound::Row>& rows = round_->Rows();
    const int n = int(rows.size());
    const int tabHeight = tabAccept[0]->sizeHint().height();
    // Every row is as tall as the taller of a tab bar and the star, plus the gap.
    const int rowHeight = std::max(tabHeight, kStar) + kRowGap;
    const int tabWidth = std::max(tabAccept[0]->sizeHint().width(), cmdStar->sizeHint().width());

    // The columns run from left to right: swatch, names (at least 110 wide), tabs, star and cost
    // panel. For example, with tabs 80 wide: nameX = 34, tabX = 154, starX = 240, costX = 274.
    // With a 176-wide panel the row ends at 450, so the width is max(440, 460) = 460.
    int nameWidth = 110;
    for (int i = 0; i < n; ++i)
        nameWidth = std::max(nameWidth, lblPlayerName[i]->sizeHint().width());
    const int nameX = kMargin + kSwatch + 8;
    const int tabX = nameX + nameWidth + 10;
    const int starX = tabX + tabWidth + 6;
    const int costX = starX + kStar + 12;
    const bool cost = pnlCost->isVisibleTo(this);
    const int costWidth = std::max(kCostWidth, lblCost->sizeHint().width() + 16);
    const int rowsRight = cost ? costX + costWidth : starX + kStar;
    const int width = std::max(kMessageWidth + 2 * kMargin, rowsRight + kMargin);

    int y = 8;
    const int frameWidth = width - 2 * kMargin;
    fraAction->setGeometry(kMargin, y, frameWidth, fraAction->heightForWidth(frameWidth));
    y = fraAction->geometry().bottom() + 10;

    const int lineHeight = std::max(lblPermit->sizeHint().height(), lblCost->sizeHint().height());
    const int lineY = y;
    // The permit line is placed when either it or the cost caption beside it is shown, so the rows
    // start below both.
    if (lblPermit->isVisibleTo(this) || cost) {
        lblPermit->setGeometry(kMargin, y, costX - kMargin, lineHeight);
        y += lineHeight + 6;
    }
    const int rowsTop = y;
    for (int i = 0; i < n; ++i) {
        const int top = rowsTop + i * rowHeight;
        const int middle = top + tabHeight / 2;
        lblColor[i]->move(kMargin, middle - kSwatch / 2);
        lblPlayerName[i]->setGeometry(nameX, top, nameWidth, tabHeight);
        tabAccept[i]->setGeometry(tabX, top, tabAccept[i]->sizeHint().width(), tabHeight);
        if (i == round_->StarRow()) {
            picStar->move(starX, middle - kStar / 2);
            // The star's OK button covers the row's tab bar in the same place.
            cmdStar->setGeometry(tabX, top, tabWidth, tabHeight);
        }
        // The cost panel's top is 6 pixels above the permit line, so each row's top is converted
        // into panel coordinates. One cell holds whichever of combo box, slider or label is
        // visible.
        const int costY = top - (lineY - 6);
        const QRect cell(8, costY, costWidth - 16, tabHeight);
        cboCost[i]->setGeometry(cell);
        sldCost[i]->setGeometry(cell);
        lblMoneyCost[i]->setGeometry(cell);
    }
    int bottom = rowsTop + n * rowHeight;
    if (cost) {
        const int payerHeight = lblPayer->sizeHint().height();
        // The panel runs from just above the permit line down past the payer label under the last
        // row.
        pnlCost->setGeometry(costX, lineY - 6, costWidth, bottom + payerHeight + 8 - (lineY - 6));
        lblCost->setGeometry(4, 6, costWidth - 8, lineHeight);
        lblPayer->setGeometry(4, bottom - (lineY - 6), costWidth - 8, payerHeight);
        bottom = pnlCost->geometry().bottom();
    }

    if (lblDecides->isVisibleTo(this)) {
        lblDecides->setGeometry(kMargin, bottom + 10, width - 2 * kMargin, lblDecides->sizeHint().height());
        bottom = lblDecides->geometry().bottom();
    }
    // The buttons are at least 84 wide. Cancel sits at the right, OK to its left and Retry at the
    // left margin.
    const QSize button = cmdAccept->sizeHint().expandedTo(QSize(84, 0));
    const int buttonY = bottom + 12;
    cmdCancel->setGeometry(width - kMargin - button.width(), buttonY, button.width(), button.height());
    cmdAccept->setGeometry(cmdCancel->x() - 8 - button.width(), buttonY, button.width(), button.height());
    const int retryWidth = std::max(button.width(), cmdRetry->sizeHint().width());
    cmdRetry->setGeometry(kMargin, buttonY, retryWidth, button.height());
    // The fixed size is recomputed on every Refresh, because the rows, message and cost panel
    // change its height and width.
    setFixedSize(width, buttonY + button.height() + kMargin);
}

void frmAccept::ShowPriceTip(int row)
{
    QSlider* slider = sldCost[size_t(row)];
    lblToolTip->setText(round_->PriceText(round_->Rows()[row].Price));
    pnlToolTip->adjustSize();
    // The tip is centred horizontally over the slider and sits just above its top edge.
    const QPoint centre = slider->mapTo(this, QPoint(slider->width() / 2, 0));
    pnlToolTip->move(centre.x() - pnlToolTip->width() / 2, centre.y() - pnlToolTip->height() - 2);
    pnlToolTip->show();
    pnlToolTip->raise();
    tmrHideToolTip->start();
}

// The round's next group: the computer seats answer their rows in it, the people's are open.
void frmAccept::NextGroup()
{
    // The computer seats answer after the round has advanced. Then every person's answer is
    // cleared, so the new group waits for fresh answers.
    round_->NextGroup();
    if (AnswerComputers)
        AnswerComputers();
    answered_.assign(size_t(round_->Rows().size()), false);
    Refresh();
}

void frmAccept::Accept()
{
    // Both the OK and the star button end here. A failed accept beeps and refreshes so the round's
    // changed rows show, and the window stays open.
    if (!round_ || ComputerActs())
        return; // no question any more, or the computer's button
    if (round_->Accept(*flow_)) {
        accept();
        return;
    }
    Beep();
    Refresh();
}
