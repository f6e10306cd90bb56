/*
 * Supplies the game's random numbers. SeededRandom draws uniform doubles in [0, 1) from a
 * clock-seeded or fixed-seed engine. ScriptedRandom replays a given list and throws once it runs
 * out. RollDie turns one draw into a die face.
 */
#include "game/Random.h"

#include "game/Numeric.h"

#include <chrono>
#include <stdexcept>

SeededRandom::SeededRandom()
    : engine_(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
              ^ static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

SeededRandom::SeededRandom(uint64_t seed) : engine_(seed) {}

void SeededRandom::Seed(uint64_t seed) { engine_.seed(seed); }

double SeededRandom::Rnd()
{
    // 53 random bits give every double in [0, 1) on an even grid.
    return double(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

ScriptedRandom::ScriptedRandom(QList<double> values) : values_(std::move(values)) {}

void ScriptedRandom::Append(double value) { values_.append(value); }

void ScriptedRandom::AppendDie(int sides, int face) { values_.append(ForDie(sides, face)); }

double ScriptedRandom::Rnd()
{
    if (next_ >= values_.size())
        throw std::logic_error("ScriptedRandom: no more scripted values");
    return values_[next_++];
}

// Reverses RollDie: for 8 sides and face 3, r = 2, so the value 0.0015 gives floor(1.5 + 1) = 2,
// and 2 mod 8 + 1 = 3.
double ScriptedRandom::ForDie(int sides, int face)
{
    if (sides < 1 || face < 1 || face > sides)
        throw std::invalid_argument("ScriptedRandom::ForDie: face outside the die");
    // r Mod sides = face - 1 with r in 1..1000; r = sides gives face 1.
    const int r = face == 1 ? sides : face - 1;
    return (r - 1 + 0.5) / 1000.0;
}

// Draws r in 1..1000 and returns r mod sides plus 1.
int16_t RollDie(RandomSource& random, int sides)
{
    const int r = int(num::Int(random.Rnd() * 1000.0 + 1.0));
    return int16_t((r % sides) + 1);
}
