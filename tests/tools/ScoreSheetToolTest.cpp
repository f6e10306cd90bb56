/*
 * Runs the score-sheet tool as a separate process on simulated saved games and checks its PDF
 * against what the game's own viewing code loads from the same file. The first test compares page
 * count and page text with LoadSummary, LoadScore and PlayerSheetTitle. It also checks that the
 * saved file's bytes do not change. The other two tests check the exit codes and messages for
 * inputs the tool must reject.
 */
#include "game/MutuMod.h"
#include "savegame/SaveViewing.h"
#include "scoring/ScoreSheet.h"
#include "tests/support/PdfText.h"
#include "tests/support/SimulatedGames.h"
#include "tests/tools/ToolRunner.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The score sheet of a finished saved game of each type: the summary, then a page per player,
// each holding the names and scores the window shows.
TEST(ScoreSheetTool, WritesTheSheetOfEverySavedGameType)
{
    QTemporaryDir dir;
    // The four saved-game types alternate between two and three players through type % 2, so type
    // 0 gives 2 players, type 1 gives 3, and both table sizes are covered.
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        const QString saved = SimulatedGame(dir, type, 2 + type % 2);
        MutuMod m;
        ASSERT_TRUE(savegame::ReadGameForViewing(saved, m));
        // The bytes are read before the tool runs, so the check at the end of the loop can show
        // that the tool left the saved game unchanged.
        const QByteArray before = [&] {
            QFile f(saved);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        const QString pdf = dir.filePath(QStringLiteral("sheet%1.pdf").arg(type));
        const ToolRun run = RunTool({"score-sheet", saved, "--pdf", pdf});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        const int players = 2 + type % 2;
        // One summary page plus one page per player: three pages for type 0 and four for type 1.
        ASSERT_EQ(PdfPageCount(pdf), 1 + players);

        const ScoreSummaryPage summary = LoadSummary(m);
        const QString first = PdfPageText(pdf, 1);
        EXPECT_TRUE(first.contains(summary.Caption));
        // The summary carries the game, load and save counters joined by colons, followed by a
        // space.
        EXPECT_TRUE(first.contains(QStringLiteral("%1:%2:%3 ").arg(m.Flow.GameNumber).arg(m.Flow.LoadCount)
                                       .arg(m.Flow.SaveCount)));
        for (int s = 1; s <= players; ++s) {
            const QString name = m.Players(s)->Name();
            EXPECT_TRUE(first.contains(name));
            EXPECT_TRUE(first.contains(summary.lblFinalGrade[size_t(s - 1)]));
            const QString own = PdfPageText(pdf, 1 + s);
            EXPECT_TRUE(own.contains(PlayerSheetTitle(name, s, ScoreBankerTag(m))));
            const ScorePlayerPage page = LoadScore(m, s);
            for (size_t g = 0; g < 3; ++g)
                EXPECT_TRUE(own.contains(page.lblCityWealth[g]) && !page.lblCityWealth[g].isEmpty());
        }
        // Only read: the saved game is not counted as loaded.
        QFile after(saved);
        after.open(QIODevice::ReadOnly);
        EXPECT_EQ(after.readAll(), before);
    }
}

TEST(ScoreSheetTool, AFileThatIsNotASavedGame)
{
    QTemporaryDir dir;
    const QString notSaved = WriteFile(dir, "notes.svg", "these are not the scores");
    const QString pdf = dir.filePath("out.pdf");
    const ToolRun run = RunTool({"score-sheet", notSaved, "--pdf", pdf});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("notes.svg is not a saved game")) << run.Err.toStdString();
    // A rejected input must leave no PDF behind.
    EXPECT_FALSE(QFile::exists(pdf));

    EXPECT_EQ(RunTool({"score-sheet", dir.filePath("missing.svg"), "--pdf", pdf}).ExitCode, 1);
    // Exit code 2 marks a bad command line, here a missing --pdf or an unknown --png option, while
    // 1 marks a file that cannot be read or written.
    EXPECT_EQ(RunTool({"score-sheet", notSaved}).ExitCode, 2);
    EXPECT_EQ(RunTool({"score-sheet", notSaved, "--png", pdf}).ExitCode, 2);
}

TEST(ScoreSheetTool, AnUnwritableOutputFails)
{
    QTemporaryDir dir;
    const QString saved = SimulatedGame(dir, 0, 1);
    // The folder path does not exist inside the scratch directory, so the output cannot be created
    // and the message names the file.
    const ToolRun run = RunTool({"score-sheet", saved, "--pdf", dir.filePath("no/such/folder/out.pdf")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("out.pdf")) << run.Err.toStdString();
}

} // namespace
