#include "game/MutuMod.h"
#include "savegame/SaveGameFile.h"
#include "sim/Invariants.h"
#include "sim/Simulator.h"
#include "tests/support/GameFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace {

const QString kMaps = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/");

TEST(Simulator, SavesEachStepAndTheEndAndTheyLoadBack)
{
    QTemporaryDir saves;
    SimOptions o;
    o.GameType = vocab::MakingMoney;
    o.Players = 4;
    o.Seed = 3;
    o.Games = 2;
    o.MapFolder = kMaps;
    o.SaveDir = saves.path();
    for (int k = 0; k < o.Games; ++k) {
        const SimResult r = SimulateGame(o, k);
        ASSERT_TRUE(r.Failure.isEmpty()) << r.Failure.toStdString();
    }
    const QStringList files = QDir(saves.path()).entryList({"*.svg"}, QDir::Files, QDir::Name);
    for (const char* name : {"game0-end.svg", "game0-g1-s0.svg", "game0-g1-s1.svg", "game0-g1-s3.svg",
                             "game0-g3-s2.svg", "game1-end.svg", "game1-g2-s0.svg"})
        EXPECT_TRUE(files.contains(name)) << name;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        MutuMod game;
        game.Flow.MapFolder = kMaps;
        QString error;
        ASSERT_TRUE(savegame::LoadGame(saves.filePath(name), game, nullptr, &error))
            << error.toStdString();
        EXPECT_EQ(game.GameType, vocab::MakingMoney);
        EXPECT_TRUE(game.Players(4));
        EXPECT_GT(game.Flow.Banker, 0);
    }
}

TEST(Simulator, GamesSavedAtEveryStepContinueToTheEnd)
{
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        QTemporaryDir saves;
        SimOptions o;
        o.GameType = type;
        o.Players = 3;
        o.Seed = 40;
        o.MapFolder = kMaps;
        o.SaveDir = saves.path();
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(SimulateGame(o, k).Failure.isEmpty());
        const QStringList files = QDir(saves.path()).entryList({"*-g*.svg"}, QDir::Files, QDir::Name);
        ASSERT_GE(files.size(), 27); // three steps of three generations, and the picks
        for (const QString& name : files) {
            SimOptions go = o;
            go.SaveDir.clear();
            go.LoadFile = saves.filePath(name);
            const SimResult r = SimulateGame(go, 0);
            EXPECT_TRUE(r.Failure.isEmpty()) << name.toStdString() << ": " << r.Failure.toStdString();
            EXPECT_TRUE(r.Finished) << name.toStdString();
            EXPECT_EQ(r.GameType, type);
            EXPECT_EQ(r.Counts.at("loaded"), 1);
        }
    }
}

// Found by fuzzing: a Making Money game whose play order lists seat 6 (empty) and not seat 2 left
// player 2 waiting for a turn forever. It is refused as it is loaded.
// The seats reach the Bank over one another's lines, whose owners ask prices for the finance
// visit, and the money invariant holds through it.
TEST(Simulator, FinanceVisitsPayRoadUsePricesWithoutMakingMoney)
{
    SimOptions o;
    o.GameType = vocab::MakingMoney;
    o.Players = 4;
    o.Seed = 1;
    o.MapFolder = kMaps;
    int priced = 0;
    for (int k = 0; k < 20; ++k) {
        const SimResult r = SimulateGame(o, k);
        ASSERT_TRUE(r.Failure.isEmpty()) << r.Failure.toStdString();
        if (const auto it = r.Counts.find("finance-road-price"); it != r.Counts.end())
            priced += it->second;
    }
    EXPECT_GT(priced, 0);
}

TEST(Simulator, AGameWithABrokenPlayOrderIsRefusedNotPlayedForever)
{
    SimOptions o;
    o.Seed = 2743;
    o.MapFolder = kMaps;
    o.LoadFile = QStringLiteral(MUTUARA_SOURCE_DIR "/tests/sim/data/turn-never-reaches-player-2.svg");
    o.MaxSteps = 2;
    const SimResult r = SimulateGame(o, 0);
    EXPECT_TRUE(r.Failure.contains("the play order does not list each of the 2 players once"))
        << r.Failure.toStdString();
}

// Found by fuzzing: a loaded game's city at "C07", a location no click reaches (the cell is
// "C7"), was chosen for an education and not found on its cell.
TEST(Simulator, CitiesNoClickReachesAreLeftAlone)
{
    SimOptions o;
    o.Seed = 1623;
    o.MapFolder = kMaps;
    o.LoadFile = QStringLiteral(MUTUARA_SOURCE_DIR "/tests/sim/data/city-off-its-cell-name.svg");
    o.MaxSteps = 2;
    for (int k = 0; k < 20; ++k) {
        const SimResult r = SimulateGame(o, k);
        EXPECT_EQ(r.Counts.count("loaded"), 1u) << r.Failure.toStdString();
    }
}

TEST(Invariants, CityPlacementRules)
{
    GameFixture f;
    f.SetCell(2, 2, 1 << 2);
    f.SetCell(3, 3, 1 << 2);
    f.AddPlayer(1, "Alex");
    f.AddPlayer(2, "Betty");
    f.AddCity(1, 1, 2, 2);
    f.AddCity(2, 1, 3, 3);
    EXPECT_EQ(invariants::FirstViolation(f.m), "");
    f.AddCity(2, 2, 2, 2); // on Alex's cell
    EXPECT_TRUE(invariants::CitiesOnValidCells(f.m).contains("shares cell"));
    f.AddCity(2, 2, 4, 4); // not a city site
    EXPECT_TRUE(invariants::CitiesOnValidCells(f.m).contains("where no city may stand"));
    f.AddCity(2, 2, 0, 0); // unplaced
    EXPECT_EQ(invariants::FirstViolation(f.m), "");
    f.m.Cities(1, 1)->SetWorkersUsed(21);
    EXPECT_EQ(invariants::PeopleInRange(f.m), "player 1 city 1: 21 workers used of a population of 20");
}

} // namespace
