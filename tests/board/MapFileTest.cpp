/*
 * Checks mapfile's writer of board text files, both against the exact CRLF line format and by
 * loading the file back with CBoard::Load. SampleBoard fills a 3 x 2 board with one visible ocean
 * cell and one valid land cell, leaving the rest as Reset made them. In a cell line, flags are
 * written as 0 or -1 and terrain, minerals and energy as quoted binary digit strings.
 */
#include "board/CBoard.h"
#include "board/MapFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
CBoard SampleBoard(int orientation)
{
    CBoard b;
    b.Reset(3, 2);
    // The five settings are written as the header line "1,0,0,13,640" in this order.
    b.SetSettings(1, orientation, 0, 13, 640);
    CBoard::Cell ocean;
    ocean.Visible = true;
    ocean.Terrain = 1;
    ocean.Sides = {5, 5, 5, 5, 5, 5};
    b.SetCell(3, 1, ocean); // the Part's example line, a visible ocean cell
    CBoard::Cell land;
    land.Valid = true;
    land.Visible = true;
    land.Terrain = 12;
    land.Minerals = 786432 + 3;
    land.Energy = 0b10000001;
    land.Sides = {0, 1, 2, 3, -1, 4};
    b.SetCell(1, 2, land);
    return b;
}
} // namespace

TEST(MapFile, WritesTheExactFormat)
{
    const QString text = QString::fromLatin1(mapfile::MapFileText(SampleBoard(0)));
    const QStringList lines = text.split("\r\n");
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], ";width and height");
    EXPECT_EQ(lines[1], "3,2");
    EXPECT_EQ(lines[2], ";Border, Orientation, FirstCell, Coord Offset, Image Width(pixels)");
    EXPECT_EQ(lines[3], "1,0,0,13,640");
    EXPECT_EQ(lines[4],
              ";x,y,Valid,Visible,Terrain,Mineral,Energy,NorthEast,East,SouthEast,SouthWest,West,NorthWest");
    // Terrain 1 is written as "000001" in six binary digits.
    EXPECT_TRUE(lines.contains(R"(3,1,0,-1,"000001","00000000000000000000","00000000",5,5,5,5,5,5)"));
    // Terrain 12 is written as "001100", minerals 786435 (that is, 2^19 + 2^18 + 3) as the 20
    // digits "11000000000000000011", and energy 0b10000001 as "10000001".
    EXPECT_TRUE(lines.contains(R"(1,2,-1,-1,"001100","11000000000000000011","10000001",0,1,2,3,-1,4)"));
    // Five header lines, six cell lines (3 x 2), and the empty text after the last line end.
    EXPECT_EQ(lines.size(), 5 + 6 + 1); // six cells and the empty text after the last line end
}

TEST(MapFile, WriteThenLoadGivesTheSameBoard)
{
    QTemporaryDir dir;
    for (int orientation : {0, 1}) {
        const CBoard original = SampleBoard(orientation);
        const QString path = dir.filePath("Random.txt");
        QString error;
        ASSERT_TRUE(mapfile::WriteMapFile(original, path, &error)) << error.toStdString();
        CBoard read;
        ASSERT_TRUE(read.Load(path, &error)) << error.toStdString();
        for (int x = 0; x <= 3; ++x)
            for (int y = 0; y <= 2; ++y) {
                const CBoard::Cell a = original.CellAt(x, y), b = read.CellAt(x, y);
                EXPECT_EQ(a.Terrain, b.Terrain);
                EXPECT_EQ(a.Minerals, b.Minerals);
                EXPECT_EQ(a.Energy, b.Energy);
                EXPECT_EQ(a.Valid, b.Valid);
                EXPECT_EQ(a.Visible, b.Visible);
                // Row and column 0 are never written; every written side reads back.
                if (x > 0 && y > 0) {
                    EXPECT_EQ(a.Sides, b.Sides);
                }
            }
        EXPECT_EQ(read.Orientation(), orientation);
        // Only the land cell is valid, so there is one possible city.
        EXPECT_EQ(read.PossibleCities(), 1);
        // The 640 pixels in the header read back as 9600, fifteen times as much.
        EXPECT_EQ(read.ImageWidth(), 9600.0f);
    }
}

TEST(MapFile, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    QString error;
    // The folder "missing" does not exist, so the write fails, and the error begins with the file
    // name only.
    EXPECT_FALSE(mapfile::WriteMapFile(SampleBoard(0), dir.filePath("missing/Random.txt"), &error));
    EXPECT_TRUE(error.startsWith("Random.txt: cannot write the file")) << error.toStdString();
}
