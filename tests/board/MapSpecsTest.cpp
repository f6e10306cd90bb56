/*
 * Tests for the map specification parser, the terrain kind rule and the Map module built on them.
 * ParseMapSpecs turns the text into a MapSpecText: a size line, a settings line, then one line per
 * terrain type. Map::SetSpecs takes that spec with one picture per type and answers queries by
 * 1-based type number. Map::LoadMapSpecs reads the file from disk and also loads each type's
 * picture from the same folder. The tests cover comment skipping, error reporting that leaves the
 * output alone, and refusal of picture names that are bad or missing.
 */
#include "board/Map.h"
#include "board/MapSpecs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include "SourcePaths.h"

TEST(MapSpecs, ReadsSizeSettingsAndTypesSkippingComments)
{
    MapSpecText spec;
    QString error;
    // Traced: the first data line gives width 20, and of 9 and 15 the height is 15. The next line
    // gives border 1, orientation 0, first cell 1 and image width 1069. After that each line is
    // code, name and description, with spaces trimmed and any fourth field dropped. Blank lines
    // and lines starting with a semicolon are skipped, and CRLF line ends are accepted.
    ASSERT_TRUE(ParseMapSpecs("; generated maps\r\n\r\n  20, 9, 15 ; the last height wins\r\n"
                              "   ;only a comment\r\n1,0,1,1069\r\n"
                              "5, Water , Allows the production of food, ignored\r\n"
                              "0,Rolling Hills,Rough ground\r\n3,Swamp\r\n",
                              "MapSpecs.txt", &spec, &error))
        << error.toStdString();
    EXPECT_EQ(spec.Width, 20);
    EXPECT_EQ(spec.Height, 15);
    EXPECT_EQ(spec.Border, 1);
    EXPECT_EQ(spec.Orientation, 0);
    EXPECT_EQ(spec.FirstCell, 1);
    EXPECT_EQ(spec.ImageWidth, 1069);
    ASSERT_EQ(spec.Types.size(), 3);
    EXPECT_EQ(spec.Types[0], (TerrainTypeSpec{5, "Water", "Allows the production of food"}));
    EXPECT_EQ(spec.Types[1].Name, "Rolling Hills");
    // A type line with only a code and a name leaves the description empty.
    EXPECT_EQ(spec.Types[2].Description, "");
}

TEST(MapSpecs, RefusesMalformedNumbersNamingTheLine)
{
    // Each text fails at a different step, and every error must begin with the file name and a
    // colon.
    const char* cases[] = {
        "20\n1,0,1,600\n",            // no height
        "20,x\n1,0,1,600\n",          // height not a number
        "20,15\n1,2,1,600\n",         // orientation out of range
        "20,15\n1,0,1\n",             // settings line too short
        "20,15\n1,0,1,600\nW,Water\n", // class code not a number
        "20,15\n",                    // settings missing
    };
    for (const char* text : cases) {
        MapSpecText spec;
        // A marker width, so the loop can see that a refused parse leaves the output untouched.
        spec.Width = 7;
        QString error;
        EXPECT_FALSE(ParseMapSpecs(text, "MapSpecs.txt", &spec, &error)) << text;
        EXPECT_TRUE(error.startsWith("MapSpecs.txt:")) << error.toStdString();
        EXPECT_EQ(spec.Width, 7) << "a failed read changes nothing";
    }
}

TEST(MapSpecs, TerrainKindFollowsClassCodeAndName)
{
    struct Case {
        int Code;
        const char* Name;
        int Kind;
    };
    // The expected kinds pin the rule. Code 0 gives 5 except Dunes, which gives 1. Code 1 gives 2
    // except Grassland, which gives 4. Code 2 gives 3, codes 3 and 4 give -1, and code 5 or an
    // unknown code such as 9 gives 0. The lowercase foothills still gives 5.
    const Case cases[] = {
        {0, "Rolling Hills", 5}, {0, "Mountains", 5}, {0, "Dunes", 1},     {1, "Flatlands", 2},
        {1, "Farmland", 2},      {1, "Grassland", 4}, {2, "Pine Woods", 3}, {3, "Swamp", -1},
        {4, "Tundra", -1},       {5, "Water", 0},     {9, "Odd", 0},       {0, "foothills", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerrainKindOfType(int16_t(c.Code), c.Name), c.Kind) << c.Name;
}

TEST(MapModule, QueriesAnswerEmptyOutsideTheTypes)
{
    Map maps;
    EXPECT_EQ(maps.TerrainTypeCount(), 0);
    MapSpecText spec;
    spec.Types = {{5, "Water", "Wet"}, {2, "Forest", "Trees"}};
    // Pictures are given in type order; the second type gets a null image.
    maps.SetSpecs(spec, {QImage(4, 4, QImage::Format_RGB32), QImage()}, {});
    EXPECT_EQ(maps.TerrainTypeCount(), 2);
    EXPECT_EQ(maps.TerrainTypeName(2), "Forest");
    EXPECT_EQ(maps.TerrainTypeDescription(1), "Wet");
    EXPECT_EQ(maps.TerrainTypeCode(2), 2);
    // The picture file is the type's name with .bmp appended.
    EXPECT_EQ(maps.TerrainTypePictureFile(1), "Water.bmp");
    // Forest has class code 2, so by the rule above its kind is 3.
    EXPECT_EQ(maps.TerrainTypeKind(2), 3);
    // Type numbers run from 1 to the count. Zero, one past the end and negatives answer empty or
    // null instead of failing.
    for (int n : {0, 3, -1}) {
        EXPECT_EQ(maps.TerrainTypeName(n), "");
        EXPECT_EQ(maps.TerrainTypeDescription(n), "");
        EXPECT_EQ(maps.TerrainTypeCode(n), 0);
        EXPECT_TRUE(maps.TerrainTypePictureFile(n).isNull());
        EXPECT_TRUE(maps.TerrainTypePicture(n).isNull());
    }
    // Sector masks are numbered 1 to 6; outside that range the file name is a null string.
    EXPECT_EQ(Map::SectorMaskFile(1), "Mask1.bmp");
    EXPECT_EQ(Map::SectorMaskFile(6), "Mask6.bmp");
    EXPECT_TRUE(Map::SectorMaskFile(0).isNull());
    EXPECT_TRUE(Map::SectorMaskFile(7).isNull());
}

TEST(MapModule, LoadsTheShippedMapSpecsWithPicturesAndMasks)
{
    Map maps;
    QString error;
    // Reads the real data folder, so this test depends on the shipped file and its pictures.
    ASSERT_TRUE(maps.LoadMapSpecs(MUTUARA_SOURCE_DIR "/data/maps/MapSpecs.txt", &error)) << error.toStdString();
    ASSERT_GE(maps.TerrainTypeCount(), 6);
    std::set<int> kinds;
    for (int n = 1; n <= maps.TerrainTypeCount(); ++n) {
        EXPECT_FALSE(maps.TerrainTypePicture(n).isNull()) << n;
        EXPECT_FALSE(maps.TerrainTypeDescription(n).isEmpty()) << n;
        kinds.insert(maps.TerrainTypeKind(n));
    }
    // All six kinds, 0 to 5, must occur among the shipped types.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5})) << "every terrain kind has a type";
    // Every mask must have the size of the first one.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(maps.SectorMask(i).size(), maps.SectorMask(1).size());
}

TEST(MapModule, RefusesPictureNamesThatLeaveTheFolder)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("MapSpecs.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The picture name climbs out of the folder with ../. Loading fails, the error names it, and
    // no types are kept.
    f.write("4,4\n0,0,0,100\n5,../Water,Wet\n");
    f.close();
    Map maps;
    QString error;
    EXPECT_FALSE(maps.LoadMapSpecs(f.fileName(), &error));
    EXPECT_TRUE(error.contains("../Water")) << error.toStdString();
    EXPECT_EQ(maps.TerrainTypeCount(), 0);

    // Map specs whose picture is missing is refused as well.
    QFile g(dir.filePath("Other.txt"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("4,4\n0,0,0,100\n5,Water,Wet\n");
    g.close();
    EXPECT_FALSE(maps.LoadMapSpecs(g.fileName(), &error));
    EXPECT_TRUE(error.contains("Water.bmp")) << error.toStdString();
}
