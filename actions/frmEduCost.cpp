/*
 * Shows the Cost of Education choice and passes each change to an EducationCost. Setup resets the
 * resource tabs, the stock labels and the money slider for the current cost, with signals blocked
 * so the reset does not count as a choice. After that, each tab or slider change goes to the cost,
 * and Refresh reads back the money text and whether OK is allowed. The window can only be closed
 * with OK, because Escape and the close event are both swallowed.
 */
#include "actions/frmEduCost.h"

#include "actions/Education.h"
#include "game/Vocabulary.h"
#include "ui/ArtIcons.h"
#include "ui/EvenTabs.h"
#include "ui/ResourceArt.h"
#include "ui/Stacking.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int kTabPicture = 24;
constexpr int kTabWidth = 84;

} // namespace

frmEduCost::frmEduCost(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmEduCost"));
    setWindowTitle(QStringLiteral("Cost of Education"));
    setModal(true);
    setStyleSheet(QStringLiteral(
        "#lblChoose { font-weight: bold; }"
        "#lblPayer { color: #1d4e89; font-size: 15px; font-weight: bold; }"
        "#lblCost { font-weight: bold; }"
        "QLabel[role=\"stock\"] { font-weight: bold; background: white; border: 1px solid #9aa4ad;"
        "  border-radius: 3px; margin: 0 22px; }"
        "#pnlMoney { background: #f4efe2; border: 1px solid #c2b48e; border-radius: 4px; }"
        "#lblMoneyCost { font-size: 15px; font-weight: bold; min-width: 72px; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);

    lblChoose = new QLabel(QStringLiteral("Please choose the cost of education."), this);
    lblChoose->setObjectName(QStringLiteral("lblChoose"));
    layout->addWidget(lblChoose);
    lblPayer = new QLabel(this);
    lblPayer->setObjectName(QStringLiteral("lblPayer"));
    layout->addWidget(lblPayer);
    layout->addSpacing(4);

    auto* costRow = new QHBoxLayout;
    costRow->setSpacing(10);
    lblCost = new QLabel(QStringLiteral("Cost:"), this);
    lblCost->setObjectName(QStringLiteral("lblCost"));
    tabStrip = new EvenTabs(kTabWidth, this);
    tabResource = tabStrip->Bar();
    tabResource->setObjectName(QStringLiteral("tabResource"));
    tabResource->setIconSize(QSize(kTabPicture, kTabPicture));
    tabResource->addTab(QStringLiteral("None"));
    for (int r = 0; r < 5; ++r) {
        tabResource->addTab(QIcon(ResourcePixmap(r, kTabPicture, devicePixelRatioF())), vocab::ResourceName(r));
        // Tab 0 is "None", so the stock label for resource r sits under tab r + 1.
        lblRes[size_t(r)] = tabStrip->Under(r + 1);
        lblRes[size_t(r)]->setObjectName(QStringLiteral("lblRes%1").arg(r));
        lblRes[size_t(r)]->setProperty("role", "stock");
    }
    tabStrip->Place();
    lblCost->setFixedHeight(tabResource->height()); // level with the tabs' captions
    costRow->addWidget(lblCost, 0, Qt::AlignTop);
    costRow->addWidget(tabStrip);
    costRow->addStretch();
    layout->addLayout(costRow);
    // index < 0 occurs when the bar has no current tab. The cost receives the tab index plus one,
    // so "None" arrives as 1 and the fifth resource as 6.
    connect(tabResource, &QTabBar::currentChanged, this, [this](int index) {
        if (!cost_ || index < 0)
            return;
        cost_->ChooseTab(index + 1);
        Refresh();
    });

    pnlMoney = new QFrame(this);
    pnlMoney->setObjectName(QStringLiteral("pnlMoney"));
    auto* money = new QHBoxLayout(pnlMoney);
    money->setContentsMargins(12, 8, 12, 8);
    money->setSpacing(12);
    sldCost = new QSlider(Qt::Horizontal, pnlMoney);
    sldCost->setObjectName(QStringLiteral("sldCost"));
    sldCost->setPageStep(10);
    lblMoneyCost = new QLabel(pnlMoney);
    lblMoneyCost->setObjectName(QStringLiteral("lblMoneyCost"));
    lblMoneyCost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    money->addWidget(sldCost, 1);
    money->addWidget(lblMoneyCost);
    layout->addWidget(pnlMoney);
    // The cost receives the slider position unchanged. The page step of 10 moves ten positions per
    // page click.
    connect(sldCost, &QSlider::valueChanged, this, [this](int hundreds) {
        if (!cost_)
            return;
        cost_->SetMoney(hundreds);
        Refresh();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(84);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmEduCost::Choose(EducationCost& cost)
{
    cost_ = &cost;
    Setup();
    // The result is ignored because OK is the only way this window closes.
    ExecModal(this);
    // Clearing cost_ makes any later tab or slider signal return early.
    cost_ = nullptr;
}

void frmEduCost::Setup()
{
    const bool money = cost_->MoneyGame();
    {
        // Blocked so that resetting to tab 0 does not call ChooseTab on a cost that has not chosen
        // anything.
        const QSignalBlocker quiet(tabResource);
        tabResource->setCurrentIndex(0);
        tabResource->setTabText(0, money ? QString() : QStringLiteral("None"));
        QIcon moneyIcon;
        if (money) { // the tabs are disabled, but the money is what is chosen: keep its colours
            const QPixmap picture = ArtPixmap(QStringLiteral("table/money"), kTabPicture, devicePixelRatioF());
            moneyIcon.addPixmap(picture, QIcon::Normal);
            moneyIcon.addPixmap(picture, QIcon::Disabled);
        }
        // An empty QIcon clears the money picture left by an earlier money game.
        tabResource->setTabIcon(0, moneyIcon);
        tabResource->setEnabled(!money);
    }
    // Placed again because tab 0's text and icon may have changed, which can change the tabs'
    // size.
    tabStrip->Place();
    lblPayer->setText(cost_->Payer());
    for (int r = 0; r < 5; ++r)
        lblRes[size_t(r)]->setText(QString::number(cost_->Stock(r)));
    pnlMoney->setVisible(money);
    {
        // Blocked so that setRange and setValue(0) do not pass a value to SetMoney during the
        // reset.
        const QSignalBlocker quiet(sldCost);
        sldCost->setRange(0, cost_->SliderMax());
        sldCost->setValue(0);
        sldCost->setEnabled(cost_->SliderEnabled());
    }
    Refresh();
}

void frmEduCost::Refresh()
{
    lblMoneyCost->setText(cost_->MoneyText());
    cmdOK->setEnabled(cost_->OkEnabled());
}

// QDialog maps Escape to reject, so swallowing it keeps OK as the only way out.
void frmEduCost::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// Ignoring the event keeps the window open when the system asks it to close.
void frmEduCost::closeEvent(QCloseEvent* event) { event->ignore(); }
