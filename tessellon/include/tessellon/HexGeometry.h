#pragma once

// Geometry of a hexagonal board: cell size, board extent, cell centres, the point-to-cell hit
// test, neighbours and directions. Pure arithmetic, no painting; lengths are in twips (15 per
// pixel at 96 dpi), x to the right and y downwards from the board's top-left corner.

#include <tessellon/TessellonError.h>
#include <tessellon/TessellonTypes.h>

#include <QPointF>
#include <array>
#include <cstdint>

namespace tessellon {

// A cell address; both coordinates start at 1 on the board.
struct Cell {
    int16_t X = 0;
    int16_t Y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

class TESSELLON_EXPORT HexGeometry {
public:
    // pixelTwips: twips per horizontal screen pixel (15 at 96 dpi). Starts as a 5 x 5
    // tsLeftRight/tsLeft board with cells 600 twips wide.
    explicit HexGeometry(int16_t pixelTwips = 15);

    int16_t PixelTwips() const { return pixelTwips_; }

    // Stored as given, no check; every value but tsLeftRight counts as tsUpDown.
    int32_t Orientation() const { return orientation_; }
    void SetOrientation(int32_t v) { orientation_ = v; }
    bool UpDown() const { return orientation_ != tsLeftRight; }
    // First direction of the current orientation (0 or 6).
    int Base() const { return UpDown() ? 6 : 0; }

    int32_t FirstCell() const { return firstCell_; }
    void SetFirstCell(int32_t v) { firstCell_ = v; }

    // tsLeftRight: columns and half-rows; tsUpDown: half-columns and rows. Values <= 1 raise
    // error 380 and change nothing.
    int16_t BoardWidth() const { return boardWidth_; }
    int16_t BoardHeight() const { return boardHeight_; }
    void SetBoardWidth(int16_t v);
    void SetBoardHeight(int16_t v);

    // W and H of a cell's bounding box; H = W / 7 * 6 (tsLeftRight) or W / 6 * 7 (tsUpDown).
    float CellWidth() const { return w_; }
    float CellHeight() const { return h_; }
    // Below 6 pixels raises error 380 and changes nothing.
    void SetCellWidth(float w);
    // Sets W for the given height, then derives H again.
    void SetCellHeight(float h);
    // Stores W without the minimum check (restoring stored settings) and derives H.
    void StoreCellWidth(float w);
    float WidthForHeight(float h) const;
    float HeightForWidth(float w) const;

    // Centre of cell (X, Y). Note the argument order of CenterY: the cell's Y first.
    float CenterX(int16_t X, int16_t Y) const;
    float CenterY(int16_t Y, int16_t X) const;
    QPointF Center(Cell c) const { return {CenterX(c.X, c.Y), CenterY(c.Y, c.X)}; }

    // Cells in half-row (row) Y and in half-column (column) X.
    int RowWidth(int16_t Y) const;
    int RowHeight(int16_t X) const;
    bool OnBoard(int16_t X, int16_t Y) const;

    // The cell whose centre is nearest to (x, y) among a few candidates; not checked against
    // the board (test with OnBoard).
    void GetCoord(float x, float y, int16_t& xc, int16_t& yc) const;
    Cell CellAt(float x, float y) const;

    // Moves (X, Y) to its neighbour in direction mDir, without a board check. A direction of
    // the other orientation raises error 5.
    void MoveCoord(int16_t& X, int16_t& Y, int mDir) const;
    bool Neighbor(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) const;

    // Error 5 for a direction of the other orientation (north/south: 6 and above; west/east:
    // 5 and below).
    static bool IsNorth(int direction);
    static bool IsSouth(int direction);
    static bool IsWest(int direction);
    static bool IsEast(int direction);

    // Vertex k (0..11) of a cell centred at (cx, cy); 0 for other k. Side k runs from vertex k
    // to vertex NextSide(k).
    float VertexX(float cx, float cy, int k) const;
    float VertexY(float cx, float cy, int k) const;
    int NextSide(int k) const;
    // The six corners of cell (X, Y), clockwise from the start of the first side.
    std::array<QPointF, 6> Corners(int16_t X, int16_t Y) const;

    // The board's outer size: its extent plus one pixel.
    double ExtentWidth() const;
    double ExtentHeight() const;
    // The cell width that fits the board to an outer width (at least 6 pixels).
    float FitCellWidth(double outerWidth) const;

private:
    int Shift(int32_t coord) const;

    int16_t pixelTwips_;
    int32_t orientation_ = tsLeftRight;
    int32_t firstCell_ = tsLeft;
    int16_t boardWidth_ = 5;
    int16_t boardHeight_ = 5;
    float w_ = 600.0f;
    float h_ = 600.0f / 7.0f * 6.0f;
};

} // namespace tessellon
