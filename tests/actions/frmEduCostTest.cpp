/*
 * Checks the education-cost window, and the short-of-people message box, that the teaching action
 * raises when two board cells are clicked in turn. Teaching places Alex's Privileged city and
 * Betty's Primitive city on one transport line. It installs a table that accepts every permission
 * round and sets the flow's mode with mnuAMode(2). Educate arms WhenModal before the clicks, so
 * the lambda runs against the open cost window; the lambda must press OK, since Escape leaves the
 * window up. Each test then reads Betty's education level and the stocks or money that changed
 * hands.
 */
#include "actions/Dispatcher.h"
#include "actions/Permission.h"
#include "actions/frmEduCost.h"
#include "tests/actions/ActionFixture.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/WidgetClicks.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every round is confirmed at once, so the cost window is the only one that shows.
struct ConfirmingTable : QtTable {
    ConfirmingTable() : QtTable(nullptr) {}
    // Accepts the round on the spot, so no permission dialog becomes modal and WhenModal only ever
    // meets the cost window or the message box.
    void AskPermission(MainFlow& flow, PermissionRound& round) override { round.Accept(flow); }
};

// Alex's Privileged city on (3, 5) educates Betty's Primitive city on (7, 5) along Alex's line;
// Betty's city pays.
struct Teaching : ActionFixture {
    ConfirmingTable qt;

    // The 20 given to AddCity is the population that the short-of-people test subtracts allocated
    // workers from.
    explicit Teaching(int type) : ActionFixture(type)
    {
        m.SetAsk(&qt);
        // Only a MakingMoney game gets a "$" symbol, which the money labels below rely on; other
        // games use an empty symbol.
        m.CurrencySymbol = type == vocab::MakingMoney ? "$" : "";
        AddCity(1, 1, 3, 5, 20, vocab::Privileged);
        AddCity(2, 1, 7, 5, 20, vocab::Primitive);
        m.Transport.Add(m.CellName(3, 5), m.CellName(7, 5), 1);
        flow.mnuAMode(2);
    }
    // Detaches qt from m before the members are destroyed, so the model keeps no pointer to the
    // table once qt is gone.
    ~Teaching() { m.SetAsk(nullptr); }

    CCity& Alex() { return *m.Cities(1, 1); }
    CCity& Betty() { return *m.Cities(2, 1); }

    // Educates Betty's city; act runs while the cost window is up and must close it.
    void Educate(const std::function<void(frmEduCost&)>& act)
    {
        // Armed before the clicks because the second CellClick does not return while the cost
        // window is modal.
        WhenModal([this, act](QWidget*) { act(*qt.EduCost()); });
        dispatch::CellClick(flow, 3, 5);
        dispatch::CellClick(flow, 7, 5);
    }
};

void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

} // namespace

// Leaves exactly cost - 1 thousand people free: for a cost of 6, 20 - 6 + 1 = 15 are allocated, so
// 5 remain against 6 needed.
TEST(frmMsgBox, ACityShortOfPeopleIsToldHowMany)
{
    Teaching f(vocab::Barter);
    const int cost = WorkUnitCost(f.m, f.Alex(), 6);
    f.Alex().SetWorkersAllocated(20 - cost + 1);
    QString shown;
    int lineHeight = 0, labelHeight = 0;
    WhenModal([&](QWidget*) {
        QLabel* label = f.qt.MsgBox()->lblMessage;
        shown = label->text();
        lineHeight = label->fontMetrics().lineSpacing();
        labelHeight = label->height();
        SaveShot(f.qt.MsgBox(), "msgbox-short-of-people");
        // Pressing cmdButton[1] is what closes the box and lets CellClick return.
        f.qt.MsgBox()->cmdButton[1]->click();
    });
    dispatch::CellClick(f.flow, 3, 5);
    EXPECT_EQ(shown, QStringLiteral("This city does not have enough people with free time.\r\nNeeded: %1,000 "
                                    "people; available: %2,000.")
                         .arg(cost)
                         .arg(cost - 1));
    // A label at least two line spacings tall shows that the \r\n puts the numbers on a second
    // line.
    EXPECT_GE(labelHeight, 2 * lineHeight) << "the numbers on a line of their own";
    EXPECT_EQ(f.m.Click.FirstLocation, "") << "the city is not taken";
}

namespace {

QStringList TabTexts(const QTabBar* bar)
{
    QStringList texts;
    for (int i = 0; i < bar->count(); ++i)
        texts << bar->tabText(i);
    return texts;
}

} // namespace

// In a Barter game Betty pays with one whole unit from her stock. Here she holds one Wood unit of
// 1500.
TEST(frmEduCost, BarterPaysWithAUnitThePayerHoldsOrNothing)
{
    Teaching f(vocab::Barter);
    f.Betty().AddRes(vocab::Wood, 1500);
    f.Educate([](frmEduCost& w) {
        EXPECT_EQ(w.windowTitle(), "Cost of Education");
        // The window has no close button, and the Escape check below confirms that OK is its only
        // way out.
        EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(w.lblChoose->text(), "Please choose the cost of education.");
        EXPECT_EQ(w.lblPayer->text(), "Betty City 1");
        EXPECT_EQ(w.lblCost->text(), "Cost:");
        EXPECT_EQ(TabTexts(w.tabResource), (QStringList{"None", "Food", "Fiber", "Wood", "Metal", "Energy"}));
        EXPECT_TRUE(w.tabResource->tabIcon(0).isNull());
        for (int tab = 1; tab <= 5; ++tab)
            EXPECT_FALSE(w.tabResource->tabIcon(tab).isNull()) << tab;
        EXPECT_EQ(w.lblRes[vocab::Wood]->text(), "1");
        EXPECT_EQ(w.lblRes[vocab::Food]->text(), "0");
        EXPECT_FALSE(w.pnlMoney->isVisible());
        EXPECT_TRUE(w.cmdOK->isEnabled()) << "None";

        // Tab 1 is Food, which Betty lacks, so OK disables; tab 3 is Wood, which she has.
        ClickTab(w.tabResource, 1);
        EXPECT_FALSE(w.cmdOK->isEnabled()) << "no Food to give";
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible()) << "only OK closes";
        ClickTab(w.tabResource, 3);
        EXPECT_TRUE(w.cmdOK->isEnabled());
        SaveShot(&w, "frmEduCost-barter");
        Click(w.cmdOK);
    });
    EXPECT_EQ(f.Betty().Education(), 1);
    // The unit reaches Alex's stock with its value of 1500 unchanged.
    EXPECT_EQ(f.Alex().Stock(vocab::Wood).Items(), QList<int16_t>{1500});

    // The window opens again on "None", and "None" pays nothing.
    f.Betty().AddRes(vocab::Wood, 1200);
    f.Educate([](frmEduCost& w) {
        EXPECT_EQ(w.tabResource->currentIndex(), 0);
        EXPECT_TRUE(w.cmdOK->isEnabled());
        Click(w.cmdOK);
    });
    EXPECT_EQ(f.Betty().Education(), 2);
    EXPECT_EQ(f.Betty().Resources(vocab::Wood), 1);
}

// In MakingMoney the payer chooses an amount on a slider whose maximum is the payer's money. One
// slider step is shown as 100 in currency: 25 reads $2,500, and End moves to 150, which reads
// $15,000. With no money the slider is disabled, the label stays $0 and OK still works, so the
// education goes through for free.
TEST(frmEduCost, MakingMoneyPaysWhatTheSliderShowsUpToThePayersMoney)
{
    struct Case {
        int money;
        bool sliderEnabled;
        int paid;
        QString shown;
    };
    const Case cases[] = {{150, true, 25, "$2,500"}, {0, false, 0, "$0"}};
    for (const Case& c : cases) {
        Teaching f(vocab::MakingMoney);
        f.m.Players(2)->SetMoney(c.money);
        f.Educate([&](frmEduCost& w) {
            EXPECT_FALSE(w.tabResource->isEnabled());
            EXPECT_EQ(w.tabResource->tabText(0), "");
            EXPECT_FALSE(w.tabResource->tabIcon(0).isNull()) << "the money picture";
            EXPECT_TRUE(w.pnlMoney->isVisible());
            EXPECT_EQ(w.lblMoneyCost->text(), "$0");
            EXPECT_EQ(w.sldCost->maximum(), c.money);
            EXPECT_EQ(w.sldCost->isEnabled(), c.sliderEnabled);
            if (c.sliderEnabled) {
                w.sldCost->setFocus();
                QTest::keyClick(w.sldCost, Qt::Key_End);
                EXPECT_EQ(w.lblMoneyCost->text(), "$15,000");
                w.sldCost->setValue(c.paid);
                SaveShot(&w, "frmEduCost-making-money");
            }
            EXPECT_EQ(w.lblMoneyCost->text(), c.shown);
            EXPECT_TRUE(w.cmdOK->isEnabled());
            Click(w.cmdOK);
        });
        EXPECT_EQ(f.Betty().Education(), 1) << c.money;
        EXPECT_EQ(f.m.Players(2)->Money(), c.money - c.paid);
        // Alex's money ends equal to exactly what Betty paid.
        EXPECT_EQ(f.m.Players(1)->Money(), c.paid);
    }
}
