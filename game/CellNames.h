#pragma once

// Cell names ("G18"): a letter and a number, converted to and from board coordinates with the
// board's orientation, first-cell layout and coordinate offset.

#include <QString>

class CBoard;

struct CellNaming {
    int Orientation = 0; // 0 left-right, 1 up-down
    int FirstCell = 0;   // 0 top, 1 left
    int CoordOffset = 0;

    static CellNaming Of(const CBoard& board);

    QString CellName(int x, int y) const;
    // The same from one text "x,y".
    QString CellName(const QString& xy) const;
    // "x,y" of a cell name; an empty name raises error 5.
    QString CellCoords(const QString& name) const;
    // The same as numbers.
    void CellCoords(const QString& name, int* x, int* y) const;
};
