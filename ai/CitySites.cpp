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

// A site joined to the Bank; twice that for the last city, whose vote elects the President who
// hands out the last fund.
double BankBonus(const MutuMod& mod) { return mod.Generation >= 3 ? 120.0 : 60.0; }
// The people of a newly founded city.
constexpr int kNewCityPeople = 20;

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

// Making Money: a city joined to the Bank votes for the President, who hands out the government
// fund, and may borrow; a site already on a route to the Bank, or a few edges from one, is worth
// most of what a city can gather.
double BankReach(const MutuMod& mod, int seat, int skill, const QString& cell)
{
    if (mod.GameType != vocab::MakingMoney || seat == mod.Flow.Banker)
        return 0;
    auto reach = [&](const QString& target) {
        if (Joined(mod, cell, target))
            return BankBonus(mod);
        const QList<Cell> way = LineWay(mod, cell, target, skill, 4);
        return way.isEmpty() ? 0.0 : BankBonus(mod) - 12.0 * double(way.size() - 1);
    };
    if (mod.CityAt(mod.BankLocation))
        return reach(mod.BankLocation);
    // The Bank's city is gone: the Banker picks a new one among his cities once all are placed.
    double best = 0;
    for (const CityRef& c : PlacedCities(mod, mod.Flow.Banker))
        best = std::max(best, 0.7 * reach(c.Location));
    return best;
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
    // Without Food the city lives on its partners' spare units: founded only where nothing else is.
    if (kinds & 1)
        value += 300;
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
    // A line the new city can build in its first generation while still feeding itself (one
    // Food harvest is enough once joined: the partner makes up a failure) is worth most.
    double join = 0;
    for (const CityRef& c : own) {
        if (Joined(mod, cell, c.Location)) {
            join = 70;
            break;
        }
        if (CellDistance(mod, geo, x, y, c.X, c.Y) > 4.5)
            continue;
        const int builder = std::min<int>(skill, c.City->EducationLevel());
        const QList<Cell> way = LineWay(mod, c.Location, cell, builder, 4);
        if (way.isEmpty())
            continue;
        const int edges = int(way.size()) - 1;
        const int cost = (edges / 2) * WorkersForHarvests(builder, 2) + (edges % 2) * WorkersForHarvests(builder, 1);
        join = std::max(join, cost <= kNewCityPeople - WorkersForHarvests(builder, 1) ? 70.0 - 12.0 * edges
                                                                                      : 20.0 - 5.0 * edges);
    }
    value += join;
    value += BankReach(mod, seat, skill, cell);
    return value;
}

std::optional<Cell> ComputerSeat::CitySite(const MutuMod& mod, int seat, const QList<Cell>& free, bool)
{
    const DecisionClock clock(*this);
    const CCity* city = mod.Cities(seat, mod.Generation);
    const int skill = city ? int(city->EducationLevel()) : int(vocab::Primitive);
    const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
    const QList<CityRef> own = PlacedCities(mod, seat);
    // The lines a site's city could share by or reach the Bank by are the dearest part to weigh,
    // and they add at most lineBonus: sites are weighed without them first, best first, and
    // fully only while they can still win.
    const double lineBonus = 70.0 + (mod.GameType == vocab::MakingMoney ? BankBonus(mod) : 0.0);
    QList<std::pair<double, int>> ranked;
    for (int i = 0; i < free.size(); ++i)
        ranked.append({SiteValue(mod, seat, skill, free[i].X, free[i].Y, geo, own, false) + 0.01 * dice_.Rnd(), i});
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    double best = -1e18;
    Cell choice = free.first();
    for (const auto& [base, i] : ranked) {
        if (base + lineBonus <= best)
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

// The Bank goes to the city most of the seat's other cities reach, the Capitol to the one most
// of the other players' cities reach.
Cell ComputerSeat::Pick(const MutuMod& mod, int seat, const QList<Cell>& allowed)
{
    const DecisionClock clock(*this);
    const QList<CityRef> own = PlacedCities(mod, seat);
    Cell choice = allowed.first();
    int best = -1;
    // The Capitol taxes the cities joined to it into the fund its President hands out, so the
    // President counts the others' cities; the Banker his own, which borrow there.
    const bool capitol = mod.CapitolLocation == QLatin1String("PICK1");
    for (const Cell& c : allowed) {
        const QString cell = mod.CellName(c.X, c.Y);
        int joined = 0;
        for (const CityRef& o : PlacedCities(mod, 0))
            if (o.Location != cell && Joined(mod, cell, o.Location))
                joined += o.Seat == seat ? (capitol ? 0 : 3) : (capitol ? 3 : 1);
        if (joined > best) {
            best = joined;
            choice = c;
        }
    }
    return choice;
}

} // namespace ai
