#pragma once

// The hex geometry of the board a map describes, for the rules that walk from a cell to its
// neighbours.

#include <tessellon/HexGeometry.h>

class CBoard;

tessellon::HexGeometry BoardGeometry(const CBoard& board);

// The squared distance between the centres of cells (x1, y1) and (x2, y2): enough to tell which
// of two cells is nearer, without a square root.
double CentreDistance2(const tessellon::HexGeometry& geo, int x1, int y1, int x2, int y2);

// The side value index (1..6, as PassTerrain numbers them) of neighbour direction d of the
// board's orientation (0..5 for left-right boards, 6..11 for up-down ones).
int SideOfDirection(int direction, int orientation);
