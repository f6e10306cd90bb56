#pragma once

// Rules that hold at every moment of a game, checked while games are played headless. Each
// returns "" when the game is sound, else what is broken.

#include <QString>
#include <QtGlobal>

class MutuMod;

namespace invariants {

// Every placed city stands on a cell of the board that may hold a city, and no two share one.
QString CitiesOnValidCells(const MutuMod& mod);
// Populations and workers within their ranges; workers used never above the population.
QString PeopleInRange(const MutuMod& mod);

// Stocks, education and workers allocated never below 0.
QString StocksInRange(const MutuMod& mod);
// Money, loan balances and the government fund never below 0: a wrapped sum shows here.
QString MoneyInRange(const MutuMod& mod);
// The money of all players and the government fund together.
qint64 MoneyTotal(const MutuMod& mod);

// All of the above but the money, which the driver follows from move to move.
QString FirstViolation(const MutuMod& mod);

} // namespace invariants
