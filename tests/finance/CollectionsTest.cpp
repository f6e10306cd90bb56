/*
 * Tests for debt collection. The Banker charges interest on each player's balance, and players who
 * cannot pay are listed as Debtors whose goods go to auction. AuctionNotice builds the lot and
 * asks who takes part, AuctionBids holds the bids, and Collection lets the winner share the goods
 * over his joined cities. RunAuctions drives notice, bids and collection through the scripted
 * table's callbacks and returns what was paid. The Collecting fixture gives three players cities
 * joined to the Bank by transport links.
 */
#include "finance/Collections.h"
#include "tests/actions/ActionFixture.h"

#include <gtest/gtest.h>

namespace {

// Alex is the Banker with the Bank at (3, 5); Betty and Charles are joined to it.
struct Collecting : ActionFixture {
    Collecting() : ActionFixture(vocab::MakingMoney, 2, 3)
    {
        m.CurrencySymbol = "$";
        AddCity(1, 1, 3, 5);
        AddCity(2, 1, 7, 5);
        AddCity(3, 1, 5, 5);
        // The Bank sits in player 1's city cell, and Flow.Banker makes player 1 the Banker.
        m.BankLocation = m.CellName(3, 5);
        m.Flow.Banker = 1;
        // These links join the other two cities to the Bank.
        m.Transport.Add(m.CellName(3, 5), m.CellName(7, 5), 1);
        m.Transport.Add(m.CellName(3, 5), m.CellName(5, 5), 1);
    }
};

TEST(Collections, InterestRoundsHalfToEvenAndFallsDueWholeAtTheEnd)
{
    // Traced for generation 1: interest is a tenth rounded half to even, so 205 gives 20.5 and
    // then 20, and 215 gives 21.5 and then 22. In generation 3 the whole balance is due. Player 2
    // pays from 300. Player 3 pays his 10 and owes the rest, so he is the only debtor, and the
    // Banker receives what was paid.
    for (int generation : {1, 3}) {
        Collecting f;
        f.m.Generation = int16_t(generation);
        f.m.Players(1)->SetBalance(500); // the Banker owes himself nothing
        f.m.Players(2)->SetBalance(205);
        f.m.Players(2)->SetMoney(300);
        f.m.Players(3)->SetBalance(215);
        f.m.Players(3)->SetMoney(10);
        const Debtors debtors = CollectInterestFrom(f.flow);
        const int due2 = generation == 3 ? 205 : 20, due3 = generation == 3 ? 215 : 22;
        EXPECT_EQ(f.m.Players(2)->Money(), 300 - due2);
        EXPECT_EQ(f.m.Players(3)->Money(), 0);
        EXPECT_EQ(debtors.Names, QStringList{"Charles"});
        EXPECT_EQ(debtors.Owed, QList<int>{due3 - 10});
        EXPECT_EQ(f.m.Players(1)->Money(), due2 + 10);
        EXPECT_EQ(f.table.messages.last().title, generation == 3 ? "Balance Paid" : "Interest Paid");
        EXPECT_TRUE(f.table.messages.last().prompt.endsWith("Charles cannot pay the Banker. Resources will be auctioned!"));
    }
}

TEST(Collections, TheLotKeepsOneFoodPerCityAndMarksTheCities)
{
    Collecting f;
    GameFixture::Stock(*f.m.Cities(3, 1), {vocab::Food, vocab::Food, vocab::Food, vocab::Food});
    f.AddCity(3, 2, 5, 7);
    f.m.Generation = 2;
    f.m.Transport.Add(f.m.CellName(5, 5), f.m.CellName(5, 7), 3);
    GameFixture::Stock(*f.m.Cities(3, 2), {vocab::Food, vocab::Wood, vocab::Wood});
    f.m.Players(2)->SetMoney(100);
    AuctionNotice notice(f.m, "Charles");
    // The lot counts each resource over the debtor's joined cities, keeping one food in each. Five
    // food less two gives 3, and both wood are taken. His cities are marked by a star on their
    // location.
    EXPECT_EQ(notice.Lot(), (std::array<int, 5>{3, 0, 2, 0, 0}));
    EXPECT_TRUE(f.m.Cities(3, 1)->Location().endsWith('*'));
    EXPECT_EQ(notice.Title(), "Auctioning Charles's Resources");
    // Only players with money are asked to join.
    EXPECT_TRUE(notice.Asked(2));
    EXPECT_FALSE(notice.Asked(3)); // no money left
}

TEST(Collections, EqualBidsGoToTheLowerSeatAndBidsOnlyRise)
{
    Collecting f;
    f.m.Players(2)->SetMoney(50);
    f.m.Players(3)->SetMoney(80);
    AuctionNotice notice(f.m, "Alex");
    notice.Answer(2, true);
    notice.Answer(3, true);
    AuctionBids bids(f.m, notice);
    // Equal bids of 50 go to the lower seat. With all her money bid, player 2 can bid no further.
    // A lower bid of 40 is ignored, and 60 takes the lead.
    bids.Place(3, 50);
    bids.Place(2, 50);
    EXPECT_EQ(bids.HighestBidder(), 2);
    EXPECT_FALSE(bids.Enabled(2)); // all her money
    bids.Place(3, 40);
    EXPECT_EQ(bids.Bid(3), 50);
    bids.Place(3, 60);
    EXPECT_EQ(bids.HighestBidder(), 3);
}

TEST(Collections, TheWinnerSharesTheGoodsOverHisCities)
{
    Collecting f;
    f.m.Generation = 3;
    f.AddCity(2, 3, 7, 7);
    f.m.Transport.Add(f.m.CellName(7, 5), f.m.CellName(7, 7), 2);
    f.AddCity(3, 2, 5, 7); // not joined: offered nothing
    GameFixture::Stock(*f.m.Cities(3, 1), {vocab::Wood, vocab::Wood, vocab::Wood});
    AuctionNotice notice(f.m, "Charles");
    // Only the winner's cities joined to the Bank are offered; City 3 is reached through the link
    // from City 1.
    Collection c(f.m, 2, f.m.BankLocation, notice.Lot());
    EXPECT_EQ(c.Cities(), (QStringList{"Betty City 1", "Betty City 3"}));
    // Two wood go to the first city, and after Select(1) the third goes to the second. With the
    // lot empty no more can move. Transfer takes the goods from player 3.
    c.Right(vocab::Wood);
    c.Right(vocab::Wood);
    c.Select(1);
    c.Right(vocab::Wood);
    EXPECT_FALSE(c.RightEnabled(vocab::Wood));
    c.Transfer(f.m, 3);
    EXPECT_EQ(f.m.Cities(2, 1)->Resources(vocab::Wood), 2);
    EXPECT_EQ(f.m.Cities(2, 3)->Resources(vocab::Wood), 1);
    EXPECT_EQ(f.m.Cities(3, 1)->Resources(vocab::Wood), 0);
}

TEST(Collections, AuctionProceedsPayTheDebtAndTheRestIsDropped)
{
    Collecting f;
    GameFixture::Stock(*f.m.Cities(3, 1), {vocab::Wood});
    f.m.Players(2)->SetMoney(100);
    Debtors debtors{{"Charles"}, {30}, f.m.BankLocation};
    f.table.onAuctionNotice = [](AuctionNotice& n) { n.Answer(2, true); };
    f.table.onBid = [](AuctionBids& b) { b.Place(2, 20); };
    f.table.onCollect = [](Collection& c) {
        c.Right(vocab::Wood);
        return true;
    };
    // The winning bid of 20 is all that is paid toward the 30 owed, and the wood goes to the
    // winner.
    EXPECT_EQ(RunAuctions(f.flow, debtors), 20);
    EXPECT_EQ(f.m.Players(3)->Money(), 0);
    EXPECT_EQ(f.m.Players(2)->Money(), 80);
    EXPECT_EQ(f.m.Cities(2, 1)->Resources(vocab::Wood), 1);
}

// Players who join the auction and then bid nothing leave no winner: nothing is sold, nobody
// is asked to collect, and the debtor's own money still pays what it can.
TEST(Collections, AnAuctionWithoutBidsSellsNothing)
{
    Collecting f;
    GameFixture::Stock(*f.m.Cities(3, 1), {vocab::Wood});
    f.m.Players(2)->SetMoney(100);
    f.m.Players(3)->SetMoney(10);
    Debtors debtors{{"Charles"}, {30}, f.m.BankLocation};
    bool collected = false;
    f.table.onAuctionNotice = [](AuctionNotice& n) { n.Answer(2, true); };
    f.table.onBid = [](AuctionBids&) {};
    f.table.onCollect = [&](Collection&) { return collected = true; };
    // With no bid, only the debtor's own 10 pays, nobody collects, and the wood stays with him.
    EXPECT_EQ(RunAuctions(f.flow, debtors), 10);
    EXPECT_FALSE(collected);
    EXPECT_EQ(f.m.Players(2)->Money(), 100);
    EXPECT_EQ(f.m.Cities(3, 1)->Resources(vocab::Wood), 1);
}

TEST(Collections, TwoDebtorsPayingInFullAddUp)
{
    Collecting f;
    f.AddPlayer(4, "Doug");
    f.AddCity(4, 1, 5, 3);
    f.m.Transport.Add(f.m.CellName(3, 5), f.m.CellName(5, 3), 1);
    GameFixture::Stock(*f.m.Cities(2, 1), {vocab::Wood});
    GameFixture::Stock(*f.m.Cities(3, 1), {vocab::Metal});
    f.m.Players(4)->SetMoney(200);
    // The lots are auctioned in listed order. Player 4 wins both at 50, paying 100 in all. The
    // return is 70 because the two debts are paid in full, and each debtor keeps the part of the
    // bid above his debt.
    Debtors debtors{{"Betty", "Charles"}, {30, 40}, f.m.BankLocation};
    QStringList lots;
    f.table.onAuctionNotice = [&](AuctionNotice& n) {
        lots << n.Debtor();
        n.Answer(4, true);
    };
    f.table.onBid = [](AuctionBids& b) { b.Place(4, 50); }; // more than either debt
    f.table.onCollect = [](Collection& c) {
        for (int r = 0; r < 5; ++r)
            c.Right(r);
        return true;
    };
    EXPECT_EQ(RunAuctions(f.flow, debtors), 70); // both debts, in full
    EXPECT_EQ(lots, (QStringList{"Betty", "Charles"}));
    EXPECT_EQ(f.m.Players(2)->Money(), 20); // the surplus stays with the debtor
    EXPECT_EQ(f.m.Players(3)->Money(), 10);
    EXPECT_EQ(f.m.Players(4)->Money(), 100);
    EXPECT_EQ(f.m.Cities(4, 1)->Resources(vocab::Wood), 1);
    EXPECT_EQ(f.m.Cities(4, 1)->Resources(vocab::Metal), 1);
}

} // namespace
