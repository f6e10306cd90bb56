// Auctions of a debtor's goods (Making Money). A unit is worth to the seat the taxes it saves:
// each upkeep a city consumes one unit of every kind it holds and pays $1,000 for each kind it
// lacks, so a unit reaching a city that would lack its kind at a coming upkeep saves that. Food
// before the upkeep saves a city that would starve. The seat joins when the lot is worth
// something to it, bids just enough to lead, never beyond the lot's worth, and hands the units
// to the cities that lack them most.

#include "ai/ComputerSeat.h"
#include "ai/DecisionClock.h"
#include "ai/Decisions.h"
#include "finance/Collections.h"
#include "game/MutuMod.h"

#include <algorithm>

namespace ai {
namespace {

// What saving a city from starving is worth, in hundreds: its wealth and its taxes to come.
constexpr double kCityWorth = 200;
// The missing-kind tax of one city at one upkeep, in hundreds.
constexpr double kKindTax = 10;

// Whether the goods of an auction reach the winner after this generation's upkeep (the tax
// collection) rather than before it (the interest collection).
bool AfterUpkeep(const MutuMod& mod) { return mod.ScoredGeneration == mod.Generation; }

QString AuctionPlace(const MutuMod& mod) { return AfterUpkeep(mod) ? mod.CapitolLocation : mod.BankLocation; }

} // namespace

double LotWorth(const MutuMod& mod, int seat, const std::array<int, 5>& lot, const QString& place, bool afterUpkeep)
{
    // The upkeeps still to come at which a unit is consumed (and its lack taxed).
    const int upkeeps = GenerationsAfter(mod) + (afterUpkeep ? 0 : 1);
    QList<CityRef> receivers;
    for (const CityRef& c : PlacedCities(mod, seat))
        if (Joined(mod, c.Location, place))
            receivers.append(c);
    if (receivers.isEmpty() || upkeeps == 0)
        return 0;
    QList<std::array<int, 5>> stocks;
    for (const CityRef& c : receivers) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[size_t(r)] = c.City->Resources(r);
        stocks.append(s);
    }
    double worth = 0;
    for (int r = 0; r < 5; ++r)
        for (int n = 0; n < lot[size_t(r)]; ++n) {
            // The unit goes to the city holding fewest of the kind.
            int best = 0;
            for (int i = 1; i < stocks.size(); ++i)
                if (stocks[i][size_t(r)] < stocks[best][size_t(r)])
                    best = i;
            int& held = stocks[best][size_t(r)];
            if (r == 0) {
                // Food spoils at the upkeep: one unit is all a city uses. Before the upkeep it
                // keeps a city without Food alive; after it, it is the next generation's first.
                if (held == 0)
                    worth += afterUpkeep ? kKindTax : kCityWorth;
            } else if (held < upkeeps) {
                worth += kKindTax;
            }
            ++held;
        }
    return worth;
}

bool ComputerSeat::JoinsAuction(const MutuMod& mod, int seat, const AuctionNotice& notice)
{
    const DecisionClock clock(*this);
    auctionLot_ = notice.Lot();
    const CPlayer* me = mod.Players(seat);
    return me && me->Money() > 0 && LotWorth(mod, seat, notice.Lot(), AuctionPlace(mod), AfterUpkeep(mod)) >= 1;
}

void ComputerSeat::Bid(const MutuMod& mod, int seat, AuctionBids& bids, int)
{
    const DecisionClock clock(*this);
    const int leader = bids.HighestBidder();
    if (leader == seat)
        return;
    const int worth = int(LotWorth(mod, seat, auctionLot_, AuctionPlace(mod), AfterUpkeep(mod)));
    // Ties go to the lower seat.
    const int lead = leader == 0 ? 1 : bids.Bid(leader) + (seat < leader ? 0 : 1);
    if (lead <= std::min(worth, bids.MaxBid(seat)))
        bids.Place(seat, std::max(lead, bids.Bid(seat)));
}

bool ComputerSeat::Collect(const MutuMod&, int, Collection& collection)
{
    const DecisionClock clock(*this);
    // Unit by unit to the joined city that will hold fewest of its kind.
    for (int r = 0; r < 5; ++r)
        while (collection.RightEnabled(r)) {
            int best = 0, fewest = 1 << 30;
            for (int i = 0; i < collection.Cities().size(); ++i) {
                collection.Select(i);
                if (collection.Target(r) < fewest) {
                    fewest = collection.Target(r);
                    best = i;
                }
            }
            collection.Select(best);
            collection.Right(r);
        }
    return true;
}

} // namespace ai
