#pragma once

// The game's one pseudo-random generator, injectable so that tests and the tool can fix every
// roll. The production dice, tie-breaks, card draws and the map generator all draw from it.

#include <QList>
#include <cstdint>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double Rnd() = 0;
};

// The generator used in play: seeded from the clock at start-up, or with a fixed seed.
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(uint64_t seed);

    void Seed(uint64_t seed);
    double Rnd() override;

private:
    std::mt19937_64 engine_;
};

// Answers a scripted sequence of values; running past its end throws std::logic_error so that a
// test notices an unexpected extra roll.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(QList<double> values);

    void Append(double value);
    // Appends the value that makes RollDie(sides) return face.
    void AppendDie(int sides, int face);
    double Rnd() override;
    int Remaining() const { return int(values_.size()) - next_; }

    // A value of Rnd for which RollDie(sides) gives face (1..sides).
    static double ForDie(int sides, int face);

private:
    QList<double> values_;
    int next_ = 0;
};

// The die of the rules: r = Int(Rnd x 1000 + 1), a value 1..1000; the face is (r Mod n) + 1.
int16_t RollDie(RandomSource& random, int sides);
