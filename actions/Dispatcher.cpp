/*
 * CellClick routes a board click by step. Steps 0 and 3 go to placement. In steps 1 and 2 the
 * click first has to land on a city of the acting player, then goes to the checked action mode's
 * handler. ActsFor applies the same step and mode split to tell which seat a click would act for.
 * CellMouseDown handles only the right button, for the cell's popup.
 */
#include "actions/Dispatcher.h"

#include "actions/ActionClicks.h"
#include "actions/Placement.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"

namespace dispatch {

void CellClick(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    switch (mod.Step) {
    case 0: placement::CellClick(flow, x, y); return;
    case 3: placement::PickClick(flow, x, y); return;
    default: break;
    }
    const int acting = mod.Flow.ActingPlayer;
    // An ActingPlayer of 0 or less sets no ownership limit. Education sets it to -1 once the
    // educator is chosen, so the student may belong to any player.
    if (acting > 0 && mod.CityOwnerAt(mod.CellName(x, y)) != acting) {
        // The explanation is shown only when the acting seat lies in 1..MaxPlayers and resolves to
        // a player; the click is ignored either way.
        if (const CPlayer* p = acting <= vocab::MaxPlayers ? mod.Players(acting) : nullptr)
            mod.View().ExplainIgnoredClick(QStringLiteral("Only %1's own cities can be chosen now.").arg(p->Name()));
        return;
    }
    switch (flow.Commands().CheckedMode) {
    case 0: ProductionClick(flow, x, y); break;
    case 1: TransportationClick(flow, x, y); break;
    case 2: EducationClick(flow, x, y); break;
    case 3: TradeClick(flow, x, y); break;
    default: break; // no mode chosen
    }
}

int ActsFor(const MainFlow& flow, int x, int y)
{
    const MutuMod& mod = flow.Mod();
    const ClickState& click = mod.Click;
    const QString cell = mod.CellName(x, y);
    // A cell without a city gives owner 0, so a click there acts for nobody.
    const int owner = mod.CityAt(cell) ? mod.CityOwnerAt(cell) : 0;
    switch (mod.Step) {
    case 0: // picking up a new city of this generation again
        return click.DragTag.isEmpty() && mod.CityNumberAt(cell) == mod.Generation ? owner : 0;
    case 1:
    case 2: break;
    case 3: return mod.Flow.ActingPlayer;
    default: return 0;
    }
    switch (flow.Commands().CheckedMode) {
    case 0: return owner;
    // Once a builder is chosen, later clicks choose the line's course for that builder and open no
    // new acting city.
    case 1: return click.BuilderLocation.isEmpty() ? owner : 0;
    case 2:
    case 3: return click.FirstLocation.isEmpty() ? owner : 0;
    default: return 0;
    }
}

void CellMouseDown(MainFlow& flow, int button, int x, int y)
{
    // Any button other than 2 is ignored.
    if (button != 2)
        return;
    MutuMod& mod = flow.Mod();
    const QString name = mod.CellName(x, y);
    mod.Click.ClickedLocation = name;
    mod.View().ShowCellMenu(mod.CityAt(name) != nullptr);
}

} // namespace dispatch
