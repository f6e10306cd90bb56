/*
 * Tests MutuMod's game state: its starting values, the lookups that find a city, its owner, number
 * and display name by cell, the player lookups by name, the location check, the injected die and
 * ClearGame. Populate seats two players and three cities by handing unique pointers to SetPlayers
 * and SetCities.
 */
#include "game/MutuMod.h"
#include "game/RuntimeError.h"

#include <gtest/gtest.h>

namespace {
// Two players; Alex has cities 1 (G18) and 2 (placed but unset location for city 3).
void Populate(MutuMod& m)
{
    auto alex = std::make_unique<CPlayer>();
    alex->SetName("Alex");
    alex->SetColor(3);
    // Seats are 1 and 2, and the colour is stored as an index. Index 3 is the blue that
    // PlayerLookups expects for Alex.
    m.SetPlayers(1, std::move(alex));
    auto bo = std::make_unique<CPlayer>();
    bo->SetName("Bo");
    bo->SetColor(1);
    m.SetPlayers(2, std::move(bo));
    auto c1 = std::make_unique<CCity>();
    c1->SetLocation("G18");
    m.SetCities(1, 1, std::move(c1));
    m.SetCities(1, 3, std::make_unique<CCity>()); // not placed yet
    auto c2 = std::make_unique<CCity>();
    c2->SetLocation("B7");
    m.SetCities(2, 2, std::move(c2));
}
} // namespace

TEST(MutuMod, StartsWithSkillNamesAndNoGame)
{
    MutuMod m;
    EXPECT_EQ(m.SkillNames[0], "Privileged");
    EXPECT_EQ(m.SkillNames[1], "Pioneer");
    EXPECT_EQ(m.SkillNames[2], "Primitive");
    EXPECT_EQ(m.Step, -1);
    // The event log starts with one empty entry rather than none, and ClearGame restores that same
    // state.
    EXPECT_EQ(m.EventLog, QStringList{QString()});
    EXPECT_EQ(m.Players(1), nullptr);
    // Seat 7 and city 0 lie outside the valid ranges and throw, while an empty seat inside the
    // range gives null.
    EXPECT_THROW(m.Players(7), RuntimeError);
    EXPECT_THROW(m.Cities(1, 0), RuntimeError);
}

TEST(MutuMod, CityLookups)
{
    MutuMod m;
    Populate(m);
    EXPECT_EQ(m.CityAt("G18"), m.Cities(1, 1));
    EXPECT_EQ(m.CityOwnerAt("B7"), 2);
    EXPECT_EQ(m.CityNumberAt("B7"), 2);
    // The display name joins the owner's name, "City" and the city number.
    EXPECT_EQ(m.CityDisplayName("G18"), "Alex City 1");
    EXPECT_EQ(m.CityDisplayName("B7"), "Bo City 2");
    EXPECT_EQ(m.CityDisplayName("C3"), "");
    EXPECT_EQ(m.CityAt("C3"), nullptr);
    EXPECT_EQ(m.CityOwnerAt("C3"), 0);
    EXPECT_EQ(m.CityNumberAt("g18"), 0); // exact comparison
    // An unplaced city has an empty location; "" is no cell and finds none (an empty Bank
    // location once found the unplaced city and a simulated Making Money load failed on it).
    EXPECT_EQ(m.CityAt(""), nullptr);
    EXPECT_EQ(m.CityOwnerAt(""), 0);
    EXPECT_EQ(m.CityNumberAt(""), 0);
    EXPECT_EQ(m.CityDisplayName(""), "");
}

TEST(MutuMod, PlayerLookups)
{
    MutuMod m;
    Populate(m);
    EXPECT_EQ(m.PlayerIndexByName("Bo"), 2);
    EXPECT_EQ(m.PlayerByName("Alex"), m.Players(1));
    // Names match only with exact case. A miss gives index 0, a null player and black.
    EXPECT_EQ(m.PlayerIndexByName("alex"), 0);
    EXPECT_EQ(m.PlayerByName("Nobody"), nullptr);
    EXPECT_EQ(m.PlayerColorByName("Alex"), QColor(0, 0, 255));
    EXPECT_EQ(m.PlayerColorByName("Nobody"), QColor(Qt::black));
}

TEST(MutuMod, IsLocationSet)
{
    EXPECT_TRUE(MutuMod::IsLocationSet("G18"));
    // Surrounding spaces still count as a set location. A string of only spaces, only NUL
    // characters, or a new city's location counts as unset.
    EXPECT_TRUE(MutuMod::IsLocationSet(" G18 "));
    EXPECT_FALSE(MutuMod::IsLocationSet(""));
    EXPECT_FALSE(MutuMod::IsLocationSet("     "));
    EXPECT_FALSE(MutuMod::IsLocationSet(QString(5, QChar(0))));
    CCity unplaced;
    EXPECT_FALSE(MutuMod::IsLocationSet(unplaced.Location()));
}

TEST(MutuMod, RollDieUsesTheInjectedGenerator)
{
    MutuMod m;
    auto script = std::make_unique<ScriptedRandom>();
    // One result of 5 is queued for a six-sided roll, and RollDie(6) must return it instead of
    // drawing a random value.
    script->AppendDie(6, 5);
    m.SetRandom(std::move(script));
    EXPECT_EQ(m.RollDie(6), 5);
}

TEST(MutuMod, ClearGameEmptiesPlayersCitiesAndLogs)
{
    MutuMod m;
    Populate(m);
    m.Step = 2;
    m.BankLocation = "G18";
    m.Transport.Add("A1", "A2", 1);
    m.EventLog << "event";
    m.DepletionLog.append({"G18", 3, -1});
    // ClearGame must undo every piece of state set above, including the transport list and the
    // depletion log.
    m.ClearGame();
    EXPECT_EQ(m.Players(1), nullptr);
    EXPECT_EQ(m.Cities(1, 1), nullptr);
    EXPECT_EQ(m.Step, -1);
    EXPECT_EQ(m.BankLocation, "");
    EXPECT_EQ(m.Transport.NumItems(), 0);
    EXPECT_EQ(m.EventLog, QStringList{QString()});
    EXPECT_EQ(m.DepletionCount(), 0);
}
