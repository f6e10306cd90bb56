// One player's game of each voting and non-money type, scripted through the core from New Game
// to its end, with every score worked out by hand:
//
// Generation 1: a Privileged city on farmland plans 2 Food harvests (5 thousand), the dice give
// 3 + 2 Food. It eats one (10 points), so wealth = 20 + (20 + 10 - 5) - 20 = 25; free time
// 20 - 5 = 15. Uneducated, it falls to Pioneer.
// Generation 2: the Pioneer city plans 2 Food harvests (10 thousand) and gets 6 + 6; the new
// city plans 1 (6 thousand) and fails. City 1: 20 + (20 + 10 - 10) - 20 = 20; city 2 starves at
// -20. Resource points 10, free time 40 - 16 = 24, wealth R((20 - 20) / 2) = 0.
// Generation 3: nothing planned, both cities starve: -20 each, city 2 counts 0, free time 40,
// wealth R(-40 / 3) = -13, grade "E (-13)".
#include "actions/Dispatcher.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "actions/Placement.h"
#include "finance/Collections.h"
#include "flow/Election.h"
#include "flow/EndPhase.h"
#include "flow/NewGame.h"
#include "scoring/ScoreValues.h"
#include "tests/flow/NewGameFixture.h"

#include <gtest/gtest.h>

namespace {

void Place(NewGameFixture& f, int x, int y)
{
    f.mod.Click.StripMouseDown = 1;
    ASSERT_TRUE(placement::PickUpStripIcon(f.flow, 0));
    dispatch::CellClick(f.flow, x, y);
}

void Harvest(NewGameFixture& f, int city, int clicks)
{
    for (int i = 0; i < clicks; ++i)
        CycleHarvest(f.flow, 1, city, vocab::Food);
}

TEST(ScriptedGame, OnePlayerThroughThreeGenerationsScoresByHand)
{
    for (int type : {vocab::Barter, vocab::MajorityRule, vocab::Autonomy}) {
        SCOPED_TRACE(type);
        NewGameFixture f;
        const bool voting = type != vocab::Barter;
        f.QueueGame(type, 1, {0.0}); // a Privileged card
        for (int face : {4, 3, 7, 7, 1})
            f.dice->AppendDie(7, face);
        f.table.onElect = [](ElectionBallot& ballot) { ballot.Choose(0, "Alex"); };
        f.table.onPermission = [](MainFlow& flow, PermissionRound& round) { round.Accept(flow); };
        auto endStep = [&] {
            if (!voting)
                f.table.AnswerMessage(msg::Yes);
            const int before = f.mod.Step * 10 + f.mod.Generation;
            EndPhase(f.flow);
            EXPECT_NE(before, f.mod.Step * 10 + f.mod.Generation) << "step " << f.mod.Step;
        };
        ASSERT_TRUE(NewGame(f.flow));
        EXPECT_EQ(f.mod.Flow.President, type == vocab::MajorityRule ? 1 : 0);

        Place(f, 2, 2);
        endStep();
        Harvest(f, 1, 2);
        endStep();
        endStep();

        Place(f, 4, 4);
        endStep();
        Harvest(f, 1, 2);
        Harvest(f, 2, 1);
        endStep();
        EXPECT_EQ(f.view.Matching("ShowEvents 2").size(), 1);
        endStep();

        Place(f, 4, 4); // the starved city's cell is free again
        endStep();
        endStep();
        if (!voting)
            f.table.AnswerMessage(msg::Yes);
        f.table.AnswerMessage(msg::No); // "The game is over." and no printing
        EndPhase(f.flow);
        ASSERT_TRUE(f.mod.Flow.GameFinished);
        EXPECT_EQ(f.dice->Remaining(), 0);

        const PlayerScore s = ComputePlayerScore(f.mod, 1);
        const bool nation = type != vocab::Barter;
        using Row = std::array<long long, 5>;
        EXPECT_EQ(s.Generations[0].Value, (Row{10, 15, 0, 25, nation ? 25 : 0}));
        EXPECT_EQ(s.Generations[1].Value, (Row{10, 24, 0, 0, 0}));
        EXPECT_EQ(s.Generations[2].Value, (Row{0, 40, 0, -13, nation ? -13 : 0}));
        EXPECT_EQ(ComputeScoreSummary(f.mod).Rows[1].FinalEntry, "E (-13)");
    }
}

} // namespace

namespace {

// The same farm in Making Money, where the Banker picks the Bank, the President the Capitol,
// and free people and missing kinds are taxed instead of scored:
// Generation 1: the city eats its Food and misses four kinds while joined to the Capitol (its
// own cell): penalty 40; 15 thousand free: tax 15; wealth 20 + 10 - 20 = 10.
// Generation 2: city 1 misses four kinds (40) with 10 thousand free; city 2 starves (0, 0).
// Generation 3: both starve: nothing. The only player ranks first; the starved Bank is forgotten.
TEST(ScriptedGame, MakingMoneyThroughThreeGenerationsScoresByHand)
{
    NewGameFixture f;
    f.QueueGame(vocab::MakingMoney, 1, {0.0});
    f.dice->Append(0.0);            // Banker: seat 1
    auto playOrder = [&] {
        for (int i = 0; i < 6; ++i) // keys all equal: seat order
            f.dice->Append(0.0);
    };
    playOrder();
    for (int face : {4, 3})
        f.dice->AppendDie(7, face);
    playOrder();
    for (int face : {7, 7, 1})
        f.dice->AppendDie(7, face);
    playOrder();
    f.table.onElect = [](ElectionBallot&) {}; // the own name is preselected
    // The taxes fall due with no money to pay them: the goods go to auction, but nobody has
    // money to bid, so the debt is dropped.
    int auctions = 0;
    f.table.onAuctionNotice = [&](AuctionNotice& notice) {
        ++auctions;
        for (int seat = 1; seat <= 6; ++seat)
            EXPECT_FALSE(notice.Asked(seat));
    };
    int picks = 0;
    f.table.onWaitForPick = [&] {
        ++picks;
        dispatch::CellClick(f.flow, 2, 2);
    };
    auto endStep = [&] {
        f.table.AnswerMessage(msg::Yes);
        EndPhase(f.flow);
    };
    ASSERT_TRUE(NewGame(f.flow));
    EXPECT_EQ(f.mod.Flow.Banker, 1);

    Place(f, 2, 2);
    endStep(); // the Bank is picked
    EXPECT_EQ(f.mod.BankLocation, f.mod.CellName(2, 2));
    Harvest(f, 1, 2);
    endStep(); // production, the election, the Capitol
    EXPECT_EQ(f.mod.Flow.President, 1);
    EXPECT_EQ(f.mod.CapitolLocation, f.mod.CellName(2, 2));
    endStep();

    Place(f, 4, 4);
    endStep();
    Harvest(f, 1, 2);
    Harvest(f, 2, 1);
    endStep();
    endStep();

    Place(f, 4, 4);
    endStep();
    endStep();
    f.table.AnswerMessage(msg::Yes);
    f.table.AnswerMessage(msg::No);
    EndPhase(f.flow);
    ASSERT_TRUE(f.mod.Flow.GameFinished);
    EXPECT_EQ(picks, 4); // the Bank once, the Capitol after every production
    EXPECT_EQ(auctions, 2); // in generation 3 the starving cities owe nothing
    EXPECT_EQ(f.mod.Players(1)->Money(), 0);
    EXPECT_EQ(f.dice->Remaining(), 0);
    EXPECT_EQ(f.mod.BankLocation, "");
    EXPECT_EQ(f.mod.CapitolLocation, "");

    const PlayerScore s = ComputePlayerScore(f.mod, 1);
    using Row = std::array<long long, 5>;
    EXPECT_EQ(s.Generations[0].Value, (Row{40, 15, 0, 0, 0}));
    EXPECT_EQ(s.Generations[1].Value, (Row{40, 10, 0, 0, 0}));
    EXPECT_EQ(s.Generations[2].Value, (Row{0, 0, 0, 0, 0}));
    EXPECT_EQ(f.mod.Players(1)->CityWealth(1, 1), 10);
    EXPECT_EQ(f.mod.Players(1)->CityWealth(2, 2), -20);
    EXPECT_EQ(ComputeScoreSummary(f.mod).Rows[1].FinalEntry, "1");
}

} // namespace
