/*
 * Builds the shared fixtures for the save-game tests: a temporary map folder, an idle game, a
 * populated game and a Snapshot of a game. MakeGame and MakeIdleGame load the same golden map text
 * that MapFolder writes to disk, so the board in memory matches the files in the folder. Take
 * serialises the game through CaptureGame and SaveGameBytes and copies the board, flow, click
 * state and event log beside the bytes. Because of this, two snapshots compare equal only when all
 * five parts match.
 */
#include "tests/savegame/GameFixture.h"

#include "savegame/SaveCapture.h"
#include "savegame/SaveWriter.h"
#include "tests/savegame/GoldenSample.h"

#include <QFile>
#include <gtest/gtest.h>

namespace savetest {

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate drops any old contents, and a failed open ends only this function through the fatal
// assertion, so the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Both map names get identical map text, so loading either one builds the same board.
MapFolder::MapFolder()
{
    WriteFile(File("Random.txt"), golden::MapText());
    WriteFile(File("Random.bmp"), QByteArray("BM-random-picture"));
    WriteFile(File("USmap.txt"), golden::MapText());
    WriteFile(File("USmap.bmp"), QByteArray("BM-usmap"));
}

// A failed load is recorded by EXPECT_TRUE, but the game is still returned.
std::unique_ptr<MutuMod> MakeIdleGame(const QString& mapFolder)
{
    auto game = std::make_unique<MutuMod>();
    game->Flow.MapFolder = mapFolder;
    game->Flow.MapName = "USmap";
    EXPECT_TRUE(game->Board.LoadText(golden::MapText(), "USmap.txt"));
    return game;
}

std::unique_ptr<MutuMod> MakeGame(const QString& mapFolder)
{
    auto game = std::make_unique<MutuMod>();
    MutuMod& m = *game;
    m.Flow.MapFolder = mapFolder;
    m.Flow.MapName = "Random";
    EXPECT_TRUE(m.Board.LoadText(golden::MapText(), "Random.txt"));
    const QString b10 = m.CellName(1, 1), c9 = m.CellName(2, 2), c10 = m.CellName(3, 3);

    // The null third name skips seat 3, so the game has seats 1, 2 and 4.
    const char* names[] = {"Alex", "Blair", nullptr, "Casey"};
    for (int p = 1; p <= 4; ++p) {
        if (!names[p - 1])
            continue;
        auto player = std::make_unique<CPlayer>();
        player->SetName(names[p - 1]);
        player->SetColor(int16_t(p));
        player->SetMoney(1000 * p);
        player->SetBalance(-50 * p);
        for (int c = 1; c <= 3; ++c)
            for (int g = 1; g <= 3; ++g) {
                // For example, seat 2's city 3 in generation 3 gets 2+3+3 = 8 workers and a
                // selling price of -(2*3*3) = -18, and skill (3+3)%3 = 0 keeps every skill within
                // 0..2.
                player->SetWorkersAllocated(6, c, g, int16_t(p + c + g));
                player->SetSellingPrice(4, c, g, int16_t(-p * c * g));
                player->SetCitySkill(c, g, int16_t((c + g) % 3));
            }
        player->SetCashPoints(2, 123456);
        player->SetCityLocation(1, 1, b10);
        m.SetPlayers(p, std::move(player));
        for (int c = 1; c <= 3; ++c) {
            if (p == 2 && c == 3)
                continue; // starved
            auto city = std::make_unique<CCity>();
            city->SetEducationLevel(int16_t(c - 1));
            city->SetPopulation(int16_t(10 * c + p));
            city->SetWorkersUsed(2);
            city->SetWorkersAllocated(1);
            city->SetHarvests(c, 2);
            city->SetResourceType(c, 4);
            // Only each seat's first city gets a location; seat 4's is c10 with "*" appended.
            if (c == 1)
                city->SetLocation(p == 1 ? b10 : p == 2 ? c9 : c10 + "*");
            if (p == 1 && c == 1) {
                city->AddRes(0, 10);
                city->AddRes(0, 20);
                city->AddRes(0, 30);
                city->AddRes(4, 7);
            }
            m.SetCities(p, c, std::move(city));
        }
    }
    m.Generation = 3;
    m.GameType = 3;
    m.Step = 2;
    m.GovernmentFund = 45000;
    m.BankLocation = b10;
    m.CapitolLocation = c9;
    m.EventLog = {"Alex City 1 found a new mine.", "Blair City 1 had an industrial accident."};
    // These log entries name the same cells and values as the two depletions applied to the board
    // just below.
    m.DepletionLog = {{b10, 6, -1}, {c9, -1, 0}};
    m.Board.DepleteMine(1, 1, 6);
    m.Board.DepleteEnergy(2, 2, 0);
    m.Transport.Add(b10, c9, 1);
    m.Transport.Add(c9, c10, 4);

    m.Flow.GameInProgress = true;
    m.Flow.ActingPlayer = 2;
    m.Flow.President = 4;
    m.Flow.Banker = 1;
    m.Flow.PlayerOrder = {0, 4, 1, 2, 0, 0, 0};
    m.Flow.TurnPosition = 2;
    m.Flow.GameNumber = 11;
    m.Flow.LoadCount = 1;
    m.Flow.SaveCount = 5;
    m.Flow.SaveReserved = {9, -9};
    m.Click.AnchorLocation = b10;
    m.Click.BuilderLocation = b10;
    m.Click.LineStartLocation = c9;
    m.Click.AllowedSides = 0x4005;
    m.Click.ChoosingLineEnd = true;
    m.Click.TempLinePopped = false;
    m.Click.MarkedX = 2;
    m.Click.MarkedY = 3;
    m.Click.StripMouseDown = 1;
    return game;
}

Snapshot Take(const MutuMod& game)
{
    return {savegame::SaveGameBytes(savegame::CaptureGame(game)), game.Board, game.Flow, game.Click,
            game.EventLog};
}

} // namespace savetest
