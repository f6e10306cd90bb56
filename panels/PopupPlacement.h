#pragma once

// Where the city popup opens beside a hovered city on an up-down board: towards the nearer
// edges of the board area, turned round when the window's edge would cut it off. All in pixels
// of the window that holds the board area and the popup.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace popupplace {

struct Frame {
    QPoint Centre;     // the cell's centre
    QRect Board;       // the board area (pnlBoard)
    QSize Cell;        // the cell's width and height
    QSize Popup;
    int WindowWidth = 0;
    int WindowHeight = 0; // less the status bar when it shows
};

// The popup's top-left corner: left of the cell when the centre lies in the left half of the
// board area, else right, and above it in the upper half, else below; a side that would leave
// the window gives way to the other.
QPoint PopupPosition(const Frame& f);

} // namespace popupplace
