/*
 * Runs UpdateScores on fixture games and checks what it records in a player's per-city and
 * per-generation slots, and which view calls it makes. The step field selects the phase: 0 during
 * placement, 1 before production and 2 after it. Once GenerationUpkeep has settled a generation,
 * further calls change nothing. The last test drives a whole generation through ProduceResources,
 * GenerationUpkeep, SettleWorkTime and RecordCashPoints in that order.
 */
#include "game/Harvests.h"
#include "game/Production.h"
#include "game/Settlement.h"
#include "game/Upkeep.h"
#include "scoring/UpdateScores.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {
// The city of the score examples: new this generation, 20 thousand people, 12 thousand used.
CCity& ExampleCity(GameFixture& g, std::initializer_list<int> kinds)
{
    g.AddPlayer(1, "Alex");
    // Seat 1, city 1 sits at cell 2,3 with 20 thousand people; with 12 used, 8 remain toward the
    // wealth.
    CCity& city = g.AddCity(1, 1, 2, 3, 20);
    city.SetWorkersUsed(12);
    GameFixture::Stock(city, kinds);
    return city;
}
constexpr std::initializer_list<int> AllKinds{0, 1, 2, 3, 4};
} // namespace

TEST(UpdateScores, CityWealthDuringTheGeneration)
{
    struct Case {
        int gameType, step;
        std::initializer_list<int> kinds;
        int wealth, resourceScore;
    };
    // Wealth is 8 plus 10 per stocked kind: 58 with all five kinds, 48 without food at step 1, and
    // 38 with three kinds. A foodless city drops to -20 once it has produced at step 2. Making
    // Money records its own resource score, which is 0 for the starving city.
    const Case cases[] = {
        {vocab::Barter, 1, AllKinds, 58, 50},
        {vocab::Barter, 2, AllKinds, 58, 50},
        {vocab::Barter, 1, {1, 2, 3, 4}, 48, 40}, // no food yet, no harm before production
        {vocab::Barter, 2, {1, 2, 3, 4}, -20, 40},
        {vocab::MakingMoney, 1, AllKinds, 58, 800},
        {vocab::MakingMoney, 1, {0, 1, 2}, 38, 820},
        {vocab::MakingMoney, 2, {1, 2, 3, 4}, -20, 0},
    };
    for (const Case& c : cases) {
        GameFixture g(c.gameType, 1);
        g.m.Step = int16_t(c.step);
        ExampleCity(g, c.kinds);
        UpdateScores(g.m);
        const CPlayer& alex = *g.m.Players(1);
        EXPECT_EQ(alex.CityWealth(1, 1), c.wealth) << c.gameType << " step " << c.step;
        EXPECT_EQ(alex.ResourceScore(1, 1), c.resourceScore) << c.gameType << " step " << c.step;
    }
}

TEST(UpdateScores, RunningValueMatchesTheSettledOne)
{
    GameFixture g(vocab::Barter, 1);
    g.m.Step = 2;
    ExampleCity(g, AllKinds);
    UpdateScores(g.m);
    EXPECT_EQ(g.m.Players(1)->CityWealth(1, 1), 58);
    GenerationUpkeep(g.m);
    EXPECT_EQ(g.m.Players(1)->CityWealth(1, 1), 58);
}

TEST(UpdateScores, FrozenOnceTheGenerationIsSettled)
{
    GameFixture g(vocab::Barter, 1);
    g.m.Step = 2;
    CCity& city = ExampleCity(g, {0, 1});
    GenerationUpkeep(g.m);
    CPlayer& alex = *g.m.Players(1);
    // A copy of the settled player is the reference for the values that must not move.
    const CPlayer settled = alex;
    alex.SetMoney(5000);
    city.SetPopulation(40);
    city.AddRes(vocab::Metal, 100);
    // Clearing the view log makes any redraw by the next call visible.
    g.view.Calls.clear();

    UpdateScores(g.m);

    EXPECT_EQ(alex.CityWealth(1, 1), settled.CityWealth(1, 1));
    EXPECT_EQ(alex.CashPoints(1), settled.CashPoints(1));
    EXPECT_TRUE(g.view.Calls.isEmpty());
}

TEST(UpdateScores, CashPointsAndDebt)
{
    GameFixture g(vocab::Autonomy, 2);
    CPlayer& alex = g.AddPlayer(1, "Alex");
    alex.SetMoney(245);
    alex.SetBalance(70);
    UpdateScores(g.m);
    // Autonomy records money of 245 as 24 cash points and the balance of 70 as debt, only in the
    // current generation's slot 2.
    EXPECT_EQ(alex.CashPoints(2), 24);
    EXPECT_EQ(alex.Debt(2), 70);
    EXPECT_EQ(alex.CashPoints(1), 0);

    GameFixture mm(vocab::MakingMoney, 1);
    CPlayer& bo = mm.AddPlayer(2, "Bo");
    bo.SetMoney(245);
    UpdateScores(mm.m);
    // Making Money records money unscaled.
    EXPECT_EQ(bo.CashPoints(1), 245);
}

TEST(UpdateScores, RedrawsOnlyPlacedCitiesWhoseWealthChanged)
{
    GameFixture g(vocab::Barter, 2);
    g.m.Step = 0;
    CPlayer& alex = g.AddPlayer(1, "Alex");
    alex.SetPopulation(1, 1, 20);
    CCity& older = g.AddCity(1, 1, 2, 3, 20, vocab::Pioneer);
    CCity& placedNew = g.AddCity(1, 2, 4, 4, 20);
    g.AddPlayer(2, "Bo");
    g.AddCity(2, 2, 0, 0, 20); // not placed yet

    UpdateScores(g.m);
    // During placement the new cities' wealth is stored but only the older city is drawn.
    EXPECT_EQ(g.view.Matching("UpdateCityPic"), QStringList{"UpdateCityPic 2,3 player 1 skill 1"});
    // Both new cities store wealth 20 though neither is drawn, and Bo's is at 0,0 and not yet
    // placed.
    EXPECT_EQ(alex.CityWealth(2, 2), 20);
    EXPECT_EQ(g.m.Players(2)->CityWealth(2, 2), 20);
    // The information window is refilled only while it is open.
    EXPECT_TRUE(g.view.Matching("UpdateInfoWindow").isEmpty());
    g.view.InfoOpen = true;
    g.m.Players(2)->SetCityWealth(2, 2, 0);
    UpdateScores(g.m);
    // Resetting Bo's stored wealth to 0 forces a change, and the refill for seat 2 is the last
    // call made.
    EXPECT_EQ(g.view.Calls.last(), "UpdateInfoWindow 2");

    g.view.Calls.clear();
    g.m.Step = 1;
    UpdateScores(g.m); // nothing changed
    EXPECT_TRUE(g.view.Matching("UpdateCityPic").isEmpty());

    // Allocating workers in the new city and adding Wood to the older one change both wealths, so
    // both are redrawn, the Pioneer city with skill 1.
    placedNew.SetWorkersAllocated(3);
    older.AddRes(vocab::Wood, 500);
    UpdateScores(g.m);
    EXPECT_EQ(g.view.Matching("UpdateCityPic"),
              (QStringList{"UpdateCityPic 2,3 player 1 skill 1",
                           "UpdateCityPic 4,4 player 1 skill 0"}));
}

TEST(UpdateScores, AGenerationFromProductionToSettlement)
{
    GameFixture g(vocab::Autonomy, 1);
    CPlayer& alex = g.AddPlayer(1, "Alex", vocab::Privileged);
    alex.SetPopulation(1, 1, 20);
    alex.SetMoney(230);
    g.SetCell(2, 3, 0b001101, Deposit(6, 1)); // Ocean, Farmland, Forest; Fe
    CCity& city = g.AddCity(1, 1, 2, 3, 20, vocab::Privileged);
    struct Planned {
        int slot, resource, harvests;
    };
    // Each planned slot adds the workers that WorkersForHarvests gives for its harvests to the
    // city's allocation.
    for (const Planned& p : {Planned{1, vocab::Food, 2}, Planned{2, vocab::Fiber, 1},
                             Planned{4, vocab::Metal, 1}}) {
        city.SetResourceType(p.slot, p.resource);
        city.SetHarvests(p.slot, p.harvests);
        city.SetWorkersAllocated(
            int16_t(city.WorkersAllocated() + WorkersForHarvests(0, p.harvests)));
    }
    g.Roll(7, {3, 4, 2});
    g.Roll(8, {5});

    ProduceResources(g.m);
    g.m.Step = 2;
    UpdateScores(g.m);
    // 20 - 11 used + 30 for Food, Fiber and Metal; cash 23 in thousands.
    EXPECT_EQ(alex.CityWealth(1, 1), 39);
    EXPECT_EQ(alex.CashPoints(1), 23);

    GenerationUpkeep(g.m);
    SettleWorkTime(g.m);
    RecordCashPoints(g.m);
    UpdateScores(g.m);
    // Settling leaves the running wealth of 39 unchanged, and RecordCashPoints carries 23 into
    // generation 2's slot.
    EXPECT_EQ(alex.CityWealth(1, 1), 39);
    EXPECT_EQ(alex.ResourceScore(1, 1), 30);
    EXPECT_EQ(alex.CashPoints(2), 23);
    EXPECT_EQ(city.Resources(vocab::Food), 0);
    EXPECT_EQ(city.Resources(vocab::Metal), 4);
    EXPECT_EQ(alex.SellingPrice(vocab::Food, 1, 1), 10); // 5000 people for 5 units
    EXPECT_EQ(alex.SellingPrice(vocab::Fiber, 1, 1), 30);
    EXPECT_EQ(alex.SellingPrice(vocab::Metal, 1, 1), 6);
    // After settlement the city stays at Pioneer, and city 2 of seat 1 now exists, also at
    // Pioneer.
    EXPECT_EQ(city.EducationLevel(), vocab::Pioneer);
    ASSERT_NE(g.m.Cities(1, 2), nullptr);
    EXPECT_EQ(g.m.Cities(1, 2)->EducationLevel(), vocab::Pioneer);
}
