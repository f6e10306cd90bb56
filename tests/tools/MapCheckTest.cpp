/*
 * Drives the map-check tool on small hand-written map files and on every shipped map. A good file
 * prints its header values and counts as one JSON object on stdout. A malformed line gives exit 1,
 * an error naming the file, the line and the missing field, and no stdout. A missing argument or
 * an unknown command gives exit 2.
 */
#include "tests/tools/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "SourcePaths.h"

TEST(MapCheck, PrintsTheBoardAsJson)
{
    QTemporaryDir dir;
    // The first line is width and height, and the second holds the values that come back as
    // Border, Orientation, FirstCell, CoordOffset and ImageWidthPixels. Three cell lines follow,
    // yet CellLines must be 2; the third line names column 9 on a 4-wide board.
    const QString path = WriteFile(dir, "Small.txt",
                                   "4,3\r\n0,1,0,13,640\r\n"
                                   "1,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n"
                                   "2,1,0,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n"
                                   "9,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n");
    const ToolRun run = RunTool({"map-check", path});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.Out.toUtf8()).object();
    EXPECT_EQ(json["BoardWidth"].toInt(), 4);
    EXPECT_EQ(json["BoardHeight"].toInt(), 3);
    EXPECT_EQ(json["Border"].toInt(), 0);
    EXPECT_EQ(json["Orientation"].toInt(), 1);
    EXPECT_EQ(json["FirstCell"].toInt(), 0);
    EXPECT_EQ(json["CoordOffset"].toInt(), 13);
    EXPECT_EQ(json["ImageWidthPixels"].toInt(), 640);
    EXPECT_EQ(json["CellLines"].toInt(), 2);
    EXPECT_EQ(json["PossibleCities"].toInt(), 1);
}

TEST(MapCheck, BadFileAndBadUsage)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "Bad.txt", "4,3\r\n0,1,0,13,640\r\n1,1,-1\r\n");
    const ToolRun bad = RunTool({"map-check", path});
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_EQ(bad.Err.trimmed(), "Bad.txt:3: the Visible field is missing");
    EXPECT_TRUE(bad.Out.isEmpty());

    const ToolRun missing = RunTool({"map-check"});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_TRUE(missing.Err.contains("usage")) << missing.Err.toStdString();

    const ToolRun unknown = RunTool({"no-such-command"});
    EXPECT_EQ(unknown.ExitCode, 2);
}

TEST(MapCheck, AcceptsEveryShippedMap)
{
    const QDir dir(MUTUARA_SOURCE_DIR "/data/maps");
    // Only files whose names end in map.txt are checked, and at least three must exist so that an
    // empty folder cannot pass.
    const QStringList maps = dir.entryList({"*map.txt"}, QDir::Files);
    ASSERT_GE(maps.size(), 3);
    for (const QString& name : maps) {
        const ToolRun run = RunTool({"map-check", dir.filePath(name)});
        EXPECT_EQ(run.ExitCode, 0) << name.toStdString() << ": " << run.Err.toStdString();
    }
}
