#include "game/Upkeep.h"
#include "scoring/UpdateScores.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {
// The city of the score examples: new this generation, 20 thousand people, 12 thousand used.
CCity& ExampleCity(GameFixture& g, std::initializer_list<int> kinds)
{
    g.AddPlayer(1, "Alex");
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
    const CPlayer settled = alex;
    alex.SetMoney(5000);
    city.SetPopulation(40);
    city.AddRes(vocab::Metal, 100);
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
    EXPECT_EQ(alex.CashPoints(2), 24);
    EXPECT_EQ(alex.Debt(2), 70);
    EXPECT_EQ(alex.CashPoints(1), 0);

    GameFixture mm(vocab::MakingMoney, 1);
    CPlayer& bo = mm.AddPlayer(2, "Bo");
    bo.SetMoney(245);
    UpdateScores(mm.m);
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
    EXPECT_EQ(alex.CityWealth(2, 2), 20);
    EXPECT_EQ(g.m.Players(2)->CityWealth(2, 2), 20);
    EXPECT_EQ(g.view.Calls.last(), "UpdateInfoWindow 2");

    g.view.Calls.clear();
    g.m.Step = 1;
    UpdateScores(g.m); // nothing changed
    EXPECT_TRUE(g.view.Matching("UpdateCityPic").isEmpty());

    placedNew.SetWorkersAllocated(3);
    older.AddRes(vocab::Wood, 500);
    UpdateScores(g.m);
    EXPECT_EQ(g.view.Matching("UpdateCityPic"),
              (QStringList{"UpdateCityPic 2,3 player 1 skill 1",
                           "UpdateCityPic 4,4 player 1 skill 0"}));
}
