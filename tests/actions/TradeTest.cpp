/*
 * Tests barter, distribution and money trades between the city on (3,5) and the one on (7,5). They
 * drive either BarterDeal and TradeDeal directly or two cell clicks after mnuAMode(3) starts the
 * trade action. The Trading fixture joins the two cities with one line and sets the currency
 * symbol per game type, so price texts read "$" in MakingMoney, "H" in Autonomy and nothing in
 * Barter. The expected figures show that displayed amounts are 100 times the stored money, so a
 * price of 25 reads "$2,500". Window answers come from callbacks set on the table.
 */
#include "actions/BarterDeal.h"
#include "actions/Dispatcher.h"
#include "actions/Permission.h"
#include "actions/TradeDeal.h"
#include "tests/actions/ActionFixture.h"

#include <gtest/gtest.h>

namespace {

struct Trading : ActionFixture {
    // With sameOwner both cities belong to player 1, which the distribution test needs; otherwise
    // the second city is player 2's.
    explicit Trading(int type, bool sameOwner = false) : ActionFixture(type)
    {
        m.CurrencySymbol = type == vocab::MakingMoney ? "$" : type == vocab::Autonomy ? "H" : "";
        AddCity(1, 1, 3, 5);
        if (sameOwner)
            AddCity(1, 2, 7, 5);
        else
            AddCity(2, 1, 7, 5);
        // This single link of owner 1 is what joins the two cities, and clearing it makes the
        // trade click be refused.
        m.Transport.Add(m.CellName(3, 5), m.CellName(7, 5), 1);
        flow.mnuAMode(3);
    }
    CCity& First() { return *m.CityAt(m.CellName(3, 5)); }
    CCity& Second() { return *m.CityAt(m.CellName(7, 5)); }
    // The first click chooses the first city and the second click chooses its partner.
    void Trade()
    {
        dispatch::CellClick(flow, 3, 5);
        dispatch::CellClick(flow, 7, 5);
    }
};

TEST(Barter, DifferentPlayersMustBalance)
{
    Trading f(vocab::Barter);
    GameFixture::Stock(f.First(), {vocab::Food, vocab::Food});
    GameFixture::Stock(f.Second(), {vocab::Wood, vocab::Fiber});
    BarterDeal deal(f.m, f.m.CellName(3, 5), f.m.CellName(7, 5));
    EXPECT_EQ(deal.Caption(), "Barter");
    EXPECT_FALSE(deal.OkEnabled());
    EXPECT_EQ(deal.BalanceText(), "");
    // Right moves a unit from the first city into the offer. After two Food none is left, so the
    // Food arrow turns off.
    deal.Right(vocab::Food);
    deal.Right(vocab::Food);
    EXPECT_FALSE(deal.RightEnabled(vocab::Food));
    deal.Left(vocab::Wood);
    // One Wood against two Food leaves a balance of 1, shown as text. A zero balance shows no text
    // and turns OK on.
    EXPECT_EQ(deal.BalanceText(), "1");
    EXPECT_TRUE(deal.RightArrowShown());
    EXPECT_FALSE(deal.OkEnabled());
    deal.Left(vocab::Fiber);
    EXPECT_EQ(deal.Balance(), 0);
    EXPECT_TRUE(deal.OkEnabled());
    // Each resource counts as 1,000 people's work, so two resources total 2,000 on each side.
    EXPECT_EQ(deal.Accept(), "\r\nAlex City 1 gives 2 resources\r\nTotal Cost: 2,000 people's work.\r\n\r\n"
                             "Betty City 1 gives 2 resources\r\nTotal Cost: 2,000 people's work.");
    EXPECT_EQ(f.First().Resources(vocab::Wood), 1);
    EXPECT_EQ(f.Second().Resources(vocab::Food), 2);
    // UndoLast restores both cities' stocks to what they held before Accept.
    deal.UndoLast();
    EXPECT_EQ(f.First().Resources(vocab::Food), 2);
    EXPECT_EQ(f.Second().Resources(vocab::Wood), 1);
}

TEST(Barter, OwnCitiesNeedNoBalanceAndMakingMoneyCallsItDistribution)
{
    // Cities of one owner need no balance: one Food moved one way is enough for OK, and in
    // MakingMoney the window is captioned Distribution.
    for (int type : {vocab::Barter, vocab::MakingMoney}) {
        Trading f(type, true);
        GameFixture::Stock(f.First(), {vocab::Food, vocab::Food});
        bool barterWindow = false;
        f.table.onBarter = [&](BarterDeal& deal) {
            barterWindow = true;
            EXPECT_EQ(deal.Caption(), type == vocab::Barter ? "Barter" : "Distribution");
            deal.Right(vocab::Food);
            EXPECT_TRUE(deal.OkEnabled());
            return true;
        };
        f.AcceptAll();
        f.Trade();
        EXPECT_TRUE(barterWindow);
        EXPECT_EQ(f.Second().Resources(vocab::Food), 1);
        EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(11)); // the action restarts
    }
}

TEST(Barter, CitiesNotJoinedAreIgnoredWithAWord)
{
    Trading f(vocab::Barter);
    f.m.Transport.Clear();
    bool asked = false;
    // The assignment yields true; the test only checks that the barter callback never runs.
    f.table.onBarter = [&](BarterDeal&) { return asked = true; };
    f.Trade();
    EXPECT_FALSE(asked);
    EXPECT_EQ(f.m.Click.FirstLocation, f.m.CellName(3, 5)) << "the first city stays chosen";
    EXPECT_EQ(f.view.Calls.filter("ExplainIgnoredClick"),
              QStringList{"ExplainIgnoredClick Not joined by transportation to Alex City 1."});
}

TEST(Barter, RefusedVoteAndCancelLeaveTheCitiesAlone)
{
    Trading f(vocab::MajorityRule);
    GameFixture::Stock(f.First(), {vocab::Food});
    f.table.onBarter = [](BarterDeal& deal) {
        deal.Right(vocab::Food);
        return true;
    };
    QString proposal;
    // In MajorityRule the barter goes to a permission round. This callback records the message and
    // answers nothing, so the trade does not happen and the Food stays put.
    f.table.onPermission = [&](MainFlow&, PermissionRound& round) { proposal = round.Message(); };
    f.Trade();
    EXPECT_TRUE(proposal.startsWith("Alex City 1 is bartering with Betty City 1.\r\n\r\nAlex City 1 gives 1 resource"));
    EXPECT_EQ(f.First().Resources(vocab::Food), 1);
    EXPECT_EQ(f.Second().Resources(vocab::Food), 0);

    proposal.clear();
    f.table.onBarter = [](BarterDeal& deal) {
        deal.Right(vocab::Food);
        return false; // cancelled
    };
    // When the barter callback returns false no round is started, so no proposal is recorded.
    f.Trade();
    EXPECT_EQ(proposal, "");
    EXPECT_EQ(f.First().Resources(vocab::Food), 1);
}

TEST(TradeDeal, MakingMoneySellersSetPricesFirst)
{
    Trading f(vocab::MakingMoney);
    // One Wood unit of 1000 work, with Alex holding 100 and Betty 30.
    f.First().AddRes(vocab::Wood, 1000);
    f.m.Players(1)->SetMoney(100);
    f.m.Players(2)->SetMoney(30);
    TradeDeal deal(f.m, f.m.CellName(3, 5), f.m.CellName(7, 5));
    EXPECT_TRUE(deal.MoneyTab());
    deal.SelectTab(0, 3); // Wood
    EXPECT_EQ(deal.ResName(0), "Wood");
    EXPECT_FALSE(deal.SideAt(0).ArrowEnabled);
    // Slider 40 prices Wood at 40, shown as $4,000, and the arrow stays off until SetPrice fixes
    // that price.
    deal.SetSlider(0, 40);
    EXPECT_EQ(deal.PriceText(0), "$4,000");
    deal.SetPrice(0);
    EXPECT_TRUE(deal.SideAt(0).ArrowEnabled);
    // The buyer's money must cover the price, and 30 is below 40.
    deal.Arrow(0); // Betty has 30: no sale
    EXPECT_EQ(deal.Count(1, vocab::Wood), 0);
    EXPECT_TRUE(deal.SideAt(0).ArrowEnabled); // the price holds; "&Reset" starts over
    // Reset clears the fixed price. At 25 Betty can pay, leaving Alex with 125 and Betty with 5.
    deal.Reset();
    deal.SelectTab(0, 3);
    deal.SetSlider(0, 25);
    deal.SetPrice(0);
    deal.Arrow(0);
    EXPECT_EQ(deal.Count(1, vocab::Wood), 1);
    EXPECT_EQ(deal.Money(0), 125);
    EXPECT_EQ(deal.Money(1), 5);
    // Betty gives money outright on her money tab.
    deal.SelectTab(1, 6);
    // On the money tab the slider is capped at the side's remaining money, here 5.
    EXPECT_EQ(deal.SideAt(1).SliderMax, 5);
    deal.SetSlider(1, 5);
    deal.Arrow(1);
    // Accept applies the deal: Alex ends with 100 + 25 + 5 = 130 and Betty with 30 − 25 − 5 = 0.
    EXPECT_EQ(deal.Accept(), "\r\nAlex City 1 gives 1 resource\r\nTotal Cost: $2,500.\r\n\r\n"
                             "Betty City 1 gives Alex City 1 $500");
    EXPECT_EQ(f.m.Players(1)->Money(), 130);
    EXPECT_EQ(f.m.Players(2)->Money(), 0);
    EXPECT_EQ(f.Second().PopRes(vocab::Wood), 25); // the buyer's unit records the price paid
    // The seller's price for Wood is stored as 25 for later trades.
    EXPECT_EQ(f.m.Players(1)->SellingPrice(vocab::Wood, 1, 1), 25);
}

TEST(TradeDeal, MakingMoneyOnePricePerResourceAndSide)
{
    Trading f(vocab::MakingMoney);
    GameFixture::Stock(f.First(), {vocab::Food, vocab::Food, vocab::Food, vocab::Wood});
    // A stored price of 5 checks that an earlier price does not price Wood in a new deal.
    f.m.Players(1)->SetSellingPrice(vocab::Wood, 1, 1, 5); // from an earlier trade
    f.m.Players(2)->SetMoney(100);
    TradeDeal deal(f.m, f.m.CellName(3, 5), f.m.CellName(7, 5));
    deal.SelectTab(0, 1);
    deal.SetSlider(0, 30);
    deal.SetPrice(0);
    // Food sold at 30 locks its price, so the slider change and SetPrice below are ignored.
    deal.Arrow(0);
    // The price holds for the next unit: it cannot be set again, not even to nothing.
    EXPECT_TRUE(deal.SideAt(0).ArrowEnabled);
    EXPECT_FALSE(deal.SideAt(0).PriceEnabled);
    EXPECT_EQ(deal.PriceText(0), "$3,000");
    deal.SetSlider(0, 0);
    deal.SetPrice(0);
    deal.Arrow(0);
    // Two Food at 30 each take Betty from 100 to 40.
    EXPECT_EQ(deal.Money(1), 40);
    // Wood has no price set in this window: the one stored from before does not sell it.
    deal.SelectTab(0, 4);
    EXPECT_FALSE(deal.SideAt(0).ArrowEnabled);
    deal.Arrow(0);
    EXPECT_EQ(deal.Count(0, vocab::Wood), 1);
    deal.SelectTab(0, 1); // back to Food: its price still holds
    EXPECT_TRUE(deal.SideAt(0).ArrowEnabled);
    EXPECT_EQ(deal.PriceText(0), "$3,000");
    // Two units at 30 are shown as $6,000, Alex gains 60, and each unit in Betty's Food stock
    // carries its price of 30.
    EXPECT_EQ(deal.Accept(), "\r\nAlex City 1 gives 2 resources\r\nTotal Cost: $6,000.");
    EXPECT_EQ(f.Second().Stock(vocab::Food).Items(), (QList<int16_t>{30, 30}));
    EXPECT_EQ(f.m.Players(1)->Money(), 60);
    EXPECT_EQ(f.m.Players(2)->Money(), 40);
    EXPECT_EQ(f.m.Players(1)->SellingPrice(vocab::Food, 1, 1), 30);

    // "&Reset" forgets the prices set.
    TradeDeal again(f.m, f.m.CellName(3, 5), f.m.CellName(7, 5));
    // After Reset the price can be set again, and no arrow is allowed until it is.
    again.SetSlider(0, 10);
    again.SetPrice(0);
    again.Reset();
    EXPECT_FALSE(again.SideAt(0).ArrowEnabled);
    EXPECT_TRUE(again.SideAt(0).PriceEnabled);
}

TEST(TradeDeal, MoneyGiftText)
{
    Trading f(vocab::MakingMoney);
    f.m.Players(2)->SetMoney(100);
    TradeDeal deal(f.m, f.m.CellName(3, 5), f.m.CellName(7, 5));
    // On Betty's money tab a slider of 20 gives 20, shown as $2,000, and UndoLast returns her to
    // 100.
    deal.SelectTab(1, 6);
    deal.SetSlider(1, 20);
    deal.Arrow(1);
    EXPECT_EQ(deal.Accept(), "\r\nBetty City 1 gives Alex City 1 $2,000");
    deal.UndoLast();
    EXPECT_EQ(f.m.Players(2)->Money(), 100);
}

TEST(TradeDeal, AutonomyFairPrices)
{
    Trading f(vocab::Autonomy);
    // Units are added on top of the stock, so the 800 unit is sold before the 40 unit.
    f.First().AddRes(vocab::Food, 40);  // rounds to 0: not for sale
    f.First().AddRes(vocab::Food, 800); // on top: sold first
    f.m.Players(2)->SetMoney(100);
    TradeDeal deal(f.m, f.m.CellName(3, 5), f.m.CellName(7, 5));
    EXPECT_FALSE(deal.MoneyTab());
    deal.SelectTab(0, 1);
    // The fair price of 800 work is 8, shown as H800, and selling it takes Betty from 100 to 92.
    EXPECT_EQ(deal.FairPrice(0, vocab::Food), 8);
    EXPECT_EQ(deal.PriceText(0), "H800");
    EXPECT_TRUE(deal.SideAt(0).ArrowEnabled);
    deal.Arrow(0);
    EXPECT_EQ(deal.Money(1), 92);
    EXPECT_FALSE(deal.SideAt(0).ArrowEnabled); // the next unit's price rounds to 0
    // Nor can it be priced by hand.
    EXPECT_FALSE(deal.SideAt(0).PriceEnabled);
    EXPECT_FALSE(deal.SideAt(0).SliderEnabled);
    // Slider and price are off, so these calls change nothing and the 40 unit stays unsold.
    deal.SetSlider(0, 5);
    deal.SetPrice(0);
    deal.Arrow(0);
    EXPECT_EQ(deal.Count(0, vocab::Food), 1);
    EXPECT_EQ(deal.Money(1), 92);
    EXPECT_EQ(deal.Accept(), "\r\nAlex City 1 gives 1 resource\r\nTotal Cost: H800.");
    EXPECT_EQ(f.Second().PopRes(vocab::Food), 800); // the unit keeps its work
}

} // namespace
