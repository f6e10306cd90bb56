/*
 * Checks the cellart helpers for hexagon cell pictures, and BuildMapFromLayout, which builds a
 * board from a text layout. A sector mask marks the pixels of one sector in black. The tests check
 * that the masks tile the hexagon, that a composed cell shows each sector's terrain picture and
 * black outside, where markers sit, and that shore tinting stays next to the waterline. The layout
 * builder is tried on a small valid board and on three layouts it must refuse with a useful error.
 */
#include "board/CellPictures.h"
#include "board/MapLayout.h"

#include <gtest/gtest.h>

namespace {
// A mask pixel counts as black, that is inside, when its grey level is below 128; a grey level of
// 127 counts, 128 does not.
bool Black(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
}
// An 8 x 8 picture of one colour stands for a terrain picture.
QImage Plain(QColor c)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
} // namespace

// Every pixel of the hexagon lies in exactly one sector, for both orientations, and the hexagon
// mask is the union of the sectors.
TEST(CellPictures, SectorsTileTheHexagon)
{
    for (bool upDown : {false, true}) {
        // A left-right cell is 70 wide and 60 high; an up-down cell swaps the two sizes.
        const QSize size = upDown ? QSize(60, 70) : QSize(70, 60);
        const auto masks = cellart::MakeSectorMasks(size.width(), size.height(), upDown);
        const QImage hex = cellart::ComposeHexMask(masks);
        int inside = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                int count = 0;
                for (const QImage& m : masks)
                    count += Black(m, x, y);
                // ASSERT stops at the first pixel claimed by two sectors, rather than reporting
                // thousands of failures.
                ASSERT_LE(count, 1) << x << "," << y;
                // The composed hexagon mask must be black exactly where one sector is black.
                EXPECT_EQ(Black(hex, x, y), count == 1);
                inside += count;
            }
        // A hexagon covers three quarters of its bounding box.
        EXPECT_NEAR(double(inside) / (size.width() * size.height()), 0.75, 0.03);
        // Sector 1 faces North (left-right) or West (up-down).
        if (upDown)
            EXPECT_TRUE(Black(masks[0], 4, 35));
        else
            EXPECT_TRUE(Black(masks[0], 35, 4));
    }
}

TEST(CellPictures, EachSectorShowsItsTerrainAndTheRestIsBlack)
{
    const auto masks = cellart::MakeSectorMasks(70, 60, false);
    const std::vector<QImage> pictures{Plain(Qt::blue), Plain(Qt::green), Plain(Qt::yellow)};
    // One picture index per sector from sector 1: North and NorthEast take picture 0, SouthEast
    // and South picture 1, SouthWest and the sixth sector picture 2.
    const QImage cell = cellart::ComposeCellPicture(masks, pictures, {0, 0, 1, 1, 2, 2});
    ASSERT_EQ(cell.size(), QSize(70, 60));
    EXPECT_EQ(cell.pixelColor(35, 6), QColor(Qt::blue));    // North
    EXPECT_EQ(cell.pixelColor(58, 22), QColor(Qt::blue));   // NorthEast
    EXPECT_EQ(cell.pixelColor(58, 38), QColor(Qt::green));  // SouthEast
    EXPECT_EQ(cell.pixelColor(35, 54), QColor(Qt::green));  // South
    EXPECT_EQ(cell.pixelColor(12, 38), QColor(Qt::yellow)); // SouthWest
    EXPECT_EQ(cell.pixelColor(1, 1), QColor(Qt::black));    // outside the hexagon
    // A list of three indices instead of six gives a null image.
    EXPECT_TRUE(cellart::ComposeCellPicture(masks, pictures, {0, 1, 2}).isNull());
}

TEST(CellPictures, MarkerCentresExchangeForUpDownCells)
{
    // On a 70 x 60 cell, sector 1's marker sits at (35, 15): half the width across and a quarter
    // of the height down. On an up-down 60 x 70 cell, the two coordinates swap to (15, 35).
    EXPECT_EQ(cellart::MarkerCentre(70, 60, 1, false), QPoint(35, 15));
    EXPECT_EQ(cellart::MarkerCentre(70, 60, 2, false), QPoint(50, 22));
    EXPECT_EQ(cellart::MarkerCentre(60, 70, 1, true), QPoint(15, 35));
    EXPECT_EQ(cellart::MarkerCentre(60, 70, 4, true), QPoint(45, 35));
}

TEST(MapLayout, BuildsCellsSidesAndDepositsFromTheGrid)
{
    std::array<QImage, 6> pictures;
    for (QImage& p : pictures)
        p = Plain(Qt::gray);
    // A 4 x 4 left-right board: two half-rows of ocean, two of mountains and forest with deposits.
    const QByteArray layout = "size 4 4\nsettings 1 0 1 2\ncellwidth 40\nseed 1\n"
                              "deposit a Fe Fe Au\ndeposit b Hy C\n"
                              "terrain\n~ ~\n ~ ~\nM F\n F F\n"
                              "deposits\n. .\n . .\na .\n . b\n";
    BuiltMap map;
    QString error;
    // The layout gives the size, settings, cell width, seed and named deposit sets, then terrain
    // rows and deposit rows, with two cells to a row.
    ASSERT_TRUE(BuildMapFromLayout(layout, pictures, &map, &error)) << error.toStdString();
    // Four terrain rows of two cells each give eight cells.
    EXPECT_EQ(map.Order.size(), 8);
    EXPECT_EQ(map.Board.Terrain(1, 1) & 1, 1);
    EXPECT_FALSE(map.Board.CityValid(1, 1));
    EXPECT_TRUE(map.Board.Terrain(1, 3) & 32) << "mountains";
    EXPECT_EQ(map.Board.Minerals(1, 3), (2 << 12) | (1 << 16)) << "two Fe, one Au";
    EXPECT_EQ(map.Board.Energy(2, 4), (1 << 0) | (1 << 6)) << "water power and coal";
    EXPECT_EQ(map.Picture.width(), int(map.Board.ImageWidthPixels()));
    EXPECT_EQ(map.Board.PassTerrain(1, 1, 1), -1) << "no neighbour to the north";

    EXPECT_FALSE(BuildMapFromLayout("size 4\n", pictures, &map, &error));
    EXPECT_TRUE(error.startsWith("line 1")) << error.toStdString();
    // A deposit set naming the unknown mineral Xx is refused, and the error names it.
    EXPECT_FALSE(BuildMapFromLayout("size 4 4\ncellwidth 40\ndeposit a Xx\nterrain\n~ ~\n", pictures, &map, &error));
    EXPECT_TRUE(error.contains("Xx")) << error.toStdString();
    // A board 191 cells wide is refused, because its cell names are limited to 190.
    EXPECT_FALSE(BuildMapFromLayout("size 191 4\ncellwidth 40\nterrain\n~ ~\n", pictures, &map, &error));
    EXPECT_TRUE(error.contains("191 cells wide; its cell names fit one byte per character only up to 190")) << error.toStdString();
}

TEST(CellPictures, ShoresTintOnlyNearTheWaterline)
{
    // The water mask is white in columns 0 to 19 (water) and black in columns 20 to 39 (land); the
    // picture starts all dark blue.
    QImage water(40, 4, QImage::Format_RGB32);
    water.fill(Qt::black);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 20; ++x)
            water.setPixel(x, y, qRgb(255, 255, 255));
    QImage picture(40, 4, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 100));
    cellart::DrawShores(picture, water);
    // Column 20 is the first land column and column 19 the last water column. Columns 30 and 5 lie
    // far enough from the line to stay unchanged.
    const QColor beach = picture.pixelColor(20, 1), inland = picture.pixelColor(30, 1);
    const QColor shallow = picture.pixelColor(19, 1), deep = picture.pixelColor(5, 1);
    EXPECT_GT(beach.red(), 100) << "sand at the shore";
    EXPECT_EQ(inland, QColor(0, 0, 100));
    EXPECT_GT(shallow.green(), 30) << "lighter water near land";
    EXPECT_EQ(deep, QColor(0, 0, 100));
}
