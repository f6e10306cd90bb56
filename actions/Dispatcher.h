#pragma once

// Every click on a board cell arrives here and means what the step and, in steps 1 and 2, the
// checked action mode make of it. A double click is a click.

class MainFlow;

namespace dispatch {

void CellClick(MainFlow& flow, int x, int y);

// The seat a click on a cell would act for, 0 none: the owner of the city it makes the acting
// one (a new city picked up again, the city whose production opens, the building, educating
// or trading city chosen first), or the player picking in step 3. A click that chooses a
// partner, a target or a line's course acts for the city already chosen, not for the one
// clicked.
int ActsFor(const MainFlow& flow, int x, int y);

// A right-button press on a cell remembers it as the clicked location and shows the cell's
// popup, whose "Show &City Info" applies only to a cell with a city. Other buttons do nothing.
void CellMouseDown(MainFlow& flow, int button, int x, int y);

} // namespace dispatch
