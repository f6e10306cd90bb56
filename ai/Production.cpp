// The harvest plan of each city. Food comes first and twice (one harvest fails one time in
// seven, two together one time in fifty, and a city without Food starves); then every kind the
// city lacks, when the points it brings (10 now, and the units left over for later
// generations, since only Food spoils) outweigh the free people the harvest costs. In Making
// Money idle people are taxed and spare units sell, so every person is put to work.

#include "actions/Dispatcher.h"
#include "actions/Education.h"
#include "actions/Permission.h"
#include "actions/HarvestPlan.h"
#include "ai/ComputerSeat.h"
#include "ai/DecisionClock.h"
#include "ai/Decisions.h"
#include "flow/MainFlow.h"
#include "game/Harvests.h"
#include "game/MutuMod.h"

namespace ai {
namespace {

// Chance that one harvest yields at least a unit.
double YieldChance(int r) { return r >= 3 ? 0.75 : 0.857; }
// Units one harvest yields on average.
double MeanYield(int r) { return r >= 3 ? 2.625 : 3.0; }

} // namespace

// What one more harvest of kind r is worth to a city holding `held` units, in points.
double HarvestValue(int r, int held, int plannedHarvests, int generationsAfter)
{
    if (r == 0)
        return held > 0 ? 0.0 : (plannedHarvests == 0 ? 60.0 : 8.0);
    if (plannedHarvests > 0)
        return 0.0;
    const double now = held > 0 ? 0.0 : 10.0 * YieldChance(r);
    // Units kept for later generations save a harvest then (worth some 8 points each time).
    const double spare = std::max(0.0, MeanYield(r) - (held > 0 ? 0.0 : 1.0));
    const double later = std::min<double>(generationsAfter, spare) * 6.0 * (held > 0 ? 0.5 : 1.0);
    return now + later;
}

void ComputerSeat::PlanProduction(Moves& moves, int seat)
{
    const DecisionClock clock(*this);
    const MutuMod& mod = moves.Flow.Mod();
    // Spare units reach the cities that lack them before anyone plans to harvest them.
    Exchange(moves, seat, false);
    // Lines before the plans take the people, so that the cities can share.
    BuildLines(moves, seat);
    moves.Flow.mnuAMode(0);
    for (const CityRef& c : PlacedCities(mod, seat))
        if (c.Number <= mod.Generation) {
            dispatch::CellClick(moves.Flow, c.X, c.Y); // opens the production window
            ++moves.Counts["plan-window"];
            moves.Observe();
        }
}

bool ComputerSeat::PlanHarvests(const MutuMod& mod, HarvestPlan& plan)
{
    const DecisionClock clock(*this);
    const CCity* city = mod.Cities(plan.Player(), plan.City());
    if (!city)
        return false;
    // Start from nothing.
    for (int t = 1; t <= plan.SlotCount(); ++t)
        for (int r = 0; r < 5; ++r)
            while (plan.Harvests(r, t) > 0 && plan.DownEnabled(r, t))
                plan.Down(r, t);

    const int skill = city->EducationLevel();
    const int after = GenerationsAfter(mod);
    const bool allWork = mod.GameType == vocab::MakingMoney;
    // Only the first seven produced are produced.
    const int produced = std::min(plan.SlotCount(), 7);
    auto add = [&](int r) {
        for (int t = 1; t <= produced; ++t)
            if (plan.Allowed(r, t) && plan.UpEnabled(r, t)) {
                plan.Up(r, t);
                return true;
            }
        return false;
    };
    // The cost of the next harvest of r: a second on a slot costs less than a first.
    auto nextCost = [&](int r) {
        int best = 1000;
        for (int t = 1; t <= produced; ++t)
            if (plan.Allowed(r, t) && plan.UpEnabled(r, t)) {
                const int h = plan.Harvests(r, t);
                best = std::min(best, WorkersForHarvests(skill, h + 1) - WorkersForHarvests(skill, h));
            }
        return best;
    };
    // People kept for the city's own lesson while education still pays: a level gained now
    // serves every later generation of this city and of the seat's next one.
    const int reserve = after > 0 && AcceptsEducation(*city) ? WorkUnitCost(mod, *city, 6) : 0;
    // Food: twice when the people allow besides the lesson; once when only that fits.
    if (city->Resources(0) == 0) {
        // Once only when another city of the seat, joined to this one, can make up a failed
        // harvest after production.
        bool insured = false;
        for (const CityRef& other : PlacedCities(mod, plan.Player()))
            insured = insured || (other.City != city && Joined(mod, other.Location, city->Location()) &&
                                  (CellKinds(mod, other.Location) & 1));
        if (!insured || plan.Available() - reserve >= WorkersForHarvests(skill, 2) ||
            plan.Available() - reserve < WorkersForHarvests(skill, 1)) {
            if (add(0))
                add(0);
        } else {
            add(0);
        }
    }
    // Then the kinds by their worth against their cost, best first.
    for (int round = 0; round < (allWork ? 8 : 4); ++round) {
        int bestR = -1;
        double bestGain = 0;
        for (int r = 1; r < 5; ++r) {
            if (!SkillProduces(skill, r))
                continue;
            const int cost = nextCost(r);
            if (cost >= 1000 || plan.Available() - cost < reserve)
                continue;
            double gain = HarvestValue(r, city->Resources(r), plan.TotalHarvests(r), after) - cost;
            if (allWork)
                gain = 10.0 - 0.1 * plan.TotalHarvests(r) - (city->Resources(r) > 0 ? 1 : 0);
            if (gain > bestGain) {
                bestGain = gain;
                bestR = r;
            }
        }
        if (bestR < 0 || !add(bestR))
            break;
    }
    if (allWork)
        while (plan.Available() > 0 && add(0)) {
        }
    // People left over insure the Food once more: two harvests fail together one time in fifty,
    // and the city's whole worth goes with them; three, one time in three hundred.
    else if (city->Resources(0) == 0 && plan.TotalHarvests(0) == 2 && plan.Available() - reserve >= nextCost(0))
        add(0);
    return true;
}

} // namespace ai
