#pragma once

// The small resource labels that left-right boards show over their cells (five per cell: Food,
// Fiber, Wood, Metal, Energy) and the hexagonal outline of the city panels that float over city
// cells: numbering, captions, colours and shapes, free of widgets.

#include <QColor>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <array>

class MutuMod;

namespace celllabels {

inline constexpr int PerCell = 5;

struct LabelCell {
    int X = 0, Y = 0, Resource = 0;
};
// Label k belongs to cell ((k \ 5) \ boardHeight + 1, (k \ 5) Mod boardHeight + 1), resource k Mod 5.
int IndexOf(int x, int y, int resource, int boardHeight);
LabelCell CellOf(int k, int boardHeight);

// Step 0 captions of a cell's five labels: twice the slots of each resource, Food also counting
// the Fiber slots.
std::array<int, PerCell> Counts(const MutuMod& m, int x, int y);

struct LabelColors {
    bool ButtonFace = false; // the desktop's button face instead of Back
    QColor Back;
    QColor Text;
};
// "0" sits on the button face; anything else on the resource's colour, black text (white on
// black).
LabelColors ColorsFor(const QString& caption, int resource);

// Where the five labels of a cell go, in pixels (labelSize: the first label's size; the centre
// in twips). Food, Fiber and Wood side by side from the cell's centre line down, centred on the
// cell; Metal and Energy half a label to the right one row lower.
std::array<QRect, PerCell> Placement(double centerX, double centerY, QSize labelSize, int pixelTwips);

// The labels' measures at a cell size in pixels. They scale with the cell, so that a cell's
// five labels stay inside it; a cell too small to hold them legibly shows none.
struct LabelScale {
    bool Shown = true;
    int Height = 12;
    int FontPixels = 9;
    int MaxWidth = 12; // of one label, so that three side by side fit the cell
};
LabelScale ScaleFor(double cellWidth, double cellHeight);

// The window shape of a panel of size a x b: a flat-topped hexagon less the two windows
// through which the cell's labels show.
QPolygon HexOutline(int a, int b);
std::array<QRect, 2> LabelWindows(int width, int height, QSize labelSize);

// Which action a point of a city hex panel asks for: 1 (build transportation) on the upper
// half of the skill picture, 2 (educate a city) on its lower half, -1 elsewhere. skillPicture:
// the size of the skill picture the panel shows; textHeight: the height of the text "My".
int HexPanelHit(QSize panel, QSize skillPicture, int textHeight, QPoint point);

} // namespace celllabels
