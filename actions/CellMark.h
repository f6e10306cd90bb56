#pragma once

// The cell highlighted as the current pick of an action: a white outline on the board.

class MutuMod;

// Unmarks the marked cell first, remembers (x, y) and draws its outline.
void MarkCell(MutuMod& m, int x, int y);
// Removes the outline of the marked cell, if any, then forgets it.
void UnmarkCell(MutuMod& m);
