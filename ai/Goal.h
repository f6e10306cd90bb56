#pragma once

// What a computer seat plays for, and the facts of the board its decisions share. Each game type
// sets the goal its scoring rewards: Barter the seat's own city wealth, Majority Rule the
// nation's, Making Money the seat's money rank, Autonomy its wealth with cash kept near the
// starting balance. A city scores 10 per kind it holds at the generation's end plus its free
// people, and starves without Food, so most decisions weigh units by those points.

#include <QList>
#include <QString>

class CCity;
class MutuMod;

namespace ai {

struct CityRef {
    int Seat = 0;
    int Number = 0;
    const CCity* City = nullptr;
    QString Location;
    int X = 0, Y = 0;
};

// Whether people of a skill level (0 Privileged .. 2 Primitive) can harvest resource r.
bool SkillProduces(int skill, int r);
// The resources the cell's slots give (bit r set for resource r).
int CellKinds(const MutuMod& mod, const QString& cell);
// The placed cities of a seat (0: every seat), in seat and city order.
QList<CityRef> PlacedCities(const MutuMod& mod, int seat);
// How much the seat cares for the wealth of another seat's cities: its own fully, the others'
// fully too where the nation is scored (Majority Rule), else not at all.
double Care(const MutuMod& mod, int seat, int other);
// Points a city's stocks give at the generation's end: 10 per kind held.
int KindPoints(const int stocks[5]);
// The city's stocks as they stand.
void StocksOf(const CCity& city, int stocks[5]);
// Generations still to be settled after the current one.
int GenerationsAfter(const MutuMod& mod);
// Whether two cells are joined by the transport network.
bool Joined(const MutuMod& mod, const QString& a, const QString& b);

} // namespace ai
