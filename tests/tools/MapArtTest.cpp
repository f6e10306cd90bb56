/*
 * Copies the shipped map spec into a temporary folder, runs make-map-art on the copy and expects
 * Mask1.bmp beside it. It then builds the ISmap layout into the same folder and requires the built
 * map to pass map-check.
 */
#include "tests/tools/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace {
const QString Shipped = QStringLiteral(MUTUARA_SOURCE_DIR "/data");
} // namespace

// The map makers' commands run to the end and leave files the game reads.
TEST(MapArt, PicturesAndABuiltMapFromTheShippedSources)
{
    QTemporaryDir dir;
    const QString spec = dir.filePath("MapSpecs.txt");
    // Working on a copy makes the art tool write its pictures into the temporary folder rather
    // than next to the shipped spec.
    ASSERT_TRUE(QFile::copy(Shipped + "/maps/MapSpecs.txt", spec));
    const ToolRun art = RunTool({"make-map-art", spec});
    ASSERT_EQ(art.ExitCode, 0) << art.Err.toStdString();
    EXPECT_FALSE(QImage(dir.filePath("Mask1.bmp")).isNull());

    const ToolRun built = RunTool({"build-map", Shipped + "/layouts/ISmap.layout", "--spec", spec, "--out", dir.path()});
    ASSERT_EQ(built.ExitCode, 0) << built.Err.toStdString();
    EXPECT_FALSE(QImage(dir.filePath("ISmap.bmp")).isNull());
    const ToolRun check = RunTool({"map-check", dir.filePath("ISmap.txt")});
    EXPECT_EQ(check.ExitCode, 0) << check.Err.toStdString();
}
