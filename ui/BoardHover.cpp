/*
 * Decides what moving the pointer onto a board cell means, writing the answer into an Outcome.
 * OnCellMove drops a repeat of the last cell. In step 0 it asks for labels and a drag pointer. In
 * steps 1 to 3 it starts from the default pointer and refuses cells without a route from the
 * anchor, or that fail the acting player's test. While a line is being started, LineEnd picks the
 * temporary stroke. TempLinePopped, kept in MutuMod's click state between moves, is true when no
 * temporary stroke is on the board.
 */
#include "ui/BoardHover.h"

#include "game/MutuMod.h"

#include <tessellon/HexGeometry.h>

namespace boardhover {

namespace {
// Looks for the direction from the line's start cell that leads to (x, y). d stays base + 6 when
// none does, and stays 0 when no sides are restricted. PopLine asks the caller to remove the
// previous stroke only if one is shown.
void LineEnd(MutuMod& m, const tessellon::HexGeometry& geo, int16_t x, int16_t y, Outcome& out,
             int& pointer)
{
    ClickState& click = m.Click;
    int sx = 0, sy = 0;
    m.Naming().CellCoords(click.LineStartLocation, &sx, &sy);
    int d = 0;
    if (click.AllowedSides != 0) {
        const int base = geo.Base();
        d = base + 6;
        for (int dir = base; dir < base + 6; ++dir) {
            int16_t mx = int16_t(sx), my = int16_t(sy);
            geo.MoveCoord(mx, my, dir);
            if (mx == x && my == y) {
                d = dir;
                break;
            }
        }
        out.PopLine = !click.TempLinePopped;
        click.TempLinePopped = false;
    }
    if (geo.Neighbor(x, y, int16_t(sx), int16_t(sy))) {
        // With AllowedSides zero, d is 0 and bit 0 is clear, so a neighbour gets neither a stroke
        // nor a no-drop pointer. With d = 2 the test reads bit 2.
        if (d < 16 && (click.AllowedSides >> d) & 1) {
            Stroke s{x, y, int16_t(sx), int16_t(sy)};
            s.Width = geo.UpDown() ? 6 : 12;
            out.Draw = s;
        } else if (click.AllowedSides != 0) {
            click.TempLinePopped = true;
            pointer = PointerNoDrop;
        }
    } else {
        if (click.AllowedSides != 0)
            click.TempLinePopped = true;
        pointer = PointerNoDrop;
    }
}
} // namespace

Outcome OnCellMove(MutuMod& m, HoverState& hover, const tessellon::HexGeometry& geo, int16_t x,
                   int16_t y, bool dragging, const std::function<bool(int, int)>& hasPicture)
{
    Outcome out;
    hover.CellMoveSeen = true;
    // A move within the same cell returns with only Repeated set, leaving the last position and
    // the click state alone.
    if (x == hover.LastX && y == hover.LastY) {
        out.Repeated = true;
        return out;
    }
    hover.LastX = x;
    hover.LastY = y;
    out.ShowInfo = true;

    if (m.Step == 0) {
        const bool valid = m.Board.CityValid(x, y);
        if (!geo.UpDown()) {
            out.PlacingLabels = true;
            out.ShowCellLabels = valid;
        }
        if (dragging)
            out.Pointer = valid ? PointerCustom : PointerNoDrop;
        return out;
    }
    // Steps outside 0 to 3 only show the cell's information; the pointer is left unchanged.
    if (m.Step < 1 || m.Step > 3)
        return out;

    int pointer = PointerDefault;
    const ClickState& click = m.Click;
    const QString here = m.CellName(x, y);
    // Only whether a route exists matters here: a connectivity question, not the route list.
    if (MutuMod::IsLocationSet(click.AnchorLocation) && click.AnchorLocation != here &&
        !m.Transport.IsConnected(click.AnchorLocation, here))
        pointer = PointerNoDrop;
    const int16_t acting = m.Flow.ActingPlayer;
    // An acting player of 0 skips this test. A negative one still needs a city picture on the
    // cell, but any owner will do.
    if (acting != 0) {
        if (!hasPicture(x, y) || (acting > 0 && m.CityOwnerAt(here) != acting))
            pointer = PointerNoDrop;
    }
    if (MutuMod::IsLocationSet(click.LineStartLocation))
        LineEnd(m, geo, x, y, out, pointer);
    out.Pointer = pointer;
    return out;
}

} // namespace boardhover
