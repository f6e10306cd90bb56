/*
 * Runs the generate-map tool through RunTool and compares its output files by SHA-256 digest. The
 * same seed must give identical Random.txt and Random.bmp whatever the order of the flags, while
 * another seed must change both files. The generated map must then pass map-check. Bad arguments
 * exit with 2, while a missing spec file or an output folder that does not exist exits with 1 and
 * writes no map.
 */
#include "tests/tools/ToolRunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace {
// Hashes the whole file content, so two files compare equal only when every byte matches.
QByteArray Digest(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
// The shipped spec is found through the MUTUARA_SOURCE_DIR build define, so the test reads it from
// the source tree.
const QString Spec = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/MapSpecs.txt");
} // namespace

TEST(GenerateMap, SameSeedSameFilesThatPassTheCheck)
{
    QTemporaryDir a, b, c;
    ASSERT_EQ(RunTool({"generate-map", "--seed", "42", "--out", a.path(), "--spec", Spec}).ExitCode, 0);
    // Same seed and files as the run above, with the flags in another order.
    ASSERT_EQ(RunTool({"generate-map", "--spec", Spec, "--out", b.path(), "--seed", "42"}).ExitCode, 0);
    ASSERT_EQ(RunTool({"generate-map", "--seed", "43", "--out", c.path(), "--spec", Spec}).ExitCode, 0);
    for (const char* name : {"Random.txt", "Random.bmp"}) {
        EXPECT_EQ(Digest(a.filePath(name)), Digest(b.filePath(name))) << name;
        EXPECT_NE(Digest(a.filePath(name)), Digest(c.filePath(name))) << name;
    }
    const ToolRun check = RunTool({"map-check", a.filePath("Random.txt")});
    EXPECT_EQ(check.ExitCode, 0) << check.Err.toStdString();
    // The image width that map-check reads from the text file must match the width of the bitmap
    // written beside it.
    EXPECT_TRUE(check.Out.contains("\"ImageWidthPixels\":1069")) << check.Out.toStdString();
    EXPECT_EQ(QImage(a.filePath("Random.bmp")).width(), 1069);
}

TEST(GenerateMap, BadInputIsRefusedClearly)
{
    QTemporaryDir dir;
    // Usage errors such as a missing seed, a non-numeric seed or no output folder give exit code
    // 2, and file errors give 1.
    EXPECT_EQ(RunTool({"generate-map", "--out", dir.path()}).ExitCode, 2) << "no seed";
    EXPECT_EQ(RunTool({"generate-map", "--seed", "x", "--out", dir.path()}).ExitCode, 2);
    EXPECT_EQ(RunTool({"generate-map", "--seed", "1"}).ExitCode, 2) << "no folder";
    const ToolRun missing = RunTool({"generate-map", "--seed", "1", "--out", dir.path(), "--spec", dir.filePath("None.txt")});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(missing.Err.contains("None.txt")) << missing.Err.toStdString();
    EXPECT_EQ(RunTool({"generate-map", "--seed", "1", "--out", dir.filePath("nowhere"), "--spec", Spec}).ExitCode, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("Random.txt")));
}
