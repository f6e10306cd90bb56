/*
 * Tests the vote that elects a leader. A ballot holds one row per seat with a choice among
 * candidates, and in the money game also a worker count and a campaign sum capped by what the
 * voter has. RunElection counts the rows the scripted table filled and breaks ties with a die. The
 * Voting fixture seats up to six named players, each with a city.
 */
#include "flow/Election.h"
#include "flow/MainFlow.h"
#include "flow/ScriptedTable.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

struct Voting : GameFixture {
    MainFlow flow{m};
    ScriptedTable table;
    explicit Voting(int gameType, int players) : GameFixture(gameType)
    {
        m.SetAsk(&table);
        const char* names[] = {"Alex", "Betty", "Charles", "Doug", "Elizabeth", "Frank"};
        for (int i = 1; i <= players; ++i) {
            AddPlayer(i, names[i - 1]).SetColor(int16_t(i - 1));
            SetCell(i, 1, 1);
            AddCity(i, 1, i, 1);
        }
    }
};

TEST(Election, ThreeWayTieGoesToTheDie)
{
    Voting f(vocab::MajorityRule, 3);
    f.table.onElect = [](ElectionBallot& b) {
        b.Choose(0, "Betty");
        b.Choose(1, "Charles");
        b.Choose(2, "Alex");
    };
    // The one scripted roll decides among the three one-vote candidates and must be used up, as
    // Remaining() checks.
    f.Roll(3, {2});
    EXPECT_EQ(RunElection(f.flow), 2);
    EXPECT_EQ(f.dice->Remaining(), 0);
}

TEST(Election, AllAbstainingTieAtZero)
{
    Voting f(vocab::MajorityRule, 4);
    f.m.SetPlayers(2, nullptr); // an empty seat can never win
    f.table.onElect = [](ElectionBallot&) {};
    f.Roll(3, {3});
    // Alex, Charles and Doug tie at zero; a roll of 3 yields seat 4, which fits the roll picking
    // the third of the tied seats 1, 3 and 4.
    EXPECT_EQ(RunElection(f.flow), 4);
}

TEST(Election, MajorityRuleNeedsNoFund)
{
    Voting f(vocab::MajorityRule, 3);
    ElectionBallot b(f.m, false, QString());
    EXPECT_EQ(b.RowAt(0).Choice, ""); // nothing preselected
    EXPECT_EQ(b.RowAt(2).Candidates, (QStringList{"Alex", "Betty", "Charles"}));
    b.Choose(0, "Charles");
    b.Choose(1, "Charles");
    b.Choose(2, "Nobody"); // not on the list: no vote
    // Slot 0 stays 0, seats 1 to 3 hold their votes and the empty seats 4 to 6 read -1; the vote
    // for Nobody is dropped, so Charles has 2.
    EXPECT_EQ(b.Votes(), (std::array<int, 7>{0, 0, 0, 2, -1, -1, -1}));
    EXPECT_EQ(b.Count(f.m, *f.dice), 3);
}

TEST(Election, CampaignFundWeighsVotesAndGoesToTheGovernment)
{
    Voting f(vocab::MakingMoney, 3);
    f.m.CurrencySymbol = "$";
    f.m.BankLocation = f.m.CellName(1, 1);
    f.m.Transport.Add(f.m.CellName(1, 1), f.m.CellName(2, 1), 1);
    f.m.Players(1)->SetMoney(40000);
    f.m.Players(2)->SetMoney(500);
    f.table.onElect = [](ElectionBallot& b) {
        // Alex has 40000, so the cap applies to him; Betty's 500 is below it and is her whole
        // limit.
        EXPECT_EQ(b.RowAt(0).MoneyMax, 30000); // at most 30000 units
        EXPECT_EQ(b.RowAt(1).MoneyMax, 500);
        EXPECT_EQ(b.RowAt(0).Choice, "Alex"); // own name preselected
        // Charles is not joined to the Bank: no row, and nobody may vote for him.
        EXPECT_FALSE(b.RowAt(2).Visible);
        EXPECT_EQ(b.RowAt(0).Candidates, (QStringList{"Alex", "Betty"}));
        b.Choose(1, "Alex");
        b.SetWorkers(1, 20);
        b.SetMoney(1, 140);
        EXPECT_EQ(b.WorkersLabel(1), "20K");
        EXPECT_EQ(b.MoneyLabel(1), "$14,000");
        EXPECT_EQ(b.Votes()[1], 340);
    };
    EXPECT_EQ(RunElection(f.flow, f.m.BankLocation), 1);
    EXPECT_EQ(f.m.GovernmentFund, 140);
    // Betty's campaign sum of 140 leaves her 500 - 140 = 360 and is exactly what the government
    // fund now holds.
    EXPECT_EQ(f.m.Players(2)->Money(), 360);
}

TEST(Election, CoverOneVoterAtATime)
{
    Voting f(vocab::MajorityRule, 3);
    ElectionBallot b(f.m, false, QString());
    // Clicking a name covers the row clicked before it, and clicking the same row again covers
    // that row.
    b.ClickName(1);
    EXPECT_FALSE(b.RowAt(1).Covered);
    b.ClickName(2);
    EXPECT_TRUE(b.RowAt(1).Covered);
    EXPECT_FALSE(b.RowAt(2).Covered);
    b.ClickName(2);
    EXPECT_TRUE(b.RowAt(2).Covered);
}

TEST(ConnectedToBank, BankerOrAJoinedCity)
{
    Voting f(vocab::MakingMoney, 3);
    const QString bank = f.m.CellName(1, 1);
    EXPECT_TRUE(ConnectedToBank(f.m, 1, 1, bank));
    EXPECT_TRUE(ConnectedToBank(f.m, 1, 0, bank)); // his city stands on it
    EXPECT_FALSE(ConnectedToBank(f.m, 2, 1, bank));
    f.m.Transport.Add(f.m.CellName(2, 1), bank, 3);
    EXPECT_TRUE(ConnectedToBank(f.m, 2, 1, bank));
}

} // namespace
