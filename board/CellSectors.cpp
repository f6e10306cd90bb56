/*
 * Derives a generated cell's board values from its six sector kinds: the terrain bit mask, the
 * city rule, side values chosen by a fixed priority of kinds, and each side's file column.
 */
#include "board/CellSectors.h"

namespace cellsectors {

uint8_t TerrainBits(const Kinds& kinds)
{
    uint8_t bits = 0;
    for (int k : kinds)
        if (k >= 0 && k <= 5)
            bits |= uint8_t(1u << k);
    return bits;
}

bool CityValid(const Kinds& kinds)
{
    for (int k : kinds)
        if (k != 0 && k != 5)
            return true;
    return false;
}

int16_t SideValue(int a, int b)
{
    if (a < 0)
        a = 1;
    if (b < 0)
        b = 1;
    auto either = [&](int kind) { return a == kind || b == kind; };
    if (either(5))
        return 0;
    if (either(0))
        return 5;
    if (either(2))
        return 3;
    if (either(4))
        return 1;
    if (either(1))
        return 4;
    return 2;
}

int SideColumn(int orientation, int k)
{
    if (orientation == 0)
        return k;
    // Direction d = 6 + k sits in column (d - 1) mod 6 counted from 1, 0 meaning 6.
    const int column = (6 + k - 1) % 6;
    // For up-down boards, k 0 gives column 4, k 1 gives 5 and k 2 gives 0.
    return (column == 0 ? 6 : column) - 1;
}

} // namespace cellsectors
