#include "tests/tools/ToolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

const QString kMaps = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps");

TEST(Simulate, EveryTypeAndTableSizePlaysToTheEnd)
{
    for (const char* type : {"barter", "majority", "money", "autonomy"})
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(n));
            const ToolRun run = RunTool({"simulate", "--type", type, "--players", QString::number(n),
                                         "--seed", "500", "--games", "34", "--map-folder", kMaps});
            ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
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
                EXPECT_EQ(o["generation"].toInt(), 3);
                EXPECT_EQ(o["step"].toInt(), -1);
                EXPECT_TRUE(o["finished"].toBool());
                EXPECT_EQ(counts["place"].toInt(), 3 * n);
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
    EXPECT_EQ(first.Out, second.Out);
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
        EXPECT_EQ(o["generation"].toInt(), 1);
        EXPECT_EQ(counts["end-step"].toInt() + counts["step-not-ended"].toInt(), 2) << line.toStdString();
    }
}

TEST(Simulate, BadArgumentsExitWithTwo)
{
    const QStringList base{"simulate", "--map-folder", kMaps};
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
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.contains("usage: mutuara-tool simulate"));
    }
}

} // namespace
