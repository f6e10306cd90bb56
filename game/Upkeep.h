#pragma once

// The settling of the cities at a generation's end: consumption, food spoilage, starvation,
// skill change by education, the final scores of the generation and the next city of every
// player.

#include <array>
#include <cstdint>

class MutuMod;

// The two Making Money tax bases the upkeep leaves per seat (index 1..6; 0 unused): points for
// the resource kinds missing in cities joined to the Capitol, and their unemployed thousands.
struct TaxBases {
    std::array<int16_t, 7> Missing{};
    std::array<int16_t, 7> Unemployed{};
};

// Settles generation Generation for every player and city and fixes its scores
// (ScoredGeneration = Generation). Before generation 3 ends, every player also gets the next
// city, unplaced, with 20 thousand people at the skill of his last surviving city. The caller
// cancels the action mode first.
TaxBases GenerationUpkeep(MutuMod& m);
