#pragma once

// Cell names ("G18"): a letter and a number, converted to and from board coordinates with the
// board's orientation, first-cell layout and coordinate offset.

#include <QString>

class CBoard;

struct CellNaming {
    // Names are kept one byte per character (saved games). A board's letters run from "A" at its
    // near edge to "A" + W - 1 at its far edge, W being its size in the letter dimension (width
    // on left-right boards, height on up-down ones); a neighbour scan also names the cells one
    // step beyond, "@" and "A" + W. The largest W keeps "A" + W within one byte.
    static constexpr char16_t LowestLetter = u'A' - 1;
    static constexpr char16_t HighestLetter = 0xFF;
    static constexpr int MaxLetterWidth = HighestLetter - u'A';
    // Empty when every name of such a board fits one byte per character; otherwise why it does
    // not, naming the largest size.
    static QString SizeProblem(int orientation, int width, int height);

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
