#include "actions/CellMark.h"

#include "game/MutuMod.h"
#include "game/Presentation.h"

void MarkCell(MutuMod& m, int x, int y)
{
    if (m.Click.MarkedX > 0)
        UnmarkCell(m);
    m.Click.MarkedX = int16_t(x);
    m.Click.MarkedY = int16_t(y);
    m.View().MarkCell(x, y);
}

void UnmarkCell(MutuMod& m)
{
    // The outline goes before the cell is forgotten, or it would stay on the board.
    if (m.Click.MarkedX > 0)
        m.View().UnmarkCell(m.Click.MarkedX, m.Click.MarkedY);
    m.Click.MarkedX = 0;
}
