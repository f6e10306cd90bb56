// Exchanges of units. A city scores for each kind it holds at the generation's end, and only
// Food spoils, so a unit is worth most where its kind is missing: the seat moves spare units
// (beyond the one a city consumes) from its cities to those of its cities that lack the kind,
// Food after production where a harvest failed. With other seats it swaps a spare unit for a
// missing one (Barter), or buys a missing unit and sells spare ones at the price the work cost
// (Making Money, Autonomy); in Making Money it sells spare units, asking first what the buyer's
// wealth may bear, then the price of the tax a missing kind costs. It agrees to another seat's
// proposal when its own cities (or, in Majority Rule, the nation's) are no worse off by its goal.

#include "actions/BarterDeal.h"
#include "actions/Dispatcher.h"
#include "actions/TradeDeal.h"
#include "ai/ComputerSeat.h"
#include "ai/DecisionClock.h"
#include "ai/Decisions.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"

namespace ai {

// The price of a unit between seats in Making Money: what a missing kind costs in taxes
// ($1,000), so a buyer is no worse off and a seller gains.
constexpr int kUnitPrice = 10;

// What a city's stocks are worth to its owner: 10 per kind held, and a little for spare units of
// the kinds that keep, which save harvests later.
double StockValue(const int stocks[5], int generationsAfter, bool fed)
{
    double v = 0;
    // After production a city without Food starves: its whole worth is lost.
    if (fed && stocks[0] == 0)
        v -= 80;
    for (int r = 0; r < 5; ++r) {
        if (stocks[r] > 0)
            v += 10;
        if (r > 0 && stocks[r] > 1)
            v += 3.0 * std::min(stocks[r] - 1, generationsAfter);
    }
    return v;
}

namespace {

// The seat of a city's display name ("Alex City 1") and the city.
const CCity* CityNamed(const MutuMod& mod, const QString& name, int* seat)
{
    for (const CityRef& c : PlacedCities(mod, 0))
        if (mod.CityDisplayName(c.Location) == name) {
            *seat = c.Seat;
            return c.City;
        }
    *seat = 0;
    return nullptr;
}

// The change in worth to `seat` when the two cities' stocks become after[0] and after[1].
double DealGain(const MutuMod& mod, int seat, const QString& name1, const QString& name2,
                const std::array<std::array<int, 5>, 2>& after)
{
    const int g = GenerationsAfter(mod);
    double gain = 0;
    const QString names[2] = {name1, name2};
    for (int s = 0; s < 2; ++s) {
        int owner = 0;
        const CCity* city = CityNamed(mod, names[s], &owner);
        if (!city)
            continue;
        int before[5], now[5];
        StocksOf(*city, before);
        for (int r = 0; r < 5; ++r)
            now[r] = after[size_t(s)][size_t(r)];
        const bool fed = mod.Step == 2;
        // No price buys the last Food of a city of the seat's after production: it would starve.
        if (fed && owner == seat && before[0] > 0 && now[0] == 0)
            return -1e9;
        gain += Care(mod, seat, owner) * (StockValue(now, g, fed) - StockValue(before, g, fed));
    }
    return gain;
}

} // namespace

bool ComputerSeat::TryExchange(Moves& moves, const CityRef& from, const CityRef& to,
                               const std::array<int, 5>& units, int price)
{
    MutuMod& mod = moves.Flow.Mod();
    int before[5];
    StocksOf(*from.City, before);
    exchange_ = {units, price, true};
    moves.Flow.mnuAMode(3);
    dispatch::CellClick(moves.Flow, from.X, from.Y);
    dispatch::CellClick(moves.Flow, to.X, to.Y);
    moves.Flow.mnuAMode(-1);
    exchange_.Pending = false;
    int after[5];
    StocksOf(*from.City, after);
    bool changed = false;
    for (int r = 0; r < 5; ++r)
        changed = changed || after[r] != before[r];
    ++moves.Counts[changed ? QStringLiteral("trade") : QStringLiteral("trade-refused")];
    moves.Observe();
    (void)mod;
    return changed;
}

void ComputerSeat::Exchange(Moves& moves, int seat, bool afterProduction)
{
    const MutuMod& mod = moves.Flow.Mod();
    const QList<CityRef> own = PlacedCities(mod, seat);
    // Within the seat: spare units to the cities that lack the kind. Food only once harvested.
    for (int r = afterProduction ? 0 : 1; r < 5; ++r)
        for (const CityRef& needy : own) {
            if (needy.City->Resources(r) > 0)
                continue;
            for (const CityRef& giver : own)
                if (&giver != &needy && giver.City->Resources(r) > 1 && Joined(mod, giver.Location, needy.Location)) {
                    std::array<int, 5> units{};
                    units[size_t(r)] = 1;
                    if (TryExchange(moves, giver, needy, units, 0))
                        break;
                }
        }
    // With other seats: a missing unit for a spare one (Barter, Majority Rule) or for money
    // (Making Money, Autonomy). Food after production is a matter of life: any unit goes for it.
    const bool money = mod.GameType == vocab::MakingMoney || mod.GameType == vocab::Autonomy;
    const QList<CityRef> all = PlacedCities(mod, 0);
    const CPlayer* me = mod.Players(seat);
    // One unit of `want` from another seat's city holding at least `least` of it.
    auto bring = [&](const CityRef& mine, int want, const CityRef& other, int least) {
        if (other.Seat == seat || other.City->Resources(want) < least || !Joined(mod, mine.Location, other.Location))
            return false;
        std::array<int, 5> units{};
        units[size_t(want)] = -1;
        if (money && me && me->Money() >= kUnitPrice)
            return TryExchange(moves, mine, other, units, kUnitPrice);
        // Without money, a unit for a unit (at no price in the trade window): the spare one the
        // other city lacks, else any spare one, else (for Food) any.
        int give = -1;
        for (int pass = 0; pass < 3 && give < 0; ++pass)
            for (int r = 0; r < 5 && give < 0; ++r) {
                if (r == want || mine.City->Resources(r) < (pass == 2 ? 1 : 2))
                    continue;
                if ((pass == 0 && other.City->Resources(r) == 0) || pass == 1 || (pass == 2 && want == 0))
                    give = r;
            }
        if (give < 0)
            return false;
        units[size_t(give)] = 1;
        return TryExchange(moves, mine, other, units, 0);
    };
    for (const CityRef& mine : own)
        for (int want = afterProduction ? 0 : 1; want < 5; ++want) {
            if (mine.City->Resources(want) > 0)
                continue;
            // A city that would starve takes even another seat's last Food where the seat does
            // not care for that city (outside Majority Rule), if its owner agrees.
            const int fewest = want == 0 && mod.GameType != vocab::MajorityRule ? 1 : 2;
            bool done = false;
            for (int least = 2; least >= fewest && !done; --least)
                for (const CityRef& other : all)
                    if (!done)
                        done = bring(mine, want, other, least);
        }
    // Spare units for the cities of other seats that lack them: sold in Making Money, given in
    // Majority Rule where every city's wealth is the nation's.
    if (mod.GameType != vocab::MakingMoney && mod.GameType != vocab::MajorityRule)
        return;
    for (const CityRef& mine : own)
        for (int r = afterProduction ? 0 : 1; r < 5; ++r)
            for (const CityRef& other : all) {
                if (mine.City->Resources(r) < 2)
                    break;
                if (other.Seat == seat || other.City->Resources(r) > 0 || !Joined(mod, mine.Location, other.Location))
                    continue;
                std::array<int, 5> units{};
                units[size_t(r)] = 1;
                if (mod.GameType != vocab::MakingMoney) {
                    TryExchange(moves, mine, other, units, 0);
                    continue;
                }
                // The seller asks what a rich buyer may pay, then the price of the tax the unit
                // saves the buyer.
                const CPlayer* buyer = mod.Players(other.Seat);
                const int money = buyer ? buyer->Money() : 0;
                if (money < kUnitPrice)
                    continue;
                // A buyer richer than the seat outranks it: the seat offers its spare units of
                // the kind (they save harvests later) for all the buyer may pay.
                const bool rival = money > (me ? me->Money() : 0);
                if (rival)
                    units[size_t(r)] = std::clamp((money + 199) / 200, 1, mine.City->Resources(r) - 1);
                const int ask = std::clamp(rival ? money / units[size_t(r)] : money / 3, kUnitPrice, 200);
                if (ask > kUnitPrice && TryExchange(moves, mine, other, units, ask))
                    continue;
                units[size_t(r)] = 1;
                TryExchange(moves, mine, other, units, kUnitPrice);
            }
}

bool ComputerSeat::ProposeBarter(const MutuMod&, int, BarterDeal& deal)
{
    const DecisionClock clock(*this);
    if (!exchange_.Pending)
        return false;
    for (int r = 0; r < 5; ++r) {
        for (int k = 0; k < exchange_.Units[size_t(r)]; ++k)
            deal.Right(r);
        for (int k = 0; k < -exchange_.Units[size_t(r)]; ++k)
            deal.Left(r);
    }
    return deal.OkEnabled();
}

bool ComputerSeat::AgreesToBarter(const MutuMod& mod, int seat, const BarterDeal& deal)
{
    const DecisionClock clock(*this);
    std::array<std::array<int, 5>, 2> after{};
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 5; ++r)
            after[size_t(s)][size_t(r)] = deal.Count(s, r);
    return DealGain(mod, seat, deal.CityName(0), deal.CityName(1), after) >= 0;
}

bool ComputerSeat::ProposeTrade(const MutuMod&, int, TradeDeal& deal)
{
    const DecisionClock clock(*this);
    if (!exchange_.Pending)
        return false;
    bool moved = false;
    // The first city's sales first, so that their money pays for what it buys.
    for (int side = 0; side < 2; ++side)
        for (int r = 0; r < 5; ++r) {
            const int n = side == 0 ? exchange_.Units[size_t(r)] : -exchange_.Units[size_t(r)];
            for (int k = 0; k < n; ++k) {
                deal.SelectTab(side, r + 1);
                if (deal.SideAt(side).PriceEnabled && deal.SideAt(side).SliderEnabled) {
                    deal.SetSlider(side, exchange_.Price);
                    deal.SetPrice(side);
                }
                if (deal.SideAt(side).ArrowEnabled) {
                    deal.Arrow(side);
                    moved = true;
                }
            }
        }
    return moved;
}

bool ComputerSeat::AgreesToTrade(const MutuMod& mod, int seat, const TradeDeal& deal)
{
    const DecisionClock clock(*this);
    std::array<std::array<int, 5>, 2> after{};
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 5; ++r)
            after[size_t(s)][size_t(r)] = deal.Count(s, r);
    double gain = DealGain(mod, seat, deal.CityName(0), deal.CityName(1), after);
    // Money: the second side is the seat's.
    const CPlayer* me = mod.Players(seat);
    const int money = me ? me->Money() : 0;
    const int delta = deal.Money(1) - money;
    if (mod.GameType == vocab::MakingMoney)
        gain += delta; // hundreds; a unit's points weigh as much as $1,000
    else if (mod.GameType == vocab::Autonomy)
        gain += (std::abs(money - 200) - std::abs(money + delta - 200)) / 10.0;
    return gain >= 0;
}

} // namespace ai
