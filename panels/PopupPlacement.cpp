/*
 * Chooses the popup's side horizontally and vertically from the half of the board area that holds
 * the cell's centre. It flips a side once when the popup would cross the window's edge, then
 * places the popup flush against the cell's edge.
 */
#include "panels/PopupPlacement.h"

namespace popupplace {

QPoint PopupPosition(const Frame& f)
{
    const int h = f.Centre.x(), v = f.Centre.y();
    const int w2 = f.Cell.width() / 2, h2 = f.Cell.height() / 2;
    const int W = f.Popup.width(), P = f.Popup.height();

    bool left = h - f.Board.left() < f.Board.width() / 2;
    if (left && h - w2 - W < 0)
        left = false;
    if (!left && h + w2 + W > f.WindowWidth)
        left = true;

    bool above = v - f.Board.top() < f.Board.height() / 2;
    if (above && v - h2 - P < 0)
        above = false;
    if (!above && v + h2 + P > f.WindowHeight)
        above = true;

    return {left ? h - w2 - W : h + w2, above ? v - h2 - P : v + h2};
}

} // namespace popupplace
