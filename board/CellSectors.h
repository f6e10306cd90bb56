#pragma once

// The six sectors of a generated or built cell and what follows from them: the terrain bits,
// whether a city may stand there and the value of each side.

#include <array>
#include <cstdint>

namespace cellsectors {

// Terrain kinds (board bits) of a cell's sectors 0..5; -1 a sector without a kind.
using Kinds = std::array<int, 6>;

// The board's terrain bit set of the sectors.
uint8_t TerrainBits(const Kinds& kinds);
// A city may stand on a cell with a sector that is neither Ocean nor Mountains (a sector without
// a kind counts as land).
bool CityValid(const Kinds& kinds);

// The class of ground a line crosses between sector kinds a and b (-1 read as 1): 0 when either
// is Mountains, else 5 Ocean, 3 Farmland, 1 Prairie, 4 Desert, 2 Forest.
int16_t SideValue(int a, int b);

// The map file's side column (0..5) of side k, the side facing direction 6 x orientation + k:
// left-right boards keep the direction order; up-down boards use the reader's order NorthEast,
// East, SouthEast, SouthWest, West, NorthWest.
int SideColumn(int orientation, int k);

} // namespace cellsectors
