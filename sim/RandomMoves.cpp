#include "sim/RandomMoves.h"

#include "actions/Dispatcher.h"
#include "actions/Transportation.h"
#include "board/BoardGeometry.h"
#include "finance/FinanceAction.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "sim/RandomTable.h"

#include <QList>

#include <algorithm>
#include <array>

namespace randommoves {
namespace {

// What a refused round must leave exactly as it was.
struct Snapshot {
    QList<qint64> Money;
    QList<QList<int16_t>> Stocks;
    QList<int> People;

    static Snapshot Of(const MutuMod& mod)
    {
        Snapshot s;
        s.Money << mod.GovernmentFund;
        for (int p = 1; p <= 6; ++p) {
            if (const CPlayer* player = mod.Players(p))
                s.Money << player->Money();
            for (int c = 1; c <= 3; ++c)
                if (const CCity* city = mod.Cities(p, c)) {
                    for (int r = 0; r < vocab::ResourceCount; ++r)
                        s.Stocks << city->Stock(r).Items();
                    s.People << city->WorkersUsed() << city->Education();
                }
        }
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

QList<std::pair<int, int>> PlacedCities(const MutuMod& mod, int player)
{
    QList<std::pair<int, int>> cells;
    for (int p = 1; p <= 6; ++p) {
        if (player > 0 && p != player)
            continue;
        for (int c = 1; c <= 3; ++c)
            if (const CCity* city = mod.Cities(p, c); city && MutuMod::IsLocationSet(city->Location())) {
                int x = 0, y = 0;
                mod.Naming().CellCoords(city->Location(), &x, &y);
                // Only a city that a click on its cell finds (a loaded game may hold others).
                if (mod.CityAt(mod.CellName(x, y)) == city)
                    cells.append({x, y});
            }
    }
    return cells;
}

void Click(Context& c, std::pair<int, int> cell) { dispatch::CellClick(c.Flow, cell.first, cell.second); }

void Check(bool ok, const QString& what)
{
    if (!ok)
        throw Failure(what.toStdString());
}

} // namespace

void BuildLine(Context& c, int player)
{
    MutuMod& mod = c.Flow.Mod();
    const auto cities = PlacedCities(mod, player);
    if (cities.isEmpty())
        return;
    c.Flow.mnuAMode(1);
    const auto builder = cities[c.Table.Pick(int(cities.size()))];
    Click(c, builder);
    if (mod.Click.BuilderLocation.isEmpty()) {
        ++c.Counts["line-no-people"];
        c.Flow.mnuAMode(-1);
        return;
    }
    const QString builderCell = mod.Click.BuilderLocation;
    const CCity* city = mod.CityAt(builderCell);
    const int skill = city->EducationLevel();

    // The start: the builder's cell, or the end of a line joined to it.
    QList<std::pair<int, int>> starts{builder};
    for (const auto& link : mod.Transport.Links())
        for (const QString& end : {link.Loc1, link.Loc2})
            if (end != builderCell && mod.Transport.IsConnected(builderCell, end)) {
                int x = 0, y = 0;
                mod.Naming().CellCoords(end, &x, &y);
                starts.append({x, y});
            }
    const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
    const auto others = PlacedCities(mod, 0);
    // How far a cell is from the nearest city other than the builder.
    auto distance = [&](std::pair<int, int> cell) {
        double best = 1e300;
        const QPointF from = geo.Center({int16_t(cell.first), int16_t(cell.second)});
        for (const auto& t : others)
            if (t != builder) {
                const QPointF d = geo.Center({int16_t(t.first), int16_t(t.second)}) - from;
                best = std::min(best, d.x() * d.x() + d.y() * d.y());
            }
        return best;
    };
    auto start = starts[c.Table.Pick(int(starts.size()))];
    if (c.Table.Chance(0.7))
        start = *std::min_element(starts.begin(), starts.end(),
                                  [&](auto l, auto r) { return distance(l) < distance(r); });
    Click(c, start);
    if (!mod.Click.ChoosingLineEnd) {
        c.Flow.mnuAMode(-1);
        return;
    }
    const int o = mod.Board.Orientation() == 0 ? 0 : 1;
    QList<std::pair<int, int>> finishes;
    QList<int> sides;
    for (int d = 6 * o; d < 6 * o + 6; ++d) {
        if (!((mod.Click.AllowedSides >> d) & 1))
            continue;
        int16_t x = int16_t(start.first), y = int16_t(start.second);
        geo.MoveCoord(x, y, d);
        if (geo.OnBoard(x, y)) {
            finishes.append({x, y});
            sides << SideOfDirection(d, o);
        }
    }
    if (finishes.isEmpty()) {
        ++c.Counts["line-nowhere"];
        c.Flow.mnuAMode(-1);
        return;
    }
    // Lines mostly head for the nearest other city, so that cities come to be joined.
    int pick = c.Table.Pick(int(finishes.size()));
    if (c.Table.Chance(0.7))
        for (int i = 0; i < finishes.size(); ++i)
            if (distance(finishes[i]) < distance(finishes[pick]))
                pick = i;
    const auto finish = finishes[pick];
    const QString from = mod.CellName(start.first, start.second);
    const QString to = mod.CellName(finish.first, finish.second);
    const int sideValue = mod.Board.PassTerrain(start.first, start.second, sides[pick]);
    const int links = mod.Transport.NumItems();
    const Snapshot before = Snapshot::Of(mod);
    Click(c, finish);
    if (mod.Transport.NumItems() > links) {
        const CTransportation::Link& link = mod.Transport.Links().last();
        Check(link.Loc1 == from && link.Loc2 == to, QStringLiteral("the new line does not join %1 and %2").arg(from, to));
        Check(geo.Neighbor(int16_t(start.first), int16_t(start.second), int16_t(finish.first), int16_t(finish.second)),
              QStringLiteral("the line %1-%2 joins cells that are not neighbours").arg(from, to));
        Check(CanBuildAcross(sideValue, skill),
              QStringLiteral("the line %1-%2 crosses a side of value %3 that skill %4 cannot build on")
                  .arg(from, to)
                  .arg(sideValue)
                  .arg(skill));
        for (int i = 0; i + 1 < mod.Transport.NumItems(); ++i) {
            const auto& other = mod.Transport.Links()[i];
            Check(!((other.Loc1 == from && other.Loc2 == to) || (other.Loc1 == to && other.Loc2 == from)),
                  QStringLiteral("the line %1-%2 was built twice").arg(from, to));
        }
        ++c.Counts["line"];
    } else {
        Check(Snapshot::Of(mod) == before, QStringLiteral("a refused line %1-%2 moved money, units or people").arg(from, to));
        ++c.Counts["line-refused"];
    }
    c.Observe();
    c.Flow.mnuAMode(-1);
}

void Educate(Context& c, int player)
{
    MutuMod& mod = c.Flow.Mod();
    const auto own = PlacedCities(mod, player);
    const auto all = PlacedCities(mod, 0);
    if (own.isEmpty() || all.isEmpty())
        return;
    c.Flow.mnuAMode(2);
    Click(c, own[c.Table.Pick(int(own.size()))]);
    if (mod.Click.FirstLocation.isEmpty()) {
        ++c.Counts["educate-no-people"];
        c.Flow.mnuAMode(-1);
        return;
    }
    const auto target = all[c.Table.Pick(int(all.size()))];
    const CCity* t = mod.CityAt(mod.CellName(target.first, target.second));
    const int education = t->Education();
    const Snapshot before = Snapshot::Of(mod);
    Click(c, target);
    if (t->Education() > education) {
        ++c.Counts["educate"];
    } else {
        Check(Snapshot::Of(mod) == before, QStringLiteral("a refused education moved money, units or people"));
        ++c.Counts["educate-refused"];
    }
    c.Observe();
    c.Flow.mnuAMode(-1);
}

void Trade(Context& c, int player)
{
    MutuMod& mod = c.Flow.Mod();
    const auto own = PlacedCities(mod, player);
    const auto all = PlacedCities(mod, 0);
    if (own.isEmpty() || all.size() < 2)
        return;
    c.Flow.mnuAMode(3);
    const auto first = own[c.Table.Pick(int(own.size()))];
    const QString from = mod.CellName(first.first, first.second);
    // Mostly a city the first is joined to; now and then any other, which the action ignores.
    QList<std::pair<int, int>> partners;
    for (const auto& cell : all)
        if (cell != first && (mod.Transport.IsConnected(from, mod.CellName(cell.first, cell.second)) || c.Table.Chance(0.05)))
            partners.append(cell);
    if (partners.isEmpty())
        return;
    const auto second = partners[c.Table.Pick(int(partners.size()))];
    CCity* a = mod.CityAt(mod.CellName(first.first, first.second));
    CCity* b = mod.CityAt(mod.CellName(second.first, second.second));
    // Units of each resource and their costs over every city (a road-use payment in units goes
    // to a third city); only a Making Money sale may change a cost, to the price paid.
    auto units = [&](int r) {
        QList<int16_t> costs;
        for (int p = 1; p <= vocab::MaxPlayers; ++p)
            for (int k = 1; k <= vocab::CitiesPerPlayer; ++k)
                if (const CCity* city = mod.Cities(p, k))
                    costs += city->Stock(r).Items();
        std::sort(costs.begin(), costs.end());
        return costs;
    };
    std::array<QList<int16_t>, 5> before;
    for (int r = 0; r < 5; ++r)
        before[size_t(r)] = units(r);
    const bool sale = mod.GameType == vocab::MakingMoney && mod.CityOwnerAt(a->Location()) != mod.CityOwnerAt(b->Location());
    Click(c, first);
    Click(c, second);
    for (int r = 0; r < 5; ++r) {
        const QList<int16_t> after = units(r);
        Check(after.size() == before[size_t(r)].size(),
              QStringLiteral("a trade made or lost units of %1").arg(vocab::ResourceName(r)));
        Check(sale || after == before[size_t(r)],
              QStringLiteral("a trade changed what units of %1 cost").arg(vocab::ResourceName(r)));
    }
    ++c.Counts[mod.Click.FirstLocation.isEmpty() ? QStringLiteral("trade") : QStringLiteral("trade-not-joined")];
    c.Observe();
    c.Flow.mnuAMode(-1);
}

int Finance(Context& c)
{
    MutuMod& mod = c.Flow.Mod();
    const CPlayer* banker = mod.Players(mod.Flow.Banker);
    if (!banker)
        return 0;
    const int bankBefore = banker->Money();
    qint64 moneyBefore = 0, balancesBefore = 0;
    for (int p = 1; p <= 6; ++p)
        if (const CPlayer* player = mod.Players(p)) {
            moneyBefore += player->Money();
            balancesBefore += player->Balance();
        }
    FinanceAction(c.Flow);
    qint64 moneyAfter = 0, balancesAfter = 0;
    for (int p = 1; p <= 6; ++p)
        if (const CPlayer* player = mod.Players(p)) {
            moneyAfter += player->Money();
            balancesAfter += player->Balance();
        }
    const qint64 made = moneyAfter - moneyBefore;
    // Loans and repayments move money between the bank and a customer and change the balance
    // by the same amount; only the bank's issue makes money, in steps of 20,000.
    Check(made >= 0 && made % 200 == 0 && banker->Money() - bankBefore >= made - (balancesAfter - balancesBefore),
          QStringLiteral("the finance action made %1 from nothing").arg(made));
    ++c.Counts[made > 0 || balancesAfter != balancesBefore ? QStringLiteral("finance") : QStringLiteral("finance-nothing")];
    return int(made);
}

} // namespace randommoves
