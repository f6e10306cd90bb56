#pragma once

// The hex geometry of the board a map describes, for the rules that walk from a cell to its
// neighbours.

#include <tessellon/HexGeometry.h>

class CBoard;

tessellon::HexGeometry BoardGeometry(const CBoard& board);

// The side value index (1..6, as PassTerrain numbers them) of neighbour direction d of the
// board's orientation (0..5 for left-right boards, 6..11 for up-down ones).
int SideOfDirection(int direction, int orientation);
