/*
 * Widget-free data and geometry for the cells' resource labels and the city hex panels. Labels are
 * numbered five per cell, down each column, then across. Counts and ColorsFor give captions and
 * colours, Placement and ScaleFor give positions and sizes. HexOutline with LabelWindows shapes a
 * panel so that the labels beneath show through. HexPanelHit maps a click on a panel to an action.
 */
#include "ui/CellLabels.h"

#include "game/Harvests.h"
#include "game/MutuMod.h"
#include "game/Numeric.h"

using num::CInt;
using num::CLng;
using num::IDiv;
#include "game/Vocabulary.h"

#include <algorithm>

namespace celllabels {

int IndexOf(int x, int y, int resource, int boardHeight)
{
    // With boardHeight 8, cell (2, 3) is cell 10 and its resource 4 label is 54. CellOf(54, 8)
    // gives back (2, 3, 4).
    return ((x - 1) * boardHeight + (y - 1)) * PerCell + resource;
}

LabelCell CellOf(int k, int boardHeight)
{
    const int cell = k / PerCell;
    return {cell / boardHeight + 1, cell % boardHeight + 1, k % PerCell};
}

std::array<int, PerCell> Counts(const MutuMod& m, int x, int y)
{
    std::array<int, PerCell> counts{};
    // Each listed slot counts twice, and resources outside 0..4 are skipped. Food then adds
    // Fiber's count, so one Food slot and one Fiber slot give captions 4 and 2.
    for (int16_t r : CellResourceList(m, m.CellName(x, y)))
        if (r >= 0 && r < PerCell)
            counts[size_t(r)] += 2;
    counts[0] += counts[1];
    return counts;
}

LabelColors ColorsFor(const QString& caption, int resource)
{
    LabelColors c;
    if (caption == QLatin1String("0")) {
        c.ButtonFace = true;
        c.Text = Qt::black;
        return c;
    }
    c.Back = QColor::fromRgb(vocab::Resources[size_t(resource % PerCell)].LabelBackground);
    // White text only on a pure black background.
    c.Text = c.Back == QColor(Qt::black) ? Qt::white : Qt::black;
    return c;
}

std::array<QRect, PerCell> Placement(double centerX, double centerY, QSize labelSize, int pixelTwips)
{
    const int p = pixelTwips;
    // One pixel short of a label, so neighbouring labels overlap by their edge pixel.
    const int lh = (labelSize.height() - 1) * p;
    const int lw = (labelSize.width() - 1) * p;
    const int top = CInt(centerY / p) * p;
    // Centred on the cell, so they line up with the windows of the hex panels at any cell size.
    const double left = centerX - 1.5 * lw;
    const double left2 = left + CInt(double(lw) / 2 / p + 0.5) * p;
    const double lefts[PerCell] = {left, left + lw, left + 2.0 * lw, left2, left2 + lw};
    std::array<QRect, PerCell> out;
    for (int r = 0; r < PerCell; ++r) {
        const int t = r < 3 ? top : top + lh;
        out[size_t(r)] = QRect(int(lefts[r] / p), t / p, labelSize.width(), labelSize.height());
    }
    return out;
}

LabelScale ScaleFor(double cellWidth, double cellHeight)
{
    LabelScale s;
    // Height is a fifth of the cell, at most 16. A 60-pixel cell gives height 12 and font 9. Cells
    // under 45 pixels high get height 8 and show no labels. Width is at least the height,
    // otherwise 85 % of a third of the cell.
    s.Height = std::min(16, int(cellHeight * 0.2));
    s.FontPixels = std::max(6, s.Height - 3);
    s.MaxWidth = std::max(s.Height, int(cellWidth * 0.85 / 3));
    s.Shown = s.Height >= 9;
    return s;
}

QPolygon HexOutline(int a, int b)
{
    const int c = b / 2;
    // d is the inset of the slanted sides at top and bottom.
    const int d = CInt(c / 1.7142857);
    return QPolygon({QPoint(0, c), QPoint(d, 0), QPoint(a - d, 0), QPoint(a, c), QPoint(a - d, b),
                     QPoint(d, b), QPoint(0, c)});
}

std::array<QRect, 2> LabelWindows(int width, int height, QSize labelSize)
{
    const int lw = labelSize.width(), lh = labelSize.height();
    const int y1 = height / 2;
    // Both windows are centred like Placement's labels. The upper one is three labels wide. The
    // lower one, one label lower, runs from half a label in to two and a half labels.
    const int e = CLng(width / 2 - 1.5 * lw + 2);
    const int e2 = CLng(e + lw / 2.0);
    return {QRect(QPoint(e, y1), QPoint(e + 3 * lw - 2, y1 + lh)),
            QRect(QPoint(e2, y1 + lh), QPoint(CLng(2.5 * lw + e - 1), y1 + 2 * lh - 1))};
}

int HexPanelHit(QSize panel, QSize skillPicture, int textHeight, QPoint point)
{
    const int f = skillPicture.height() - 4, h = skillPicture.width() - 4;
    // The skill picture counts 4 pixels smaller each way, one picture width left of centre. Rows
    // up to and including its middle mean 1, the rest 2.
    const int l = (panel.width() - h) / 2 - h;
    const int m = textHeight + 2;
    if (point.x() >= l && point.x() < l + h && point.y() >= m && point.y() < m + f)
        return point.y() <= m + f / 2.0 ? 1 : 2;
    return -1;
}

} // namespace celllabels
