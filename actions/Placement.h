#pragma once

// Placing each player's new city at the start of a generation (dragging its icon from the strip
// onto the board), and the Banker's and the President's pick of the Bank and the Capitol.

class MainFlow;
class MutuMod;

namespace placement {

// A click on strip icon k (0..5, the icon of seat k + 1) picks it up; true when it did.
bool PickUpStripIcon(MainFlow& flow, int k);
// A click on the strip's background while a city is dragged puts it back on the strip.
bool PutBack(MainFlow& flow);
// A board click in step 0: drops the dragged city, or picks up an own city of this generation.
bool CellClick(MainFlow& flow, int x, int y);

// Whatever hung on the pointer is let go without being placed: a new or loaded game starts with
// no city dragged.
void ForgetDrag(MainFlow& flow);

// Step 3: whether the acting player may pick (x, y) as the Bank or the Capitol (false shows
// the no-drop pointer).
bool CanPick(const MutuMod& mod, int x, int y);
// A board click in step 3: sets the pending Bank or Capitol location; true when it did.
bool PickClick(MainFlow& flow, int x, int y);

// Whether (x, y) is a valid cell that holds no city, so a dragged city may be dropped there.
bool CanDrop(const MutuMod& mod, int x, int y);
// The picture index of a city with that skill for the seat's colour on this board.
int DragPicture(const MutuMod& mod, int player, int skill);

} // namespace placement
