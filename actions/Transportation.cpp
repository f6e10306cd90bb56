/*
 * Handles building one transportation line segment in three clicks, with the progress kept in the
 * shared click state. The first click picks the building city, which must be able to take a
 * transportation work unit. The second picks a start cell joined to that city and records in a bit
 * mask which neighbouring sides can take a new line, given terrain and the builder's skill. The
 * third picks the neighbouring finish cell, draws a cyan proposal line and asks permission. On
 * acceptance it records and draws the line, charges the builder's workers and, in Autonomy, pays
 * the fair share. TempLinePopped tracks whether a proposal line is still drawn on the view.
 */
#include "actions/Transportation.h"

#include "actions/CellMark.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "board/BoardGeometry.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"
#include "scoring/UpdateScores.h"

namespace {

const QString kTitle = QStringLiteral("App.Title");
constexpr int kTransportation = 5;
const QColor kProposal(0, 255, 255); // cyan

void Notice(MutuMod& mod, const QString& text)
{
    mod.Ask()->ShowMessage(text, int(msg::OKOnly), kTitle);
}

// Orientation 0 boards get lines twice as wide as the others.
int LineWidth(const MutuMod& mod) { return mod.Board.Orientation() == 0 ? 12 : 6; }

// The neighbour of (x, y) in direction d, or nothing off the geometry's arithmetic.
void Neighbour(const tessellon::HexGeometry& geo, int x, int y, int d, int16_t* nx, int16_t* ny)
{
    *nx = int16_t(x);
    *ny = int16_t(y);
    geo.MoveCoord(*nx, *ny, d);
}

// The builder's own cell counts as joined. Any other cell needs a transportation path whose
// permitters are not NotConnected.
bool JoinedToBuilder(MutuMod& mod, const QString& builder, const QString& cell, int owner)
{
    if (cell == builder)
        return true;
    return IndicesToNames(mod, mod.Transport.GetPath(builder, cell), owner).kind !=
           Permitters::Kind::NotConnected;
}

void ChooseBuilder(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    const CCity* b = mod.CityAt(click.ClickedLocation);
    if (!b)
        return;
    // The location is set before SetCostTag so that the tag shows this city. It is cleared again
    // if the city cannot do the work, so the next click picks a builder anew.
    click.BuilderLocation = click.ClickedLocation;
    SetCostTag(mod, click.BuilderLocation);
    if (!CanTakeWorkUnit(mod, *b, kTransportation)) {
        click.BuilderLocation.clear();
        return;
    }
    MarkCell(mod, x, y);
    flow.SetStatus(7);
    mod.Flow.ActingPlayer = 0;
    click.LineStartLocation.clear();
    click.AnchorLocation = click.BuilderLocation;
}

void ChooseStart(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    const int p = mod.CityOwnerAt(click.BuilderLocation);
    click.FirstLocation = click.ClickedLocation;
    if (!JoinedToBuilder(mod, click.BuilderLocation, click.FirstLocation, p)) {
        click.FirstLocation.clear();
        return;
    }
    const CCity* b = mod.CityAt(click.BuilderLocation);
    MarkCell(mod, x, y);
    click.ChoosingLineEnd = true;
    click.TempLinePopped = true;
    flow.SetStatus(8);
    mod.Flow.ActingPlayer = 0;
    click.AnchorLocation.clear();
    click.LineStartLocation = click.FirstLocation;
    // Each direction d whose neighbour has no line from the start and whose side the builder's
    // skill can cross adds bit d. Orientation 0 uses directions 0 to 5 and the other orientation
    // uses 6 to 11, so both read the same mask.
    click.AllowedSides = int16_t(1 << 14);
    const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
    const int o = mod.Board.Orientation() == 0 ? 0 : 1;
    for (int d = 6 * o; d < 6 * o + 6; ++d) {
        int16_t nx = 0, ny = 0;
        Neighbour(geo, x, y, d, &nx, &ny);
        // ClickedLocation is used here to hold each neighbour's name. TransportationClick sets it
        // again on the next click before it is read.
        click.ClickedLocation = mod.CellName(nx, ny);
        if (mod.Transport.LinkExists(click.FirstLocation, click.ClickedLocation) < 1 &&
            CanBuildAcross(mod.Board.PassTerrain(x, y, SideOfDirection(d, o)), b ? b->EducationLevel() : 2))
            click.AllowedSides = int16_t(click.AllowedSides | (1 << d));
    }
}

void ChooseFinish(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    Presentation& view = mod.View();
    if (mod.Transport.LinkExists(click.FirstLocation, click.ClickedLocation) > 0) {
        Notice(mod, QStringLiteral("There is already a transportation line to that cell."));
        return;
    }
    int sx = 0, sy = 0;
    mod.Naming().CellCoords(click.FirstLocation, &sx, &sy);
    const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
    const int o = mod.Board.Orientation() == 0 ? 0 : 1;
    int direction = -1;
    // The finish must be one of the start's neighbours. Its direction is found by stepping from
    // the start in each direction of this orientation.
    for (int d = 6 * o; d < 6 * o + 6 && direction < 0; ++d) {
        int16_t nx = 0, ny = 0;
        Neighbour(geo, sx, sy, d, &nx, &ny);
        if (nx == x && ny == y)
            direction = d;
    }
    // A click that is not beside the start, or that crosses a side not in the mask, is ignored and
    // keeps the start chosen.
    if (direction < 0 || !((click.AllowedSides >> direction) & 1))
        return;
    // A false flag means a proposal line from an earlier attempt is still drawn, so it is removed
    // before the new one.
    if (!click.TempLinePopped)
        view.PopLine();
    click.TempLinePopped = false;
    if (!geo.Neighbor(int16_t(x), int16_t(y), int16_t(sx), int16_t(sy)))
        return;
    view.DrawLine(x, y, sx, sy, kProposal, LineWidth(mod));

    CCity* b = mod.CityAt(click.BuilderLocation);
    const int p = mod.CityOwnerAt(click.BuilderLocation);
    const int c = mod.CityNumberAt(click.BuilderLocation);
    if (!b) {
        view.PopLine();
        click.TempLinePopped = true;
        return;
    }
    const int cost = WorkUnitCost(mod, *b, kTransportation);
    QString message = mod.CityDisplayName(click.BuilderLocation) +
                      QStringLiteral(" proposes to build a transportation line with the work of %1,000 people.").arg(cost);
    if (mod.GameType == vocab::Autonomy)
        message += FairShareText(mod, p, cost);

    Permitters permitters = Permitters::Nobody();
    // A line started at the builder itself needs nobody's leave. From any other start, the owners
    // along the path from builder to start are asked, and a path lost since the start click
    // abandons the attempt.
    if (click.FirstLocation != click.BuilderLocation) {
        permitters = IndicesToNames(mod, mod.Transport.GetPath(click.BuilderLocation, click.FirstLocation), p);
        if (permitters.kind == Permitters::Kind::NotConnected) {
            view.PopLine();
            click.TempLinePopped = true;
            return;
        }
    }
    const bool voting = mod.GameType == vocab::MajorityRule || mod.GameType == vocab::Autonomy;
    // In voting games the vote groups decide. Otherwise the path's permitters are asked, and the
    // cost is passed along.
    const bool accepted = voting ? AskPermission(flow, message, VoterGroups(mod), mod.Flow.VotesNeeded,
                                                 mod.Flow.President)
                                 : AskPermission(flow, message, permitters, 0, 0, cost);
    // Cleanup runs for both outcomes, so the proposal line, pointer and mark are gone and the
    // click state reads "not choosing an end" before the result is applied.
    view.PopLine();
    view.ResetBoardPointer();
    click.ChoosingLineEnd = false;
    UnmarkCell(mod);
    click.TempLinePopped = true;
    if (accepted) {
        DrawLink(mod, click.FirstLocation, click.ClickedLocation, p);
        mod.Transport.Add(click.FirstLocation, click.ClickedLocation, int16_t(p));
        b->SetWorkersUsed(int16_t(b->WorkersUsed() + cost));
        // For example, 3 free people and a cost of 5 leave −2, so harvests employing 2 are
        // released to cover the shortfall.
        if (b->FreePeople() < 0)
            ReleaseHarvests(flow, *b, -b->FreePeople());
        CPlayer* builder = mod.Players(p);
        // The work is also booked on the player's allocation for transportation for this city
        // number and generation.
        builder->SetWorkersAllocated(kTransportation, c, mod.Generation,
                                     int16_t(builder->WorkersAllocated(kTransportation, c, mod.Generation) + cost));
        if (mod.GameType == vocab::Autonomy)
            PayFairShare(mod, p, cost);
        UpdateScores(mod);
        view.RefreshCityPanels();
        view.UpdateMoneyWindow();
    }
}

} // namespace

bool CanBuildAcross(int sideValue, int skill)
{
    switch (skill) {
    // Privileged people can cross any side value except 0, −1 and 6. Pioneers can cross only 1, 3
    // and 5, Primitive people only 5, and any other skill crosses nothing.
    case vocab::Privileged: return sideValue != 0 && sideValue != -1 && sideValue != 6;
    case vocab::Pioneer: return sideValue == 1 || sideValue == 3 || sideValue == 5;
    case vocab::Primitive: return sideValue == 5;
    default: return false;
    }
}

void TransportationClick(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    if (!mod.Ask())
        return;
    click.ClickedLocation = mod.CellName(x, y);
    // With no start cell chosen, an earlier end choice cannot still be pending.
    if (click.FirstLocation.isEmpty())
        click.ChoosingLineEnd = false;
    // The empty fields pick the step. With no builder this click chooses the builder, with no end
    // pending it chooses the start, and otherwise it chooses the finish.
    if (click.BuilderLocation.isEmpty()) {
        ChooseBuilder(flow, x, y);
        return;
    }
    if (!click.ChoosingLineEnd) {
        ChooseStart(flow, x, y);
        return;
    }
    ChooseFinish(flow, x, y);
    // Built or refused, the next click chooses a new building city.
    if (!click.ChoosingLineEnd)
        flow.mnuAMode(1);
}

// Cell names are turned back into coordinates.
void DrawLink(MutuMod& mod, const QString& loc1, const QString& loc2, int player)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    mod.Naming().CellCoords(loc1, &x1, &y1);
    mod.Naming().CellCoords(loc2, &x2, &y2);
    const bool voting = mod.GameType == vocab::MajorityRule || mod.GameType == vocab::Autonomy;
    // The owner colour is used only outside voting games and only for a player index in range.
    // Everything else is drawn white.
    const CPlayer* owner = player >= 1 && player <= vocab::MaxPlayers ? mod.Players(player) : nullptr;
    const QColor color = voting || !owner ? QColor(Qt::white) : mod.PlayerColorByName(owner->Name());
    mod.View().DrawLine(x2, y2, x1, y1, color, LineWidth(mod));
}
