// Lines between cell centres and the circle marker: shapes floating above the drawing surface,
// remembered by cell so they follow the cells when the cell size changes.
#include <tessellon/Tessellon.h>

#include "Checked.h"

namespace tessellon {

// A line from a cell to itself draws nothing.
void Tessellon::DrawLine(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, std::optional<int32_t> c,
                         float percent1, float percent2, int16_t lwidth)
{
    if (X1 == X2 && Y1 == Y2)
        return;
    // The spare shape at index n is filled, and a new spare is pushed after it; lineRecords_ grows
    // to match the placed lines.
    const size_t n = lines_.size() - 1;
    lines_.push_back(LineShape{});
    lineRecords_.resize(n + 1);
    PlaceLine(n, X1, Y1, X2, Y2, c, percent1, percent2, lwidth);
    // Keeps the cell coordinates and the resolved colour so ReplaceLines can place the line again
    // after the cell size changes.
    lineRecords_[n] = LineRecord{X1, Y1, X2, Y2, lines_[n].Color, percent1, percent2, lwidth};
}

void Tessellon::PlaceLine(size_t i, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, std::optional<int32_t> c,
                          float percent1, float percent2, int16_t lwidth)
{
    const HexGeometry& g = Geometry();
    QPointF start(g.CenterX(X1, Y1), g.CenterY(Y1, X1));
    QPointF end(g.CenterX(X2, Y2), g.CenterY(Y2, X2));
    LineShape& line = lines_[i];
    // A slot that was visible has its old extent repainted before it moves.
    if (line.Visible)
        UpdateTwips(QRectF(line.Start, line.End).normalized().adjusted(-line.Width * PixelTwips(), -line.Width * PixelTwips(), line.Width * PixelTwips(), line.Width * PixelTwips()));
    line.Color = c.value_or(ForeColor());
    // A width of 0 means 2 pixels.
    line.Width = lwidth != 0 ? lwidth : 2;
    // Each percent slides its end between the midpoint (0) and the cell centre (1); for example
    // 0.5 puts the start halfway between the midpoint and the first centre.
    if (percent1 != 1 || percent2 != 1) {
        const QPointF m = (start + end) / 2;
        const QPointF s = (1 - double(percent1)) * m + double(percent1) * start;
        const QPointF e = (1 - double(percent2)) * m + double(percent2) * end;
        start = s;
        end = e;
    }
    line.Start = start;
    line.End = end;
    line.Visible = true;
    // The line width in pixels, converted to twips, pads the repainted area.
    const double pad = double(line.Width) * PixelTwips();
    UpdateTwips(QRectF(start, end).normalized().adjusted(-pad, -pad, pad, pad));
}

std::vector<Tessellon::ShownLine> Tessellon::ShownLines() const
{
    std::vector<ShownLine> out;
    const double k = 1.0 / PixelTwips();
    for (const LineShape& line : lines_)
        if (line.Visible && line.Color != tsClear)
            out.push_back({line.Start * k, line.End * k, canvas_.Resolve(line.Color), line.Width});
    return out;
}

void Tessellon::PopLine()
{
    const size_t n = lines_.size() - 1;
    // With no placed lines there is nothing to remove.
    if (n == 0)
        return;
    // The spare is popped and the last placed line turns into the new hidden spare, so the
    // one-spare rule holds.
    lines_.pop_back();
    lineRecords_.resize(n - 1);
    LineShape& spare = lines_[n - 1];
    if (spare.Visible) {
        const double pad = double(spare.Width) * PixelTwips();
        UpdateTwips(QRectF(spare.Start, spare.End).normalized().adjusted(-pad, -pad, pad, pad));
    }
    spare.Visible = false;
}

void Tessellon::ClearLines()
{
    // Placed lines come before the spare, so this pops until only the hidden spare is left.
    while (lines_[0].Visible)
        PopLine();
}

void Tessellon::ReplaceLines()
{
    // With nothing placed this returns. Otherwise every shape is hidden, the whole control is
    // repainted, and each recorded line is placed again at the new cell centres.
    if (!lines_[0].Visible)
        return;
    for (LineShape& line : lines_)
        line.Visible = false;
    update();
    for (size_t i = 0; i < lineRecords_.size(); ++i) {
        const LineRecord& r = lineRecords_[i];
        PlaceLine(i, r.X1, r.Y1, r.X2, r.Y2, r.Color, r.Percent1, r.Percent2, r.Width);
    }
}

void Tessellon::PutCircle(int16_t X, int16_t Y, float Radius, std::optional<int32_t> Color)
{
    PlaceCircle(X, Y, Radius, Color);
    circleRecord_ = CircleRecord{X, Y, Radius, circle_.Color};
}

void Tessellon::PlaceCircle(int16_t X, int16_t Y, float Radius, std::optional<int32_t> Color)
{
    const HexGeometry& g = Geometry();
    const float w = g.CellWidth(), h = g.CellHeight();
    // The diameter is Radius times the smaller cell side; Radius 0.8 with a width of 600 and a
    // height of 520 gives 416 twips.
    const float size = h >= w ? Radius * w : Radius * h;
    const double pad = 3.0 * PixelTwips();
    if (circle_.Visible)
        UpdateTwips(circle_.Rect.adjusted(-pad, -pad, pad, pad));
    circle_.Visible = false;
    // Without a colour the circle keeps its previous one.
    if (Color)
        circle_.Color = *Color;
    // The half size is an integer, 416 gives 208, and the rectangle is then moved right and down
    // by one pixel in twips.
    const int32_t half = checked::CLng(size) / 2;
    const double left = double(g.CenterX(X, Y)) - half + PixelTwips();
    const double top = double(g.CenterY(Y, X)) - half + PixelTwips();
    circle_.Rect = QRectF(left, top, size, size);
    circle_.Visible = true;
    UpdateTwips(circle_.Rect.adjusted(-pad, -pad, pad, pad));
}

void Tessellon::CircleOff()
{
    if (circle_.Visible) {
        const double pad = 3.0 * PixelTwips();
        UpdateTwips(circle_.Rect.adjusted(-pad, -pad, pad, pad));
    }
    circle_.Visible = false;
    // The stored record is reset along with hiding the circle.
    circleRecord_ = CircleRecord{};
}

void Tessellon::ReplaceCircle()
{
    // Places the circle again from its record at the current cell geometry; PlaceCircle always
    // leaves it visible.
    PlaceCircle(circleRecord_.X, circleRecord_.Y, circleRecord_.Radius, circleRecord_.Color);
}

} // namespace tessellon
