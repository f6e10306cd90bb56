/*
 * Shared board facts for the computer seat's decisions: which skills harvest which kinds, what a
 * cell yields, which cities count as placed, how much a seat weighs another's wealth, and whether
 * two cells connect. PlacedCities feeds the other decision files the CityRef list they walk.
 */
#include "ai/Goal.h"

#include "game/Harvests.h"
#include "game/MutuMod.h"

namespace ai {

bool SkillProduces(int skill, int r)
{
    switch (skill) {
    case vocab::Privileged: return r >= 0 && r <= 4;
    case vocab::Pioneer: return r >= 0 && r <= 2;
    case vocab::Primitive: return r == 0 || r == 2;
    default: return false;
    }
}

int CellKinds(const MutuMod& mod, const QString& cell)
{
    int kinds = 0;
    // Values outside 0..4 set no bit; slots {0, 2, 2} give 0b101 = 5.
    for (int16_t r : CellResourceList(mod, cell))
        if (r >= 0 && r <= 4)
            kinds |= 1 << r;
    return kinds;
}

QList<CityRef> PlacedCities(const MutuMod& mod, int seat)
{
    QList<CityRef> cities;
    // Seats 1..6 and cities 1..3 are scanned; seat 0 keeps every seat.
    for (int p = 1; p <= 6; ++p) {
        if ((seat > 0 && p != seat) || !mod.Players(p))
            continue;
        for (int c = 1; c <= 3; ++c) {
            const CCity* city = mod.Cities(p, c);
            if (!city || !MutuMod::IsLocationSet(city->Location()))
                continue;
            int x = 0, y = 0;
            mod.Naming().CellCoords(city->Location(), &x, &y);
            // Only a city that a click on its cell finds (a loaded game may hold others).
            if (mod.CityAt(mod.CellName(x, y)) == city)
                cities.append({p, c, city, city->Location(), x, y});
        }
    }
    return cities;
}

double Care(const MutuMod& mod, int seat, int other)
{
    if (seat == other)
        return 1.0;
    return mod.GameType == vocab::MajorityRule ? 1.0 : 0.0;
}

int KindPoints(const int stocks[5])
{
    int points = 0;
    for (int r = 0; r < 5; ++r)
        points += stocks[r] > 0 ? 10 : 0;
    return points;
}

void StocksOf(const CCity& city, int stocks[5])
{
    for (int r = 0; r < 5; ++r)
        stocks[r] = city.Resources(r);
}

// Generation 1 gives 2, generation 3 or later gives 0.
int GenerationsAfter(const MutuMod& mod) { return std::max(0, 3 - int(mod.Generation)); }

bool Joined(const MutuMod& mod, const QString& a, const QString& b)
{
    // A cell counts as joined to itself even with no transport link.
    return a == b || mod.Transport.IsConnected(a, b);
}

} // namespace ai
