/*
 * Runs GenerationUpkeep and the settlement steps on small fixtures and pins their outcome. It
 * covers what each city consumes and spoils, how education moves a city's skill, and which city is
 * removed for lack of food. It also covers the next generation's city and its population records,
 * the wealth and score written to each player, the tax bases returned for cities joined to the
 * Capitol, and the calls made on the view. GameFixture takes a game type and the current
 * generation. AddCity takes player, city slot, cell coordinates, population and skill, and Stock
 * adds one entry per listed kind.
 */
#include "game/Settlement.h"
#include "game/Upkeep.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

TEST(Upkeep, SettlesANewCityAndFoundsTheNext)
{
    GameFixture g(vocab::Barter, 1);
    g.m.Step = 2;
    CPlayer& alex = g.AddPlayer(1, "Alex", vocab::Pioneer);
    alex.SetPopulation(1, 1, 20);
    CCity& city = g.AddCity(1, 1, 2, 3, 20, vocab::Pioneer);
    GameFixture::Stock(city, {vocab::Food, vocab::Fiber, vocab::Wood, vocab::Metal, vocab::Energy});
    // The second batch leaves three food and two wood. One of each kind is eaten, so one wood
    // remains and the two extra food spoil.
    GameFixture::Stock(city, {vocab::Food, vocab::Food, vocab::Wood});
    city.SetWorkersUsed(12);
    city.SetEducation(1);

    const TaxBases bases = GenerationUpkeep(g.m);

    EXPECT_EQ(alex.CityWealth(1, 1), 58); // 20 + (20 + 50 - 12) - 20
    EXPECT_EQ(alex.ResourceScore(1, 1), 50);
    EXPECT_EQ(g.m.ScoredGeneration, 1);
    EXPECT_EQ(alex.CitySkill(1, 1), vocab::Pioneer); // the skill of the generation just ended
    EXPECT_EQ(bases.Missing[1], 0);
    EXPECT_EQ(bases.Unemployed[1], 0);

    // One unit of each kind consumed, the rest of the food spoiled.
    EXPECT_EQ(city.Resources(vocab::Food), 0);
    EXPECT_EQ(city.Resources(vocab::Wood), 1);
    EXPECT_EQ(city.Resources(vocab::Metal), 0);
    EXPECT_EQ(city.EducationLevel(), vocab::Privileged); // educated once
    EXPECT_EQ(city.Education(), 0);
    EXPECT_EQ(city.WorkersUsed(), 0);

    // The next city goes into slot 2 with no cell yet, at the skill the first city has just
    // reached.
    const CCity* next = g.m.Cities(1, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Population(), 20);
    EXPECT_EQ(next->EducationLevel(), vocab::Privileged);
    EXPECT_FALSE(MutuMod::IsLocationSet(next->Location()));
    // Population is indexed by city and then generation: the surviving first city's 20 is carried
    // into generation 2 beside the new city's 20.
    EXPECT_EQ(alex.Population(1, 2), 20);
    EXPECT_EQ(alex.Population(2, 2), 20);
    EXPECT_EQ(alex.CitySkill(2, 2), vocab::Privileged);
    // Skill 0 in the view calls is Privileged, the first city's new level.
    EXPECT_EQ(g.view.Calls, (QStringList{"ShowConsuming",
                                         "UpdateCityPic 2,3 player 1 skill 0",
                                         "SetCityIcon player 1 skill 0"}));
}

TEST(Upkeep, CityWithoutFoodStarves)
{
    GameFixture g(vocab::Autonomy, 2);
    CPlayer& alex = g.AddPlayer(1, "Alex", vocab::Primitive);
    alex.SetPopulation(1, 1, 24);
    alex.SetPopulation(2, 2, 20);
    // Only the older city has food, so it alone survives.
    CCity& older = g.AddCity(1, 1, 4, 4, 24, vocab::Pioneer);
    GameFixture::Stock(older, {vocab::Food, vocab::Wood});
    older.SetEducation(0);
    CCity& city = g.AddCity(1, 2, 2, 3, 20, vocab::Privileged);
    GameFixture::Stock(city, {vocab::Fiber, vocab::Wood, vocab::Metal, vocab::Energy});
    city.SetWorkersUsed(12);

    GenerationUpkeep(g.m);

    EXPECT_EQ(alex.CityWealth(2, 2), -20);
    EXPECT_EQ(g.m.Cities(1, 2), nullptr); // removed with its stocks
    // The older city had 24 thousand at the start of the generation: 24 + (24 + 20) - 24.
    EXPECT_EQ(alex.CityWealth(1, 2), 44);
    ASSERT_NE(g.m.Cities(1, 3), nullptr);
    // The new city takes the skill of the last surviving city.
    EXPECT_EQ(g.m.Cities(1, 3)->EducationLevel(), vocab::Pioneer);
    // Slot 2 is vacated, so the new city takes slot 3 and slot 2's population for generation 3 is
    // 0.
    EXPECT_EQ(alex.Population(1, 3), 24);
    EXPECT_EQ(alex.Population(2, 3), 0);
    EXPECT_EQ(alex.Population(3, 3), 20);
    EXPECT_TRUE(g.view.Calls.contains("RemoveCityPicture 2,3"));
    EXPECT_EQ(g.view.Matching("ShowConsuming").size(), 1);
}

TEST(Upkeep, PlayerWhoseCitiesAllStarvedGetsANewCityAtTheCardSkill)
{
    GameFixture g(vocab::Barter, 1);
    CPlayer& alex = g.AddPlayer(1, "Alex", vocab::Primitive);
    // With no city left, the skill comes from the player's card, Primitive, which the view shows
    // as skill 2.
    g.AddCity(1, 1, 2, 3, 20, vocab::Primitive); // holds nothing
    GenerationUpkeep(g.m);
    EXPECT_EQ(g.m.Cities(1, 1), nullptr);
    // The starved city carries no population into generation 2.
    EXPECT_EQ(alex.Population(1, 2), 0);
    ASSERT_NE(g.m.Cities(1, 2), nullptr);
    EXPECT_EQ(g.m.Cities(1, 2)->EducationLevel(), vocab::Primitive);
    EXPECT_EQ(g.view.Matching("SetCityIcon"), QStringList{"SetCityIcon player 1 skill 2"});
}

TEST(Upkeep, SkillChangesByEducation)
{
    struct Case {
        int level, education, next;
    };
    // Levels run 0 Privileged, 1 Pioneer, 2 Primitive. Each unit of education moves a city one
    // level toward 0. An uneducated Privileged city falls to Pioneer, while an uneducated
    // Primitive city stays where it is.
    for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 0}, Case{2, 1, 1}, Case{2, 0, 2}, Case{1, 1, 0},
                          Case{2, 2, 0}}) {
        GameFixture g(vocab::MajorityRule, 1);
        g.AddPlayer(1, "Alex");
        CCity& city = g.AddCity(1, 1, 2, 3, 20, c.level);
        GameFixture::Stock(city, {vocab::Food});
        city.SetEducation(int16_t(c.education));
        GenerationUpkeep(g.m);
        EXPECT_EQ(city.EducationLevel(), c.next) << c.level << " educated " << c.education;
    }
}

// The Capitol city has tax bases though no line touches it; a city with no route has none.
TEST(Upkeep, TheCapitolCityCountsAsJoinedToTheCapitol)
{
    GameFixture g(vocab::MakingMoney, 1);
    CPlayer& alex = g.AddPlayer(1, "Alex");
    CPlayer& bo = g.AddPlayer(2, "Bo");
    // Alex's Capitol city lacks two kinds and leaves 5 of its 20 idle, which gives the bases 20
    // and 5.
    CCity& capitol = g.AddCity(1, 1, 2, 3, 20);
    GameFixture::Stock(capitol, {vocab::Food, vocab::Fiber, vocab::Wood});
    capitol.SetWorkersUsed(15);
    g.m.CapitolLocation = capitol.Location();
    CCity& apart = g.AddCity(2, 1, 6, 6, 20); // no route to the Capitol
    GameFixture::Stock(apart, {vocab::Food});

    const TaxBases bases = GenerationUpkeep(g.m);

    EXPECT_EQ(alex.ResourceScore(1, 1), 520);
    EXPECT_EQ(bases.Missing[1], 20);
    EXPECT_EQ(bases.Unemployed[1], 5);
    EXPECT_EQ(alex.CityWealth(1, 1), 30); // no free-time term in Making Money
    // Bo's city has no route, so it adds nothing to the bases and scores 0.
    EXPECT_EQ(bo.ResourceScore(1, 1), 0);
    EXPECT_EQ(bases.Missing[2], 0);
    EXPECT_EQ(bases.Unemployed[2], 0);
    EXPECT_EQ(bo.CityWealth(1, 1), 10);
}

TEST(Upkeep, MakingMoneyCitiesJoinedByRoadPayOnTheirMissingKinds)
{
    GameFixture g(vocab::MakingMoney, 2);
    CPlayer& alex = g.AddPlayer(1, "Alex");
    alex.SetPopulation(1, 1, 20);
    CCity& capitol = g.AddCity(1, 1, 2, 3, 20);
    GameFixture::Stock(capitol, {vocab::Food});
    g.m.CapitolLocation = capitol.Location();
    CCity& joined = g.AddCity(1, 2, 4, 4, 20);
    GameFixture::Stock(joined, {vocab::Food, vocab::Metal});
    joined.SetWorkersUsed(16);
    // The road runs from the Capitol through cell (3, 3) to the joined city, and the hungry city
    // links to the joined one.
    const QString between = g.m.CellName(3, 3);
    g.m.Transport.Add(capitol.Location(), between, 2);
    g.m.Transport.Add(joined.Location(), between, 1);
    CCity& hungry = g.AddCity(2, 1, 6, 6, 20); // joined by road but without food
    g.AddPlayer(2, "Bo");
    g.m.Transport.Add(hungry.Location(), joined.Location(), 2);

    const TaxBases bases = GenerationUpkeep(g.m);

    EXPECT_EQ(alex.ResourceScore(1, 2), 2040);
    EXPECT_EQ(alex.ResourceScore(2, 2), 430);
    // Missing counts 10 per kind absent from a joined city: the Capitol lacks four kinds and the
    // joined city three, 70 in all. Unemployed is the 20 idle in the Capitol plus the 4 idle in
    // the joined city.
    EXPECT_EQ(bases.Missing[1], 70);
    EXPECT_EQ(bases.Unemployed[1], 24);
    EXPECT_EQ(g.m.Players(2)->ResourceScore(1, 2), 0);
    EXPECT_EQ(bases.Missing[2], 0);
    // Though joined by road, the starved city is removed and adds nothing.
    EXPECT_EQ(g.m.Cities(2, 1), nullptr);
}

TEST(Upkeep, NoNewCityAfterTheLastGeneration)
{
    // Generation 3 is the last, so the upkeep must stop short of founding a fourth-generation
    // city.
    GameFixture g(vocab::Barter, 3);
    CPlayer& alex = g.AddPlayer(1, "Alex");
    for (int c = 1; c <= 3; ++c) {
        alex.SetPopulation(c, 2, 20);
        GameFixture::Stock(g.AddCity(1, c, c + 1, 3), {vocab::Food});
    }
    GenerationUpkeep(g.m); // writing Population(c, 4) would raise error 9
    for (int c = 1; c <= 3; ++c)
        EXPECT_NE(g.m.Cities(1, c), nullptr);
    EXPECT_TRUE(g.view.Matching("SetCityIcon").isEmpty());
    EXPECT_EQ(g.m.ScoredGeneration, 3);
}

TEST(Settlement, CashPointsRecordedForMoneyGames)
{
    struct Case {
        int gameType, generation;
        int32_t money;
        int32_t expected;
        bool next;
    };
    // Making Money records the money as it stands, Autonomy records a tenth rounded half to even
    // (15.5 gives 16, 24.5 gives 24), and Barter records nothing. When next is set, the same
    // figure is also written for the following generation.
    for (const Case& c : {Case{vocab::MakingMoney, 1, 300, 300, true},
                          Case{vocab::Autonomy, 2, 250, 25, true},
                          Case{vocab::Autonomy, 1, 245, 24, true}, // 24.5 to even
                          Case{vocab::Autonomy, 3, 155, 16, false},
                          Case{vocab::Barter, 1, 300, 0, false}}) {
        GameFixture g(c.gameType, c.generation);
        CPlayer& alex = g.AddPlayer(1, "Alex");
        alex.SetMoney(c.money);
        RecordCashPoints(g.m);
        EXPECT_EQ(alex.CashPoints(c.generation), c.expected) << c.gameType << " " << c.money;
        // Generation 3 has no following generation to check.
        if (c.generation < 3) {
            EXPECT_EQ(alex.CashPoints(c.generation + 1), c.next ? c.expected : 0);
        }
    }
}

TEST(Settlement, WorkTimeSharesUsedWorkersAmongPlayers)
{
    GameFixture g(vocab::Autonomy, 1);
    CPlayer& alex = g.AddPlayer(1, "Alex");
    CPlayer& bo = g.AddPlayer(2, "Bo");
    CPlayer& cy = g.AddPlayer(4, "Cy");
    for (CPlayer* p : {&alex, &bo, &cy})
        p->SetMoney(200);
    g.AddCity(1, 1, 2, 3);
    CCity& busy = g.AddCity(2, 1, 3, 3);

    // After the upkeep every city's WorkersUsed is 0: nothing moves.
    SettleWorkTime(g.m);
    EXPECT_EQ(alex.Money(), 200);
    EXPECT_EQ(bo.Money(), 200);

    busy.SetWorkersUsed(7); // 7 / 3 x 10 = 23.3 -> 23 from everybody, 69 to the owner
    SettleWorkTime(g.m);
    EXPECT_EQ(alex.Money(), 177);
    // Every player, Bo included, pays 23 and Bo receives the 69: 200 - 23 + 69 = 246.
    EXPECT_EQ(bo.Money(), 246);
    EXPECT_EQ(cy.Money(), 177);
}
