/*
 * Tests of HexGeometry, the twip arithmetic of a hexagon board: cell sizes, extents, centres, the
 * cell under a point, moves to neighbours, direction tests, width fitting, and vertices and
 * corners. Board builds a geometry from an orientation, a first cell, a board size and a cell
 * width, and most checks use exact numbers for the default 5 x 5 board with 600-twip cells. In
 * tsLeftRight, Y numbers half-rows and X the cells within one; tsUpDown swaps the roles. Invalid
 * settings, a direction of the other orientation, and results past the 16-bit range raise numbered
 * run-time errors, which ErrorNumber reads.
 */
#include <tessellon/HexGeometry.h>

#include "ErrorNumber.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tessellon;

namespace {
// The defaults give the 5 x 5 board with 600-twip cells, so most callers vary only the layout.
HexGeometry Board(int32_t orientation, int32_t first, int16_t bw = 5, int16_t bh = 5, float w = 600)
{
    HexGeometry g(15);
    g.SetOrientation(orientation);
    g.SetFirstCell(first);
    g.SetBoardWidth(bw);
    g.SetBoardHeight(bh);
    g.SetCellWidth(w);
    return g;
}

} // namespace

TEST(HexGeometry, DefaultBoardNumbers)
{
    const HexGeometry g(15);
    EXPECT_EQ(g.Orientation(), tsLeftRight);
    EXPECT_EQ(g.FirstCell(), tsLeft);
    EXPECT_FLOAT_EQ(g.CellWidth(), 600.0f);
    // 514.2857 is 600 * 6 / 7; across, 600 + 4 * 450 + 15 = 2415; down, 3 cell heights + 15 =
    // 1557.857.
    EXPECT_NEAR(g.CellHeight(), 514.2857, 1e-3);
    EXPECT_NEAR(g.ExtentWidth(), 2415.0, 1e-3);
    EXPECT_NEAR(g.ExtentHeight(), 1557.857, 1e-3);
    // Odd half-rows hold 3 of the 5 columns and even ones 2; RowHeight(1) gives the 5 half-rows.
    EXPECT_EQ(g.RowWidth(1), 3);
    EXPECT_EQ(g.RowWidth(2), 2);
    EXPECT_EQ(g.RowHeight(1), 5);
    EXPECT_FLOAT_EQ(g.CenterX(1, 1), 300.0f);
    EXPECT_NEAR(g.CenterY(1, 1), 257.142857, 1e-4);
    // The second half-row starts three quarters of a cell further right: 300 + 450 = 750.
    EXPECT_FLOAT_EQ(g.CenterX(1, 2), 750.0f);
}

TEST(HexGeometry, TopFirstCellShiftsTheFirstHalfRow)
{
    // With tsTop the counts and offsets swap, and half-row 1 is the shifted one.
    const HexGeometry g = Board(tsLeftRight, tsTop);
    EXPECT_EQ(g.RowWidth(1), 2);
    EXPECT_EQ(g.RowWidth(2), 3);
    EXPECT_FLOAT_EQ(g.CenterX(1, 1), 750.0f);
    EXPECT_FLOAT_EQ(g.CenterX(1, 2), 300.0f);
}

TEST(HexGeometry, UpDownRowsAndCentres)
{
    const HexGeometry g = Board(tsUpDown, tsLeft, 5, 5, 600);
    // Cells are 600 * 7 / 6 = 700 twips high; CenterY(1, 2) is row 1 of column 2, shifted 0.75 *
    // 700 down to 875.
    EXPECT_NEAR(g.CellHeight(), 700.0, 1e-3);
    EXPECT_EQ(g.RowWidth(3), 5);
    EXPECT_EQ(g.RowHeight(1), 3);
    EXPECT_EQ(g.RowHeight(2), 2);
    EXPECT_FLOAT_EQ(g.CenterX(1, 1), 300.0f);
    EXPECT_FLOAT_EQ(g.CenterY(1, 1), 350.0f);
    EXPECT_FLOAT_EQ(g.CenterY(1, 2), 875.0f);   // shifted half-column
    // Across, 6 half-widths + 15; down, 700 + 4 * 525 = 2800, + 15.
    EXPECT_NEAR(g.ExtentWidth(), 6 * 300.0 + 15, 1e-3);
    EXPECT_NEAR(g.ExtentHeight(), 8 * 350.0 + 15, 1e-3);
    // Column 2 holds only 2 cells, so row 3 is off it.
    EXPECT_FALSE(g.OnBoard(2, 3));
    EXPECT_TRUE(g.OnBoard(1, 3));
}

// Every cell centre maps back to its own cell, in both orientations and with both first cells.
TEST(HexGeometry, GetCoordFindsEveryCentre)
{
    for (int32_t o : {tsLeftRight, tsUpDown})
        for (int32_t f : {tsTop, tsLeft}) {
            const HexGeometry g = Board(o, f, 7, 6, 870);
            for (int16_t X = 1; X <= 7; ++X)
                for (int16_t Y = 1; Y <= 6; ++Y) {
                    if (!g.OnBoard(X, Y))
                        continue;
                    // A point a little off the centre still lies in the cell.
                    const Cell c = g.CellAt(g.CenterX(X, Y) + 40, g.CenterY(Y, X) - 30);
                    EXPECT_EQ(c, (Cell{X, Y})) << "orientation " << o << " first " << f << " cell " << X << "," << Y;
                }
        }
}

TEST(HexGeometry, GetCoordCases)
{
    const HexGeometry def(15);
    int16_t x = 0, y = 0;
    // The centre of (1, 1), rounded, maps back to (1, 1).
    def.GetCoord(300, 257.14f, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    // The empty top-left corner of a tsTop board still gives a pair, not necessarily on the board.
    const HexGeometry top = Board(tsLeftRight, tsTop);
    EXPECT_NO_THROW(top.GetCoord(5, 5, x, y));
    // Whatever pair comes back, if it is on the board, its centre lies within the first 600 twips
    // across.
    EXPECT_FALSE(top.OnBoard(x, y) && top.CenterX(x, y) > 600);
    // Far outside the 16-bit range of cells: overflow.
    EXPECT_EQ(ErrorNumber([&] { def.GetCoord(1e9f, 10, x, y); }), 6);
}

struct MoveCase {
    int32_t orientation, first;
    int16_t x, y;
    int dir;
    int16_t ex, ey;
};

TEST(HexGeometry, MoveCoordOffsets)
{
    // tsLeft, tsLeftRight: half-row 1 is unshifted (s = 0), half-row 2 shifted (s = 1).
    const MoveCase cases[] = {
        {tsLeftRight, tsLeft, 2, 2, tslrNorth, 2, 0},
        {tsLeftRight, tsLeft, 2, 3, tslrNorthEast, 2, 2},
        {tsLeftRight, tsLeft, 2, 2, tslrNorthEast, 3, 1},
        {tsLeftRight, tsLeft, 2, 2, tslrSouthEast, 3, 3},
        {tsLeftRight, tsLeft, 2, 3, tslrSouth, 2, 5},
        {tsLeftRight, tsLeft, 2, 3, tslrSouthWest, 1, 4},
        {tsLeftRight, tsLeft, 2, 2, tslrSouthWest, 2, 3},
        {tsLeftRight, tsLeft, 2, 3, tslrNorthWest, 1, 2},
        {tsLeftRight, tsTop, 2, 3, tslrNorthEast, 3, 2},
        {tsLeftRight, tsTop, 2, 2, tslrNorthWest, 1, 1},
        {tsUpDown, tsLeft, 3, 2, tsudWest, 1, 2},
        {tsUpDown, tsLeft, 3, 2, tsudNorthWest, 2, 1},
        {tsUpDown, tsLeft, 2, 2, tsudNorthWest, 1, 2},
        {tsUpDown, tsLeft, 2, 2, tsudNorthEast, 3, 2},
        {tsUpDown, tsLeft, 3, 2, tsudEast, 5, 2},
        {tsUpDown, tsLeft, 2, 2, tsudSouthEast, 3, 3},
        {tsUpDown, tsLeft, 3, 2, tsudSouthEast, 4, 2},
        {tsUpDown, tsLeft, 3, 2, tsudSouthWest, 2, 2},
        {tsUpDown, tsTop, 3, 2, tsudSouthWest, 2, 3},
    };
    // In tsLeftRight, a diagonal step changes Y by 1 and X by the half-row's shift, while a
    // straight step changes Y by 2; tsUpDown steps change X by 2 straight across.
    for (const MoveCase& c : cases) {
        const HexGeometry g = Board(c.orientation, c.first);
        int16_t x = c.x, y = c.y;
        g.MoveCoord(x, y, c.dir);
        EXPECT_EQ((Cell{x, y}), (Cell{c.ex, c.ey})) << "from " << c.x << "," << c.y << " dir " << c.dir;
    }
    const HexGeometry g(15);
    // MoveCoord keeps no board limits: (2, 0), the north move from (2, 2), is off the board.
    EXPECT_FALSE(g.OnBoard(2, 0));
}

// Moving to a neighbour and back is a neighbour relation both ways, and the neighbour's centre
// lies one cell apart.
TEST(HexGeometry, NeighboursAreMutualAndAdjacent)
{
    for (int32_t o : {tsLeftRight, tsUpDown})
        for (int32_t f : {tsTop, tsLeft}) {
            const HexGeometry g = Board(o, f, 6, 6, 700);
            for (int16_t X = 1; X <= 6; ++X)
                for (int16_t Y = 1; Y <= 6; ++Y) {
                    if (!g.OnBoard(X, Y))
                        continue;
                    // Base() is the first direction number of the orientation; all six are tried,
                    // and moves off the board are skipped.
                    for (int d = g.Base(); d < g.Base() + 6; ++d) {
                        int16_t x = X, y = Y;
                        g.MoveCoord(x, y, d);
                        if (!g.OnBoard(x, y))
                            continue;
                        // The reverse pair must also count as neighbours.
                        EXPECT_TRUE(g.Neighbor(x, y, X, Y));
                        const double dx = g.CenterX(x, y) - g.CenterX(X, Y);
                        const double dy = g.CenterY(y, x) - g.CenterY(Y, X);
                        const double w = g.CellWidth(), h = g.CellHeight();
                        // Straight across (north/south, west/east) or diagonally.
                        const bool straight = (d % 3) == 0;
                        // For 700-twip cells in tsLeftRight, straight neighbours are h = 600 apart
                        // and diagonal ones hypot(525, 300) ≈ 604.7 apart; 0.5 twips absorbs float
                        // rounding.
                        const double expected = o == tsLeftRight ? (straight ? h : std::hypot(0.75 * w, h / 2))
                                                                 : (straight ? w : std::hypot(w / 2, 0.75 * h));
                        EXPECT_NEAR(std::hypot(dx, dy), expected, 0.5) << o << f << X << Y << d;
                    }
                }
        }
    const HexGeometry def(15);
    // Y + 2 is the straight south neighbour, Y + 4 two cells down, and a cell is not its own
    // neighbour.
    EXPECT_TRUE(def.Neighbor(1, 1, 1, 3));
    EXPECT_FALSE(def.Neighbor(1, 1, 1, 5));
    EXPECT_FALSE(def.Neighbor(1, 1, 1, 1));
}

TEST(HexGeometry, DirectionTests)
{
    // Directions 0 to 5 belong to tsLeftRight and 6 to 11 to tsUpDown; a north/south test on an
    // up-down number, or a west/east test on a left-right one, raises error 5, while numbers
    // outside 0 to 11 give false.
    EXPECT_EQ(ErrorNumber([] { HexGeometry::IsWest(2); }), 5);
    EXPECT_EQ(ErrorNumber([] { HexGeometry::IsEast(5); }), 5);
    EXPECT_EQ(ErrorNumber([] { HexGeometry::IsNorth(6); }), 5);
    EXPECT_EQ(ErrorNumber([] { HexGeometry::IsSouth(11); }), 5);
    EXPECT_FALSE(HexGeometry::IsNorth(-1));
    EXPECT_FALSE(HexGeometry::IsEast(12));
    // North is 0, 1 and 5 of the left-right directions; west is 6, 7 and 11 of the up-down ones.
    const bool north[6] = {true, true, false, false, false, true};
    const bool west[6] = {true, true, false, false, false, true};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(HexGeometry::IsNorth(d), north[d]) << d;
        EXPECT_EQ(HexGeometry::IsSouth(d), !north[d]) << d;
        EXPECT_EQ(HexGeometry::IsWest(d + 6), west[d]) << d + 6;
        EXPECT_EQ(HexGeometry::IsEast(d + 6), !west[d]) << d + 6;
    }
}

TEST(HexGeometry, MoveCoordWithTheOtherOrientationsDirection)
{
    const HexGeometry g(15);
    int16_t x = 2, y = 2;
    // The direction belongs to tsUpDown, so the move raises error 5 and x and y stay as they were.
    EXPECT_EQ(ErrorNumber([&] { g.MoveCoord(x, y, tsudEast); }), 5);
    EXPECT_EQ((Cell{x, y}), (Cell{2, 2}));
}

TEST(HexGeometry, FitToWidth)
{
    HexGeometry g = Board(tsLeftRight, tsLeft, 10, 6);
    // 10 columns span w + 9 * 0.75 w + 15 = 7.75 w + 15, so 7515 twips gives 7500 / 7.75 = 967.74.
    EXPECT_NEAR(g.FitCellWidth(7515), 967.74, 0.01);
    g.SetCellWidth(g.FitCellWidth(7515));
    EXPECT_NEAR(g.ExtentWidth(), 7515, 0.01);
    // Too narrow: at least 6 pixels.
    EXPECT_FLOAT_EQ(g.FitCellWidth(100), 90.0f);
    // tsUpDown: a whole number of twips.
    const HexGeometry u = Board(tsUpDown, tsLeft, 10, 6);
    // Up-down width is 5.5 w + 15: 3315 gives exactly 600, and 3316 gives 600.18, cut to 600.
    EXPECT_FLOAT_EQ(u.FitCellWidth(3315), 600.0f);
    EXPECT_FLOAT_EQ(u.FitCellWidth(3316), 600.0f);
}

TEST(HexGeometry, InvalidValuesChangeNothing)
{
    HexGeometry g(15);
    // Each invalid value raises error 380 and the old value stays.
    EXPECT_EQ(ErrorNumber([&] { g.SetBoardWidth(1); }), 380);
    EXPECT_EQ(ErrorNumber([&] { g.SetBoardHeight(-3); }), 380);
    EXPECT_EQ(ErrorNumber([&] { g.SetCellWidth(89.9f); }), 380);
    EXPECT_EQ(g.BoardWidth(), 5);
    EXPECT_EQ(g.BoardHeight(), 5);
    EXPECT_FLOAT_EQ(g.CellWidth(), 600.0f);
    // 90 twips, 6 pixels at 15 twips each, is the smallest accepted width.
    EXPECT_NO_THROW(g.SetCellWidth(90));
}

TEST(HexGeometry, SixteenBitOverflow)
{
    HexGeometry g(15);
    int16_t x = 32767, y = 2;
    EXPECT_EQ(ErrorNumber([&] { g.MoveCoord(x, y, tslrNorthEast); }), 6);   // row 2 is shifted: X + 1
    g.SetFirstCell(INT32_MAX);
    // The out-of-range first cell is accepted when set; error 6 comes only when a centre is
    // computed.
    EXPECT_EQ(ErrorNumber([&] { g.CenterX(1, 1); }), 6);
    HexGeometry big(15);
    big.SetBoardWidth(20000);
    // 20000 columns of 600 twips make the extent computation raise the overflow error 6.
    EXPECT_EQ(ErrorNumber([&] { big.ExtentWidth(); }), 6);
    HexGeometry u = Board(tsUpDown, tsLeft);
    int16_t ux = 32766, uy = 1;
    // East in tsUpDown moves X by 2, so 32766 overflows.
    EXPECT_EQ(ErrorNumber([&] { u.MoveCoord(ux, uy, tsudEast); }), 6);
}

TEST(HexGeometry, VerticesAndSides)
{
    const HexGeometry g(15);
    const float cx = 300, cy = 257.142857f, w = 600, h = g.CellHeight();
    // Side 0 (north) is the top side; side k faces direction k and sides run clockwise.
    EXPECT_FLOAT_EQ(g.VertexY(cx, cy, 0), cy - h / 2);
    EXPECT_FLOAT_EQ(g.VertexY(cx, cy, 1), cy - h / 2);
    EXPECT_FLOAT_EQ(g.VertexX(cx, cy, 2), cx + w / 2);
    EXPECT_FLOAT_EQ(g.VertexX(cx, cy, 8), cx);
    // Index 12 lies outside both direction ranges and gives 0.
    EXPECT_FLOAT_EQ(g.VertexX(cx, cy, 12), 0.0f);
    // Sides wrap around: the one after 5 is 0.
    EXPECT_EQ(g.NextSide(5), 0);
    EXPECT_EQ(g.NextSide(3), 4);
    const auto c = g.Corners(1, 1);
    // Corner 0 is the top-left vertex, a quarter width left of centre; corner 5 is the left point,
    // half a width out.
    EXPECT_FLOAT_EQ(float(c[0].x()), cx - w / 4);
    EXPECT_FLOAT_EQ(float(c[5].x()), cx - w / 2);
}
