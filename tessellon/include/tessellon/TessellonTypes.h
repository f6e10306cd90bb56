#pragma once

// Enumerations and constants of the hexagonal board control.

#include <tessellon/TessellonExport.h>

#include <QObject>
#include <cstdint>

namespace tessellon {
TESSELLON_EXPORT Q_NAMESPACE

// Colour value for "no colour" (a cell drawn in the background colour).
enum tsConsts : int32_t { tsClear = -1 };
Q_ENUM_NS(tsConsts)

// Which of the two interleaved cell sets is shifted. With tsLeft, cell (1, 1) touches the
// board's left and top edges; with tsTop the first half-row (half-column) is the shifted one.
enum tsFirst : int32_t { tsTop = 0, tsLeft = 1 };
Q_ENUM_NS(tsFirst)

// tsNone: visible cells are outlined only when coloured, in their own colour.
// tsFixedSingle: every visible cell is outlined in the border colour.
enum tsBorder : int32_t { tsNone = 0, tsFixedSingle = 1 };
Q_ENUM_NS(tsBorder)

// tsLeftRight: flat-topped hexagons with side vertices pointing left and right; cells are
// addressed by (column within half-row, half-row). tsUpDown: vertices pointing up and down;
// cells are addressed by (half-column, row within half-column).
enum tsOrientation : int32_t { tsLeftRight = 0, tsUpDown = 1 };
Q_ENUM_NS(tsOrientation)

// The six directions of each orientation, clockwise on the screen; side k of a cell faces
// direction k. The directions of an orientation are 6 * orientation .. 6 * orientation + 5.
enum tsDirection : int32_t {
    tslrNorth = 0,
    tslrNorthEast = 1,
    tslrSouthEast = 2,
    tslrSouth = 3,
    tslrSouthWest = 4,
    tslrNorthWest = 5,
    tsudWest = 6,
    tsudNorthWest = 7,
    tsudNorthEast = 8,
    tsudEast = 9,
    tsudSouthEast = 10,
    tsudSouthWest = 11,
};
Q_ENUM_NS(tsDirection)

// Mouse button and modifier masks carried by the control's mouse and key signals.
enum tsButton : int16_t { tsLeftButton = 1, tsRightButton = 2, tsMiddleButton = 4 };
enum tsShift : int16_t { tsShiftKey = 1, tsCtrlKey = 2, tsAltKey = 4 };

} // namespace tessellon
