#pragma once

// What a city can harvest: the workers a number of harvests takes at a skill level, and the
// production slots its cell offers (one per terrain kind, per unit of a mineral and per unit of
// an energy source).

#include <QList>
#include <QString>
#include <cstdint>

class MutuMod;

// Thousands of workers for h harvests at a skill level: 0 for h <= 0; 3/5 Privileged,
// 6/10 Pioneer, 10/15 Primitive for 1/2 harvests; -1 (not allowed) for 3 or more. A skill
// outside 0..2 takes 0.
int16_t WorkersForHarvests(int skill, int harvests);

// Bit `kind` of the cell's terrain: 1 or 0.
int16_t CellHasTerrain(const MutuMod& m, const QString& cell, int kind);
// Amount 0..3 of mineral 0..9 on the cell.
int16_t CellMineral(const MutuMod& m, const QString& cell, int mineral);
// Amount 0..3 of energy source 0..3 on the cell.
int16_t CellEnergy(const MutuMod& m, const QString& cell, int source);

// Most entries a cell's slot list holds: the production window plans them on slots 1..12.
inline constexpr int MaxCellResources = 21;

// The resource of every production slot of the cell, in order: one entry per terrain bit
// present (Food, -1, Fiber, Wood, Fiber, -1 for bits 0..5), then 3 (Metal) per unit of each
// mineral 0..9, then 4 (Energy) per unit of each source 0..3. Empty for an unset location or a
// cell that offers nothing; never longer than MaxCellResources.
QList<int16_t> CellResourceList(const MutuMod& m, const QString& cell);
