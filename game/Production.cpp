/*
 * Runs one generation's production. ProduceResources walks every seat, city and slot, moves the
 * slot's workers from allocated to used, and rolls its harvests with RollMine (metal, energy) or
 * RollCrop (food, fiber, wood). It then records the results in the player's tables and the city's
 * stocks and clears the slot. Every roll goes through m.RollDie, so the installed random source
 * decides each outcome. RollMine changes populations and board deposits as it goes, and AddEvent
 * appends messages to EventLog using the count ProduceResources threads through every call.
 */
#include "game/Production.h"

#include "game/Harvests.h"
#include "game/MutuMod.h"
#include "game/Numeric.h"
#include "game/Vocabulary.h"

#include <algorithm>

namespace {
// The city name comes from CityDisplayName, so it is empty for a cell with no city on it; an
// unknown kind gives an empty message.
QString EventMessage(const MutuMod& m, const QString& cell, int kind, int resource, int amount)
{
    const QString city = m.CityDisplayName(cell);
    const QString res = MutuMod::ResourceName(resource);
    switch (kind) {
    case CropFailure:
        return city + " has suffered a crop failure for " + res + "!";
    case MineDepleted:
        return city + " has depleted a " + res + " mine!";
    case SourceDepleted:
        return city + " has depleted a " + res + " source!";
    case AccidentRescue:
        return city + " needed 1,000 additional people to rescue" + " the workers producing "
               + res + "!";
    case IndustrialAccident:
        return city + " lost " + QString::number(amount) + ",000 workers in an industrial accident"
               + " while producing " + res + "!";
    default:
        return QString();
    }
}

// Lowers the first deposit of the slot's kind still on the city's cell and records it; false
// when the cell has none left.
bool Deplete(MutuMod& m, const QString& location, int resource)
{
    // Minerals and sources are tried from index 0 upwards, so the lowest-numbered deposit goes
    // first; any resource other than Metal takes the energy path.
    int x = 0, y = 0;
    m.Naming().CellCoords(location, &x, &y);
    if (resource == vocab::Metal) {
        for (int mineral = 0; mineral < int(vocab::Minerals.size()); ++mineral) {
            if (CellMineral(m, location, mineral) > 0) {
                m.Board.DepleteMine(x, y, mineral);
                m.DepletionLog.append({location, int16_t(mineral), -1});
                return true;
            }
        }
    } else {
        for (int source = 0; source < int(vocab::EnergySources.size()); ++source) {
            if (CellEnergy(m, location, source) > 0) {
                m.Board.DepleteEnergy(x, y, source);
                m.DepletionLog.append({location, -1, int16_t(source)});
                return true;
            }
        }
    }
    return false;
}

// Per-slot tally: produced counts units, and lost holds the workers, in thousands, taken by the
// latest accident.
struct SlotRun {
    int workers = 0;  // w: the slot's workers, rescuers included
    int produced = 0;
    int lost = 0;
};

// One d8 per harvest: 1..6 add that many units; 7 depletes a deposit and ends the slot's remaining
// harvests when one was found, and does nothing otherwise; 8 is an accident.
void RollMine(MutuMod& m, CCity& city, CPlayer& player, int c, int resource, int harvests,
              int16_t& events, SlotRun& run)
{
    const int skill = city.EducationLevel();
    for (int j = 1; j <= harvests; ++j) {
        const int roll = m.RollDie(8);
        if (roll <= 6) {
            run.produced += roll;
        } else if (roll == 7) {
            if (Deplete(m, city.Location(), resource)) {
                AddEvent(m, events, city.Location(),
                         resource == vocab::Metal ? MineDepleted : SourceDepleted, resource);
                break;
            }
        } else if (city.WorkersUsed() + city.WorkersAllocated() < city.Population()) {
            run.workers += 1;
            city.SetWorkersUsed(num::ToInt16(city.WorkersUsed() + 1));
            AddEvent(m, events, city.Location(), AccidentRescue, resource);
        } else {
            // The crew of this harvest dies: the workers the harvest added to the slot.
            run.lost = WorkersForHarvests(skill, j) - WorkersForHarvests(skill, j - 1);
            city.SetWorkersUsed(num::ToInt16(city.WorkersUsed() - run.lost));
            city.SetPopulation(num::ToInt16(city.Population() - run.lost));
            player.SetPopulation(c, m.Generation,
                                 num::ToInt16(player.Population(c, m.Generation) - run.lost));
            AddEvent(m, events, city.Location(), IndustrialAccident, resource, run.lost);
        }
    }
}

void RollCrop(MutuMod& m, const CCity& city, int resource, int harvests, int16_t& events,
              SlotRun& run)
{
    for (int j = 1; j <= harvests; ++j) {
        // A d7: 1 is a crop failure and 2..7 give 1..6 units, so a crop harvest averages 21/7 = 3
        // units.
        const int roll = m.RollDie(7);
        if (roll == 1)
            AddEvent(m, events, city.Location(), CropFailure, resource);
        else
            run.produced += roll - 1;
    }
}
} // namespace

void AddEvent(MutuMod& m, int16_t& count, const QString& cell, int kind, int resource, int amount)
{
    // Resizing to count+1 drops any entries past count, so the first event of a run, at count 0,
    // overwrites the blank entry the run starts with.
    m.EventLog.resize(count + 1);
    m.EventLog[count] = EventMessage(m, cell, kind, resource, amount).left(vocab::EventWidth);
    count = num::ToInt16(count + 1);
}

void ProduceResources(MutuMod& m)
{
    // The log starts as one blank entry; a run with no events leaves it that way.
    m.EventLog = QStringList{QString()};
    int16_t events = 0;
    // The depletion log is emptied only in generation 1, so it builds up over the rest of the
    // game.
    if (m.Generation == 1)
        m.DepletionLog.clear();

    const int g = m.Generation;
    int cost = 0; // carried from slot to slot; only used after a slot produced something
    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        CPlayer* player = m.Players(p);
        if (!player)
            continue;
        // City numbers run 1..Generation, so in generation 1 only each player's first city
        // produces.
        for (int c = 1; c <= g; ++c) {
            CCity* city = m.Cities(p, c);
            if (!city)
                continue;
            // Every slot the production window can plan, 0..12.
            for (int s = 0; s < vocab::CitySlots; ++s) {
                const int h = city->Harvests(s);
                const int r = city->ResourceType(s);
                SlotRun run;
                run.workers = WorkersForHarvests(city->EducationLevel(), h);
                // The workers are moved to used before rolling, and RollMine's spare-people test
                // relies on that.
                city->SetWorkersAllocated(num::ToInt16(city->WorkersAllocated() - run.workers));
                city->SetWorkersUsed(num::ToInt16(city->WorkersUsed() + run.workers));

                if (r == vocab::Metal || r == vocab::Energy)
                    RollMine(m, *city, *player, c, r, h, events, run);
                else if (r == vocab::Food || r == vocab::Fiber || r == vocab::Wood)
                    RollCrop(m, *city, r, h, events, run);

                // Cost per unit in people uses the workers before accident losses come off,
                // rescuers included: 5 thousand workers yielding 20 units gives CInt(5000/20) =
                // 250.
                if (run.produced > 0)
                    cost = num::CInt(run.workers * 1000.0 / run.produced);
                // The dead crew comes off before the player's allocation table is updated, so that
                // table counts only survivors.
                if (run.lost > 0) {
                    run.workers -= run.lost;
                    run.lost = 0;
                }
                player->SetWorkersAllocated(
                    r, c, g, num::ToInt16(player->WorkersAllocated(r, c, g) + run.workers));
                // -1 marks a kind that was planned and yielded nothing; another slot of the
                // kind that did produce replaces the mark, so the total is what the city got.
                const int total = player->ResourcesProduced(r, c, g);
                if (run.produced > 0)
                    player->SetResourcesProduced(r, c, g, num::ToInt16(std::max(total, 0) + run.produced));
                else if (h > 0 && total == 0)
                    player->SetResourcesProduced(r, c, g, -1);
                // The slot is emptied so that a later run does not roll it again.
                city->SetHarvests(s, 0);
                city->SetResourceType(s, 0);

                if (m.GameType == vocab::Autonomy) {
                    // Autonomy rounds the cost to whole hundreds, half to even: 250 becomes
                    // CInt(2.5) = 2, so 200, and a producing slot sets the selling price to 2.
                    cost = num::CInt(cost / 100.0) * 100;
                    if (run.produced > 0)
                        player->SetSellingPrice(r, c, g, num::ToInt16(cost / 100));
                }
                // Each unit goes into the stock separately, all with the same cost.
                for (int unit = 0; unit < run.produced; ++unit)
                    city->AddRes(r, num::ToInt16(cost));
            }
        }
    }
}
