/*
 * Maps a board of hexagonal cells between cell coordinates and twip positions, in two orientations
 * chosen by UpDown(): directions and vertices 0 to 5 with rows half a cell apart, or 6 to 11 with
 * columns half a cell apart. Cell size is kept as a width with the height derived from it.
 * Centres, line lengths, neighbour steps and hit tests all use the firstCell_ parity, which
 * decides which alternate line is pushed over. Vertex indices run around the hexagon from Base(),
 * so Corners and NextSide agree on order.
 */
#include <tessellon/HexGeometry.h>

#include "Checked.h"

#include <cmath>

namespace tessellon {

using checked::CLng;
using checked::I16;
using checked::I32;

// A non-positive twips-per-pixel value falls back to 15, so the minimum cell width and the
// one-pixel margins stay positive.
HexGeometry::HexGeometry(int16_t pixelTwips) : pixelTwips_(pixelTwips > 0 ? pixelTwips : 15) {}

void HexGeometry::SetBoardWidth(int16_t v)
{
    // At least two lines are needed; 0, 1 and negative values throw and leave the old value.
    if (v <= 1)
        throw RuntimeError::InvalidPropertyValue();
    boardWidth_ = v;
}

void HexGeometry::SetBoardHeight(int16_t v)
{
    if (v <= 1)
        throw RuntimeError::InvalidPropertyValue();
    boardHeight_ = v;
}

float HexGeometry::HeightForWidth(float w) const
{
    // Keeps a 7:6 ratio between the axes: a width of 700 gives a height of 600 when not UpDown,
    // and about 816.67 when UpDown.
    return UpDown() ? w / 6.0f * 7.0f : w / 7.0f * 6.0f;
}

float HexGeometry::WidthForHeight(float h) const
{
    return UpDown() ? h / 7.0f * 6.0f : h / 6.0f * 7.0f;
}

void HexGeometry::SetCellWidth(float w)
{
    // The negated comparison rejects NaN too; at 15 twips per pixel the smallest width is 90, six
    // pixels.
    if (!(w >= 6.0f * float(pixelTwips_)))
        throw RuntimeError::InvalidPropertyValue();
    StoreCellWidth(w);
}

void HexGeometry::SetCellHeight(float h)
{
    // The height is turned into its width first, so the same minimum applies to both setters.
    SetCellWidth(WidthForHeight(h));
}

void HexGeometry::StoreCellWidth(float w)
{
    w_ = w;
    h_ = HeightForWidth(w);
}

int HexGeometry::Shift(int32_t coord) const
{
    return I32((long long)firstCell_ + coord) % 2;
}

float HexGeometry::CenterX(int16_t X, int16_t Y) const
{
    const double w = w_;
    if (UpDown())
        return float(X * w / 2.0);
    // Columns are 1.5 widths apart, shifted lines a further 0.75 widths: for w = 700, X = 1 gives
    // 350 unshifted or 875 shifted, and X = 2 gives 1400.
    return float(1.5 * w * X - w + 0.75 * w * Shift(Y));
}

float HexGeometry::CenterY(int16_t Y, int16_t X) const
{
    const double h = h_;
    if (UpDown())
        return float(1.5 * h * Y - h + 0.75 * h * Shift(X));
    return float(Y * h / 2.0);
}

int HexGeometry::RowWidth(int16_t Y) const
{
    if (UpDown())
        return boardWidth_;
    const long long parity = I32((long long)I16(Y + 1) + firstCell_) % 2;
    // Half the board width, plus one on lines of one parity when the width is odd: width 7 with
    // firstCell_ 0 gives 3 cells for Y = 1 and 4 for Y = 2.
    return boardWidth_ / 2 + int(parity * (boardWidth_ & 1));
}

int HexGeometry::RowHeight(int16_t X) const
{
    if (!UpDown())
        return boardHeight_;
    const long long parity = I32((long long)I16(X + 1) + firstCell_) % 2;
    return boardHeight_ / 2 + int(parity * (boardHeight_ & 1));
}

bool HexGeometry::OnBoard(int16_t X, int16_t Y) const
{
    return X >= 1 && X <= RowWidth(Y) && Y >= 1 && Y <= RowHeight(X);
}

void HexGeometry::GetCoord(float x, float y, int16_t& xc, int16_t& yc) const
{
    const double w = w_, h = h_;
    std::array<int16_t, 3> C{}, R{};
    if (!UpDown()) {
        // The point's half-cell band is estimated; the three bands from it and two columns across
        // hold the nearest centre.
        const int16_t y0 = I16(CLng(2.0f * y) / CLng(h));
        R = {y0, I16(y0 + 1), I16(y0 + 2)};
        const int s = I32((long long)y0 + firstCell_) % 2;
        const int16_t x0 = I16(CLng(double(x) + w - 0.75 * w * s) / CLng(1.5 * w));
        // -1 marks an unused candidate slot, at which the search loop stops.
        C = {x0, I16(x0 + 1), -1};
    } else {
        const int16_t x0 = I16(CLng(2.0f * x) / CLng(w));
        C = {x0, I16(x0 + 1), I16(x0 + 2)};
        const int s = I32((long long)x0 + firstCell_) % 2;
        const int16_t y0 = I16(CLng(double(y) + h - 0.75 * h * s) / CLng(1.5 * h));
        R = {y0, I16(y0 + 1), -1};
    }
    // A candidate wins only if strictly closer than this; if none is, the first candidate is kept.
    // The result is not checked against the board.
    double best = std::sqrt(w * w + h * h);
    int16_t rx = C[0], ry = R[0];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (C[i] < 0 || R[j] < 0)
                break;
            const double dx = double(CenterX(C[i], R[j])) - x;
            const double dy = double(CenterY(R[j], C[i])) - y;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < best) {
                best = d;
                rx = C[i];
                ry = R[j];
            }
        }
    }
    xc = rx;
    yc = ry;
}

Cell HexGeometry::CellAt(float x, float y) const
{
    Cell c;
    GetCoord(x, y, c.X, c.Y);
    return c;
}

void HexGeometry::MoveCoord(int16_t& X, int16_t& Y, int mDir) const
{
    if (!UpDown()) {
        // Alternate rows sit half a cell over, so on one parity the eastern diagonals step a
        // column right and on the other the western diagonals step a column left.
        if (Y % 2 == 1 - firstCell_ && (mDir == 1 || mDir == 2))
            X = I16(X + 1);
        if (Y % 2 == firstCell_ && (mDir == 4 || mDir == 5))
            X = I16(X - 1);
        // Diagonals move one half-cell row; straight north and south move two, keeping the column.
        if (IsNorth(mDir)) {
            Y = I16(Y - 1);
            if (mDir == tslrNorth)
                Y = I16(Y - 1);
        }
        if (IsSouth(mDir)) {
            Y = I16(Y + 1);
            if (mDir == tslrSouth)
                Y = I16(Y + 1);
        }
    } else {
        if (X % 2 == 1 - firstCell_ && (mDir == 10 || mDir == 11))
            Y = I16(Y + 1);
        if (X % 2 == firstCell_ && (mDir == 7 || mDir == 8))
            Y = I16(Y - 1);
        if (IsWest(mDir)) {
            X = I16(X - 1);
            if (mDir == tsudWest)
                X = I16(X - 1);
        }
        if (IsEast(mDir)) {
            X = I16(X + 1);
            if (mDir == tsudEast)
                X = I16(X + 1);
        }
    }
}

bool HexGeometry::Neighbor(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) const
{
    const int base = Base();
    for (int d = base; d <= base + 5; ++d) {
        int16_t x = X1, y = Y1;
        MoveCoord(x, y, d);
        if (x == X2 && y == Y2)
            return true;
    }
    return false;
}

bool HexGeometry::IsNorth(int d)
{
    // A direction from the other orientation throws here, so MoveCoord rejects it.
    if (d >= 6)
        throw RuntimeError::InvalidArgument();
    return d == 0 || d == 1 || d == 5;
}

bool HexGeometry::IsSouth(int d)
{
    if (d >= 6)
        throw RuntimeError::InvalidArgument();
    return d == 2 || d == 3 || d == 4;
}

bool HexGeometry::IsWest(int d)
{
    if (d <= 5)
        throw RuntimeError::InvalidArgument();
    return d == 6 || d == 7 || d == 11;
}

bool HexGeometry::IsEast(int d)
{
    if (d <= 5)
        throw RuntimeError::InvalidArgument();
    return d == 8 || d == 9 || d == 10;
}

float HexGeometry::VertexX(float cx, float, int k) const
{
    switch (k) {
    case 0: case 4: return cx - w_ / 4;
    case 1: case 3: return cx + w_ / 4;
    case 2: case 9: case 10: return cx + w_ / 2;
    case 5: case 6: case 7: return cx - w_ / 2;
    case 8: case 11: return cx;
    // Indices outside 0 to 11 give 0 rather than failing.
    default: return 0;
    }
}

float HexGeometry::VertexY(float, float cy, int k) const
{
    switch (k) {
    case 0: case 1: case 8: return cy - h_ / 2;
    case 3: case 4: case 11: return cy + h_ / 2;
    case 2: case 5: return cy;
    case 6: case 10: return cy + h_ / 4;
    case 7: case 9: return cy - h_ / 4;
    default: return 0;
    }
}

int HexGeometry::NextSide(int k) const
{
    const int base = Base();
    // Wraps within six indices: with a base of 6, side 11 is followed by 6.
    return base + (k - base + 1) % 6;
}

std::array<QPointF, 6> HexGeometry::Corners(int16_t X, int16_t Y) const
{
    const float cx = CenterX(X, Y), cy = CenterY(Y, X);
    const int base = Base();
    std::array<QPointF, 6> p;
    for (int i = 0; i < 6; ++i)
        p[i] = QPointF(VertexX(cx, cy, base + i), VertexY(cx, cy, base + i));
    return p;
}

namespace {
// 2 * n - (n - 1) \ 2 - e: half-cell units across the interleaved direction.
double Span(int16_t n)
{
    // Worked: n = 7 gives 14 - 3 - 0 = 11 half cells; n = 8 gives 16 - 3 - 0.5 = 12.5.
    const int16_t twice = I16(2 * n);
    const int16_t shifted = I16(I16(n - 1) / 2);
    const double e = (n % 2 == 0) ? 0.5 : 0.0;
    return double(I16(twice - shifted)) - e;
}
} // namespace

double HexGeometry::ExtentWidth() const
{
    if (UpDown())
        return double(I16(boardWidth_ + 1)) * w_ / 2 + pixelTwips_;
    return Span(boardWidth_) * w_ / 2 + pixelTwips_;
}

double HexGeometry::ExtentHeight() const
{
    if (UpDown())
        return Span(boardHeight_) * h_ / 2 + pixelTwips_;
    return double(I16(boardHeight_ + 1)) * h_ / 2 + pixelTwips_;
}

float HexGeometry::FitCellWidth(double outerWidth) const
{
    double w;
    // Inverts ExtentWidth: at 15 twips per pixel and width 7, an outer width of 3865 gives 3850 /
    // 11 * 2 = 700.
    if (!UpDown())
        w = (outerWidth - pixelTwips_) / Span(boardWidth_) * 2;
    else
        w = double(CLng((outerWidth - pixelTwips_) * 2) / I16(boardWidth_ + 1));
    // Same six-pixel minimum as SetCellWidth, so the result can always be stored.
    const double minimum = 6.0 * pixelTwips_;
    return float(w < minimum ? minimum : w);
}

} // namespace tessellon
