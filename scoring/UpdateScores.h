#pragma once

// The running score update: keeps the current generation's score fields of every player and
// city up to date during play, until the generation's end fixes them.

class MutuMod;

// Recomputes CashPoints, Debt, CityWealth and ResourceScore of the current generation from the
// records and asks for a redraw of each placed city whose wealth changed. Does nothing once the
// generation has been settled (ScoredGeneration = Generation).
void UpdateScores(MutuMod& m);
