/*
 * Exercises the trade window between two cities, first in a MakingMoney game and then in Autonomy.
 * ExchangeFixture::Trade opens the window for a TradeDeal and runs the lambda while it is modal;
 * the flag it returns is false when Cancel closed the window. Each side has its own tab strip,
 * slider, price button and arrow, indexed by side 0 or 1. lblRes holds six labels per side, and
 * the last of each six shows money. In MakingMoney every slider step is worth 100 in currency, so
 * money values appear a hundred times larger on screen.
 */
#include "actions/TradeDeal.h"
#include "actions/frmTrade.h"
#include "tests/actions/ExchangeFixture.h"
#include "tests/support/WidgetClicks.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Reads the lblRes labels at the given indices, in the order listed.
QStringList Texts(const frmTrade& w, std::initializer_list<int> labels)
{
    QStringList texts;
    for (int i : labels)
        texts << w.lblRes[size_t(i)]->text();
    return texts;
}

} // namespace

TEST(frmTrade, MakingMoneySellsAtTheSetPriceAndGivesMoney)
{
    ExchangeFixture f(vocab::MakingMoney);
    GameFixture::Stock(f.First(), {vocab::Food, vocab::Food});
    GameFixture::Stock(f.Second(), {vocab::Wood});
    // Money 50 and 30 are shown as $5,000 and $3,000, at lblRes[5] and lblRes[11].
    f.g.m.Players(1)->SetMoney(50);
    f.g.m.Players(2)->SetMoney(30);
    TradeDeal deal(f.g.m, f.FirstName(), f.SecondName());
    const bool ok = f.Trade(deal, [](frmTrade& w) {
        EXPECT_EQ(w.windowTitle(), "Trade");
        EXPECT_EQ(w.lblCity[0]->text(), "Alex City 1");
        EXPECT_EQ(w.lblCity[1]->text(), "Betty City 1");
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(w.TabStrip1[s]->count(), 6);
            EXPECT_EQ(w.TabStrip1[s]->tabToolTip(5), "Money");
            EXPECT_TRUE(w.Slider1[s]->isVisible());
            EXPECT_EQ(w.cmdPrice[s]->text(), "Set Price");
        }
        EXPECT_EQ(Texts(w, {0, 2, 5, 6, 8, 11}), (QStringList{"2", "0", "$5,000", "0", "1", "$3,000"}));
        EXPECT_EQ(w.lblResName[0]->text(), "Food");
        EXPECT_EQ(w.lblSetPrice[0]->text(), "$0");
        EXPECT_FALSE(w.cmdArrow[0]->isEnabled()) << "no price set yet";

        // A slider value of 12 shows $1,200. Set Price locks the slider and the button and enables
        // the arrow.
        w.Slider1[0]->setValue(12);
        EXPECT_EQ(w.lblSetPrice[0]->text(), "$1,200");
        Click(w.cmdPrice[0]);
        EXPECT_TRUE(w.cmdArrow[0]->isEnabled());
        EXPECT_FALSE(w.Slider1[0]->isEnabled());
        EXPECT_FALSE(w.cmdPrice[0]->isEnabled());
        Click(w.cmdArrow[0]);
        // Selling one Food moves it from left to right, 2 becomes 1 and 0 becomes 1, and moves
        // $1,200 the other way: 5,000 + 1,200 = 6,200 and 3,000 - 1,200 = 1,800.
        EXPECT_EQ(Texts(w, {0, 5, 6, 11}), (QStringList{"1", "$6,200", "1", "$1,800"}));
        EXPECT_EQ(w.lblSetPrice[0]->text(), "$1,200") << "the price holds for the next unit";
        EXPECT_TRUE(w.cmdArrow[0]->isEnabled());
        EXPECT_FALSE(w.cmdPrice[0]->isEnabled());

        ClickTab(w.TabStrip1[1], 5);
        EXPECT_EQ(w.lblResName[1]->text(), "Money");
        EXPECT_FALSE(w.cmdPrice[1]->isVisible());
        // On the money tab there is no price button, and the slider tops out at 18, the buyer's
        // $1,800 in hundreds. Sending 5 moves $500: 6,200 + 500 = 6,700 and 1,800 - 500 = 1,300.
        EXPECT_EQ(w.Slider1[1]->maximum(), 18);
        w.Slider1[1]->setValue(5);
        EXPECT_EQ(w.lblSetPrice[1]->text(), "$500");
        SaveShot(&w, "frmTrade-making-money");
        Click(w.cmdArrow[1]);
        EXPECT_EQ(Texts(w, {5, 11}), (QStringList{"$6,700", "$1,300"}));
        Click(w.cmdOK);
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(deal.Accept().endsWith("Betty City 1 gives Alex City 1 $500"));
    // The unit the buyer now holds carries value 12, the price set in hundreds.
    EXPECT_EQ(f.Second().Stock(vocab::Food).Items(), QList<int16_t>{12});
}

TEST(frmTrade, AutonomySellsAtFairPricesWithoutSlidersOrMoneyTab)
{
    ExchangeFixture f(vocab::MakingMoney);
    f.First().AddRes(vocab::Food, 40);
    f.First().AddRes(vocab::Food, 800); // on top: sold first
    f.g.m.Players(2)->SetMoney(20);
    {
        TradeDeal opened(f.g.m, f.FirstName(), f.SecondName());
        f.Trade(opened, [](frmTrade& w) { Click(w.cmdCancel); });
    }
    f.g.m.GameType = vocab::Autonomy;
    f.g.m.CurrencySymbol = "H";
    TradeDeal deal(f.g.m, f.FirstName(), f.SecondName());
    const bool ok = f.Trade(deal, [](frmTrade& w) {
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(w.TabStrip1[s]->count(), 5) << "the window made for Making Money lost its money tab";
            EXPECT_FALSE(w.Slider1[s]->isVisible());
            EXPECT_FALSE(w.cmdPrice[s]->isVisible());
        }
        // The fair price, H800, equals the top unit's 800. After the sale the seller has H800 and
        // the buyer has 2,000 - 800 = H1,200.
        EXPECT_EQ(w.lblSetPrice[0]->text(), "H800");
        EXPECT_TRUE(w.cmdArrow[0]->isEnabled());
        EXPECT_FALSE(w.cmdArrow[1]->isEnabled());
        SaveShot(&w, "frmTrade-autonomy");

        Click(w.cmdArrow[0]);
        EXPECT_EQ(Texts(w, {0, 5, 6, 11}), (QStringList{"1", "H800", "1", "H1,200"}));
        EXPECT_EQ(w.lblSetPrice[0]->text(), "H0");
        EXPECT_FALSE(w.cmdArrow[0]->isEnabled()) << "a unit of 40 people's work has no fair price";
        EXPECT_EQ(w.lblSetPrice[1]->text(), "H800") << "the unit just bought";
        EXPECT_TRUE(w.cmdArrow[1]->isEnabled());
        Click(w.cmdCancel);
    });
    // Cancel undoes the sale, so the first city still has its 2 Food.
    EXPECT_FALSE(ok);
    EXPECT_EQ(f.First().Resources(vocab::Food), 2);
}
