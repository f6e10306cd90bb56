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

#include <algorithm>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

namespace ai {

// The cells of the shortest way of new edges from any cell joined to `from` to any cell joined
// to `to`, for builders of a skill; empty when none within maxEdges.
QList<Cell> LineWay(const MutuMod& mod, const QString& from, const QString& to, int skill, int maxEdges)
{
    const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
    const int o = mod.Board.Orientation() == 0 ? 0 : 1;
    const int w = mod.Board.BoardWidth(), h = mod.Board.BoardHeight();
    const int stride = h + 2;
    auto index = [&](const QString& cell) {
        int x = 0, y = 0;
        mod.Naming().CellCoords(cell, &x, &y);
        return x * stride + y;
    };
    // The network as cell indices: who built each edge, and the edges at each cell.
    struct Edge {
        int To, Player;
    };
    std::unordered_map<int, std::vector<Edge>> edges;
    for (const auto& link : mod.Transport.Links()) {
        const int a = index(link.Loc1), b = index(link.Loc2);
        edges[a].push_back({b, link.Player});
        edges[b].push_back({a, link.Player});
    }
    auto linked = [&](int a, int b) {
        const auto it = edges.find(a);
        return it != edges.end() && std::any_of(it->second.begin(), it->second.end(), [b](const Edge& e) { return e.To == b; });
    };
    // The cells the network joins to a cell, over anybody's lines or (owner > 0) one owner's.
    auto joinedTo = [&](const QString& cell, int owner) {
        std::vector<int> cells{index(cell)};
        for (size_t k = 0; k < cells.size(); ++k)
            if (const auto it = edges.find(cells[k]); it != edges.end())
                for (const Edge& e : it->second)
                    if ((owner == 0 || e.Player == owner) && std::find(cells.begin(), cells.end(), e.To) == cells.end())
                        cells.push_back(e.To);
        return cells;
    };
    // Where building starts on another player's line his permission is asked (and he may ask a
    // price) in Barter and Making Money: there the way starts only from cells that the owner's
    // own lines join to `from`.
    const bool permitters = mod.GameType == vocab::Barter || mod.GameType == vocab::MakingMoney;
    const int owner = mod.CityOwnerAt(from);
    const std::vector<int> starts = permitters && owner <= 0 ? std::vector<int>{index(from)}
                                                             : joinedTo(from, permitters ? owner : 0);
    std::vector<char> goal(size_t((w + 2) * stride), 0);
    for (int c : joinedTo(to, 0))
        if (c >= 0 && c < int(goal.size()))
            goal[size_t(c)] = 1;
    std::vector<int> parent(goal.size(), -2), depth(goal.size(), 0); // -2 unseen, -1 a start
    std::deque<int> queue;
    for (int c : starts)
        if (c >= 0 && c < int(goal.size()) && parent[size_t(c)] == -2) {
            parent[size_t(c)] = -1;
            queue.push_back(c);
        }
    while (!queue.empty()) {
        const int ci = queue.front();
        queue.pop_front();
        if (goal[size_t(ci)]) {
            QList<Cell> way;
            for (int i = ci; i != -1; i = parent[size_t(i)])
                way.prepend({i / stride, i % stride});
            return way;
        }
        if (depth[size_t(ci)] >= maxEdges)
            continue;
        const int cx = ci / stride, cy = ci % stride;
        for (int d = 6 * o; d < 6 * o + 6; ++d) {
            int16_t nx = int16_t(cx), ny = int16_t(cy);
            geo.MoveCoord(nx, ny, d);
            if (nx < 1 || ny < 1 || nx > w || ny > h || !geo.OnBoard(nx, ny))
                continue;
            const int ni = nx * stride + ny;
            if (parent[size_t(ni)] != -2 || !CanBuildAcross(mod.Board.PassTerrain(cx, cy, SideOfDirection(d, o)), skill) ||
                linked(ci, ni))
                continue;
            parent[size_t(ni)] = ci;
            depth[size_t(ni)] = depth[size_t(ci)] + 1;
            queue.push_back(ni);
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

