#pragma once

// The saved games a monkey loads: games played by the simulator on the shipped maps, in every
// game type, saved at every step, and damaged copies of some of them.

#include <QString>
#include <QStringList>

// Fills folder with the pool and returns its files (seeded, so two runs get the same pool).
QStringList MakeGamePool(const QString& folder, const QString& mapFolder, quint64 seed);
