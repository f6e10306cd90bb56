/*
 * Shows a TradeDeal between two sides as a fixed-size modal dialog and passes every user action on
 * to it. The constructor and BuildSide build one panel per side, with the arrow buttons between
 * the panels. Exchange attaches the deal, adds or removes the money tab in SetUpTabs, and fills
 * every widget through Refresh. Each handler calls one TradeDeal method and then Refresh, so the
 * deal holds all the state and the widgets are redrawn from it after every change. The handlers do
 * nothing while no deal is attached, which is the case outside Exchange.
 */
#include "actions/frmTrade.h"

#include "actions/TradeDeal.h"
#include "game/Vocabulary.h"
#include "ui/ArrowArt.h"
#include "ui/ArtIcons.h"
#include "ui/EvenTabs.h"
#include "ui/ResourceArt.h"
#include "ui/Stacking.h"
#include "ui/DialogButtons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Icon size of each tab picture, in device-independent pixels.
constexpr int kTabPicture = 28;
// Width handed to EvenTabs for each tab.
constexpr int kTabWidth = 48;
// Size of the money picture beside each side's money label.
constexpr int kMoneyPicture = 22;
// Index of the money tab, which is also the number of resource tabs before it; the deal counts
// tabs from 1, so the money tab is its Tab 6.
constexpr int kMoneyTab = 5;

// Money art at size pixels, scaled for the device pixel ratio; it is shared by the heading picture
// and the money tab.
QPixmap MoneyPixmap(int size, qreal dpr) { return ArtPixmap(QStringLiteral("table/money"), size, dpr); }

} // namespace

frmTrade::frmTrade(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTrade"));
    setWindowTitle(QStringLiteral("Trade"));
    setModal(true);
    // These rules select on the dynamic "role" property set on the frames and labels below, so
    // each widget's look follows its role rather than its object name.
    setStyleSheet(QStringLiteral(
        "QFrame[role=\"side\"] { background: #f4efe2; border: 1px solid #c2b48e; border-radius: 4px; }"
        "QLabel[role=\"city\"] { font-weight: bold; font-size: 14px; }"
        "QLabel[role=\"money\"] { font-weight: bold; color: #2f5d1f; }"
        "QLabel[role=\"stock\"] { font-weight: bold; background: white; border: 1px solid #9aa4ad;"
        "  border-radius: 3px; margin: 0 6px; }"
        "QLabel[role=\"resname\"] { font-weight: bold; font-size: 14px; }"
        "QLabel[role=\"price\"] { font-size: 15px; font-weight: bold; background: white;"
        "  border: 1px solid #9aa4ad; border-radius: 3px; padding: 2px 6px; min-width: 64px; }"));

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take its layout's size hint, so it resizes when SetUpTabs adds
    // the money tab or hides the sliders, and when Refresh hides the price buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto* sides = new QHBoxLayout;
    sides->setSpacing(10);
    sides->addWidget(BuildSide(0));
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(8);
    arrows->addStretch();
    // s 0 is the first side's arrow and s 1 the second's; the flag passed to ArrowIcon is set only
    // for the second.
    for (int s = 0; s < 2; ++s) {
        cmdArrow[s] = new QToolButton(this);
        cmdArrow[s]->setObjectName(QStringLiteral("cmdArrow%1").arg(s));
        cmdArrow[s]->setIcon(ArrowIcon(s == 1, QSize(28, 18), devicePixelRatioF()));
        cmdArrow[s]->setIconSize(QSize(28, 18));
        cmdArrow[s]->setFixedSize(48, 32);
        arrows->addWidget(cmdArrow[s]);
        // The guard matters because the buttons stay connected after Exchange has cleared deal_.
        connect(cmdArrow[s], &QToolButton::clicked, this, [this, s] {
            if (!deal_)
                return;
            deal_->Arrow(s);
            Refresh();
        });
    }
    arrows->addStretch();
    sides->addLayout(arrows);
    sides->addWidget(BuildSide(1));
    layout->addLayout(sides);

    // Reset, OK and Cancel come from the shared button row; Reset calls the deal's own Reset and
    // then redraws.
    const DialogButtons buttons = MakeDialogButtons(this);
    cmdReset = buttons.Reset;
    cmdOK = buttons.OK;
    cmdCancel = buttons.Cancel;
    layout->addLayout(buttons.Row);
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        if (!deal_)
            return;
        deal_->Reset();
        Refresh();
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds the panel for side s: a heading with the city name and money, the resource tabs with a
// stock label under each, the selected resource's name, and the price row. Each widget is stored
// in the per-side arrays at index s.
QFrame* frmTrade::BuildSide(int s)
{
    auto* frame = new QFrame(this);
    fraSide[s] = frame;
    frame->setObjectName(QStringLiteral("fraSide%1").arg(s));
    frame->setProperty("role", "side");
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 8, 12, 10);
    column->setSpacing(8);

    auto* head = new QHBoxLayout;
    lblCity[s] = new QLabel(frame);
    lblCity[s]->setObjectName(QStringLiteral("lblCity%1").arg(s));
    lblCity[s]->setProperty("role", "city");
    picMoney[s] = new QLabel(frame);
    picMoney[s]->setObjectName(QStringLiteral("picMoney%1").arg(s));
    picMoney[s]->setPixmap(MoneyPixmap(kMoneyPicture, devicePixelRatioF()));
    // The money label takes slot 5 + 6·s in lblRes, after the side's five counts: slot 5 for side
    // 0 and 11 for side 1. The reference writes the new label straight into the array.
    QLabel*& money = lblRes[size_t(5 + 6 * s)];
    money = new QLabel(frame);
    money->setObjectName(QStringLiteral("lblRes%1").arg(5 + 6 * s));
    money->setProperty("role", "money");
    head->addWidget(lblCity[s]);
    head->addStretch();
    head->addWidget(picMoney[s]);
    head->addWidget(money);
    column->addLayout(head);

    tabStrip[s] = new EvenTabs(kTabWidth, frame);
    TabStrip1[s] = tabStrip[s]->Bar();
    TabStrip1[s]->setObjectName(QStringLiteral("TabStrip1%1").arg(s));
    TabStrip1[s]->setIconSize(QSize(kTabPicture, kTabPicture));
    for (int r = 0; r < 5; ++r) {
        const int i = TabStrip1[s]->addTab(QIcon(ResourcePixmap(r, kTabPicture, devicePixelRatioF())), QString());
        TabStrip1[s]->setTabToolTip(i, vocab::ResourceName(r));
        // The stock labels are the ones EvenTabs returns from Under(r), kept at r + 6·s; for
        // example, resource 2 of side 1 goes to slot 8.
        QLabel*& count = lblRes[size_t(r + 6 * s)];
        count = tabStrip[s]->Under(r);
        count->setObjectName(QStringLiteral("lblRes%1").arg(r + 6 * s));
        count->setProperty("role", "stock");
    }
    // Place is called again in SetUpTabs whenever the tab count changes.
    tabStrip[s]->Place();
    column->addWidget(tabStrip[s], 0, Qt::AlignHCenter);
    // The bar's 0-based index becomes the deal's 1-based tab. An index of -1, meaning no current
    // tab, is ignored.
    connect(TabStrip1[s], &QTabBar::currentChanged, this, [this, s](int index) {
        if (!deal_ || index < 0)
            return;
        deal_->SelectTab(s, index + 1);
        Refresh();
    });

    lblResName[s] = new QLabel(frame);
    lblResName[s]->setObjectName(QStringLiteral("lblResName%1").arg(s));
    lblResName[s]->setProperty("role", "resname");
    lblResName[s]->setAlignment(Qt::AlignCenter);
    column->addWidget(lblResName[s]);

    auto* price = new QHBoxLayout;
    price->setSpacing(8);
    Slider1[s] = new QSlider(Qt::Horizontal, frame);
    Slider1[s]->setObjectName(QStringLiteral("Slider1%1").arg(s));
    Slider1[s]->setPageStep(10);
    lblSetPrice[s] = new QLabel(frame);
    lblSetPrice[s]->setObjectName(QStringLiteral("lblSetPrice%1").arg(s));
    lblSetPrice[s]->setProperty("role", "price");
    lblSetPrice[s]->setAlignment(Qt::AlignCenter);
    cmdPrice[s] = new QPushButton(QStringLiteral("Set Price"), frame);
    cmdPrice[s]->setObjectName(QStringLiteral("cmdPrice%1").arg(s));
    // Not auto-default, so the Set Price button does not take over the Enter key as the dialog's
    // default while it has focus.
    cmdPrice[s]->setAutoDefault(false);
    // Without the slider (Autonomy) the price stands alone in the middle.
    price->addStretch(0);
    price->addWidget(Slider1[s], 1);
    price->addWidget(lblSetPrice[s]);
    price->addWidget(cmdPrice[s]);
    price->addStretch(0);
    column->addLayout(price);
    // Refresh blocks this slider's signals, so its own setValue never comes back here.
    connect(Slider1[s], &QSlider::valueChanged, this, [this, s](int value) {
        if (!deal_)
            return;
        deal_->SetSlider(s, value);
        Refresh();
    });
    connect(cmdPrice[s], &QPushButton::clicked, this, [this, s] {
        if (!deal_)
            return;
        deal_->SetPrice(s);
        Refresh();
    });
    return frame;
}

// Attaches the deal only while the dialog runs; deal_ is cleared after the modal run, so later
// widget signals are ignored. Returns true only when the dialog was accepted.
bool frmTrade::Exchange(TradeDeal& deal)
{
    deal_ = &deal;
    // SetUpTabs must come before Refresh, because Refresh selects the deal's tab, which may be the
    // money tab.
    SetUpTabs();
    for (int s = 0; s < 2; ++s)
        lblCity[size_t(s)]->setText(deal.CityName(s));
    Refresh();
    cmdOK->setFocus();
    const bool ok = ExecModal(this) == QDialog::Accepted;
    deal_ = nullptr;
    return ok;
}

// The money tab and the price controls belong to Making Money.
void frmTrade::SetUpTabs()
{
    // The money tab is added only when the bar holds just the five resource tabs, and removed only
    // when it holds more, so repeated Exchange calls never add it twice.
    const bool money = deal_->MoneyTab();
    for (int s = 0; s < 2; ++s) {
        QTabBar* bar = TabStrip1[size_t(s)];
        // Adding or removing a tab can change the current index; with signals blocked, that change
        // does not reach SelectTab before Refresh sets the deal's own tab.
        const QSignalBlocker quiet(bar);
        if (money && bar->count() == kMoneyTab) {
            bar->addTab(QIcon(MoneyPixmap(kTabPicture, devicePixelRatioF())), QString());
            bar->setTabToolTip(kMoneyTab, QStringLiteral("Money"));
        } else if (!money && bar->count() > kMoneyTab) {
            bar->removeTab(kMoneyTab);
        }
        tabStrip[size_t(s)]->Place();
        Slider1[size_t(s)]->setVisible(deal_->PricesShown());
    }
}

// Redraws both sides from the deal; deal_ must be set.
void frmTrade::Refresh()
{
    const TradeDeal& deal = *deal_;
    for (int s = 0; s < 2; ++s) {
        const TradeDeal::Side& side = deal.SideAt(s);
        {
            // Blocking signals keeps these programmatic updates from going back into the deal
            // through the handlers, which would call Refresh again.
            const QSignalBlocker quiet(TabStrip1[size_t(s)]);
            TabStrip1[size_t(s)]->setCurrentIndex(side.Tab - 1);
        }
        {
            const QSignalBlocker quiet(Slider1[size_t(s)]);
            // The range is set before the value so the value is not clamped to the old maximum.
            // With an old range of 0..20, calling setValue(30) first would leave 20 even after the
            // range grew to 50.
            Slider1[size_t(s)]->setRange(0, side.SliderMax);
            Slider1[size_t(s)]->setValue(side.Slider);
            Slider1[size_t(s)]->setEnabled(side.SliderEnabled);
        }
        // Counts go to lblRes[r + 6·s] and the money text to lblRes[5 + 6·s], the slots BuildSide
        // assigned.
        for (int r = 0; r < 5; ++r)
            lblRes[size_t(r + 6 * s)]->setText(QString::number(deal.Count(s, r)));
        lblRes[size_t(5 + 6 * s)]->setText(deal.MoneyText(s));
        lblResName[size_t(s)]->setText(deal.ResName(s));
        lblSetPrice[size_t(s)]->setText(deal.PriceText(s));
        // Set Price is hidden on the money tab (deal Tab 6) and whenever prices are not shown,
        // whatever PriceEnabled says.
        cmdPrice[size_t(s)]->setVisible(deal.PricesShown() && side.Tab != kMoneyTab + 1);
        cmdPrice[size_t(s)]->setEnabled(side.PriceEnabled);
        cmdArrow[size_t(s)]->setEnabled(side.ArrowEnabled);
    }
}
