// Where a new city goes. A site is worth what the city can harvest there at its skill: Food
// above all (a city without it starves unless fed), then each other kind it can gather, then
// kinds a later education opens. Sites near the seat's other cities (and, in Making Money, the
// Bank) are worth more: a short line joins them, so they can share units.

#include "ai/ComputerSeat.h"
#include "ai/DecisionClock.h"
#include "ai/Decisions.h"
#include "board/BoardGeometry.h"
#include "game/Harvests.h"
#include "game/MutuMod.h"

#include <cmath>

namespace ai {
namespace {

// Distance between two cells in cell widths.
double CellDistance(const MutuMod& mod, const tessellon::HexGeometry& geo, int x1, int y1, int x2, int y2)
{
    const QPointF d = geo.Center({int16_t(x1), int16_t(y1)}) - geo.Center({int16_t(x2), int16_t(y2)});
    // One step to a neighbour, in the board's orientation.
    int16_t nx = 4, ny = 4;
    geo.MoveCoord(nx, ny, mod.Board.Orientation() == 0 ? 0 : 6);
    const QPointF unit = geo.Center({nx, ny}) - geo.Center({4, 4});
    const double step = std::max(1e-9, std::hypot(unit.x(), unit.y()));
    return std::hypot(d.x(), d.y()) / step;
}

} // namespace

double SiteValue(const MutuMod& mod, int seat, int skill, int x, int y, const tessellon::HexGeometry& geo,
                 const QList<CityRef>& own, bool withLines)
{
    const QString cell = mod.CellName(x, y);
    const QList<int16_t> slotList = CellResourceList(mod, cell);
    int kinds = 0, later = 0, count = 0;
    for (int i = 0; i < slotList.size() && i < 7; ++i) { // production reads the first seven slotList
        const int r = slotList[i];
        if (r < 0)
            continue;
        ++count;
        if (SkillProduces(skill, r))
            kinds |= 1 << r;
        else
            later |= 1 << r;
    }
    double value = 0;
    if (kinds & 1)
        value += 100;
    for (int r = 1; r < 5; ++r) {
        if (kinds & (1 << r))
            value += 14;
        else if (later & (1 << r))
            value += 5;
    }
    value += std::min(count, 6);
    // Near the seat's other cities, where a short line the seat's people can build joins them
    // (joined cities share their units and make up each other's failed harvests).
    double nearest = 1e9;
    for (const CityRef& c : own)
        nearest = std::min(nearest, CellDistance(mod, geo, x, y, c.X, c.Y));
    if (!own.isEmpty())
        value += std::max(0.0, 12.0 - 3.0 * nearest);
    if (!withLines)
        return value;
    int fewest = 99;
    for (const CityRef& c : own) {
        if (CellDistance(mod, geo, x, y, c.X, c.Y) > 3.5)
            continue;
        const int builder = std::min<int>(skill, c.City->EducationLevel());
        const QList<Cell> way = LineWay(mod, c.Location, cell, builder, 3);
        if (!way.isEmpty())
            fewest = std::min(fewest, int(way.size()) - 1);
    }
    if (fewest < 99)
        value += 40.0 - 10.0 * fewest;
    if (mod.GameType == vocab::MakingMoney && MutuMod::IsLocationSet(mod.BankLocation) && mod.CityAt(mod.BankLocation)) {
        int bx = 0, by = 0;
        mod.Naming().CellCoords(mod.BankLocation, &bx, &by);
        value += std::max(0.0, 24.0 - 4.0 * CellDistance(mod, geo, x, y, bx, by));
    }
    (void)seat;
    return value;
}

std::optional<Cell> ComputerSeat::CitySite(const MutuMod& mod, int seat, const QList<Cell>& free, bool)
{
    const DecisionClock clock(*this);
    const CCity* city = mod.Cities(seat, mod.Generation);
    const int skill = city ? int(city->EducationLevel()) : int(vocab::Primitive);
    const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
    const QList<CityRef> own = PlacedCities(mod, seat);
    // The line a site's city could share by is the dearest part to weigh, and it adds at most
    // kLineBonus: sites are weighed without it first, best first, and fully only while they can
    // still win.
    constexpr double kLineBonus = 40.0;
    QList<std::pair<double, int>> ranked;
    for (int i = 0; i < free.size(); ++i)
        ranked.append({SiteValue(mod, seat, skill, free[i].X, free[i].Y, geo, own, false) + 0.01 * dice_.Rnd(), i});
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    double best = -1e18;
    Cell choice = free.first();
    for (const auto& [base, i] : ranked) {
        if (base + kLineBonus <= best)
            break;
        const Cell& c = free[i];
        const double v = base + SiteValue(mod, seat, skill, c.X, c.Y, geo, own, true) -
                         SiteValue(mod, seat, skill, c.X, c.Y, geo, own, false);
        if (v > best) {
            best = v;
            choice = free[i];
        }
    }
    return choice;
}

// The Bank or the Capitol goes to the city most of the seat's other cities reach.
Cell ComputerSeat::Pick(const MutuMod& mod, int seat, const QList<Cell>& allowed)
{
    const DecisionClock clock(*this);
    const QList<CityRef> own = PlacedCities(mod, seat);
    Cell choice = allowed.first();
    int best = -1;
    for (const Cell& c : allowed) {
        const QString cell = mod.CellName(c.X, c.Y);
        int joined = 0;
        for (const CityRef& o : PlacedCities(mod, 0))
            if (o.Location != cell && Joined(mod, cell, o.Location))
                joined += o.Seat == seat ? 3 : 1;
        if (joined > best) {
            best = joined;
            choice = c;
        }
    }
    return choice;
}

} // namespace ai
