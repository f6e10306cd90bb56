#include "actions/TradeDeal.h"
#include "tests/actions/ActionFixture.h"

#include <gtest/gtest.h>

namespace {

// Alex's city on (3, 5) holds no Food, 2 Fiber and 1 Metal; Betty's on (7, 5) has money only.
struct MoneyTrade : ActionFixture {
    MoneyTrade() : ActionFixture(vocab::MakingMoney)
    {
        m.CurrencySymbol = "$";
        CCity& alex = AddCity(1, 1, 3, 5);
        Stock(alex, {vocab::Fiber, vocab::Fiber, vocab::Metal});
        AddCity(2, 1, 7, 5);
        m.Players(2)->SetMoney(100);
    }
};

struct SideState {
    bool slider, price, arrow;
    bool operator==(const SideState&) const = default;
    friend void PrintTo(const SideState& st, std::ostream* os)
    {
        *os << "{slider " << st.slider << ", price " << st.price << ", arrow " << st.arrow << "}";
    }
};

SideState State(const TradeDeal& deal, int s)
{
    const TradeDeal::Side& side = deal.SideAt(s);
    return {side.SliderEnabled, side.PriceEnabled, side.ArrowEnabled};
}

} // namespace

TEST(TradeDeal, EveryResourceAMakingMoneySellerHoldsWaitsForItsOwnPrice)
{
    MoneyTrade f;
    TradeDeal deal(f.m, f.Name({3, 5}), f.Name({7, 5}));
    const SideState locked{false, false, false}, unpriced{true, true, false}, priced{false, false, true};
    EXPECT_EQ(State(deal, 0), locked) << "no Food to sell";

    deal.SelectTab(0, 2); // Fiber: the empty Food tab does not lock it
    EXPECT_EQ(State(deal, 0), unpriced);
    deal.SetSlider(0, 7);
    deal.SetPrice(0);
    EXPECT_EQ(State(deal, 0), priced);

    deal.SelectTab(0, 4); // Metal is not sold at Fiber's price
    EXPECT_EQ(State(deal, 0), unpriced);
    deal.SelectTab(0, 6);
    deal.SelectTab(0, 2); // Fiber keeps its price through the other tabs
    EXPECT_EQ(State(deal, 0), priced);
    EXPECT_EQ(deal.PriceText(0), "$700");

    deal.Arrow(0);
    deal.Arrow(0);
    EXPECT_EQ(deal.Count(0, vocab::Fiber), 0);
    EXPECT_EQ(deal.Count(1, vocab::Fiber), 2);
    EXPECT_EQ(deal.Money(0), 14);
    EXPECT_EQ(State(deal, 0), locked) << "nothing left to sell";

    deal.Reset();
    deal.SelectTab(0, 2);
    EXPECT_EQ(State(deal, 0), unpriced) << "Reset forgets the prices set";
}
