/*
 * Drives the simulate and tournament commands of the tool through RunTool and reads standard
 * output. Simulate prints one JSON object per game line, and tournament prints a text table per
 * game type. The tests check that games run to the end or stop after --steps, and that the same
 * seed and arguments give the same bytes on one thread or several. They also check that a seat
 * list sets each seat's kind, and that every bad argument exits with code 2, prints nothing to
 * standard output and shows the usage text.
 */
#include "tests/tools/ToolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace {

// The map folder from the source tree is passed to every run with --map-folder, so the tool's maps
// do not depend on the working directory.
const QString kMaps = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps");

TEST(Simulate, EveryTypeAndTableSizePlaysToTheEnd)
{
    // Four types times six table sizes gives 24 runs of 34 games each, all from seed 500.
    for (const char* type : {"barter", "majority", "money", "autonomy"})
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(n));
            const ToolRun run = RunTool({"simulate", "--type", type, "--players", QString::number(n),
                                         "--seed", "500", "--games", "34", "--map-folder", kMaps});
            ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
            // SkipEmptyParts drops any empty piece, such as one after a final newline, so each
            // remaining line is one game.
            const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
            ASSERT_EQ(lines.size(), 34);
            for (const QString& line : lines) {
                const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
                EXPECT_EQ(o["type"].toString(), type);
                EXPECT_EQ(o["players"].toInt(), n);
                EXPECT_FALSE(o.contains("failure"));
                const QJsonObject counts = o["counts"].toObject();
                // The maps have room for every city, so every game runs to its end.
                EXPECT_EQ(counts["new-game"].toInt(), 1);
                // A finished game reports generation 3 and step -1, and the place count is three
                // per player, for example 18 with six players.
                EXPECT_EQ(o["generation"].toInt(), 3);
                EXPECT_EQ(o["step"].toInt(), -1);
                EXPECT_TRUE(o["finished"].toBool());
                EXPECT_EQ(counts["place"].toInt(), 3 * n);
                // The scores array holds one entry per player.
                EXPECT_EQ(o["scores"].toArray().size(), n);
            }
        }
}

TEST(Simulate, SameArgumentsSameOutput)
{
    const QStringList args{"simulate", "--type", "money", "--players", "5", "--seed", "9",
                           "--games", "20", "--map", "HLmap", "--map-folder", kMaps};
    const ToolRun first = RunTool(args);
    const ToolRun second = RunTool(args);
    ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
    // The same arguments twice must print identical output. Changing only the seed from 9 to 10
    // must change it, which shows that the seed reaches the games.
    EXPECT_EQ(first.Out, second.Out);
    // The output has no space after the colon, so the chosen map appears literally as
    // "map":"HLmap".
    EXPECT_TRUE(first.Out.contains("\"map\":\"HLmap\""));
    EXPECT_NE(first.Out, RunTool({"simulate", "--type", "money", "--players", "5", "--seed", "10",
                                  "--games", "20", "--map", "HLmap", "--map-folder", kMaps})
                             .Out);
}

TEST(Simulate, StepsStopEveryGameEarly)
{
    const ToolRun run = RunTool({"simulate", "--type", "majority", "--players", "3", "--seed", "4",
                                 "--games", "5", "--steps", "2", "--map-folder", kMaps});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    for (const QString& line : lines) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        const QJsonObject counts = o["counts"].toObject();
        EXPECT_FALSE(o["finished"].toBool());
        // With --steps 2 no game finishes and all stay in generation 1. Each of the two steps is
        // counted either as ended or as not ended, so the two counts add up to 2.
        EXPECT_EQ(o["generation"].toInt(), 1);
        EXPECT_EQ(counts["end-step"].toInt() + counts["step-not-ended"].toInt(), 2) << line.toStdString();
    }
}

TEST(Simulate, BadArgumentsExitWithTwo)
{
    const QStringList base{"simulate", "--map-folder", kMaps};
    // Each list is appended to base. The cases are: no arguments at all, an unknown type, 7 and 0
    // players, a seed that is not a number, no seed, zero games, zero steps, a map name with a
    // path, an unknown map, an unknown option, --seed without a value, --load of a missing file,
    // and --load without a seed.
    const QList<QStringList> bad{
        {},
        {"--type", "chess", "--players", "2", "--seed", "1"},
        {"--type", "barter", "--players", "7", "--seed", "1"},
        {"--type", "barter", "--players", "0", "--seed", "1"},
        {"--type", "barter", "--players", "2", "--seed", "x"},
        {"--type", "barter", "--players", "2"},
        {"--type", "barter", "--players", "2", "--seed", "1", "--games", "0"},
        {"--type", "barter", "--players", "2", "--seed", "1", "--steps", "0"},
        {"--type", "barter", "--players", "2", "--seed", "1", "--map", "../USmap"},
        {"--type", "barter", "--players", "2", "--seed", "1", "--map", "Nowhere"},
        {"--type", "barter", "--players", "2", "--seed", "1", "--bogus", "1"},
        {"--type", "barter", "--players", "2", "--seed"},
        {"--load", "/nonexistent/game.svg", "--seed", "1"},
        {"--load", kMaps + "/USmap.txt"}, // no seed
    };
    for (const QStringList& extra : bad) {
        SCOPED_TRACE(extra.join(' ').toStdString());
        const ToolRun run = RunTool(base + extra);
        EXPECT_EQ(run.ExitCode, 2);
        // Nothing may reach standard output, so a rejected run cannot be read as game lines.
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.contains("usage: mutuara-tool simulate"));
    }
}

} // namespace

namespace {

// Each seat plays the kind its place in the list names; the list's length is the number of
// players.
TEST(SimulateSeats, KindsFollowTheListInEveryType)
{
    for (const char* type : {"barter", "majority", "money", "autonomy"}) {
        SCOPED_TRACE(type);
        // No --players is given, so the three-item seat list alone sets the table to three
        // players.
        const ToolRun run = RunTool({"simulate", "--type", type, "--seats", "cpu,random,cpu", "--seed", "7",
                                     "--games", "3", "--map-folder", kMaps});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3);
        for (const QString& line : lines) {
            const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
            EXPECT_EQ(o["players"].toInt(), 3);
            EXPECT_TRUE(o["finished"].toBool());
            const QJsonArray scores = o["scores"].toArray();
            ASSERT_EQ(scores.size(), 3);
            // Scores keep seat order, so each entry's kind matches its place in the list.
            EXPECT_EQ(scores[0].toObject()["kind"].toString(), "cpu");
            EXPECT_EQ(scores[1].toObject()["kind"].toString(), "random");
            EXPECT_EQ(scores[2].toObject()["kind"].toString(), "cpu");
        }
    }
    // Without --seats every seat is random.
    const ToolRun run = RunTool({"simulate", "--type", "barter", "--players", "2", "--seed", "7", "--map-folder", kMaps});
    ASSERT_EQ(run.ExitCode, 0);
    // Two players give exactly two random entries, so leaving out --games prints a single game
    // line.
    EXPECT_EQ(run.Out.count("\"kind\":\"random\""), 2);
    EXPECT_EQ(run.Out.count("\"kind\":\"cpu\""), 0);
}

// Tables of computer seats only, of every size, keep every rule the driver checks to the end.
TEST(SimulateSeats, ComputerTablesOfEverySizeFinishEveryType)
{
    for (const char* type : {"barter", "majority", "money", "autonomy"})
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(n));
            // QStringList(n, "cpu") joined with commas gives, for example, "cpu,cpu,cpu" for n =
            // 3.
            const QString seats = QStringList(n, QStringLiteral("cpu")).join(',');
            const ToolRun run = RunTool({"simulate", "--type", type, "--seats", seats, "--seed", "300",
                                         "--games", "6", "--map-folder", kMaps});
            ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
            const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
            ASSERT_EQ(lines.size(), 6);
            for (const QString& line : lines) {
                const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
                EXPECT_FALSE(o.contains("failure"));
                EXPECT_TRUE(o["finished"].toBool());
                // As with random seats, each game records three places per player.
                EXPECT_EQ(o["counts"].toObject()["place"].toInt(), 3 * n);
            }
        }
}

TEST(SimulateSeats, BadListsExitWithTwoAndSayWhy)
{
    struct Case {
        QStringList args;
        const char* says;
    };
    // Each case has its own message: an unknown kind, seven seats against a limit of six, an empty
    // list, and an empty name between two commas. The others are a seat list of two against
    // --players 3, and --jobs 0.
    const QList<Case> cases{
        {{"--seats", "cpu,robot"}, "unknown seat kind \"robot\""},
        {{"--seats", "cpu,cpu,cpu,cpu,cpu,cpu,cpu"}, "at most 6"},
        {{"--seats", ""}, "at least one seat"},
        {{"--seats", "cpu,,random"}, "unknown seat kind \"\""},
        {{"--seats", "cpu,random", "--players", "3"}, "does not match"},
        {{"--seats", "cpu,random", "--jobs", "0"}, "bad value for --jobs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Every case starts from a valid barter command with a seed, so only the seat or jobs
        // arguments make it fail.
        const ToolRun run = RunTool(QStringList{"simulate", "--type", "barter", "--seed", "1", "--map-folder", kMaps} + c.args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.contains(c.says)) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains("usage: mutuara-tool simulate"));
    }
}

// Games played on several threads print the same bytes as on one.
TEST(SimulateSeats, JobsPrintTheSameBytesAsOneThread)
{
    const QStringList args{"simulate", "--type", "money", "--seats", "cpu,cpu,random,random", "--seed", "11",
                           "--games", "9", "--map-folder", kMaps};
    const ToolRun one = RunTool(args);
    // The same nine games on one thread and on three must print the same bytes, so neither line
    // order nor content may depend on the threads.
    const ToolRun three = RunTool(args + QStringList{"--jobs", "3"});
    ASSERT_EQ(one.ExitCode, 0) << one.Err.toStdString();
    ASSERT_EQ(three.ExitCode, 0) << three.Err.toStdString();
    EXPECT_EQ(one.Out.split('\n', Qt::SkipEmptyParts).size(), 9);
    EXPECT_EQ(one.Out.toUtf8(), three.Out.toUtf8());
}

TEST(Tournament, PrintsATablePerTypeWithEveryKind)
{
    const ToolRun run = RunTool({"tournament", "--seats", "cpu,random", "--games", "4", "--types", "barter,money",
                                 "--seed", "3", "--map-folder", kMaps, "--map", "HLmap"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // With 4 games per type from --seed 3, the header lists the consecutive seeds 3 to 6.
    EXPECT_TRUE(run.Out.startsWith("tournament on HLmap: seats cpu,random turned each game, 4 games per type, seeds 3..6\n"))
        << run.Out.toStdString();
    // With --types barter,money, the money section must follow the barter one, and majority, which
    // is not listed, must not appear.
    const qsizetype barter = run.Out.indexOf("\nbarter: 4 games\n");
    const qsizetype money = run.Out.indexOf("\nmoney: 4 games\n");
    ASSERT_GE(barter, 0) << run.Out.toStdString();
    ASSERT_GT(money, barter);
    EXPECT_FALSE(run.Out.contains("majority"));
    // The barter part runs from its heading up to the money heading, so its rows cannot be
    // confused with money rows.
    const QString barterPart = run.Out.mid(barter, money - barter);
    EXPECT_TRUE(barterPart.contains("  kind    seats  mean score  grade  cities  starved\n"));
    // Turned seats: each kind sits once in each of the 4 games.
    EXPECT_TRUE(barterPart.contains(QRegularExpression("\n  cpu         4  +-?\\d+\\.\\d  +\\S+ +\\d+  \\d+ \\(")))
        << barterPart.toStdString();
    EXPECT_TRUE(barterPart.contains(QRegularExpression("\n  random      4  ")));
    // The decision times have four decimals except the worst, which has one.
    EXPECT_TRUE(barterPart.contains(
        QRegularExpression("\n  cpu decisions: \\d+, median \\d+\\.\\d{4} ms, mean \\d+\\.\\d{4} ms, worst \\d+\\.\\d ms\n")))
        << barterPart.toStdString();
    EXPECT_TRUE(barterPart.contains(QRegularExpression("\n  games: \\d+\\.\\d per second on 1 thread\n")));
    // Apart from those time lines, the same seeds print the same table.
    const ToolRun again = RunTool({"tournament", "--seats", "cpu,random", "--games", "4", "--types", "barter,money",
                                   "--seed", "3", "--map-folder", kMaps, "--map", "HLmap", "--jobs", "2"});
    // The decision-time and games-per-second lines vary between runs and with --jobs, so they are
    // removed before the two tables are compared.
    const QRegularExpression times("\n  (cpu decisions|games): [^\n]*");
    EXPECT_EQ(QString(run.Out).remove(times), QString(again.Out).remove(times));
    const QString moneyPart = run.Out.mid(money);
    EXPECT_TRUE(moneyPart.contains("rank 1 (games)"));
    // The kinds' shares of first ranks cover every game at least once.
    const QRegularExpression share("\n  (cpu|random) +4 +-?\\d+ +\\d\\.\\d\\d +\\d+\\.\\d% +(\\d+\\.\\d)%");
    double games = 0;
    for (auto it = share.globalMatch(moneyPart); it.hasNext();)
        games += it.next().captured(2).toDouble();
    EXPECT_GE(games, 100.0);
}

TEST(Tournament, BadArgumentsExitWithTwo)
{
    // The cases are: no arguments, seats without games, games without seats, an unknown kind, zero
    // games, an unknown type, a repeated type, an unknown map, and a jobs value that is not a
    // number.
    const QList<QStringList> bad{
        {},
        {"--seats", "cpu,random"},
        {"--games", "3"},
        {"--seats", "cpu,alien", "--games", "3"},
        {"--seats", "cpu,random", "--games", "0"},
        {"--seats", "cpu,random", "--games", "3", "--types", "chess"},
        {"--seats", "cpu,random", "--games", "3", "--types", "barter,barter"},
        {"--seats", "cpu,random", "--games", "3", "--map", "Nowhere"},
        {"--seats", "cpu,random", "--games", "3", "--jobs", "x"},
    };
    for (const QStringList& extra : bad) {
        SCOPED_TRACE(extra.join(' ').toStdString());
        const ToolRun run = RunTool(QStringList{"tournament", "--map-folder", kMaps} + extra);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.contains("usage: mutuara-tool tournament"));
    }
}

} // namespace
