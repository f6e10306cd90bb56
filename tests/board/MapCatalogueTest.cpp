/*
 * Checks the map catalogue Maps.txt, where each line holds a display name, a tab and a map's short
 * name. Reading keeps only lines that have a tab, a safe short name and both the .txt and .bmp
 * files in the folder. Appending starts a new CRLF line. The MapFolder tests cover seeding a
 * player's folder from the shipped maps, and the last test loads every shipped map with CBoard to
 * compare its picture width.
 */
#include "board/CBoard.h"
#include "board/MapCatalogue.h"
#include "board/MapFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace {
// Only the files' existence matters to most tests, so one byte is enough by default.
void Touch(const QTemporaryDir& dir, const QString& name, const QByteArray& text = "x")
{
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}
} // namespace

TEST(MapCatalogue, ListsLinesWithATabAndBothFiles)
{
    QTemporaryDir dir;
    // "No Tab" has no tab, "Missing Picture" has no MPmap.bmp and "Sneaky" has an unsafe name, so
    // two of the five lines are kept.
    Touch(dir, "Maps.txt",
          "Prairie Lands\tPLmap\r\n"
          "No Tab PLmap\r\n"
          "Missing Picture\tMPmap\r\n"
          "Sneaky\t../PLmap\r\n"
          "Second Entry\tSEmap\n");
    for (const char* f : {"PLmap.txt", "PLmap.bmp", "MPmap.txt", "SEmap.txt", "SEmap.bmp"})
        Touch(dir, f);
    const QList<CatalogueEntry> entries = ReadCatalogue(dir.path());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], (CatalogueEntry{"Prairie Lands", "PLmap"}));
    EXPECT_EQ(entries[1], (CatalogueEntry{"Second Entry", "SEmap"}));

    // The first kept entry gives the map; both paths join the short name with .txt or .bmp inside
    // the folder.
    const auto first = FirstCatalogueMap(dir.path());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Name, "PLmap");
    EXPECT_EQ(first->DataPath, dir.filePath("PLmap.txt"));
    EXPECT_EQ(first->PicturePath, dir.filePath("PLmap.bmp"));
}

TEST(MapCatalogue, MissingCatalogueIsEmpty)
{
    QTemporaryDir dir;
    EXPECT_TRUE(ReadCatalogue(dir.path()).isEmpty());
    EXPECT_FALSE(FirstCatalogueMap(dir.path()).has_value());
}

TEST(MapCatalogue, SafeNamesStayFileStems)
{
    for (const char* ok : {"USmap", "GP1map", "Great Plains", "my-map_2"})
        EXPECT_TRUE(IsSafeMapName(ok)) << ok;
    // Empty or blank names, parent references, either slash, a drive prefix, an extension and a
    // wildcard are all refused.
    for (const char* bad : {"", "  ", "..", "../x", "a/b", "a\\b", "C:x", "x.txt", "*"})
        EXPECT_FALSE(IsSafeMapName(bad)) << bad;
}

TEST(MapCatalogue, AppendAddsALineOfItsOwn)
{
    QTemporaryDir dir;
    Touch(dir, "Maps.txt", "Old\tOLmap"); // no line end after the last line
    ASSERT_TRUE(AppendCatalogueLine(dir.path(), {"Great Plains Map", "GPmap"}));
    QFile f(dir.filePath("Maps.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A CRLF is added after the old last line before the new line, which ends with CRLF too.
    EXPECT_EQ(f.readAll(), QByteArray("Old\tOLmap\r\nGreat Plains Map\tGPmap\r\n"));
    // Parsing the result gives two entries, so the appended line is not joined to the old last
    // line.
    const QList<CatalogueEntry> parsed = ParseCatalogue("Old\tOLmap\r\nGreat Plains Map\tGPmap\r\n");
    EXPECT_EQ(parsed.size(), 2);
}

TEST(MapFolder, SeedsOnFirstStartOnly)
{
    QTemporaryDir shipped, home;
    Touch(shipped, "Maps.txt", "One\tONmap\r\n");
    Touch(shipped, "ONmap.txt");
    Touch(shipped, "ONmap.bmp");
    const QString folder = home.filePath("maps");
    QString error;
    // The first start copies the shipped catalogue and map files into the new folder.
    ASSERT_TRUE(SeedMapFolder(folder, shipped.path(), &error)) << error.toStdString();
    EXPECT_EQ(ReadCatalogue(folder).size(), 1);

    // The player's own changes survive later starts: a deleted map is not brought back.
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath("ONmap.bmp")));
    ASSERT_TRUE(SeedMapFolder(folder, shipped.path(), &error));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("ONmap.bmp")));
}

TEST(MapFolder, ShippedDataIsFoundFromTheBuildTree)
{
    const QString shipped = ShippedMapsFolder();
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_TRUE(QFile::exists(QDir(shipped).filePath("MapSpecs.txt")));
}

// Every shipped map reads back, has cities to found and a picture as wide as its file says.
TEST(ShippedMaps, EveryCatalogueMapLoadsWithAMatchingPicture)
{
    // The shipped maps are read straight from the source tree's data/maps folder.
    const QString folder = MUTUARA_SOURCE_DIR "/data/maps";
    const QList<CatalogueEntry> entries = ReadCatalogue(folder);
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries.first().ShortName, "USmap");
    bool upDown = false;
    for (const CatalogueEntry& e : entries) {
        const MapFiles files = MapFilesOf(folder, e.ShortName);
        CBoard board;
        QString error;
        ASSERT_TRUE(board.Load(files.DataPath, &error)) << error.toStdString();
        EXPECT_GE(board.PossibleCities(), 18) << "six players need three cities each";
        const QImage picture(files.PicturePath);
        ASSERT_FALSE(picture.isNull()) << e.ShortName.toStdString();
        EXPECT_EQ(picture.width(), board.ImageWidthPixels()) << e.ShortName.toStdString();
        // An orientation of 1 is the up-down layout that the final check looks for.
        upDown = upDown || board.Orientation() == 1;
    }
    EXPECT_TRUE(upDown) << "one shipped map is an up-down map";
}
