/*
 * Shows a FinanceDeal in a modal window: the bank on the left, the customer on the right, and the
 * loan and repayment controls between them. The constructor builds the three panes through
 * BankSide, Middle and CustomerSide, which fill the member pointers, and connects each button and
 * the slider to the matching FinanceDeal call followed by Refresh. Manage attaches the deal, fills
 * in the names and captions, resets the deal and runs the dialog modally, then detaches it.
 * Refresh is the only place the labels, the slider and the enabled state of the arrows are
 * written, and all of it comes from the deal.
 */
#include "finance/frmFinance.h"

#include "finance/FinanceDeal.h"
#include "ui/ArrowArt.h"
#include "ui/ArtIcons.h"
#include "ui/Stacking.h"
#include "ui/DialogButtons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

namespace {

// Pixel size of the bank and money pictures in the two headers.
constexpr int kDollar = 40;
// The size of a sideways arrow; the upward one uses this size transposed, 20 by 34.
const QSize kArrow(34, 20);

// The "role" property is what the style sheet's QLabel[role="..."] selectors match, so the role
// chooses the label's look.
QLabel* Label(const QString& name, const QString& role, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("role", role);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The issue button's arrow points up: the bank's money grows.
QIcon UpIcon(qreal dpr)
{
    // A right-pointing arrow turned by -90 degrees, which is counter-clockwise on screen, ends up
    // pointing up.
    const QIcon right = ArrowIcon(false, kArrow, dpr);
    QIcon up;
    const QTransform turn = QTransform().rotate(-90);
    // The Normal and Disabled pixmaps are each turned and stored, so the button keeps the stock
    // arrow's greyed look when it is disabled.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        up.addPixmap(right.pixmap(kArrow, dpr, mode).transformed(turn, Qt::SmoothTransformation), mode);
    return up;
}

QToolButton* ArrowButton(const QString& name, const QIcon& icon, QSize iconSize, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(iconSize);
    // The button is fixed at the icon plus a margin; a 34 by 20 arrow gives a 50 by 30 button.
    b->setFixedSize(iconSize + QSize(16, 10));
    return b;
}

} // namespace

frmFinance::frmFinance(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFinance"));
    setWindowTitle(QStringLiteral("Finance"));
    setModal(true);
    setStyleSheet(QStringLiteral(
        "QFrame[role=\"side\"] { background: #f4efe2; border: 1px solid #c2b48e; border-radius: 4px; }"
        "QLabel[role=\"name\"] { font-weight: bold; font-size: 14px; }"
        "QLabel[role=\"caption\"] { color: #5a4e33; }"
        "QLabel[role=\"money\"] { font-size: 15px; font-weight: bold; background: white;"
        "  border: 1px solid #9aa4ad; border-radius: 3px; min-width: 110px; min-height: 26px; padding: 0 6px; }"
        "QLabel[role=\"amount\"] { font-weight: bold; color: #2f5d1f; }"));

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog follow its layout, so it shrinks when Manage hides the middle
    // and the customer side.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    auto* sides = new QHBoxLayout;
    sides->setSpacing(10);
    sides->addWidget(BankSide());
    sides->addWidget(Middle());
    sides->addWidget(CustomerSide());
    layout->addLayout(sides);

    const DialogButtons buttons = MakeDialogButtons(this);
    cmdReset = buttons.Reset;
    cmdOK = buttons.OK;
    cmdCancel = buttons.Cancel;
    layout->addLayout(buttons.Row);

    // Reset is handed to the deal instead of closing the dialog, and every control then shows the
    // reset values.
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        if (!deal_)
            return;
        deal_->Reset();
        Refresh();
    });
    connect(cmdUp, &QToolButton::clicked, this, [this] {
        if (!deal_)
            return;
        deal_->Up();
        Refresh();
    });
    connect(cmdRight, &QToolButton::clicked, this, [this] {
        if (!deal_)
            return;
        deal_->Right();
        Refresh();
    });
    connect(cmdLeft, &QToolButton::clicked, this, [this] {
        if (!deal_)
            return;
        deal_->Left();
        Refresh();
    });
    connect(sldCustPay, &QSlider::valueChanged, this, [this](int v) {
        if (!deal_)
            return;
        deal_->SetSlider(v);
        Refresh();
    });
    // OK accepts with no check; the values are committed by the caller, which sees a true result
    // from Manage.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Cancelling starts the next use from the records again.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QFrame* frmFinance::BankSide()
{
    // The frame is also stored in fraSide[0], and the builders fill the other member pointers the
    // same way, so the constructor's connect calls, which come after these builders, find real
    // widgets.
    auto* side = fraSide[0] = new QFrame(this);
    side->setObjectName(QStringLiteral("fraSide0"));
    side->setProperty("role", "side");
    auto* box = new QVBoxLayout(side);
    box->setContentsMargins(14, 10, 14, 12);
    box->setSpacing(6);
    auto* head = new QHBoxLayout;
    picDollar[0] = Label(QStringLiteral("picDollar0"), QString(), side);
    picDollar[0]->setPixmap(ArtPixmap(QStringLiteral("gameinfo/bank"), kDollar, devicePixelRatioF()));
    lblPlayer[0] = Label(QStringLiteral("lblPlayer0"), QStringLiteral("name"), side);
    head->addWidget(picDollar[0]);
    head->addWidget(lblPlayer[0], 1);
    box->addLayout(head);
    lblBanker = Label(QStringLiteral("lblBanker"), QStringLiteral("caption"), side);
    lblBanker->setText(QStringLiteral("Banker"));
    box->addWidget(lblBanker);
    // The upward arrow's icon is already rotated, so the button is given the transposed arrow size
    // to match it.
    cmdUp = ArrowButton(QStringLiteral("cmdUp"), UpIcon(devicePixelRatioF()), kArrow.transposed(), side);
    box->addWidget(cmdUp, 0, Qt::AlignCenter);
    lblBankMoney = Label(QStringLiteral("lblBankMoney"), QStringLiteral("money"), side);
    box->addWidget(lblBankMoney, 0, Qt::AlignCenter);
    box->addStretch();
    return side;
}

QWidget* frmFinance::Middle()
{
    // Kept in middle_ so that Manage can hide the loan and repayment controls together with the
    // customer side.
    middle_ = new QWidget(this);
    auto* box = new QVBoxLayout(middle_);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    box->addStretch();
    // Created here, filled in when the customer side is made.
    cmdRight = ArrowButton(QStringLiteral("cmdRight"), ArrowIcon(false, kArrow, devicePixelRatioF()), kArrow, middle_);
    box->addWidget(cmdRight, 0, Qt::AlignCenter);
    lbl20K = Label(QStringLiteral("lbl20K"), QStringLiteral("amount"), middle_);
    lbl20K->setText(QStringLiteral("$20,000"));
    box->addWidget(lbl20K);
    box->addSpacing(14);
    cmdLeft = ArrowButton(QStringLiteral("cmdLeft"), ArrowIcon(true, kArrow, devicePixelRatioF()), kArrow, middle_);
    box->addWidget(cmdLeft, 0, Qt::AlignCenter);
    sldCustPay = new QSlider(Qt::Horizontal, middle_);
    sldCustPay->setObjectName(QStringLiteral("sldCustPay"));
    sldCustPay->setTickPosition(QSlider::TicksBelow);
    // Single step 10; the page step and tick interval come from the deal on every Refresh.
    sldCustPay->setSingleStep(10);
    sldCustPay->setFixedWidth(150);
    box->addWidget(sldCustPay, 0, Qt::AlignCenter);
    lblCustPay = Label(QStringLiteral("lblCustPay"), QStringLiteral("amount"), middle_);
    box->addWidget(lblCustPay);
    box->addStretch();
    return middle_;
}

QFrame* frmFinance::CustomerSide()
{
    auto* side = fraSide[1] = new QFrame(this);
    side->setObjectName(QStringLiteral("fraSide1"));
    side->setProperty("role", "side");
    auto* box = new QVBoxLayout(side);
    box->setContentsMargins(14, 10, 14, 12);
    box->setSpacing(6);
    auto* head = new QHBoxLayout;
    lblPlayer[1] = Label(QStringLiteral("lblPlayer1"), QStringLiteral("name"), side);
    picDollar[1] = Label(QStringLiteral("picDollar1"), QString(), side);
    // The customer's header mirrors the bank's: name first, then picture, so both pictures sit on
    // the outer edges.
    picDollar[1]->setPixmap(ArtPixmap(QStringLiteral("table/money"), kDollar, devicePixelRatioF()));
    head->addWidget(lblPlayer[1], 1);
    head->addWidget(picDollar[1]);
    box->addLayout(head);
    lblCustMoney = Label(QStringLiteral("lblCustMoney"), QStringLiteral("money"), side);
    box->addWidget(lblCustMoney, 0, Qt::AlignCenter);
    box->addSpacing(8);
    lblBalance = Label(QStringLiteral("lblBalance"), QStringLiteral("caption"), side);
    box->addWidget(lblBalance);
    lblCustBalance = Label(QStringLiteral("lblCustBalance"), QStringLiteral("money"), side);
    box->addWidget(lblCustBalance, 0, Qt::AlignCenter);
    box->addStretch();
    return side;
}

bool frmFinance::Manage(FinanceDeal& deal)
{
    deal_ = &deal;
    lblPlayer[0]->setText(deal.BankerName());
    lblPlayer[1]->setText(deal.CustomerName());
    lblBalance->setText(deal.BalanceCaption());
    // The Banker dealing with himself sees only the bank.
    middle_->setVisible(deal.CustomerShown());
    fraSide[1]->setVisible(deal.CustomerShown());
    // The deal is reset before the first Refresh and before the modal run, so each use opens on
    // the deal's starting values.
    deal.Reset();
    Refresh();
    cmdOK->setFocus();
    // The result is true only when the modal run ended with accept, which only the OK button
    // triggers here.
    const bool ok = ExecModal(this) == QDialog::Accepted;
    // Cleared so that no later signal reaches a deal the caller may already have dropped.
    deal_ = nullptr;
    return ok;
}

void frmFinance::Refresh()
{
    const FinanceDeal& deal = *deal_;
    lblBankMoney->setText(deal.Money(deal.BankMoney()));
    lblCustMoney->setText(deal.Money(deal.CustMoney()));
    lblCustBalance->setText(deal.Money(deal.CustBalance()));
    cmdUp->setEnabled(deal.UpEnabled());
    cmdRight->setEnabled(deal.RightEnabled());
    {
        // The blocker keeps these updates from firing valueChanged, which would call SetSlider and
        // Refresh again. The maximum is set before the value so the value is not clamped to an old
        // range.
        const QSignalBlocker quiet(sldCustPay);
        sldCustPay->setMaximum(deal.SliderMax());
        sldCustPay->setTickInterval(deal.SliderStep());
        sldCustPay->setPageStep(deal.SliderStep());
        sldCustPay->setValue(deal.Slider());
        sldCustPay->setEnabled(deal.SliderEnabled());
    }
    lblCustPay->setText(deal.Money(deal.Slider()));
    cmdLeft->setEnabled(deal.LeftEnabled());
}
