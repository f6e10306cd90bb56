/*
 * Checks ComputePlayerScore, ComputeScoreSummary and the column helpers against worked numbers for
 * each game type. Each GenerationScore holds a numeric Value and a display Text, both indexed by
 * score column, and Filled is false for generations not reached. The summary holds one row per
 * seat with its name, its city cells indexed by generation then city, and its final entry.
 * Averages round halves to even, and Autonomy measures cash against a start of 20.
 */
#include "scoring/ScoreValues.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {
// Sets a player's three generation-3 city wealths.
void FinalWealths(CPlayer& player, int w1, int w2, int w3)
{
    // The arguments are city then generation, so these land in generation 3's three cities.
    player.SetCityWealth(1, 3, int16_t(w1));
    player.SetCityWealth(2, 3, int16_t(w2));
    player.SetCityWealth(3, 3, int16_t(w3));
}
} // namespace

TEST(ScoreValues, AutonomyCashPointsMeasureTheDistanceFromTheStart)
{
    struct Case {
        int32_t cash;
        std::array<long long, 3> points; // generations 1, 2, 3
    };
    // Generations 1 and 2 score cash minus 20, and generation 3 scores the negated distance |cash
    // - 20|. So 25 gives 5, 5 and -5, and 15 gives -5 throughout.
    for (const Case& c : {Case{20, {0, 0, 0}}, Case{25, {5, 5, -5}}, Case{15, {-5, -5, -5}}}) {
        GameFixture g(vocab::Autonomy, 3);
        CPlayer& alex = g.AddPlayer(1, "Alex");
        for (int gen = 1; gen <= 3; ++gen)
            alex.SetCashPoints(gen, c.cash);
        alex.SetCityWealth(1, 1, 50);
        const PlayerScore score = ComputePlayerScore(g.m, 1);
        for (int gen = 1; gen <= 3; ++gen)
            EXPECT_EQ(score.Generations[gen - 1].Value[CashColumn], c.points[gen - 1])
                << "cash " << c.cash << " generation " << gen;
        // Autonomy's city wealth carries the cash term.
        EXPECT_EQ(score.Generations[0].Value[CityWealthColumn], 50 + c.points[0]);
        // The cash text is the plain number, with no currency or scaling.
        EXPECT_EQ(score.Generations[2].Text[CashColumn], QString::number(c.points[2]));
    }
}

TEST(ScoreValues, PointColumnsOfAGeneration)
{
    GameFixture g(vocab::MajorityRule, 2);
    CPlayer& alex = g.AddPlayer(1, "Alex");
    CPlayer& bo = g.AddPlayer(2, "Bo");
    alex.SetResourceScore(1, 2, 40);
    alex.SetResourceScore(2, 2, 30);
    alex.SetPopulation(1, 2, 25);
    alex.SetPopulation(2, 2, 20);
    // Workers for resources 0 and 5 total 5 + 4 = 9, which the free-time column subtracts from the
    // populations 25 + 20 = 45.
    alex.SetWorkersAllocated(0, 1, 2, 5);
    alex.SetWorkersAllocated(5, 2, 2, 4);
    alex.SetWorkersAllocated(6, 2, 2, -3); // only positive entries count
    alex.SetCityWealth(1, 2, 61);
    alex.SetCityWealth(2, 2, 58);
    bo.SetCityWealth(1, 2, 40);
    bo.SetCashPoints(2, 90); // not scored in Majority Rule

    const PlayerScore score = ComputePlayerScore(g.m, 1);
    const GenerationScore& gen2 = score.Generations[1];
    EXPECT_TRUE(gen2.Filled);
    // Resource points add the two cities' scores, 40 + 30.
    EXPECT_EQ(gen2.Value[ResourceColumn], 70);
    EXPECT_EQ(gen2.Value[FreeTimeColumn], 36); // 45 - 9
    EXPECT_EQ(gen2.Value[CityWealthColumn], 60); // (61 + 58) / 2 = 59.5 to even
    EXPECT_EQ(gen2.Value[NationColumn], 40);     // (119 + 40) / (2 x 2) = 39.75
    EXPECT_EQ(gen2.Text[CashColumn], "");        // covered
    // The game is at generation 2, so generation 3 is not filled and its texts are empty.
    EXPECT_FALSE(score.Generations[2].Filled);
    EXPECT_EQ(score.Generations[2].Text[ResourceColumn], "");

    // Coverage matches the score sheet: Barter covers the nation column, Majority Rule covers
    // prices, and Autonomy covers neither cash nor prices.
    EXPECT_TRUE(ScoreColumnCovered(vocab::Barter, NationColumn));
    EXPECT_FALSE(ScoreColumnCovered(vocab::MajorityRule, NationColumn));
    EXPECT_FALSE(ScoreColumnCovered(vocab::Autonomy, CashColumn));
    EXPECT_TRUE(PricesCovered(vocab::MajorityRule));
    EXPECT_FALSE(PricesCovered(vocab::Autonomy));
    // Making Money renames the free-time column as a tax.
    EXPECT_EQ(ScoreColumnCaption(vocab::MakingMoney, FreeTimeColumn), "Unemp. Tax");
    EXPECT_EQ(ScoreColumnCaption(vocab::Barter, FreeTimeColumn), "Free Time Points");
}

TEST(ScoreValues, MakingMoneyColumnsUnpackTheTaxBasis)
{
    GameFixture g(vocab::MakingMoney, 1);
    g.m.CurrencySymbol = "$";
    CPlayer& alex = g.AddPlayer(1, "Alex");
    CPlayer& bo = g.AddPlayer(2, "Bo");
    alex.SetResourceScore(1, 1, 520);
    alex.SetCashPoints(1, 140);
    alex.SetDebt(1, 200);
    bo.SetDebt(1, 50);

    const GenerationScore gen1 = ComputePlayerScore(g.m, 1).Generations[0];
    EXPECT_EQ(gen1.Value[ResourceColumn], 20);
    EXPECT_EQ(gen1.Value[FreeTimeColumn], 5);
    // Texts are the values times 100, so 20 shows as $2,000 and 5 as $500. Cash of 140 is $14,000
    // and Alex's debt of 200 is $20G. The last column, $25G, matches both debts together, 200 +
    // 50.
    EXPECT_EQ(gen1.Text,
              (std::array<QString, 5>{"$2,000", "$500", "$14,000", "$20G", "$25G"}));
}

TEST(ScoreValues, BarterFinalGradeFromTheLastGeneration)
{
    GameFixture g(vocab::Barter, 2);
    CPlayer& alex = g.AddPlayer(1, "Alex");
    CPlayer& bo = g.AddPlayer(2, "Bo");
    FinalWealths(alex, 64, 65, 66);
    FinalWealths(bo, 60, 65, 67);
    alex.SetCityWealth(1, 1, 33);
    // At generation 2 the Barter final entry is still empty.
    EXPECT_EQ(ComputeScoreSummary(g.m).Rows[1].FinalEntry, "");

    g.m.Generation = 3;
    const ScoreSummary summary = ComputeScoreSummary(g.m);
    EXPECT_EQ(summary.Caption, "Mutuara Scores for Barter");
    EXPECT_EQ(summary.FinalHeading, "Final Grade");
    // Alex averages (64 + 65 + 66) / 3 = 65, an A, and Bo averages (60 + 65 + 67) / 3 = 64, an A-.
    EXPECT_EQ(summary.Rows[1].FinalEntry, "A (65)");
    EXPECT_EQ(summary.Rows[2].FinalEntry, "A- (64)");
    EXPECT_EQ(summary.Rows[1].Name, "Alex");
    EXPECT_EQ(summary.Rows[1].Cells[0][0], "33");
    EXPECT_EQ(summary.Rows[1].Cells[2][2], "66");
    EXPECT_FALSE(summary.Rows[3].Present);
}

TEST(ScoreValues, MajorityRuleGradesTheNationAsAWhole)
{
    GameFixture g(vocab::MajorityRule, 3);
    FinalWealths(g.AddPlayer(1, "Alex"), 64, 65, 66);
    FinalWealths(g.AddPlayer(2, "Bo"), 40, 45, 50);
    const ScoreSummary summary = ComputeScoreSummary(g.m);
    EXPECT_EQ(summary.Rows[1].FinalEntry, "C+ (55)"); // 330 / 6
    EXPECT_EQ(summary.Rows[2].FinalEntry, "C+ (55)");
}

TEST(ScoreValues, MakingMoneyRankSharesTheBetterPlace)
{
    GameFixture g(vocab::MakingMoney, 2);
    g.m.CurrencySymbol = "$";
    g.AddPlayer(1, "Alex").SetMoney(300);
    g.AddPlayer(2, "Bo").SetMoney(300);
    CPlayer& cy = g.AddPlayer(4, "Cy");
    cy.SetMoney(200);
    cy.SetCashPoints(1, 140);
    const ScoreSummary summary = ComputeScoreSummary(g.m);
    EXPECT_EQ(summary.FinalHeading, "Rank");
    // Rows are indexed by seat, and rank follows money: 300, 300 and 200 give 1, 1 and 3.
    EXPECT_EQ(summary.Rows[1].FinalEntry, "1");
    EXPECT_EQ(summary.Rows[2].FinalEntry, "1");
    EXPECT_EQ(summary.Rows[4].FinalEntry, "3");
    EXPECT_EQ(summary.Rows[4].Cells[0][0], "$14,000");
    // Generation 2 shows one cash entry, in its first cell. It reads $0 because nothing was
    // recorded, and the second cell stays blank.
    EXPECT_EQ(summary.Rows[4].Cells[1][0], "$0");
    EXPECT_EQ(summary.Rows[4].Cells[1][1], "");
    EXPECT_EQ(summary.Rows[4].Cells[2][0], ""); // generation 3 not reached
}

TEST(ScoreValues, AutonomyFinalColumnByGeneration)
{
    GameFixture g(vocab::Autonomy, 1);
    CPlayer& alex = g.AddPlayer(1, "Alex");
    alex.SetCashPoints(1, 25);
    alex.SetCityWealth(1, 1, 50);
    // Before generation 3, Autonomy shows city wealth with the cash term, 50 + (25 - 20) = 55.
    EXPECT_EQ(ComputeScoreSummary(g.m).FinalHeading, "With Cash Points");
    EXPECT_EQ(ComputeScoreSummary(g.m).Rows[1].FinalEntry, "55");

    g.m.Generation = 2;
    alex.SetCashPoints(2, 15);
    alex.SetCityWealth(1, 2, 60);
    alex.SetCityWealth(2, 2, 58);
    EXPECT_EQ(ComputeScoreSummary(g.m).Rows[1].FinalEntry, "56"); // (118 - 5) / 2 = 56.5

    g.m.Generation = 3;
    alex.SetCashPoints(3, 26);
    FinalWealths(alex, 70, 68, 66);
    const ScoreSummary summary = ComputeScoreSummary(g.m);
    EXPECT_EQ(summary.FinalHeading, "Final Grade");
    EXPECT_EQ(summary.Rows[1].FinalEntry, "A (66)"); // (204 - |20 - 26|) / 3
}
