/*
 * Checks the game's random sources. A scripted source hands out a fixed list of values and throws
 * once it runs dry. A seeded source repeats its sequence for equal seeds and stays in [0, 1).
 * RollDie must give each face the weight the game expects.
 */
#include "game/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Face counts of RollDie(sides) over every underlying value r = 1..1000.
std::map<int, int> FaceWeights(int sides)
{
    std::map<int, int> weights;
    for (int r = 1; r <= 1000; ++r) {
        // The midpoint (r - 0.5) / 1000 lies inside the r-th thousandth of [0, 1), so each of the
        // 1000 equal slices is rolled exactly once.
        ScriptedRandom random({(r - 1 + 0.5) / 1000.0});
        ++weights[RollDie(random, sides)];
    }
    return weights;
}
} // namespace

TEST(Random, DieFacesHaveTheGameWeights)
{
    const auto eight = FaceWeights(8);
    ASSERT_EQ(eight.size(), 8u);
    for (const auto& [face, count] : eight)
        EXPECT_EQ(count, 125) << face;

    const auto seven = FaceWeights(7);
    ASSERT_EQ(seven.size(), 7u);
    // Under face = r mod 7 + 1, face 1 takes r = 7, 14, ..., 994, which is 142 values, and every
    // other face takes 143: 142 + 6 x 143 = 1000.
    EXPECT_EQ(seven.at(1), 142);
    for (int face = 2; face <= 7; ++face)
        EXPECT_EQ(seven.at(face), 143) << face;
}

TEST(Random, RollDieUsesTheEdgesOfRnd)
{
    ScriptedRandom random({0.0, 0.9999999});
    // Rnd 0 maps to r = 1 and a value just under 1 maps to r = 1000; both results fit face = r mod
    // sides + 1.
    EXPECT_EQ(RollDie(random, 6), 2);  // r = 1
    EXPECT_EQ(RollDie(random, 6), 5);  // r = 1000, 1000 Mod 6 = 4
}

TEST(Random, ScriptedDieValuesGiveTheirFace)
{
    for (int sides : {2, 6, 7, 8, 10})
        for (int face = 1; face <= sides; ++face) {
            ScriptedRandom random;
            random.AppendDie(sides, face);
            EXPECT_EQ(RollDie(random, sides), face) << sides << " " << face;
        }
}

TEST(Random, ScriptRunningOutIsAnError)
{
    ScriptedRandom random({0.25});
    EXPECT_EQ(random.Rnd(), 0.25);
    EXPECT_EQ(random.Remaining(), 0);
    EXPECT_THROW(random.Rnd(), std::logic_error);
}

TEST(Random, SeededGeneratorRepeatsAndStaysInRange)
{
    SeededRandom a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const double v = a.Rnd();
        EXPECT_EQ(v, b.Rnd());
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}
