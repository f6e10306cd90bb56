#pragma once

// The start of a generation: the Majority Rule election, Making Money's Banker and play order,
// then placement.

#include <QStringList>
#include <array>
#include <cstdint>

class MainFlow;
class MutuMod;

void BeginGeneration(MainFlow& flow);

// Making Money, generation 1: b = Int(Rnd x 6 + 1) until seat b holds a player.
int DrawBanker(MutuMod& mod);

// Making Money, every generation: seats sorted by a random key 1..1000 (a bubble sort, so equal
// keys keep their seat order), empty seats dropped and the rest moved to the front.
std::array<int16_t, 7> DrawPlayOrder(MutuMod& mod);
// The same order from given keys (index 1..6).
std::array<int16_t, 7> SortPlayOrder(const MutuMod& mod, const std::array<int, 7>& keys);

// "1. Alex", "2. Betty", ... in playing order.
QStringList PlayOrderLines(const MutuMod& mod);
