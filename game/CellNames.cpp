/*
 * Converts between board coordinates (x, y) and letter-number cell names. The orientation chooses
 * which coordinate is the letter column c and which is the row r; FirstCell shifts the parity and
 * CoordOffset shifts the number. CellCoords inverts the formulas of CellName, and the text forms
 * wrap both around "x,y".
 */
#include "game/CellNames.h"

#include "board/CBoard.h"
#include "game/Numeric.h"
#include "game/RuntimeError.h"

#include <cmath>

CellNaming CellNaming::Of(const CBoard& board)
{
    return {board.Orientation(), board.FirstCell(), board.CoordOffset()};
}

QString CellNaming::SizeProblem(int orientation, int width, int height)
{
    // Only up-down boards (orientation 1) measure the letter span by height.
    const bool upDown = orientation == 1;
    const int letters = upDown ? height : width;
    if (letters <= MaxLetterWidth)
        return {};
    const QString along = upDown ? QStringLiteral("high") : QStringLiteral("wide");
    return QStringLiteral("the board is %1 cells %2; its cell names fit one byte per character only up to "
                          "%3 cells %2")
        .arg(letters)
        .arg(along)
        .arg(MaxLetterWidth);
}

QString CellNaming::CellName(int x, int y) const
{
    const int c = Orientation == 0 ? x : y;
    const int r = Orientation == 0 ? y : x;
    // For example, with orientation 0, FirstCell 0 and offset 0, cell (1, 2) gives letter 2 + 0 -
    // 2 = 0, which is "A", and number 0, so the name is "A0".
    const int letter = 2 * c + ((r + FirstCell) & 1) - 2;
    // Floor on a double rounds a negative half down, where integer division would round toward
    // zero: cell (2, 3) gives floor(-0.5) = -1, so its name is "D-1".
    const int number = int(std::floor((r + FirstCell - 2 * c) / 2.0)) + CoordOffset;
    return QString(QChar(char16_t(u'A' + letter))) + QString::number(number);
}

QString CellNaming::CellName(const QString& xy) const
{
    const qsizetype comma = xy.indexOf(u',');
    // Without a comma the whole text is x and y is 0.
    const int x = int(num::Val(xy.left(comma < 0 ? xy.size() : comma)));
    const int y = comma < 0 ? 0 : int(num::Val(xy.mid(comma + 1)));
    return CellName(x, y);
}

void CellNaming::CellCoords(const QString& name, int* x, int* y) const
{
    if (name.isEmpty())
        throw RuntimeError::InvalidArgument();
    // An "@" gives letter -1, so c = floor(-0.5) + 1 = 0, which is the column one step beyond the
    // near edge.
    const int letter = name[0].unicode() - u'A';
    const int number = int(num::Val(name.mid(1)));
    const int c = int(std::floor(letter / 2.0)) + 1;
    // Inverts the row formula: "D-1" gives r = -2 + 3 + 2 = 3, which is back to (2, 3).
    const int r = 2 * number + letter - 2 * CoordOffset + 2 - FirstCell;
    *x = Orientation == 0 ? c : r;
    *y = Orientation == 0 ? r : c;
}

QString CellNaming::CellCoords(const QString& name) const
{
    int x = 0, y = 0;
    CellCoords(name, &x, &y);
    return QString::number(x) + u',' + QString::number(y);
}
