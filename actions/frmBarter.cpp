/*
 * Builds the barter window and keeps it in step with a BarterDeal. The constructor lays out two
 * mirrored city panels, a balance row and the Reset/OK/Cancel row. Exchange attaches the deal,
 * shows the window modally and detaches the deal once it closes. Each arrow or Reset click asks
 * the deal to change and then calls Refresh, which reads back every count, which arrows are
 * enabled, the balance text, the balance pictures and whether OK is allowed. The window holds no
 * figures of its own.
 */
#include "actions/frmBarter.h"

#include "actions/BarterDeal.h"
#include "ui/ArrowArt.h"
#include "ui/ResourceArt.h"
#include "ui/Stacking.h"
#include "ui/DialogButtons.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kResPicture = 26;
constexpr int kRowHeight = 34;
constexpr int kPad = 14;
// Indexed by the same r that BuildSides passes to ResourcePixmap, so each name sits beside its own
// picture.
const char* const kResNames[5] = {"Food", "Fiber", "Wood", "Metal", "Fuel"};
// Grid columns: the first city's side, the arrows, the second city's side (mirrored).
enum { ColPad0, ColPic0, ColName0, ColCount0, ColEnd0, ColArrows, ColPad1, ColCount1, ColName1, ColPic1, ColEnd1 };
// Row 0 is a 6-pixel top pad and row 1 holds the city names. The resources fill rows 2..6, and row
// kFirstRow + 5 = 7 is an 8-pixel bottom pad.
constexpr int kFirstRow = 2;

const QSize kButtonArrow(20, 14);
const QSize kBalanceArrow(26, 18);
// The balance's arrows point to the side that has received more units.
const QColor kImbalance(192, 83, 58);

// Gives the label a numbered object name and returns it so it can be used inline. For example,
// "lblRes" with 7 becomes "lblRes7", the second city's first resource count.
QLabel* Named(QLabel* label, const QString& name, int index)
{
    label->setObjectName(name + QString::number(index));
    return label;
}

} // namespace

frmBarter::frmBarter(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmBarter"));
    setModal(true);
    setStyleSheet(QStringLiteral(
        "QFrame[role=\"side\"] { background: #f4efe2; border: 1px solid #c2b48e; border-radius: 4px; }"
        "QLabel[role=\"city\"] { font-weight: bold; font-size: 14px; }"
        "QLabel[role=\"resname\"] { font-weight: bold; }"
        "QLabel[role=\"count\"] { font-size: 15px; font-weight: bold; background: white;"
        "  border: 1px solid #9aa4ad; border-radius: 3px; min-width: 36px; min-height: 24px; }"
        "#lblBalance { font-size: 15px; font-weight: bold; color: #7a2e1e; min-width: 24px; }"));

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize, together with the fixed-size window hint, stops the person resizing the
    // window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    BuildSides(layout);

    auto* balance = new QHBoxLayout;
    balance->setSpacing(6);
    imgLeft = new QLabel(this);
    imgLeft->setObjectName(QStringLiteral("imgLeft"));
    imgLeft->setPixmap(ArrowPixmap(true, kBalanceArrow, kImbalance, devicePixelRatioF()));
    lblBalance = new QLabel(this);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    lblBalance->setAlignment(Qt::AlignCenter);
    imgRight = new QLabel(this);
    imgRight->setObjectName(QStringLiteral("imgRight"));
    imgRight->setPixmap(ArrowPixmap(false, kBalanceArrow, kImbalance, devicePixelRatioF()));
    // Keeping their size while hidden stops lblBalance shifting sideways whenever Refresh shows or
    // hides one of the arrows.
    for (QLabel* img : {imgLeft, imgRight}) {
        QSizePolicy keep = img->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        img->setSizePolicy(keep);
    }
    balance->addStretch();
    balance->addWidget(imgLeft);
    balance->addWidget(lblBalance);
    balance->addWidget(imgRight);
    balance->addStretch();
    layout->addLayout(balance);

    const DialogButtons buttons = MakeDialogButtons(this);
    cmdReset = buttons.Reset;
    cmdOK = buttons.OK;
    cmdCancel = buttons.Cancel;
    layout->addLayout(buttons.Row);
    // Every click handler checks deal_ because it is null outside Exchange.
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        if (!deal_)
            return;
        deal_->Reset();
        Refresh();
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmBarter::BuildSides(QVBoxLayout* layout)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    // The pad and end columns give each side frame a 14-pixel margin around its contents.
    for (int column : {ColPad0, ColEnd0, ColPad1, ColEnd1})
        grid->setColumnMinimumWidth(column, kPad);
    grid->setColumnMinimumWidth(ColName0, 64);
    grid->setColumnMinimumWidth(ColName1, 64);
    grid->setColumnMinimumWidth(ColArrows, 104);
    grid->setRowMinimumHeight(0, 6);
    grid->setRowMinimumHeight(kFirstRow + 5, 8);

    // The side frames go in first so they lie under their columns.
    for (int s = 0; s < 2; ++s) {
        fraCity[s] = new QFrame(this);
        fraCity[s]->setObjectName(QStringLiteral("fraCity%1").arg(s));
        fraCity[s]->setProperty("role", "side");
        // Each frame covers rows 0 through kFirstRow + 5 (eight rows) and five columns. It is
        // added before the labels so that they paint above it.
        grid->addWidget(fraCity[s], 0, s == 0 ? ColPad0 : ColPad1, kFirstRow + 6, 5);
        lblCity[s] = Named(new QLabel(this), QStringLiteral("lblCity"), s);
        lblCity[s]->setProperty("role", "city");
        lblCity[s]->setAlignment(Qt::AlignCenter);
        // The city name spans three columns: picture, name and count (1..3) on the first side, and
        // count, name and picture (7..9) on the second.
        grid->addWidget(lblCity[s], 1, s == 0 ? ColPic0 : ColCount1, 1, 3);
    }
    grid->setRowMinimumHeight(1, 30);

    for (int r = 0; r < 5; ++r) {
        const int row = kFirstRow + r;
        grid->setRowMinimumHeight(row, kRowHeight);
        for (int s = 0; s < 2; ++s) {
            // The first city uses slots 0..4 and the second uses 7..11. For example, r = 2 gives
            // slot 2 for the first side and slot 9 for the second.
            const size_t i = size_t(r + 7 * s);
            picRes[i] = Named(new QLabel(this), QStringLiteral("picRes"), int(i));
            picRes[i]->setPixmap(ResourcePixmap(r, kResPicture, devicePixelRatioF()));
            lblResName[i] = Named(new QLabel(QString::fromLatin1(kResNames[r]), this), QStringLiteral("lblResName"), int(i));
            lblResName[i]->setProperty("role", "resname");
            lblRes[i] = Named(new QLabel(QStringLiteral("0"), this), QStringLiteral("lblRes"), int(i));
            lblRes[i]->setProperty("role", "count");
            lblRes[i]->setAlignment(Qt::AlignCenter);
        }
        grid->addWidget(picRes[size_t(r)], row, ColPic0);
        grid->addWidget(lblResName[size_t(r)], row, ColName0);
        grid->addWidget(lblRes[size_t(r)], row, ColCount0, Qt::AlignCenter);
        grid->addWidget(lblRes[size_t(r + 7)], row, ColCount1, Qt::AlignCenter);
        grid->addWidget(lblResName[size_t(r + 7)], row, ColName1, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(picRes[size_t(r + 7)], row, ColPic1);
        lblResName[size_t(r)]->setContentsMargins(8, 0, 8, 0);
        lblResName[size_t(r + 7)]->setContentsMargins(8, 0, 8, 0);

        cmdRight[size_t(r)] = new QToolButton(this);
        cmdRight[size_t(r)]->setObjectName(QStringLiteral("cmdRight%1").arg(r));
        cmdRight[size_t(r)]->setIcon(ArrowIcon(false, kButtonArrow, devicePixelRatioF()));
        cmdLeft[size_t(r)] = new QToolButton(this);
        cmdLeft[size_t(r)]->setObjectName(QStringLiteral("cmdLeft%1").arg(r));
        cmdLeft[size_t(r)]->setIcon(ArrowIcon(true, kButtonArrow, devicePixelRatioF()));
        auto* arrows = new QHBoxLayout;
        arrows->setSpacing(4);
        arrows->addStretch();
        for (QToolButton* b : {cmdRight[size_t(r)], cmdLeft[size_t(r)]}) {
            b->setFixedSize(36, 24);
            b->setIconSize(kButtonArrow);
            arrows->addWidget(b);
        }
        arrows->addStretch();
        grid->addLayout(arrows, row, ColArrows);
        // Capturing r by value ties each button pair to its own resource row. The deal decides
        // what Right(r) or Left(r) moves and whether it is allowed.
        connect(cmdRight[size_t(r)], &QToolButton::clicked, this, [this, r] {
            if (!deal_)
                return;
            deal_->Right(r);
            Refresh();
        });
        connect(cmdLeft[size_t(r)], &QToolButton::clicked, this, [this, r] {
            if (!deal_)
                return;
            deal_->Left(r);
            Refresh();
        });
    }
    layout->addLayout(grid);
}

bool frmBarter::Exchange(BarterDeal& deal)
{
    // deal_ must be set before Refresh, which dereferences it without a check.
    deal_ = &deal;
    setWindowTitle(deal.Caption());
    for (int s = 0; s < 2; ++s)
        lblCity[size_t(s)]->setText(deal.CityName(s));
    Refresh();
    cmdOK->setFocus();
    // The dialog reports Accepted only through cmdOK. Cancel, the close button and Escape all end
    // in reject, so they return false.
    const bool ok = ExecModal(this) == QDialog::Accepted;
    // Clearing deal_ after the window closes turns any later button click into a no-op.
    deal_ = nullptr;
    return ok;
}

void frmBarter::Refresh()
{
    // Only called while Exchange holds a deal, so deal_ is non-null here.
    const BarterDeal& deal = *deal_;
    for (int r = 0; r < 5; ++r) {
        lblRes[size_t(r)]->setText(QString::number(deal.Count(0, r)));
        lblRes[size_t(r + 7)]->setText(QString::number(deal.Count(1, r)));
        cmdRight[size_t(r)]->setEnabled(deal.RightEnabled(r));
        cmdLeft[size_t(r)]->setEnabled(deal.LeftEnabled(r));
    }
    lblBalance->setText(deal.BalanceText());
    imgLeft->setVisible(deal.LeftArrowShown());
    imgRight->setVisible(deal.RightArrowShown());
    // OK is enabled only when the deal allows it, so accept cannot be reached with a deal the deal
    // itself rejects.
    cmdOK->setEnabled(deal.OkEnabled());
}
