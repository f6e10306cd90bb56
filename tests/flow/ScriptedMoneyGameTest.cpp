// A two-player Making Money game with loans, trades, taxes, an auction and the fund's
// distribution, scripted through the core from New Game to its end, every amount worked out by
// hand (money in hundreds). Alex is the Banker and, elected on the die every generation, the
// President; his city C4 is both the Bank and the Capitol. Betty's city D4 is his neighbour.
//
// Generation 1. The Banker issues 400 and Betty, joined by her own line (3 thousand people),
// borrows 200: Alex 200, Betty 200 owing 200. Both plan 2 Food (5 thousand) and reap 3 + 2.
// Alex sells Betty 1 Food at 30: Alex 230, Betty 170. Interest 10% of 200 = 20: Alex 250,
// Betty 150. Taxes: each city misses four kinds (penalty 40); free people 20 - 5 = 15 and
// 20 - 8 = 12: Alex pays 55 (195), Betty 52 (98). The President gives the fund of 107 to
// himself: Alex 302.
// Generation 2. Betty repays what her money covers, 98 of 100 asked: Betty 0 owing 102,
// Alex 400. The Pioneer cities plan 2 Food (10 thousand) and reap 6 + 6; Betty, whose cell is
// also forest, plans one Wood (6 thousand more) and reaps 3; the new cities plan nothing.
// Betty sells Alex 1 Food at 25 (an arrow before "Set Price" sells nothing, and the next unit
// needs its price set again):
// Alex 375, Betty 25. Interest R(10.2) = 10: Alex 385, Betty 15. Food does not keep and every
// kind held feeds the city one unit; the new cities starve. Alex's old city misses four kinds
// with 10 thousand free: tax 50 (335). Betty's misses three with 4 free: 34, of which she pays
// 15 and owes 19. Her goods joined to the Capitol, 2 Wood, are auctioned: Alex bids 20 (315,
// Betty 20) and takes both; Betty pays the 19 (keeps 1). The fund, 50 + 15 + 19 = 84, goes to
// Alex: 399.
// Generation 3. Nobody plans: every city starves and owes no tax. The whole balance falls due:
// Betty pays her 1 (Alex 400) and the rest, 101, is dropped after an auction nobody joins;
// the balance on the sheet stays 102.
#include "actions/Dispatcher.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "actions/Placement.h"
#include "actions/TradeDeal.h"
#include "board/BoardGeometry.h"
#include "finance/Collections.h"
#include "finance/FinanceAction.h"
#include "finance/FinanceDeal.h"
#include "finance/FundDistribution.h"
#include "flow/Election.h"
#include "flow/EndPhase.h"
#include "flow/NewGame.h"
#include "scoring/ScoreValues.h"
#include "tests/flow/NewGameFixture.h"

#include <gtest/gtest.h>

namespace {

struct MoneyGame : NewGameFixture {
    MoneyGame() : NewGameFixture(6, 6, 0, 5) {}

    void Place(int seat, std::pair<int, int> cell)
    {
        mod.Click.StripMouseDown = 1;
        ASSERT_TRUE(placement::PickUpStripIcon(flow, seat - 1));
        dispatch::CellClick(flow, cell.first, cell.second);
    }
    void Harvest(int seat, int clicks)
    {
        for (int i = 0; i < clicks; ++i)
            CycleHarvest(flow, seat, 1, vocab::Food);
    }
    void Click(std::pair<int, int> cell) { dispatch::CellClick(flow, cell.first, cell.second); }
    void Trade(std::pair<int, int> a, std::pair<int, int> b)
    {
        flow.mnuAMode(3);
        Click(a);
        Click(b);
        flow.mnuAMode(-1);
    }
    void EndStep()
    {
        table.AnswerMessage(msg::Yes);
        EndPhase(flow);
    }
    int Money(int seat) const { return mod.Players(seat)->Money(); }
    int Food(int seat) const { return mod.Cities(seat, 1)->Resources(vocab::Food); }
};

TEST(ScriptedGame, MakingMoneyWithLoansTradesAndAnAuctionScoresByHand)
{
    MoneyGame f;
    f.QueueGame(vocab::MakingMoney, 2, {0.0, 0.0}); // two Privileged cards
    f.dice->Append(0.0);                            // Banker: seat 1
    auto playOrder = [&] {
        for (int i = 0; i < 6; ++i) // keys all equal: seat order
            f.dice->Append(0.0);
    };
    auto election = [&] { f.dice->AppendDie(2, 1); }; // no campaign money: a tie, won by seat 1
    playOrder();
    for (int face : {4, 3, 4, 3})
        f.dice->AppendDie(7, face);
    election();
    playOrder();
    for (int face : {7, 7, 7, 7, 4})
        f.dice->AppendDie(7, face);
    election();
    playOrder();
    election();

    const std::pair<int, int> alex{2, 2};
    int16_t nx = 2, ny = 2;
    BoardGeometry(f.mod.Board).MoveCoord(nx, ny, 2);
    const std::pair<int, int> betty{nx, ny};
    f.table.onElect = [](ElectionBallot&) {};
    f.table.onPermission = [](MainFlow& flow, PermissionRound& round) {
        for (int i = 0; i < round.Rows().size(); ++i)
            round.SetYes(i, true); // every owner of the road agrees, for nothing
        round.Accept(flow);
    };
    int picks = 0;
    f.table.onWaitForPick = [&] {
        ASSERT_LT(++picks, 10) << "the pick is not taken";
        f.Click(alex);
    };
    QStringList auctions;
    f.table.onAuctionNotice = [&](AuctionNotice& n) {
        auctions << QStringLiteral("%1 g%2").arg(n.Debtor()).arg(f.mod.Generation);
        n.Answer(1, f.mod.Generation == 2);
    };
    f.table.onBid = [](AuctionBids& b) { b.Place(1, 20); };
    QList<std::array<int, 5>> lots;
    f.table.onCollect = [&](Collection& c) {
        lots << std::array<int, 5>{c.Left(0), c.Left(1), c.Left(2), c.Left(3), c.Left(4)};
        c.Right(vocab::Wood);
        c.Right(vocab::Wood);
        return true;
    };
    QList<int> funds;
    std::pair<int, int> collected{-1, -1};
    f.table.onDistribute = [&](FundDistribution& d) {
        funds << f.mod.GovernmentFund;
        if (f.mod.Generation == 2)
            collected = {f.mod.Cities(1, 1)->Resources(vocab::Wood), f.mod.Cities(2, 1)->Resources(vocab::Wood)};
        d.Select(0);
        d.SetSlider(d.SliderMax());
        d.Give();
        EXPECT_TRUE(d.OkEnabled());
    };

    ASSERT_TRUE(NewGame(f.flow));
    ASSERT_EQ(f.mod.CellName(betty.first, betty.second), "D4");
    CBoard::Cell forest = f.mod.Board.CellAt(betty.first, betty.second);
    forest.Terrain |= 1 << 3; // farmland and forest
    f.mod.Board.SetCell(betty.first, betty.second, forest);
    f.Place(1, alex);
    f.Place(2, betty);
    f.EndStep(); // the Bank is picked
    EXPECT_EQ(f.mod.BankLocation, "C4");

    f.table.onFinance = [](FinanceDeal& d) {
        d.Up();
        d.Up();
        return true;
    };
    FinanceAction(f.flow); // the Banker's own turn
    f.Harvest(1, 2);
    f.flow.TurnIndicatorClick();
    f.flow.mnuAMode(1);
    f.Click(betty);
    f.Click(betty);
    f.Click(alex);
    f.flow.mnuAMode(-1);
    ASSERT_EQ(f.mod.Transport.NumItems(), 1);
    f.table.onFinance = [](FinanceDeal& d) {
        d.Right();
        return true;
    };
    FinanceAction(f.flow);
    f.Harvest(2, 2);
    EXPECT_EQ(f.Money(1), 200);
    EXPECT_EQ(f.mod.Players(2)->Balance(), 200);
    f.EndStep(); // production, the election, the Capitol
    EXPECT_EQ(f.mod.CapitolLocation, "C4");
    EXPECT_EQ(f.Food(1), 5);
    EXPECT_EQ(f.Food(2), 5);
    f.table.onTrade = [](TradeDeal& d) {
        d.SelectTab(0, 1);
        d.SetSlider(0, 30);
        d.SetPrice(0);
        d.Arrow(0);
        return true;
    };
    f.Trade(alex, betty);
    EXPECT_EQ(f.Money(1), 230);
    EXPECT_EQ(f.Food(2), 6);
    f.EndStep(); // the generation's end
    EXPECT_EQ(f.Money(1), 302);
    EXPECT_EQ(f.Money(2), 98);

    f.Place(1, {4, 4});
    f.Place(2, {5, 5});
    f.EndStep();
    f.Harvest(1, 2);
    f.flow.TurnIndicatorClick();
    f.table.onFinance = [](FinanceDeal& d) {
        d.SetSlider(100);
        d.Left();
        return true;
    };
    FinanceAction(f.flow);
    EXPECT_EQ(f.mod.Players(2)->Balance(), 102);
    f.Harvest(2, 2);
    CycleHarvest(f.flow, 2, 1, vocab::Wood);
    f.EndStep();
    EXPECT_EQ(f.Food(2), 12);
    EXPECT_EQ(f.mod.Cities(2, 1)->Resources(vocab::Wood), 3);
    f.table.onTrade = [](TradeDeal& d) {
        d.SelectTab(1, 1);
        d.SetSlider(1, 25);
        d.Arrow(1); // no price set yet: nothing sold
        d.SetPrice(1);
        d.Arrow(1); // one unit: the price would hold for a second
        return true;
    };
    f.Trade(alex, betty);
    EXPECT_EQ(f.Money(1), 375);
    EXPECT_EQ(f.Money(2), 25);
    f.EndStep();
    EXPECT_EQ(f.Money(1), 399);
    EXPECT_EQ(f.Money(2), 1);

    f.Place(1, {4, 2});
    f.Place(2, {5, 2});
    f.EndStep();
    f.EndStep();
    f.table.AnswerMessage(msg::Yes);
    f.table.AnswerMessage(msg::No); // "The game is over." and no printing
    EndPhase(f.flow);
    ASSERT_TRUE(f.mod.Flow.GameFinished);
    EXPECT_EQ(f.dice->Remaining(), 0);
    EXPECT_EQ(picks, 4); // the Bank once, the Capitol after every production
    EXPECT_EQ(auctions, (QStringList{"Betty g2", "Betty g3"}));
    EXPECT_EQ(funds, (QList<int>{107, 84}));
    EXPECT_EQ(lots, (QList<std::array<int, 5>>{{0, 0, 2, 0, 0}}));
    EXPECT_EQ(collected, (std::pair<int, int>{2, 0}));
    EXPECT_EQ(f.Money(1), 400);
    EXPECT_EQ(f.Money(2), 0);

    using Row = std::array<long long, 5>; // penalty, unemployment tax, cash, debt, nation debt
    const PlayerScore alexScore = ComputePlayerScore(f.mod, 1), bettyScore = ComputePlayerScore(f.mod, 2);
    EXPECT_EQ(alexScore.Generations[0].Value, (Row{40, 15, 302, 0, 200}));
    EXPECT_EQ(alexScore.Generations[1].Value, (Row{40, 10, 399, 0, 102}));
    EXPECT_EQ(alexScore.Generations[2].Value, (Row{0, 0, 400, 0, 102}));
    EXPECT_EQ(bettyScore.Generations[0].Value, (Row{40, 12, 98, 200, 200}));
    EXPECT_EQ(bettyScore.Generations[1].Value, (Row{30, 4, 1, 102, 102}));
    EXPECT_EQ(bettyScore.Generations[2].Value, (Row{0, 0, 0, 102, 102}));
    const ScoreSummary summary = ComputeScoreSummary(f.mod);
    EXPECT_EQ(summary.Rows[1].FinalEntry, "1");
    EXPECT_EQ(summary.Rows[2].FinalEntry, "2");
}

} // namespace
