/*
 * Runs one debt auction in a two-seat Making Money game through the action fixture's table hooks
 * and passes each notice, bid and collection to an AuctionAudit. The tamper callback runs inside
 * the collection hook after the Wood is taken and before BeforeCollection, so the audit judges the
 * altered state. The function returns the audit's verdict: empty for a sound sale, else the broken
 * rule.
 */
#include "finance/Collections.h"
#include "sim/AuctionAudit.h"
#include "tests/actions/ActionFixture.h"

#include <gtest/gtest.h>

namespace {

// Charles owes the Banker and his Wood is auctioned; Betty bids 20 and takes it. The audit
// follows the auction through the table's hooks; `tamper` breaks the sale before the audit looks.
QString AuditedAuction(const std::function<void(MutuMod&)>& tamper)
{
    ActionFixture f(vocab::MakingMoney, 2, 3);
    f.AddCity(1, 1, 3, 5);
    f.AddCity(2, 1, 7, 5);
    f.AddCity(3, 1, 5, 5);
    // Seat 1's city cell holds the Bank and seat 1 is the Banker, and the two lines connect that
    // cell to the cities of seats 2 and 3.
    f.m.BankLocation = f.m.CellName(3, 5);
    f.m.Flow.Banker = 1;
    f.m.Transport.Add(f.m.CellName(3, 5), f.m.CellName(7, 5), 1);
    f.m.Transport.Add(f.m.CellName(3, 5), f.m.CellName(5, 5), 1);
    GameFixture::Stock(*f.m.Cities(3, 1), {vocab::Wood, vocab::Wood});
    f.m.Players(2)->SetMoney(100);

    AuctionAudit audit(f.m);
    QString broken = QStringLiteral("not audited");
    f.table.onAuctionNotice = [&](AuctionNotice& n) {
        n.Answer(2, true);
        audit.Noticed(n);
    };
    f.table.onBid = [&](AuctionBids& b) {
        b.Place(2, 20);
        audit.Bidden(b);
    };
    f.table.onCollect = [&](Collection& c) {
        c.Right(vocab::Wood);
        tamper(f.m);
        broken = audit.BeforeCollection(c);
        return true;
    };
    RunAuctions(f.flow, Debtors{{"Charles"}, {30}, f.m.BankLocation});
    // Seat 3's city starts with two Wood, so one sold leaves one Wood in each of the two cities.
    EXPECT_EQ(f.m.Cities(2, 1)->Resources(vocab::Wood), 1) << "the audit must leave the game untouched";
    EXPECT_EQ(f.m.Cities(3, 1)->Resources(vocab::Wood), 1);
    return broken;
}

TEST(AuctionAudit, ASoundSalePassesAndABrokenOneIsNamed)
{
    EXPECT_EQ(AuditedAuction([](MutuMod&) {}), "");
    // Adding 1 to seat 3's money makes the audit find 21 where it expects 20.
    EXPECT_EQ(AuditedAuction([](MutuMod& m) { m.Players(3)->SetMoney(m.Players(3)->Money() + 1); }),
              "after the sale player 3 holds 21, not 20");
    EXPECT_EQ(AuditedAuction([](MutuMod& m) { m.GovernmentFund = 5; }), "the sale moved the government fund");
}

} // namespace
