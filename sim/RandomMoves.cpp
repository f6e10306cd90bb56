/*
 * Drives a random player's city actions. Each one sets the action mode with mnuAMode, clicks cells
 * through the dispatcher and resets the mode with -1, then checks the outcome against the game
 * state. A Snapshot of money, unit costs, workers used and education is taken before the deciding
 * click, and a refused move must leave it equal. An accepted line is checked for its ends,
 * adjacency, buildable side and duplicates. Trade checks unit counts and costs across all cities,
 * and Finance checks that player money grows only within what the Banker gained. A failed check
 * throws Failure, and Counts tallies each outcome by name.
 */
#include "sim/RandomMoves.h"

#include "actions/Dispatcher.h"
#include "actions/Permitters.h"
#include "actions/Transportation.h"
#include "board/BoardGeometry.h"
#include "finance/FinanceAction.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "sim/RandomTable.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace randommoves {
namespace {

// What a refused round must leave exactly as it was.
struct Snapshot {
    QList<qint64> Money;
    QList<QList<int16_t>> Stocks;
    QList<int> People;

    // Records the fund, then seat by seat each present player's money and each present city's unit
    // costs per resource, workers used and education. A missing player or city adds nothing, so
    // the defaulted == holds only when the same entries line up in the same order.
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

// Player 0 takes every seat. A city counts only if its location is set and a lookup of its cell
// finds that very city, so every returned cell is one a click acts on.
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

namespace {

// A line from the builder city towards a target cell, or, without one, towards the nearest
// other city most of the time.
void BuildFrom(Context& c, std::pair<int, int> builder, std::optional<std::pair<int, int>> target)
{
    MutuMod& mod = c.Flow.Mod();
    // Mode 1 starts a line. An empty BuilderLocation after the click on the builder's cell means
    // the game took no builder, and the round ends.
    c.Flow.mnuAMode(1);
    Click(c, builder);
    if (mod.Click.BuilderLocation.isEmpty()) {
        ++c.Counts["line-no-people"];
        c.Flow.mnuAMode(-1);
        return;
    }
    const QString builderCell = mod.Click.BuilderLocation;
    const CCity* city = mod.CityAt(builderCell);
    // Read before any click; together with the crossed side's terrain value it decides
    // CanBuildAcross for an accepted line.
    const int skill = city->EducationLevel();

    // The start: the builder's cell, or the end of a line joined to it.
    QList<std::pair<int, int>> starts{builder};
    // An end shared by several joined links is appended once per link, which makes it likelier in
    // the random pick below.
    for (const auto& link : mod.Transport.Links())
        for (const QString& end : {link.Loc1, link.Loc2})
            if (end != builderCell && mod.Transport.IsConnected(builderCell, end)) {
                int x = 0, y = 0;
                mod.Naming().CellCoords(end, &x, &y);
                starts.append({x, y});
            }
    const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
    const auto others = target ? QList<std::pair<int, int>>{*target} : PlacedCities(mod, 0);
    const double aimed = target ? 1.0 : 0.7;
    // How far a cell is from the nearest city other than the builder (or from the target).
    auto distance = [&](std::pair<int, int> cell) {
        double best = 1e300;
        for (const auto& t : others)
            if (t != builder)
                best = std::min(best, CentreDistance2(geo, cell.first, cell.second, t.first, t.second));
        return best;
    };
    // A random start is replaced by the nearest one with probability aimed: always with a target,
    // 70% of the time without. min_element keeps the first start among equals.
    auto start = starts[c.Table.Pick(int(starts.size()))];
    if (c.Table.Chance(aimed))
        start = *std::min_element(starts.begin(), starts.end(),
                                  [&](auto l, auto r) { return distance(l) < distance(r); });
    Click(c, start);
    if (!mod.Click.ChoosingLineEnd) {
        c.Flow.mnuAMode(-1);
        return;
    }
    // AllowedSides holds two blocks of six direction bits: bits 0 to 5 when Orientation is 0, and
    // bits 6 to 11 otherwise. With Orientation 1 and only bit 7 set, direction 7 alone is tried.
    const int o = mod.Board.Orientation() == 0 ? 0 : 1;
    QList<std::pair<int, int>> finishes;
    QList<int> sides;
    for (int d = 6 * o; d < 6 * o + 6; ++d) {
        if (!((mod.Click.AllowedSides >> d) & 1))
            continue;
        // Neighbours off the board are dropped, and sides keeps each finish's side at the same
        // index for the terrain lookup.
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
    if (c.Table.Chance(aimed))
        for (int i = 0; i < finishes.size(); ++i)
            if (distance(finishes[i]) < distance(finishes[pick]))
                pick = i;
    const auto finish = finishes[pick];
    const QString from = mod.CellName(start.first, start.second);
    const QString to = mod.CellName(finish.first, finish.second);
    const int sideValue = mod.Board.PassTerrain(start.first, start.second, sides[pick]);
    // Taken just before the deciding click: a grown count means a line was built, and otherwise
    // nothing may have moved.
    const int links = mod.Transport.NumItems();
    const Snapshot before = Snapshot::Of(mod);
    Click(c, finish);
    if (mod.Transport.NumItems() > links) {
        // The new line is expected last in Links, stored from start to finish.
        const CTransportation::Link& link = mod.Transport.Links().last();
        Check(link.Loc1 == from && link.Loc2 == to, QStringLiteral("the new line does not join %1 and %2").arg(from, to));
        Check(geo.Neighbor(int16_t(start.first), int16_t(start.second), int16_t(finish.first), int16_t(finish.second)),
              QStringLiteral("the line %1-%2 joins cells that are not neighbours").arg(from, to));
        Check(CanBuildAcross(sideValue, skill),
              QStringLiteral("the line %1-%2 crosses a side of value %3 that skill %4 cannot build on")
                  .arg(from, to)
                  .arg(sideValue)
                  .arg(skill));
        // Every older link is compared in both directions, since A-B and B-A are the same line.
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

} // namespace

// Does nothing for a player without placed cities.
void BuildLine(Context& c, int player)
{
    const auto cities = PlacedCities(c.Flow.Mod(), player);
    if (!cities.isEmpty())
        BuildFrom(c, cities[c.Table.Pick(int(cities.size()))], std::nullopt);
}

// Always false for the Banker or when no city stands on BankLocation. Routes from each of the
// player's placed cities to the Bank are pooled, and the answer is true only when IndicesToNames
// sorts them into Groups for this Banker and player.
bool ReachesBankOverOthersLines(const MutuMod& mod, int player)
{
    const int banker = mod.Flow.Banker;
    if (player == banker || !mod.CityAt(mod.BankLocation))
        return false;
    TransportRoutes all;
    for (int k = 1; k <= vocab::CitiesPerPlayer; ++k)
        if (const CCity* city = mod.Cities(player, k); city && MutuMod::IsLocationSet(city->Location()))
            if (const auto routes = mod.Transport.GetPath(city->Location(), mod.BankLocation))
                all += *routes;
    return IndicesToNames(mod, all, banker, player).kind == Permitters::Kind::Groups;
}

void BuildToBank(Context& c, int player)
{
    MutuMod& mod = c.Flow.Mod();
    const int banker = mod.Flow.Banker;
    if (player == banker || !mod.CityAt(mod.BankLocation))
        return;
    auto joined = [&](std::pair<int, int> cell) {
        return mod.Transport.IsConnected(mod.CellName(cell.first, cell.second), mod.BankLocation);
    };
    // The carrier, the first seat that is not the Banker's, makes its way to the Bank and then
    // heads for the other seats' cities that are not joined to it; those seats head for the
    // carrier's cities. Either way their routes to the Bank run over the carrier's lines.
    int carrier = 1;
    // When no seat qualifies, carrier becomes MaxPlayers + 1, which matches no seat; PlacedCities
    // finds nothing for it, so the other seats get no targets.
    while (carrier <= vocab::MaxPlayers && (carrier == banker || !mod.Players(carrier)))
        ++carrier;
    const auto own = PlacedCities(mod, player);
    QList<std::pair<int, int>> builders;
    for (const auto& cell : own)
        if (joined(cell))
            builders << cell;
    QList<std::pair<int, int>> targets;
    // With no city joined to the Bank, the carrier aims at the Bank's cell and the other seats aim
    // at the carrier's cities, building from any of their own. With a joined city, the carrier
    // aims at the other seats' unjoined cities, while the other seats find no target and return.
    if (builders.isEmpty()) {
        builders = own;
        if (player == carrier) {
            int x = 0, y = 0;
            mod.Naming().CellCoords(mod.BankLocation, &x, &y);
            targets << std::pair{x, y};
        } else {
            targets = PlacedCities(mod, carrier);
        }
    } else if (player == carrier) {
        for (int p = 1; p <= vocab::MaxPlayers; ++p)
            if (p != player && p != banker)
                for (const auto& cell : PlacedCities(mod, p))
                    if (!joined(cell))
                        targets << cell;
    }
    if (builders.isEmpty() || targets.isEmpty())
        return;
    ++c.Counts["line-to-bank"];
    // From the player's city nearest to the target.
    const auto target = targets[c.Table.Pick(int(targets.size()))];
    const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
    auto distance = [&](std::pair<int, int> cell) {
        return CentreDistance2(geo, cell.first, cell.second, target.first, target.second);
    };
    BuildFrom(c, *std::min_element(builders.begin(), builders.end(),
                                   [&](auto l, auto r) { return distance(l) < distance(r); }),
              target);
}

void Educate(Context& c, int player)
{
    MutuMod& mod = c.Flow.Mod();
    const auto own = PlacedCities(mod, player);
    const auto all = PlacedCities(mod, 0);
    if (own.isEmpty() || all.isEmpty())
        return;
    // Mode 2 educates. An empty FirstLocation after the click on the player's own city means the
    // game took no teacher.
    c.Flow.mnuAMode(2);
    Click(c, own[c.Table.Pick(int(own.size()))]);
    if (mod.Click.FirstLocation.isEmpty()) {
        ++c.Counts["educate-no-people"];
        c.Flow.mnuAMode(-1);
        return;
    }
    // Any placed city may be the target, the teacher's own included, and success is judged only by
    // the target's education rising.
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
    // Autonomy: a unit whose work rounds to no fair price is not for sale.
    auto priceless = [&](const CCity* city) {
        std::array<int, 5> n{};
        for (int r = 0; r < 5; ++r)
            for (int16_t cost : city->Stock(r).Items())
                n[size_t(r)] += std::nearbyint(cost / 100.0) == 0 ? 1 : 0;
        return n;
    };
    const auto pricelessA = priceless(a), pricelessB = priceless(b);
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
    Check(mod.GameType != vocab::Autonomy || (priceless(a) == pricelessA && priceless(b) == pricelessB),
          QStringLiteral("a trade sold a unit that has no fair price"));
    // The outcome is named by whether FirstLocation was left empty after both clicks.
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
    const FlowState& f = mod.Flow;
    const int customer = f.PlayerOrder[size_t(std::clamp<int>(f.TurnPosition, 0, 6))];
    qint64 moneyBefore = 0, balancesBefore = 0;
    std::array<qint64, 7> held{};
    for (int p = 1; p <= 6; ++p)
        if (const CPlayer* player = mod.Players(p)) {
            moneyBefore += player->Money();
            balancesBefore += player->Balance();
            held[size_t(p)] = player->Money();
        }
    FinanceAction(c.Flow);
    // Someone besides the Banker and the customer was paid: a price for the roads to the Bank.
    for (int p = 1; p <= 6; ++p)
        if (const CPlayer* player = mod.Players(p); player && p != customer && p != mod.Flow.Banker &&
                                                     player->Money() > held[size_t(p)]) {
            ++c.Counts["finance-road-price"];
            break;
        }
    qint64 moneyAfter = 0, balancesAfter = 0;
    for (int p = 1; p <= 6; ++p)
        if (const CPlayer* player = mod.Players(p)) {
            moneyAfter += player->Money();
            balancesAfter += player->Balance();
        }
    // The change in all players' money; the government fund is left out.
    const qint64 made = moneyAfter - moneyBefore;
    // Loans and repayments move money between the bank and a customer and change the balance
    // by the same amount; only the bank's issue makes money, in steps of 20,000.
    Check(made >= 0 && made % 200 == 0 && banker->Money() - bankBefore >= made - (balancesAfter - balancesBefore),
          QStringLiteral("the finance action made %1 from nothing").arg(made));
    ++c.Counts[made > 0 || balancesAfter != balancesBefore ? QStringLiteral("finance") : QStringLiteral("finance-nothing")];
    return int(made);
}

} // namespace randommoves
