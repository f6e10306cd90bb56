#pragma once

// Plays a series of games on several threads and hands their results over in game order, so
// that what is printed does not depend on the number of threads.

#include "sim/Simulator.h"

#include <functional>

// Plays games 0..count-1 of options on `jobs` threads; `take` receives each result in order and
// returns false to stop (the games not yet handed over are then abandoned).
void RunGames(const SimOptions& options, int count, int jobs,
              const std::function<bool(int index, const SimResult&)>& take);
