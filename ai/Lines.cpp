// Transportation lines. Two of the seat's cities that a line joins can share their units: Food
// where a harvest failed, and any kind one of them gathered and the other lacks. A line is
// built edge by edge along the shortest way (existing lines cost nothing), and only while the
// people it takes are fewer than the points the sharing should bring in the generations left.
// In Making Money a line to the Bank opens loans.

#include "actions/Dispatcher.h"
#include "actions/Permission.h"
#include "actions/Transportation.h"
#include "ai/ComputerSeat.h"
#include "ai/DecisionClock.h"
#include "ai/Decisions.h"
#include "board/BoardGeometry.h"
#include "flow/MainFlow.h"
#include "game/Harvests.h"
#include "game/MutuMod.h"

#include <QHash>
#include <functional>
#include <deque>

namespace ai {

// The cells of the shortest way of new edges from any cell joined to `from` to any cell joined
// to `to`, for builders of a skill; empty when none within maxEdges.
QList<Cell> LineWay(const MutuMod& mod, const QString& from, const QString& to, int skill, int maxEdges)
{
    const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
    const int o = mod.Board.Orientation() == 0 ? 0 : 1;
    const int w = mod.Board.BoardWidth(), h = mod.Board.BoardHeight();
    auto index = [&](int x, int y) { return x * (h + 2) + y; };
    // Cells already joined to each end.
    auto joinedTo = [&](const QString& city) {
        QList<Cell> cells;
        int x = 0, y = 0;
        mod.Naming().CellCoords(city, &x, &y);
        cells.append({x, y});
        for (const auto& link : mod.Transport.Links())
            for (const QString& end : {link.Loc1, link.Loc2})
                if (end != city && mod.Transport.IsConnected(city, end)) {
                    mod.Naming().CellCoords(end, &x, &y);
                    if (!cells.contains(Cell{x, y}))
                        cells.append({x, y});
                }
        return cells;
    };
    // Where building starts on another player's line his permission is asked (and he may ask a
    // price) in Barter and Making Money: there the way starts only from cells that the owner's
    // own lines join to `from`.
    auto ownJoined = [&](const QString& city) {
        const int owner = mod.CityOwnerAt(city);
        QStringList names{city};
        for (bool grown = owner > 0; grown;) {
            grown = false;
            for (const auto& link : mod.Transport.Links())
                if (link.Player == owner && names.contains(link.Loc1) != names.contains(link.Loc2)) {
                    names.append(names.contains(link.Loc1) ? link.Loc2 : link.Loc1);
                    grown = true;
                }
        }
        QList<Cell> cells;
        for (const QString& name : names) {
            int x = 0, y = 0;
            mod.Naming().CellCoords(name, &x, &y);
            cells.append({x, y});
        }
        return cells;
    };
    const bool permitters = mod.GameType == vocab::Barter || mod.GameType == vocab::MakingMoney;
    const QList<Cell> starts = permitters ? ownJoined(from) : joinedTo(from);
    QHash<int, bool> goal;
    for (const Cell& c : joinedTo(to))
        goal[index(c.X, c.Y)] = true;
    QHash<int, int> parent; // cell index -> previous cell index (-1 for a start)
    QHash<int, int> depth;
    std::deque<Cell> queue;
    for (const Cell& c : starts) {
        parent[index(c.X, c.Y)] = -1;
        depth[index(c.X, c.Y)] = 0;
        queue.push_back(c);
    }
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        const int ci = index(c.X, c.Y);
        if (goal.contains(ci)) {
            QList<Cell> way;
            for (int i = ci; i != -1; i = parent[i])
                way.prepend({i / (h + 2), i % (h + 2)});
            return way;
        }
        if (depth[ci] >= maxEdges)
            continue;
        const QString cell = mod.CellName(c.X, c.Y);
        for (int d = 6 * o; d < 6 * o + 6; ++d) {
            int16_t nx = int16_t(c.X), ny = int16_t(c.Y);
            geo.MoveCoord(nx, ny, d);
            if (nx < 1 || ny < 1 || nx > w || ny > h || !geo.OnBoard(nx, ny))
                continue;
            const int ni = index(nx, ny);
            if (parent.contains(ni))
                continue;
            if (!CanBuildAcross(mod.Board.PassTerrain(c.X, c.Y, SideOfDirection(d, o)), skill) ||
                mod.Transport.LinkExists(cell, mod.CellName(nx, ny)) > 0)
                continue;
            parent[ni] = ci;
            depth[ni] = depth[ci] + 1;
            queue.push_back({nx, ny});
        }
    }
    return {};
}

namespace {

// Builds one edge from start to finish for the builder city; true when the line now exists.
bool BuildEdge(Moves& moves, const CityRef& builder, const Cell& start, const Cell& finish)
{
    MutuMod& mod = moves.Flow.Mod();
    const int links = mod.Transport.NumItems();
    moves.Flow.mnuAMode(1);
    dispatch::CellClick(moves.Flow, builder.X, builder.Y);
    bool built = false;
    if (!mod.Click.BuilderLocation.isEmpty()) {
        dispatch::CellClick(moves.Flow, start.X, start.Y);
        if (mod.Click.ChoosingLineEnd) {
            dispatch::CellClick(moves.Flow, finish.X, finish.Y);
            built = mod.Transport.NumItems() > links;
        }
    }
    ++moves.Counts[built ? QStringLiteral("line") : QStringLiteral("line-refused")];
    moves.Observe();
    moves.Flow.mnuAMode(-1);
    return built;
}

} // namespace

namespace {

// Making Money: a line from the seat's nearest city to the Bank, whose joined people vote for
// the President and whose cities the seat may trade with and borrow from.
void JoinBank(Moves& moves, const QList<CityRef>& own, const std::function<bool(Moves&, const CityRef&, const Cell&, const Cell&)>& build)
{
    const MutuMod& mod = moves.Flow.Mod();
    const QString bank = mod.BankLocation;
    if (!mod.CityAt(bank))
        return;
    for (int edges = 0; edges < 12; ++edges) {
        const CityRef* builder = nullptr;
        QList<Cell> best;
        for (const CityRef& c : own) {
            if (Joined(mod, c.Location, bank))
                return;
            const int skill = c.City->EducationLevel();
            const int cost = WorkUnitCost(mod, *c.City, 5);
            if (cost > c.City->FreePeople() - WorkersForHarvests(skill, 2))
                continue;
            const QList<Cell> way = LineWay(mod, c.Location, bank, skill, 8);
            if (way.size() >= 2 && (best.isEmpty() || way.size() < best.size())) {
                best = way;
                builder = &c;
            }
        }
        if (!builder || !build(moves, *builder, best[0], best[1]))
            return;
    }
}

} // namespace

void ComputerSeat::BuildLines(Moves& moves, int seat)
{
    const MutuMod& mod = moves.Flow.Mod();
    const QList<CityRef> own = PlacedCities(mod, seat);
    if (mod.GameType == vocab::MakingMoney && seat != mod.Flow.Banker)
        JoinBank(moves, own, BuildEdge);
    const int left = 1 + GenerationsAfter(mod); // generations the line serves
    // Each pair of the seat's cities not yet joined.
    for (int i = 0; i < own.size(); ++i)
        for (int j = i + 1; j < own.size(); ++j) {
            if (Joined(mod, own[i].Location, own[j].Location))
                continue;
            for (int edges = 0; edges < 6; ++edges) {
                // The builder with more free people builds.
                const CityRef& a = own[i].City->FreePeople() >= own[j].City->FreePeople() ? own[i] : own[j];
                const CityRef& b = &a == &own[i] ? own[j] : own[i];
                const int skill = a.City->EducationLevel();
                const QList<Cell> way = LineWay(mod, a.Location, b.Location, skill, 4);
                if (way.size() < 2)
                    break;
                const int cost = WorkUnitCost(mod, *a.City, 5);
                const int needed = int(way.size() - 1);
                // Sharing is worth some 12 points a generation to the pair. The builder keeps
                // the people of two Food harvests, of one for the edge that joins the pair:
                // joined, each city makes up the other's failed harvest.
                const int keep = needed == 1 ? WorkersForHarvests(skill, 1) : WorkersForHarvests(skill, 2);
                if (cost > a.City->FreePeople() - keep || cost * needed > 12 * left + 2)
                    break;
                if (!BuildEdge(moves, a, way[0], way[1]))
                    break;
                if (Joined(mod, a.Location, b.Location))
                    break;
            }
        }
}

} // namespace ai

