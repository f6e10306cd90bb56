// A two-player Autonomy game with fair shares and trades at fair prices, scripted through the
// core from New Game to its end, every score worked out by hand (money in hundreds, H100 each).
// Both start with H20,000 (200). Alex's city C4 and Betty's D4 are neighbours; every action is
// voted through by both.
//
// Generation 1. Betty's Privileged city builds a line to C4 with 3 thousand people; each pays
// the fair share R(3 / 2 x 10) = 15 and Betty receives it twice: Alex 185, Betty 215. Both plan
// 2 Food (5 thousand) and reap 3 + 2: five units at 5,000 / 5 = 1,000 people each. Alex sells
// Betty 1 Food at its fair price, 1,000 / 100 = 10: Alex 195, Betty 205. At the end each city
// eats one Food (10 resource points); Alex: wealth 20 + (20 + 10 - 5) - 20 = 25, free time
// 20 - 5 = 15; Betty: 20 + (20 + 10 - 8) - 20 = 22, free time 20 - 5 - 3 = 12. Cash points
// R(19.5) = 20 and R(20.5) = 20 both add 0. Nation wealth R((25 + 22) / 2) = R(23.5) = 24.
// Generation 2. The Pioneer cities plan 2 Food (10 thousand) and reap 6 + 6, twelve units whose
// labour values the production stores as 800 each; the new cities plan nothing. Betty sells
// Alex 2 Food at 8 each: Alex 179, Betty 221. Old cities: 20 + (20 + 10 - 10) - 20 = 20; new
// cities starve: -20. Resource points 10, free time 40 - 10 = 30. Cash points R(17.9) = 18
// (-2) and R(22.1) = 22 (+2): city wealth R((20 - 20 - 2) / 2) = -1 and R((20 - 20 + 2) / 2) = 1;
// the nation R((0 + 0) / 4) = 0.
// Generation 3. Nobody plans: the old and the new city starve, -20 each, and the city of
// generation 2 is gone (0). Free time 40; cash -|20 - 18| = -2 for both; wealth
// R((-40 - 2) / 3) = -14, the nation R((-42 - 42) / 6) = -14; both finish "E (-14)".
#include "actions/Dispatcher.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "actions/Placement.h"
#include "actions/TradeDeal.h"
#include "board/BoardGeometry.h"
#include "flow/Election.h"
#include "flow/EndPhase.h"
#include "flow/NewGame.h"
#include "scoring/ScoreValues.h"
#include "tests/flow/NewGameFixture.h"

#include <gtest/gtest.h>

namespace {

struct AutonomyGame : NewGameFixture {
    AutonomyGame() : NewGameFixture(6, 6, 0, 5) {}

    void Place(int seat, std::pair<int, int> cell)
    {
        mod.Click.StripMouseDown = 1;
        ASSERT_TRUE(placement::PickUpStripIcon(flow, seat - 1));
        dispatch::CellClick(flow, cell.first, cell.second);
    }
    void Click(std::pair<int, int> cell) { dispatch::CellClick(flow, cell.first, cell.second); }
    void Harvest(int seat, int city, int clicks)
    {
        for (int i = 0; i < clicks; ++i)
            CycleHarvest(flow, seat, city, vocab::Food);
    }
    void Trade(std::pair<int, int> a, std::pair<int, int> b)
    {
        flow.mnuAMode(3);
        Click(a);
        Click(b);
        flow.mnuAMode(-1);
    }
    int Money(int seat) const { return mod.Players(seat)->Money(); }
};

TEST(ScriptedGame, AutonomyWithFairSharesAndTradesScoresByHand)
{
    AutonomyGame f;
    f.QueueGame(vocab::Autonomy, 2, {0.0, 0.0}); // two Privileged cards
    for (int face : {4, 3, 4, 3, 7, 7, 7, 7})
        f.dice->AppendDie(7, face);
    f.table.onElect = [](ElectionBallot& ballot) {
        ballot.Choose(0, "Alex");
        ballot.Choose(1, "Alex");
    };
    QStringList proposals;
    f.table.onPermission = [&](MainFlow& flow, PermissionRound& round) {
        proposals << round.Message();
        for (int i = 0; i < round.Rows().size(); ++i)
            round.SetYes(i, true);
        round.Accept(flow);
    };
    const std::pair<int, int> alex{2, 2};
    int16_t nx = 2, ny = 2;
    BoardGeometry(f.mod.Board).MoveCoord(nx, ny, 2);
    const std::pair<int, int> betty{nx, ny};
    QList<int> prices;

    ASSERT_TRUE(NewGame(f.flow));
    EXPECT_EQ(f.Money(1), 200);
    f.Place(1, alex);
    f.Place(2, betty);
    EndPhase(f.flow);
    f.flow.mnuAMode(1);
    f.Click(betty);
    f.Click(betty);
    f.Click(alex);
    f.flow.mnuAMode(-1);
    ASSERT_EQ(f.mod.Transport.NumItems(), 1);
    ASSERT_FALSE(proposals.isEmpty());
    EXPECT_TRUE(proposals.last().endsWith("Each player's fair share will be 3,000 workers/2 players = H1,500 money work "
                                      "time credits from each player paid to Betty."));
    EXPECT_EQ(f.Money(1), 185);
    EXPECT_EQ(f.Money(2), 215);
    f.Harvest(1, 1, 2);
    f.Harvest(2, 1, 2);
    EndPhase(f.flow);
    EXPECT_EQ(f.mod.Cities(1, 1)->Stock(vocab::Food).Items(), (QList<int16_t>(5, 1000)));
    f.table.onTrade = [&](TradeDeal& d) {
        d.SelectTab(0, 1);
        prices << d.Price(0, vocab::Food);
        d.Arrow(0);
        return true;
    };
    f.Trade(alex, betty);
    EXPECT_EQ(f.Money(1), 195);
    EXPECT_EQ(f.Money(2), 205);
    EndPhase(f.flow);

    f.Place(1, {4, 4});
    f.Place(2, {5, 5});
    EndPhase(f.flow);
    f.Harvest(1, 1, 2);
    f.Harvest(2, 1, 2);
    EndPhase(f.flow);
    EXPECT_EQ(f.mod.Cities(2, 1)->Stock(vocab::Food).Items(), (QList<int16_t>(12, 800)));
    f.table.onTrade = [&](TradeDeal& d) {
        d.SelectTab(1, 1);
        for (int unit = 0; unit < 2; ++unit) {
            prices << d.Price(1, vocab::Food);
            d.Arrow(1);
        }
        return true;
    };
    f.Trade(alex, betty);
    EXPECT_EQ(prices, (QList<int>{10, 8, 8}));
    EXPECT_EQ(f.Money(1), 179);
    EXPECT_EQ(f.Money(2), 221);
    EndPhase(f.flow);

    f.Place(1, {4, 2});
    f.Place(2, {5, 2});
    EndPhase(f.flow);
    EndPhase(f.flow);
    f.table.AnswerMessage(msg::No); // "The game is over." and no printing
    EndPhase(f.flow);
    ASSERT_TRUE(f.mod.Flow.GameFinished);
    EXPECT_EQ(f.dice->Remaining(), 0);
    EXPECT_EQ(f.Money(1), 179); // the generation ends move no work time credits
    EXPECT_EQ(f.Money(2), 221);

    // resource points, free time points, cash points, city wealth, nation wealth
    using Row = std::array<long long, 5>;
    const PlayerScore a = ComputePlayerScore(f.mod, 1), b = ComputePlayerScore(f.mod, 2);
    EXPECT_EQ(a.Generations[0].Value, (Row{10, 15, 0, 25, 24}));
    EXPECT_EQ(b.Generations[0].Value, (Row{10, 12, 0, 22, 24}));
    EXPECT_EQ(a.Generations[1].Value, (Row{10, 30, -2, -1, 0}));
    EXPECT_EQ(b.Generations[1].Value, (Row{10, 30, 2, 1, 0}));
    EXPECT_EQ(a.Generations[2].Value, (Row{0, 40, -2, -14, -14}));
    EXPECT_EQ(b.Generations[2].Value, (Row{0, 40, -2, -14, -14}));
    const ScoreSummary summary = ComputeScoreSummary(f.mod);
    EXPECT_EQ(summary.Rows[1].FinalEntry, "E (-14)");
    EXPECT_EQ(summary.Rows[2].FinalEntry, "E (-14)");
}

} // namespace
