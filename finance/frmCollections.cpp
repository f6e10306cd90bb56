/*
 * Shows a Collection as two mirrored panels: what is left of the lot on one side, and what goes to
 * the city chosen in the combo box on the other. An arrow between them serves each of the five
 * resources. Every arrow, reset and city change goes to the Collection, and Refresh then rereads
 * all counts and arrow states. Collect binds the Collection, runs the dialog modally and reports
 * whether OK closed it.
 */
#include "finance/frmCollections.h"

#include "finance/AuctionArt.h"
#include "finance/Collections.h"
#include "ui/ArrowArt.h"
#include "ui/ResourceArt.h"
#include "ui/Stacking.h"
#include "ui/DialogButtons.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QSize kButtonArrow(20, 14);
constexpr int kRowHeight = 34;
// Grid columns: the lot, the arrows, the city (mirrored).
enum { ColPic0, ColName0, ColCount0, ColArrows, ColCount1, ColName1, ColPic1 };

} // namespace

frmCollections::frmCollections(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCollections"));
    setWindowTitle(QStringLiteral("Collection"));
    setModal(true);
    setStyleSheet(AuctionStyle());

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    auto* lotSide = new QFrame(this);
    lotSide->setProperty("role", "side");
    auto* citySide = new QFrame(this);
    citySide->setProperty("role", "side");
    // Each side frame spans all seven rows and three columns. Because it is created before the
    // labels, it stays behind them.
    grid->addWidget(lotSide, 0, ColPic0, 7, 3);
    grid->addWidget(citySide, 0, ColCount1, 7, 3);
    grid->setColumnMinimumWidth(ColArrows, 80);
    // Row 0 holds the titles and row 6 is a bottom margin inside the frames.
    grid->setRowMinimumHeight(0, 48);
    grid->setRowMinimumHeight(6, 8);

    lblLoser = new QLabel(this);
    lblLoser->setObjectName(QStringLiteral("lblLoser"));
    lblLoser->setProperty("role", "title");
    lblLoser->setAlignment(Qt::AlignCenter);
    grid->addWidget(lblLoser, 0, ColPic0, 1, 3);
    cboWin = new QComboBox(this);
    cboWin->setObjectName(QStringLiteral("cboWin"));
    cboWin->setMinimumWidth(130);
    cboWin->setMaximumWidth(170);
    grid->addWidget(cboWin, 0, ColCount1, 1, 3, Qt::AlignCenter);

    for (int r = 0; r < 5; ++r) {
        const int row = r + 1;
        // Each resource row is at least 34 high, whatever its contents.
        grid->setRowMinimumHeight(row, kRowHeight);
        for (int s = 0; s < 2; ++s) {
            auto* picture = new QLabel(this);
            picture->setPixmap(ResourcePixmap(r, 24, devicePixelRatioF()));
            // The outer margin is mirrored: left on the lot side, right on the city side.
            picture->setContentsMargins(s == 0 ? 12 : 0, 0, s == 0 ? 0 : 12, 0);
            auto* name = new QLabel(kLotNames[size_t(r)], this);
            name->setProperty("role", "name");
            name->setContentsMargins(8, 0, 8, 0);
            // lblRes[r] is the lot's count of resource r and lblRes[r + 5] the city's, so resource
            // 2 uses labels 2 and 7.
            lblRes[size_t(r + 5 * s)] = CountLabel(QStringLiteral("lblRes"), r + 5 * s, this);
            grid->addWidget(picture, row, s == 0 ? ColPic0 : ColPic1);
            grid->addWidget(name, row, s == 0 ? ColName0 : ColName1, s == 0 ? Qt::AlignLeft : Qt::AlignRight);
            grid->addWidget(lblRes[size_t(r + 5 * s)], row, s == 0 ? ColCount0 : ColCount1, Qt::AlignCenter);
        }
        lblRes[size_t(r)]->setContentsMargins(0, 0, 0, 0);
        cmdRight[size_t(r)] = new QToolButton(this);
        cmdRight[size_t(r)]->setObjectName(QStringLiteral("cmdRight%1").arg(r));
        cmdRight[size_t(r)]->setIcon(ArrowIcon(false, kButtonArrow, devicePixelRatioF()));
        cmdRight[size_t(r)]->setIconSize(kButtonArrow);
        cmdRight[size_t(r)]->setFixedSize(36, 24);
        grid->addWidget(cmdRight[size_t(r)], row, ColArrows, Qt::AlignCenter);
        connect(cmdRight[size_t(r)], &QToolButton::clicked, this, [this, r] {
            // A click that arrives while no Collection is bound does nothing.
            if (!collection_)
                return;
            collection_->Right(r);
            Refresh();
        });
    }
    layout->addLayout(grid);

    const DialogButtons buttons = MakeDialogButtons(this);
    cmdReset = buttons.Reset;
    cmdOK = buttons.OK;
    cmdCancel = buttons.Cancel;
    layout->addLayout(buttons.Row);

    connect(cmdReset, &QPushButton::clicked, this, [this] {
        if (!collection_)
            return;
        collection_->Reset();
        Refresh();
    });
    connect(cboWin, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!collection_)
            return;
        collection_->Select(i);
        Refresh();
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmCollections::Collect(Collection& collection)
{
    collection_ = &collection;
    {
        // Filling the combo with signals blocked keeps clear and addItems from calling Select
        // before the Collection is reset and the first Refresh runs.
        const QSignalBlocker quiet(cboWin);
        cboWin->clear();
        cboWin->addItems(collection.Cities());
    }
    collection.Reset();
    Refresh();
    cmdOK->setFocus();
    // Cancel, the close box and Escape all give false; only OK gives true.
    const bool ok = ExecModal(this) == QDialog::Accepted;
    collection_ = nullptr;
    return ok;
}

void frmCollections::Refresh()
{
    const Collection& c = *collection_;
    {
        // Blocked so that showing the selection does not call Select and Refresh again.
        const QSignalBlocker quiet(cboWin);
        cboWin->setCurrentIndex(c.SelectedCity());
    }
    for (int r = 0; r < 5; ++r) {
        lblRes[size_t(r)]->setText(QString::number(c.Left(r)));
        lblRes[size_t(r + 5)]->setText(QString::number(c.Target(r)));
        // An arrow is enabled only when the Collection allows moving that resource.
        cmdRight[size_t(r)]->setEnabled(c.RightEnabled(r));
    }
}
