/*
 * Tests saving and loading games through the gamefiles commands. The scripted table hands back the
 * file names a dialog would return, SaveAsCommand and SaveGameCommand write the game, and
 * LoadGameCommand replaces the running game and redraws the board, which the recording view logs
 * as chores. Snapshots from savegame::CaptureGame taken before and after show what a load
 * restored, and that a failed load leaves the running game, the flow state and the map folder
 * untouched. A load also resumes what was under way at saving: placement, a pending Bank or
 * Capitol pick, or a line being drawn.
 */
#include "actions/Dispatcher.h"
#include "flow/EndPhase.h"
#include "flow/GameFiles.h"
#include "savegame/SaveCapture.h"
#include "tests/flow/NewGameFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const QString& path)
{
    // A file that cannot be opened reads as an empty array.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A game on the Tiny map in generation 1: player p's city on cell (p, 1), a line owned by
// player 1 from (1, 2) to (1, 1), and a place to keep saved games.
struct SavedGames : NewGameFixture {
    QTemporaryDir games;

    explicit SavedGames(int type, int players = 2, int step = 1)
    {
        StartGame(type, players);
        mod.Board.Load(mod.Flow.MapFolder + "Tiny.txt");
        for (int p = 1; p <= players; ++p) {
            auto city = std::make_unique<CCity>();
            city->SetPopulation(20);
            // p % 3 gives player 1 skill 1 and player 2 skill 2, the values the redrawn city
            // pictures must carry.
            city->SetEducationLevel(int16_t(p % 3));
            city->SetLocation(mod.CellName(p, 1));
            mod.SetCities(p, 1, std::move(city));
        }
        mod.Transport.Add(mod.CellName(1, 2), mod.CellName(1, 1), 1);
        mod.Flow.ShowTutorialCards = false;
        mod.Flow.GameNumber = 3;
        if (type == vocab::MakingMoney) {
            mod.Flow.Banker = 2;
            // Seat 2 is the Banker, and the Bank stands on his city at (2, 1).
            mod.Flow.PlayerOrder = {0, 2, 1, 0, 0, 0, 0};
            mod.BankLocation = mod.CellName(2, 1);
        }
        flow.SetStep(step);
    }

    QString Path(const QString& name) const { return games.filePath(name); }

    bool SaveAs(const QString& path)
    {
        // The path is queued as the answer of the next save dialog; an empty path stands for a
        // cancelled dialog.
        table.saveFiles.push_back(path);
        return gamefiles::SaveAsCommand(flow);
    }

    bool Load(const QString& path)
    {
        table.loadFiles.push_back(path);
        // Clearing the chores first leaves only this load's chores in the log, which the tests
        // then compare.
        calls.clear();
        return gamefiles::LoadGameCommand(flow);
    }

    // Another game takes the table meanwhile.
    void PlaySomethingElse()
    {
        // Clearing the game and leaving it at step -1 means everything checked after a load must
        // come from the file.
        mod.ClearGame();
        mod.Flow.GameInProgress = false;
        flow.SetStep(-1);
    }
};

TEST(GameFiles, SaveThenLoadContinuesEveryGameTypeWhereItWas)
{
    const struct {
        int type;
        const char* lineColor; // the line of player 1 (red)
    } cases[] = {{vocab::Barter, "#ff0000"},
                 {vocab::MajorityRule, "#ffffff"},
                 {vocab::MakingMoney, "#ff0000"},
                 {vocab::Autonomy, "#ffffff"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        SavedGames f(c.type);
        // Mode 1 is picked so the load can be seen to restore the checked mode and the status
        // text.
        f.flow.mnuAMode(1);
        if (c.type == vocab::MakingMoney) {
            f.flow.NextPlayer(); // the second in the order is on turn
            f.flow.mnuAMode(1);
        }
        f.view.View = {8, 40, 25};
        f.flow.UpdateEverything(); // scored, as any game in play
        const auto before = savegame::CaptureGame(f.mod);
        const QString status = f.flow.Commands().StatusText;
        const QString turn = f.flow.Commands().TurnName;
        ASSERT_TRUE(f.SaveAs(f.Path("game"))); // the extension is added
        // The dialog log holds folder|name; this first dialog had neither, while the load dialog
        // below opens at the last saved file.
        EXPECT_EQ(f.table.fileDialogs, QStringList{"|"}) << "the saved-games folder, not the maps'";
        EXPECT_EQ(f.mod.Flow.GameFileName, f.Path("game.svg"));

        f.PlaySomethingElse();
        ASSERT_TRUE(f.Load(f.Path("game.svg")));
        EXPECT_EQ(f.table.fileDialogs.last(), f.games.path() + "|game.svg");

        auto after = savegame::CaptureGame(f.mod);
        EXPECT_EQ(after.LoadCount, 1);
        EXPECT_EQ(after.SaveCount, 1);
        // Each save and load is counted in the game, so the counts are checked and then copied
        // over to compare the rest of the snapshot.
        after.LoadCount = before.LoadCount;
        after.SaveCount = before.SaveCount;
        EXPECT_EQ(after.Players, before.Players);
        EXPECT_EQ(after.Links, before.Links);
        EXPECT_EQ(after.Step, 1);
        if (c.type == vocab::MakingMoney) {
            EXPECT_EQ(after.TurnPosition, before.TurnPosition);
        }
        EXPECT_EQ(f.flow.Commands().CheckedMode, 1);
        EXPECT_EQ(f.flow.Commands().StatusText, status);
        EXPECT_EQ(f.flow.Commands().TurnName, turn);
        // A load first closes the floating windows, before any board chore.
        EXPECT_EQ(f.calls.first(), "CloseAllFloats");
        EXPECT_TRUE(f.calls.contains("LoadMapPicture " + f.mod.Flow.MapFolder + "Tiny.bmp"));
        EXPECT_TRUE(f.calls.contains("RestoreBoardView 8 40,25"));
        // Drawn from the finish back to the start, as when it was built.
        EXPECT_EQ(f.view.Matching("DrawLine"),
                  QStringList{QString("DrawLine 1,1 1,2 %1 12").arg(c.lineColor)});
        for (const char* drawn : {"UpdateCityPic 1,1 player 1 skill 1", "UpdateCityPic 2,1 player 2 skill 2"})
            EXPECT_TRUE(f.calls.contains(drawn)) << drawn;
        EXPECT_TRUE(f.calls.contains("ShowCellPanels 0,0"));
        const bool money = c.type == vocab::MakingMoney || c.type == vocab::Autonomy;
        // Only the money-based game types reopen the money window.
        EXPECT_EQ(f.view.Matching("OpenMoneyWindow").size(), money ? 1 : 0);
    }
}

TEST(GameFiles, PlacementStartsAgainForTheCurrentGeneration)
{
    SavedGames f(vocab::Barter, 2, 0);
    ASSERT_TRUE(f.SaveAs(f.Path("placing.svg")));
    f.PlaySomethingElse();
    ASSERT_TRUE(f.Load(f.Path("placing.svg")));
    EXPECT_EQ(f.mod.Step, 0);
    // A game saved while placing comes back with its cities off the board, waiting on the city
    // icon.
    EXPECT_TRUE(f.mod.Cities(1, 1)->Location().isEmpty());
    EXPECT_TRUE(f.mod.Cities(2, 1)->Location().isEmpty());
    EXPECT_TRUE(f.calls.contains("SetCityIcon player 2 skill 2"));
    EXPECT_TRUE(f.view.Matching("UpdateCityPic").isEmpty());
    EXPECT_EQ(f.flow.Commands().CityIconVisible[0], true);
}

TEST(GameFiles, AnInterruptedBankPickIsAskedAgain)
{
    SavedGames f(vocab::MakingMoney, 2, 3);
    // PICK1 as the Bank's location saves a pick in progress, which the load asks for again.
    f.mod.BankLocation = "PICK1";
    ASSERT_TRUE(f.SaveAs(f.Path("bank.svg")));
    f.PlaySomethingElse();
    int waits = 0;
    f.table.onWaitForPick = [&] {
        ++waits;
        EXPECT_EQ(f.mod.Flow.ActingPlayer, 2);
        dispatch::CellClick(f.flow, 2, 1);
    };
    ASSERT_TRUE(f.Load(f.Path("bank.svg")));
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(f.table.messages.last().prompt, "P2, please choose one of your cities to become the Bank.");
    EXPECT_EQ(f.mod.BankLocation, f.mod.CellName(2, 1));
    EXPECT_EQ(f.mod.Step, 1);
    EXPECT_EQ(f.flow.Commands().CheckedMode, -1);
}

TEST(GameFiles, ALoadDuringABankPickEndsThePick)
{
    // Game B, still placing its cities, saved twice; its counters once loaded match A's.
    SavedGames f(vocab::MakingMoney, 2, 0);
    ASSERT_TRUE(f.SaveAs(f.Path("b.svg")));
    ASSERT_TRUE(f.SaveAs(f.Path("b.svg")));
    const auto b = savegame::CaptureGame(f.mod);

    // Game A ends its placement and waits for the Banker's pick; meanwhile B is loaded.
    f.mod.Flow.GameFileName = f.Path("a.svg");
    f.mod.Flow.SaveCount = 1;
    f.mod.Flow.LoadCount = 1;
    f.mod.BankLocation.clear();
    // This Yes ends A's placement, which then waits for the Banker's pick.
    f.table.AnswerMessage(msg::Yes);
    int waits = 0;
    f.table.onWaitForPick = [&] {
        // Loading B from inside the wait must end the wait, so a second wait would show that A's
        // end of placement went on.
        if (++waits == 1)
            ASSERT_TRUE(f.Load(f.Path("b.svg")));
        else
            dispatch::CellClick(f.flow, 2, 1); // A's end of placement must not go on
    };
    EndPhase(f.flow);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(f.mod.Step, 0) << "the interrupted end of placement ran on in game B";
    EXPECT_EQ(f.mod.BankLocation, b.BankLocation);
    EXPECT_EQ(f.mod.Flow.GameFileName, f.Path("b.svg"));
    EXPECT_TRUE(f.flow.Commands().CityIconVisible[0]);
}

TEST(GameFiles, ALineFinishBeingChosenTakesNoLineOffTheLoadedBoard)
{
    SavedGames f(vocab::Barter);
    f.flow.mnuAMode(1);
    dispatch::CellClick(f.flow, 1, 1); // the builder
    dispatch::CellClick(f.flow, 1, 1); // the start: the finish is being chosen
    ASSERT_TRUE(f.mod.Click.ChoosingLineEnd);
    f.mod.Click.TempLinePopped = false; // the pointer rests on a neighbour: a hover stroke
    ASSERT_TRUE(f.SaveAs(f.Path("line.svg")));
    f.PlaySomethingElse();
    ASSERT_TRUE(f.Load(f.Path("line.svg")));
    EXPECT_EQ(f.view.Matching("DrawLine").size(), 1); // the one permanent line
    // No PopLine means the saved hover stroke is not taken off the freshly drawn board.
    EXPECT_TRUE(f.view.Matching("PopLine").isEmpty()) << f.calls.join("; ").toStdString();
    EXPECT_EQ(f.flow.Commands().CheckedMode, 1);
    EXPECT_TRUE(f.mod.Click.TempLinePopped);
}

// While an interrupted pick is asked again, the status bar asks for the pick, as in play.
TEST(GameFiles, TheStatusOfAResumedPickAsksForThePick)
{
    struct Case {
        bool Capitol;
        int Picker, X, Status;
    };
    // Each case gives the kind of pick, the seat expected to pick, the x of that seat's city on
    // row 1 and the status number the pick shows.
    for (const Case c : {Case{false, 2, 2, 13}, Case{true, 2, 2, 14}}) {
        SCOPED_TRACE(c.Capitol ? "Capitol" : "Bank");
        SavedGames f(vocab::MakingMoney, 2, 3);
        if (c.Capitol) {
            f.mod.Flow.President = 2;
            f.mod.CapitolLocation = "PICK1";
        } else {
            f.mod.BankLocation = "PICK1";
        }
        f.flow.SetStatus(c.Status); // as the pick shows it
        ASSERT_TRUE(f.SaveAs(f.Path("pick.svg")));
        f.PlaySomethingElse();
        int waits = 0;
        f.table.onWaitForPick = [&] {
            // After three waits the pick counts as not taken, and GameReplaced ends the wait so
            // the test cannot hang.
            if (++waits > 3) { // the pick is not taken: the wait ends as for another game
                ADD_FAILURE() << "the pick was not taken";
                f.flow.GameReplaced();
                return;
            }
            EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(c.Status));
            EXPECT_EQ(f.mod.Flow.ActingPlayer, c.Picker);
            dispatch::CellClick(f.flow, c.X, 1);
        };
        ASSERT_TRUE(f.Load(f.Path("pick.svg")));
        EXPECT_EQ(waits, 1);
        EXPECT_EQ(f.mod.Step, c.Capitol ? 2 : 1);
    }
}

TEST(GameFiles, AGameOnAGeneratedMapComesBackOnSaved)
{
    SavedGames f(vocab::Barter);
    // Copying Tiny's map and picture to Random gives the game a map named Random.
    for (const char* suffix : {".txt", ".bmp"})
        ASSERT_TRUE(QFile::copy(f.mod.Flow.MapFolder + "Tiny" + suffix, f.mod.Flow.MapFolder + "Random" + suffix));
    f.mod.Flow.MapName = "Random";
    ASSERT_TRUE(f.SaveAs(f.Path("random.svg")));
    f.PlaySomethingElse();
    ASSERT_TRUE(f.Load(f.Path("random.svg")));
    // The map travels inside the saved file and is written back to the map folder as Saved, with
    // Tiny's bytes and picture.
    EXPECT_EQ(f.mod.Flow.MapName, "Saved");
    EXPECT_EQ(Bytes(f.mod.Flow.MapFolder + "Saved.txt"), Bytes(f.mod.Flow.MapFolder + "Tiny.txt"));
    EXPECT_TRUE(f.calls.contains("LoadMapPicture " + f.mod.Flow.MapFolder + "Saved.bmp"));
}

TEST(GameFiles, AnEmbeddedMapThatCannotBeExtractedFailsTheLoadCleanly)
{
    SavedGames f(vocab::Barter);
    for (const char* suffix : {".txt", ".bmp"})
        ASSERT_TRUE(QFile::copy(f.mod.Flow.MapFolder + "Tiny" + suffix, f.mod.Flow.MapFolder + "Random" + suffix));
    f.mod.Flow.MapName = "Random";
    ASSERT_TRUE(f.SaveAs(f.Path("random.svg")));
    const QByteArray file = Bytes(f.Path("random.svg"));

    // The folder's "Saved" map belongs to another game, and its picture cannot be replaced.
    const QString folder = f.mod.Flow.MapFolder;
    QFile other(folder + "Saved.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // This Saved.txt of another game must survive the failed load.
    other.write("another game's map");
    other.close();
    // A folder named Saved.bmp blocks writing the map picture, so extracting the map fails.
    ASSERT_TRUE(QDir(folder).mkdir("Saved.bmp"));

    // Moving to generation 2 makes the running game differ from the file, so a load that changed
    // anything would show in the snapshot.
    f.mod.Generation = 2; // the running game moved on
    const auto running = savegame::CaptureGame(f.mod);
    const FlowState flowState = f.mod.Flow;
    EXPECT_FALSE(f.Load(f.Path("random.svg")));
    ASSERT_FALSE(f.table.messages.isEmpty());
    EXPECT_TRUE(f.table.messages.last().prompt.startsWith(
        "random.svg: the map this game was played on could not be written to the map folder"))
        << f.table.messages.last().prompt.toStdString();
    // No chores ran, so nothing on the board was touched.
    EXPECT_TRUE(f.calls.isEmpty()) << f.calls.join("; ").toStdString();
    EXPECT_EQ(savegame::CaptureGame(f.mod), running);
    EXPECT_EQ(f.mod.Flow, flowState);
    EXPECT_EQ(Bytes(folder + "Saved.txt"), "another game's map");
    EXPECT_EQ(Bytes(f.Path("random.svg")), file) << "the load was counted in the file";

    // With the folder mended the same file loads.
    ASSERT_TRUE(QDir(folder).rmdir("Saved.bmp"));
    ASSERT_TRUE(f.Load(f.Path("random.svg")));
    EXPECT_EQ(f.mod.Flow.MapName, "Saved");
    EXPECT_EQ(Bytes(folder + "Saved.txt"), Bytes(folder + "Tiny.txt"));
}

TEST(GameFiles, AFileThatFailsToReadLeavesEverythingAsItWas)
{
    SavedGames f(vocab::MakingMoney);
    ASSERT_TRUE(f.SaveAs(f.Path("good.svg")));
    QByteArray damaged = Bytes(f.Path("good.svg"));
    // Cutting the file in half makes it fail to read.
    damaged.truncate(damaged.size() / 2);
    QFile bad(f.Path("bad.svg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(damaged);
    bad.close();

    f.mod.Generation = 2; // the running game moved on
    const auto running = savegame::CaptureGame(f.mod);
    const FlowState flowState = f.mod.Flow;
    const MainCommands commands = f.flow.Commands();
    // The map folder's file list is kept to show the failed load wrote no map into it.
    const QStringList folder = QDir(f.mod.Flow.MapFolder).entryList(QDir::Files);
    EXPECT_FALSE(f.Load(f.Path("bad.svg")));
    ASSERT_FALSE(f.table.messages.isEmpty());
    EXPECT_TRUE(f.table.messages.last().prompt.startsWith("bad.svg")) << f.table.messages.last().prompt.toStdString();
    EXPECT_TRUE(f.calls.isEmpty()) << f.calls.join("; ").toStdString();
    EXPECT_EQ(savegame::CaptureGame(f.mod), running);
    EXPECT_EQ(f.mod.Flow, flowState);
    EXPECT_EQ(f.flow.Commands(), commands);
    EXPECT_EQ(Bytes(f.Path("bad.svg")), damaged);
    EXPECT_EQ(QDir(f.mod.Flow.MapFolder).entryList(QDir::Files), folder);
}

TEST(GameFiles, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    SavedGames f(vocab::Barter);
    ASSERT_TRUE(f.SaveAs(f.Path("old.svg")));
    const QByteArray old = Bytes(f.Path("old.svg"));
    f.mod.Generation = 2;

    // A folder that is a file cannot be written by anyone.
    QFile blocker(f.Path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(f.SaveAs(f.Path("blocker/new.svg")));
    ASSERT_FALSE(f.table.messages.isEmpty());
    EXPECT_TRUE(f.table.messages.last().prompt.startsWith("The game could not be saved."));
    EXPECT_EQ(f.mod.Flow.GameFileName, f.Path("old.svg"));
    EXPECT_EQ(f.mod.Flow.SaveCount, 1);

    // A folder without write access (only where permissions bind the test's user).
    QFile::setPermissions(f.games.path(), QFile::ReadOwner | QFile::ExeOwner);
    // The check is skipped where the user can still write the folder, as a superuser can.
    if (!QFileInfo(f.games.path()).isWritable()) {
        const int before = int(f.table.messages.size());
        // Save without a dialog targets old.svg in the now read-only folder.
        EXPECT_FALSE(gamefiles::SaveGameCommand(f.flow));
        EXPECT_EQ(f.table.messages.size(), before + 1);
    }
    // Write access is given back so the temporary folder can be removed.
    QFile::setPermissions(f.games.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Bytes(f.Path("old.svg")), old);
}

TEST(GameFiles, CancelledDialogsAndMissingFilesChangeNothing)
{
    SavedGames f(vocab::Barter);
    const auto running = savegame::CaptureGame(f.mod);
    EXPECT_FALSE(f.SaveAs(""));
    // With no current file SaveGameCommand asks for a name; the comma expression queues an empty
    // one, a cancelled dialog, before passing the flow.
    EXPECT_FALSE(gamefiles::SaveGameCommand((f.table.saveFiles.push_back(""), f.flow)));
    EXPECT_FALSE(f.Load(""));
    // Cancelled dialogs give no message; only the missing file below gives one.
    EXPECT_TRUE(f.table.messages.isEmpty());
    EXPECT_FALSE(f.Load(f.Path("nothing.svg")));
    ASSERT_EQ(f.table.messages.size(), 1);
    EXPECT_EQ(f.table.messages.last().prompt, "Saved game not found");
    EXPECT_EQ(savegame::CaptureGame(f.mod), running);
    EXPECT_TRUE(f.mod.Flow.GameFileName.isEmpty());
    EXPECT_TRUE(QDir(f.games.path()).isEmpty());
}

TEST(GameFiles, SaveWritesToTheCurrentFileWithoutAsking)
{
    SavedGames f(vocab::Barter);
    ASSERT_TRUE(f.SaveAs(f.Path("mine.svg")));
    ASSERT_TRUE(gamefiles::SaveGameCommand(f.flow));
    // Save reuses the file name set by Save As, so only that one dialog was opened.
    EXPECT_EQ(f.table.fileDialogs.size(), 1);
    EXPECT_EQ(f.mod.Flow.SaveCount, 2);
    // Two loads raise the file's load count by two.
    ASSERT_TRUE(f.Load(f.Path("mine.svg")));
    ASSERT_TRUE(f.Load(f.Path("mine.svg")));
    EXPECT_EQ(f.mod.Flow.LoadCount, 2);
}

} // namespace
