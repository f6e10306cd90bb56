/*
 * Loads boards from text and checks them. The text has a size line, a settings line, then cell
 * lines, and lines starting with ';' are comments. Each cell line holds coordinates, a Valid flag,
 * a visibility flag, bit strings for terrain, minerals and energy, and six side fields. The tests
 * check the accessors, mineral and energy depletion, and error messages that name the file and
 * line. A failed load must leave the board exactly as it was, and indexing outside the board
 * throws RuntimeError.
 */
#include "board/CBoard.h"
#include "game/RuntimeError.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
const char* const kHeader = ";width and height\r\n"
                            "4,3\r\n"
                            ";Border, Orientation, FirstCell, Coord Offset, Image Width(pixels)\r\n"
                            "1,0,1,13,640\r\n"
                            ";x,y,...\r\n";

// EXPECT rather than ASSERT, so a failed load is reported with its error text and the board is
// still returned for the caller's checks.
CBoard LoadOk(const QByteArray& text)
{
    CBoard b;
    QString error;
    EXPECT_TRUE(b.LoadText(text, "Test.txt", &error)) << error.toStdString();
    return b;
}
} // namespace

TEST(CBoard, HeaderOnlyGivesAnEmptyBoard)
{
    const CBoard b = LoadOk(kHeader);
    EXPECT_EQ(b.BoardWidth(), 4);
    EXPECT_EQ(b.BoardHeight(), 3);
    EXPECT_EQ(b.Border(), 1);
    EXPECT_EQ(b.Orientation(), 0);
    EXPECT_EQ(b.FirstCell(), 1);
    EXPECT_EQ(b.CoordOffset(), 13);
    // The written 640 is reported as 9600, so this accessor does not return the raw field.
    EXPECT_EQ(b.ImageWidth(), 9600.0f);
    EXPECT_EQ(b.PossibleCities(), 0);
    // Bounds are inclusive: x up to the width and y up to the height do not throw, while x = 5
    // does. Unset cells are not valid, not visible and have side -1.
    for (int x = 0; x <= 4; ++x)
        for (int y = 0; y <= 3; ++y) {
            EXPECT_FALSE(b.CityValid(x, y));
            EXPECT_FALSE(b.CellVisible(x, y));
            EXPECT_EQ(b.PassTerrain(x, y, 1), -1);
        }
}

TEST(CBoard, CellLinesFillTheTables)
{
    // Third field: -1 or True marks a city site and 0 does not; fourth: -1 is visible and 0 is
    // hidden. Padding spaces around fields are allowed.
    const CBoard b = LoadOk(QByteArray(kHeader)
                            + "3,2,-1,-1,\"001100\",\"11000000000000000011\",\"10000001\",0,1,2,3,4,5\r\n"
                              "1,1,0,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n"
                              "5,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n"
                              "2,2, True , 0 ,\"100000\",\"00000000000000000000\",\"00000000\",-1,0,0,0,0,0\r\n");
    // Bit strings are read as binary: "001100" is 4 + 8.
    EXPECT_EQ(b.Terrain(3, 2), 12); // Farmland and Forest
    // The high bits of "11000000000000000011" give 2^19 + 2^18 = 786432, and the low bits give 3.
    EXPECT_EQ(b.Minerals(3, 2), 786432 + 3);
    EXPECT_EQ(b.Energy(3, 2), 128 + 1);
    // Sides are numbered 1 to 6 and map in order to the six trailing fields, so side 1 reads the
    // first field (0) and side 6 the last (5).
    EXPECT_EQ(b.PassTerrain(3, 2, 1), 0);
    EXPECT_EQ(b.PassTerrain(3, 2, 6), 5);
    EXPECT_EQ(b.Terrain(1, 1), 1);
    EXPECT_FALSE(b.CityValid(1, 1));
    EXPECT_TRUE(b.CellVisible(1, 1));
    EXPECT_EQ(b.Terrain(2, 2), 32);
    EXPECT_TRUE(b.CityValid(2, 2));
    EXPECT_FALSE(b.CellVisible(2, 2));
    EXPECT_EQ(b.PassTerrain(2, 2, 1), -1);
    // (3,2) and (2,2) are valid sites. (1,1) has Valid 0, and x = 5 lies beyond width 4, so that
    // line counts neither as a site nor as an applied line.
    EXPECT_EQ(b.PossibleCities(), 2); // the line with x = 5 is beyond the width: skipped
    EXPECT_EQ(b.CellLinesApplied(), 3);
    EXPECT_EQ(b.PassTerrain(4, 3, 2), -1);
}

// The first side field is named NorthEast in errors. 32766 and -32768 are accepted, while 32767 is
// rejected as out of range in the bad-file cases.
TEST(CBoard, NumbersAreReadInEveryWrittenForm)
{
    // Whole numbers are read directly; any other form as a decimal number, rounded half to even.
    const struct {
        const char* field;
        int16_t side;
    } cases[] = {{"7", 7},     {"-7", -7}, {" 12 ", 12}, {"0010", 10},    {"-0", 0},        {"+3", 3},
                 {"2.5", 2},   {"3.5", 4}, {"1e2", 100}, {"32766", 32766}, {"-32768", -32768},
                 {"\"9\"", 9}};
    for (const auto& c : cases) {
        const CBoard b = LoadOk(QByteArray(kHeader) + "1,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\","
                                + c.field + ",5,5,5,5,5\r\n");
        EXPECT_EQ(b.PassTerrain(1, 1, 1), c.side) << c.field;
    }
    // An empty field, a bare sign and a twelve-digit number are all rejected.
    for (const char* bad : {"-", "1-", "12a", "", "123456789012"}) {
        CBoard b;
        QString error;
        EXPECT_FALSE(b.LoadText(QByteArray(kHeader) + "1,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\","
                                    + bad + ",5,5,5,5,5\r\n",
                                "Test.txt", &error))
            << bad;
        EXPECT_TRUE(error.startsWith("Test.txt:6: the NorthEast field")) << error.toStdString();
    }
}

// For the same cell the second line overwrites the terrain, yet both valid lines are counted, so
// the count goes per line, not per distinct cell.
TEST(CBoard, LaterLineWinsAndValidLinesAreCounted)
{
    const CBoard b = LoadOk(QByteArray(kHeader)
                            + "1,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\n"
                              "1,1,-1,-1,\"000100\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\n");
    EXPECT_EQ(b.Terrain(1, 1), 4);
    EXPECT_EQ(b.PossibleCities(), 2);
}

// Blank, whitespace-only and comment lines after the cells are skipped.
TEST(CBoard, TrailingBlankAndCommentLinesAreAccepted)
{
    const CBoard b = LoadOk(QByteArray(kHeader)
                            + "1,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n"
                              "\r\n   \r\n;the end\r\n");
    EXPECT_EQ(b.PossibleCities(), 1);
}

// The low bits of each string hold 2-bit amounts, one per index. Mineral "110111" holds 3, 1, 3,
// and energy "11000010" holds 2 at index 0 and 3 at index 3.
TEST(CBoard, Depletion)
{
    CBoard b = LoadOk(QByteArray(kHeader)
                      + "2,2,-1,-1,\"000001\",\"00000000000000110111\",\"11000010\",5,5,5,5,5,5\r\n");
    // Mineral 0 amount 3, mineral 1 amount 1, mineral 2 amount 3; energy 0 amount 2, 3 amount 3.
    b.DepleteMine(2, 2, 1);
    // Mineral 1 goes from 1 to 0, so bits 2-3 go from 01 to 00: 0b110111 becomes 0b110011.
    EXPECT_EQ(b.Minerals(2, 2), 0b110011);
    b.DepleteMine(2, 2, 1); // already 0: unchanged
    EXPECT_EQ(b.Minerals(2, 2), 0b110011);
    for (int i = 0; i < 3; ++i)
        b.DepleteMine(2, 2, 0);
    // Three depletions take mineral 0 from 3 to 0; a fourth leaves it at 0.
    EXPECT_EQ(b.Minerals(2, 2), 0b110000);
    b.DepleteMine(2, 2, 0);
    EXPECT_EQ(b.Minerals(2, 2), 0b110000);
    b.DepleteEnergy(2, 2, 3);
    // Energy 3 drops from 3 to 2, so the top pair goes from 11 to 10.
    EXPECT_EQ(b.Energy(2, 2), 0b10000010);
    b.DepleteEnergy(2, 2, 0);
    EXPECT_EQ(b.Energy(2, 2), 0b10000001);
    EXPECT_THROW(b.DepleteMine(2, 2, 10), RuntimeError);
    EXPECT_THROW(b.DepleteEnergy(9, 2, 0), RuntimeError);
}

TEST(CBoard, BadFilesNameFileAndLineAndChangeNothing)
{
    const QByteArray good = QByteArray(kHeader)
                            + "1,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n";
    const struct {
        QByteArray text;
        const char* message;
    } cases[] = {
        {"", "Random.txt: the board size line is missing"},
        {";only a comment\r\n4,3\r\n", "Random.txt: the board settings line is missing"},
        {"4\r\n1,0,0,0,640\r\n", "Random.txt:1: the height field is missing"},
        {"x,3\r\n1,0,0,0,640\r\n", "Random.txt:1: the width field must be a number, not \"x\""},
        {"0,3\r\n1,0,0,0,640\r\n", "Random.txt:1: the width field must be 1 to 1000"},
        {"4,3\r\n1,2,0,0,640\r\n", "Random.txt:2: the Orientation field must be 0 to 1"},
        {"4,3\r\n1,0,0,0,0\r\n", "Random.txt:2: the Image Width field must be above 0 and at most 1000000"},
        {QByteArray(kHeader) + "\r\n\r\n1,1,-1,-1,\"00001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n",
         "Random.txt:8: the Terrain field must be 6 digits 0 or 1"},
        {QByteArray(kHeader) + "1,1,-1,-1,\"000001\",\"00000000000000000002\",\"00000000\",5,5,5,5,5,5\r\n",
         "Random.txt:6: the Mineral field must be 20 digits 0 or 1"},
        {QByteArray(kHeader) + "1,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5\r\n",
         "Random.txt:6: the NorthWest field is missing"},
        {QByteArray(kHeader) + "1,1,maybe,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n",
         "Random.txt:6: the Valid field must be -1 or 0, not \"maybe\""},
        {QByteArray(kHeader) + "-1,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n",
         "Random.txt:6: the cell coordinates must not be negative"},
        {QByteArray(kHeader) + "1,1,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",32767,5,5,5,5,5\r\n",
         "Random.txt:6: the NorthEast field is out of range"},
        {QByteArray(kHeader) + "1,99999,-1,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n",
         "Random.txt:6: the y field is out of range"},
        // Names are one byte per character: the letters, which run along a left-right board's
        // width and an up-down board's height, must not pass the last one-byte character.
        {"191,3\r\n1,0,0,0,640\r\n",
         "Random.txt:1: the board is 191 cells wide; its cell names fit one byte per character only up to 190 "
         "cells wide"},
        {"3,191\r\n1,1,0,0,640\r\n",
         "Random.txt:1: the board is 191 cells high; its cell names fit one byte per character only up to "
         "190 cells high"},
    };
    // Each case starts from a loaded board and compares it with a copy afterwards, so a failed
    // load must change nothing.
    for (const auto& c : cases) {
        CBoard b = LoadOk(good);
        const CBoard before = b;
        QString error;
        EXPECT_FALSE(b.LoadText(c.text, "Random.txt", &error)) << c.message;
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(b == before) << c.message;
    }
}

TEST(CBoard, BoardsUpToTheWidestNameableLoad)
{
    // The width limit applies to the lettered axis only: the width with Orientation 0, the height
    // with Orientation 1.
    EXPECT_TRUE(LoadOk("190,3\r\n1,0,0,0,640\r\n").IsLoaded());
    EXPECT_TRUE(LoadOk("3,190\r\n1,1,0,0,640\r\n").IsLoaded());
    // Across the letters a board may be as long as any other.
    EXPECT_TRUE(LoadOk("3,300\r\n1,0,0,0,640\r\n").IsLoaded());
}

TEST(CBoard, MissingFileIsReported)
{
    QTemporaryDir dir;
    CBoard b;
    QString error;
    EXPECT_FALSE(b.Load(dir.filePath("Nowhere.txt"), &error));
    // The message starts with the file name without its directory, and the board stays unloaded.
    EXPECT_TRUE(error.startsWith("Nowhere.txt: cannot open the file")) << error.toStdString();
    EXPECT_FALSE(b.IsLoaded());
}

TEST(CBoard, OutOfBoardIndexRaisesSubscriptError)
{
    const CBoard b = LoadOk(kHeader);
    try {
        b.Terrain(5, 1);
        FAIL();
    } catch (const RuntimeError& e) {
        // RuntimeError carries number 9 for an index outside the board, and a board never loaded
        // throws even at (0,0).
        EXPECT_EQ(e.Number(), 9);
    }
    EXPECT_THROW(b.PassTerrain(1, 1, 0), RuntimeError);
    EXPECT_THROW(b.PassTerrain(1, 1, 7), RuntimeError);
    EXPECT_THROW(CBoard().Terrain(0, 0), RuntimeError);
}
