/*
 * Drives the finance visit through FinanceAction and the test table's hooks. onFinance plays the
 * window's clicks on a FinanceDeal and returns whether it was confirmed. onPermission then answers
 * the PermissionRound, and money moves only after both. PricedRoad adds Charles's toll line, plus
 * a Charge helper that keeps pressing Accept until the round closes and records each lowered
 * price. FinanceDeal is also checked on its own for its slider range and lending limit.
 * FundDistribution is checked for handing out the government fund and, through DistributeFund, for
 * who may receive it.
 */
#include "actions/Permission.h"
#include "finance/FinanceAction.h"
#include "finance/FinanceDeal.h"
#include "tests/actions/ActionFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Alex is the Banker with the Bank city at (3, 5); Betty's city at (7, 5).
struct Banking : ActionFixture {
    Banking() : ActionFixture(vocab::MakingMoney)
    {
        m.CurrencySymbol = "$";
        AddCity(1, 1, 3, 5);
        AddCity(2, 1, 7, 5);
        m.BankLocation = m.CellName(3, 5);
        m.Flow.Banker = 1;
        m.Flow.PlayerOrder = {0, 1, 2, 0, 0, 0, 0};
        m.Players(1)->SetMoney(1000);
    }
    // TurnPosition indexes PlayerOrder, so position 1 is Alex's turn and position 2 is Betty's.
    void Turn(int position) { m.Flow.TurnPosition = int16_t(position); }
};

TEST(Finance, TheBankersOwnTurnIssuesMoney)
{
    Banking f;
    f.Turn(1);
    QString proposal;
    f.table.onFinance = [](FinanceDeal& deal) {
        // On the Banker's own turn no customer side is shown. Each Up issues 200, so two of them
        // raise Alex from 1000 to 1400, which the summary shows as $40,000.
        EXPECT_FALSE(deal.CustomerShown());
        deal.Up();
        deal.Up();
        return true;
    };
    f.table.onPermission = [&](MainFlow& flow, PermissionRound& round) {
        proposal = round.Message();
        EXPECT_EQ(round.Caption(), "Confirm Action");
        round.Accept(flow);
    };
    FinanceAction(f.flow);
    EXPECT_EQ(proposal, "Alex is managing finances.\r\n\r\nBanker's money increased by $40,000");
    EXPECT_EQ(f.m.Players(1)->Money(), 1400);
}

TEST(Finance, TwoLoansAndARepayment)
{
    Banking f;
    f.Turn(2);
    f.m.Transport.Add(f.m.CellName(3, 5), f.m.CellName(7, 5), 1); // the Banker's own line
    QString proposal;
    // Betty's turn with a route: two loans of 200 leave her owing 400, which is the slider's top.
    f.table.onFinance = [](FinanceDeal& deal) {
        EXPECT_TRUE(deal.CustomerShown());
        EXPECT_FALSE(deal.SliderEnabled()); // nothing owed yet
        deal.Right();
        deal.Right();
        EXPECT_TRUE(deal.SliderEnabled());
        EXPECT_EQ(deal.SliderMax(), 400);
        // Repaying 50 leaves her balance and money at 350 and Alex at 1000 - 400 + 50 = 650. The
        // summary shows 50 as $5,000.
        deal.SetSlider(50);
        deal.Left();
        return true;
    };
    f.table.onPermission = [&](MainFlow& flow, PermissionRound& round) {
        proposal = round.Message();
        round.Accept(flow);
    };
    FinanceAction(f.flow);
    EXPECT_EQ(proposal, "Betty is managing finances.\r\n\r\nBetty borrowed $40,000\r\nBetty repaid $5,000");
    EXPECT_EQ(f.m.Players(2)->Balance(), 350);
    EXPECT_EQ(f.m.Players(2)->Money(), 350);
    EXPECT_EQ(f.m.Players(1)->Money(), 650);
}

TEST(Finance, NotConnectedCancelledOrRefused)
{
    Banking f;
    f.Turn(2);
    // With no line from Betty's city to the Bank the window must never open; she gets a message
    // instead.
    f.table.onFinance = [](FinanceDeal&) -> bool { ADD_FAILURE() << "no window without a route"; return false; };
    FinanceAction(f.flow);
    EXPECT_EQ(f.table.messages.last().prompt, "You are not connected to the banker!");

    // Once she is joined, a cancelled window and then a refused permission must each leave every
    // sum as it was; the checks at the end cover both.
    f.m.Transport.Add(f.m.CellName(3, 5), f.m.CellName(7, 5), 1);
    f.table.onFinance = [](FinanceDeal& deal) {
        deal.Right();
        return false; // "&Cancel"
    };
    FinanceAction(f.flow);
    f.table.onFinance = [](FinanceDeal& deal) {
        deal.Right();
        return true;
    };
    f.table.onPermission = [](MainFlow&, PermissionRound&) {}; // refused
    FinanceAction(f.flow);
    EXPECT_EQ(f.m.Players(2)->Money(), 0);
    EXPECT_EQ(f.m.Players(2)->Balance(), 0);
    EXPECT_EQ(f.m.Players(1)->Money(), 1000);
}

// Charles owns the only line from Betty's city to the Bank and charges for its use.
struct PricedRoad : Banking {
    PricedRoad()
    {
        AddPlayer(3, "Charles");
        AddCity(3, 1, 5, 7);
        m.Transport.Add(m.CellName(7, 5), m.CellName(3, 5), 3);
        m.Transport.Add(m.CellName(5, 7), m.CellName(7, 5), 3);
        Turn(2);
    }
    // Sum of the three players' money. A toll only moves money between them, so the sum must not
    // change over a visit.
    qint64 Total() const { return m.Players(1)->Money() + m.Players(2)->Money() + m.Players(3)->Money(); }
    // Charles names his price and permits; "&OK" is pressed until the round closes.
    void Charge(int price, QList<int>* lowered = nullptr)
    {
        table.onPermission = [price, lowered](MainFlow& flow, PermissionRound& round) {
            ASSERT_EQ(round.Rows().size(), 1);
            EXPECT_EQ(round.Rows()[0].Name, "Charles");
            round.SetPrice(0, price);
            round.SetYes(0, true);
            // Accept returns false while the price exceeds what Betty can pay after the deal. The
            // round then holds the lowered price, which is recorded, and Charles has to say yes
            // again before the next try.
            while (!round.Accept(flow)) {
                if (lowered)
                    *lowered << round.Rows()[0].Price;
                round.SetYes(0, true);
            }
        };
    }
};

TEST(Finance, ARoadUsePriceStaysPaidAndMakesNoMoney)
{
    struct Case {
        const char* name;
        int money, balance;
        std::function<void(FinanceDeal&)> clicks;
        int price;
        int money2, balance2, bank2, charles2;
        QList<int> lowered; // the price the "&OK" check lowered to what Betty can pay
    };
    // A loan: Betty borrows 200 of Alex's 1000 and pays Charles 30, ending at 170. Full repayment:
    // all her 300 goes to Alex, so the toll is lowered once, to 0. Part repaid: 100 of 300 leaves
    // her 200, from which Charles takes 50.
    const Case cases[] = {
        {"a loan", 0, 0, [](FinanceDeal& d) { d.Right(); }, 30, 170, 200, 800, 30, {}},
        {"a repayment of everything", 300, 300,
         [](FinanceDeal& d) {
             d.SetSlider(300);
             d.Left();
         },
         30, 0, 0, 1300, 0, {0}},
        {"a part repaid", 300, 300,
         [](FinanceDeal& d) {
             d.SetSlider(100);
             d.Left();
         },
         50, 150, 200, 1100, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PricedRoad f;
        f.m.Players(2)->SetMoney(c.money);
        f.m.Players(2)->SetBalance(c.balance);
        const qint64 total = f.Total();
        f.table.onFinance = [&](FinanceDeal& deal) {
            c.clicks(deal);
            return true;
        };
        QList<int> lowered;
        f.Charge(c.price, &lowered);
        FinanceAction(f.flow);
        EXPECT_EQ(f.m.Players(2)->Money(), c.money2);
        EXPECT_EQ(f.m.Players(2)->Balance(), c.balance2);
        EXPECT_EQ(f.m.Players(1)->Money(), c.bank2);
        EXPECT_EQ(f.m.Players(3)->Money(), c.charles2);
        EXPECT_EQ(lowered, c.lowered);
        EXPECT_EQ(f.Total(), total) << "the visit made or lost money";
    }
}

TEST(Finance, TheBankerIsAskedWhenACustomerIssuesMoney)
{
    struct Case {
        const char* name;
        bool pricedRoad; // Charles's line instead of the Banker's own
        bool issue;      // the up arrow as well as a loan
        QStringList asked;
        bool bankerSaysYes;
        int betty, alex;
    };
    // A customer's Up needs the Banker's consent. If Alex agrees, the 200 issued covers the loan
    // and his money stays at 1000. If he refuses, the whole deal is dropped. A plain loan asks
    // only the road's owner, if there is one, and moves 200 from Alex.
    const Case cases[] = {
        {"a loan alone", false, false, {}, false, 200, 800},
        {"issued, the Banker agrees", false, true, {"Alex"}, true, 200, 1000},
        {"issued, the Banker refuses", false, true, {"Alex"}, false, 0, 1000},
        {"issued over Charles's road", true, true, {"Charles", "Alex"}, true, 200, 1000},
        {"a loan over Charles's road", true, false, {"Charles"}, true, 200, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PricedRoad f;
        if (!c.pricedRoad) {
            // Replaces Charles's lines with the Banker's own, so no road owner is asked.
            f.m.Transport = CTransportation();
            f.m.Transport.Add(f.m.CellName(3, 5), f.m.CellName(7, 5), 1); // the Banker's own line
        }
        f.table.onFinance = [&](FinanceDeal& deal) {
            if (c.issue)
                deal.Up();
            deal.Right();
            return true;
        };
        QStringList asked;
        QString caption;
        f.table.onPermission = [&](MainFlow& flow, PermissionRound& round) {
            caption = round.Caption();
            for (int i = 0; i < round.Rows().size(); ++i) {
                asked << round.Rows()[i].Name;
                // Every row but Alex's says yes; Alex's answer follows the case.
                round.SetYes(i, round.Rows()[i].Name != "Alex" || c.bankerSaysYes);
            }
            round.Accept(flow);
        };
        FinanceAction(f.flow);
        EXPECT_EQ(asked, c.asked);
        // With nobody to ask, the round is a plain confirmation; with anyone asked it becomes a
        // permission request.
        EXPECT_EQ(caption, c.asked.isEmpty() ? "Confirm Action" : "Permission Required");
        EXPECT_EQ(f.m.Players(2)->Money(), c.betty);
        EXPECT_EQ(f.m.Players(1)->Money(), c.alex);
    }
}

TEST(FinanceDeal, SliderSteps)
{
    Banking f;
    struct Case {
        int balance, money, max, step;
    };
    // The slider's top is the smaller of balance and money, as in 600 owed with 500 held giving
    // 500. With nothing owed it is 1 and the slider is off. The step grows with the top, from 10
    // up to 1000 at 6000.
    for (const Case& c : {Case{0, 500, 1, 10}, Case{150, 500, 150, 10}, Case{300, 500, 300, 50},
                          Case{600, 500, 500, 100}, Case{900, 5000, 900, 200}, Case{6000, 6000, 6000, 1000}}) {
        f.m.Players(2)->SetBalance(c.balance);
        f.m.Players(2)->SetMoney(c.money);
        FinanceDeal deal(f.m, 1, 2);
        EXPECT_EQ(deal.SliderMax(), c.max) << c.balance;
        EXPECT_EQ(deal.SliderStep(), c.step) << c.balance;
        EXPECT_EQ(deal.SliderEnabled(), c.balance > 0);
    }
}

} // namespace

#include "finance/FundDistribution.h"

namespace {

TEST(FundDistribution, TheWholeFundAtOnce)
{
    Banking f;
    // A fund of 150 with Betty, index 1, selected. The slider starts at the whole fund, and OK
    // stays off until something has been given.
    FundDistribution d(f.m, {"Alex", "Betty"}, 1, 150);
    EXPECT_EQ(d.Slider(), 150);
    EXPECT_FALSE(d.OkEnabled());
    d.Give();
    EXPECT_TRUE(d.OkEnabled());
    EXPECT_FALSE(d.SliderEnabled());
    EXPECT_EQ(d.Assigned(1), 150);
    d.PayOut(f.m);
    EXPECT_EQ(f.m.Players(2)->Money(), 150);
}

TEST(FundDistribution, GiftsUntilNothingIsLeft)
{
    Banking f;
    f.AddPlayer(3, "Charles");
    FundDistribution d(f.m, {"Alex", "Betty", "Charles"}, 0, 100);
    // Three gifts of 30 leave 10 of the 100, and the slider falls to that remainder.
    for (int who : {0, 1, 2}) {
        d.Select(who);
        d.SetSlider(30);
        d.Give();
    }
    EXPECT_EQ(d.Remaining(), 10);
    EXPECT_EQ(d.Slider(), 10); // dropped to what is left
    d.SetSlider(0);
    d.Give(); // nothing given
    EXPECT_EQ(d.Remaining(), 10);
    d.SetSlider(10);
    d.Give();
    // Charles's first 30 plus the last 10.
    EXPECT_EQ(d.Assigned(2), 40);
    EXPECT_TRUE(d.OkEnabled());
    EXPECT_EQ(d.PlayerMoney(), 40);
    // Reset takes back every gift and puts the slider back at the whole fund.
    d.Reset();
    EXPECT_EQ(d.Assigned(2), 0);
    EXPECT_EQ(d.Slider(), 100);
}

TEST(FundDistribution, OnlyPlayersJoinedToTheBankOrThePresident)
{
    Banking f; // Betty's city is not joined to the Bank
    f.AddPlayer(3, "Charles");
    f.AddCity(3, 1, 5, 5);
    f.m.Transport.Add(f.m.CellName(5, 5), f.m.CellName(3, 5), 3);
    f.m.Flow.President = 3;
    f.m.GovernmentFund = 90;
    QStringList names;
    // The selection starts at the President. Giving at the starting slider hands him the whole 90
    // and empties the fund.
    f.table.onDistribute = [&](FundDistribution& d) {
        names = d.Names();
        EXPECT_EQ(d.Names()[d.Selected()], "Charles");
        d.Give();
    };
    DistributeFund(f.flow);
    EXPECT_EQ(names, (QStringList{"Alex", "Charles"}));
    EXPECT_EQ(f.m.GovernmentFund, 0);
    EXPECT_EQ(f.m.Players(3)->Money(), 90);
}

} // namespace

// A Banker who lends on demand: each loan within the limit of the customer's balance is made,
// issued as new money when the bank cannot cover it, so the Banker's own money stays where it
// was and nothing is issued that nobody borrows. Without a limit the bank lends what it holds.
TEST(Finance, LoansOnDemandUpToTheLimit)
{
    struct Case {
        const char* what;
        int bank, balance, limit, clicks;
        int loans, bankAfter, issued;
    };
    // In an empty bank with limit 1000, each 200 is issued new, so seven clicks stop at five
    // loans. With 600 owed, only two more fit. A bank of 300 pays the first loan itself and keeps
    // 100, and the second is issued whole. With 800 owed only one loan fits, even from 5000. With
    // limit 0 the bank lends only what it holds.
    const Case cases[] = {
        {"an empty bank lends on demand", 0, 0, 1000, 2, 2, 0, 400},
        {"up to the limit and no further", 0, 0, 1000, 7, 5, 0, 1000},
        {"a balance owed counts against the limit", 0, 600, 1000, 7, 2, 0, 400},
        {"the bank's money goes first", 300, 0, 1000, 2, 2, 100, 200},
        {"the limit binds the bank's money too", 5000, 800, 1000, 3, 1, 4800, 0},
        {"no limit: only what the bank holds", 300, 0, 0, 3, 1, 100, 0},
        {"no clicks: nothing issued", 0, 0, 1000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture g(vocab::MakingMoney);
        g.AddPlayer(1, "Alex").SetMoney(c.bank);
        g.AddPlayer(2, "Betty").SetBalance(c.balance);
        FinanceDeal deal(g.m, 1, 2);
        deal.SetLendingLimit(c.limit);
        deal.Reset(); // the limit outlives "&Reset"
        for (int k = 0; k < c.clicks; ++k)
            deal.Right();
        EXPECT_EQ(deal.CustBalance() - c.balance, 200 * c.loans);
        EXPECT_EQ(deal.BankMoney(), c.bankAfter);
        // Right stays on while one more 200 keeps the balance within the limit; with no limit,
        // while the bank still holds 200.
        EXPECT_EQ(deal.RightEnabled(), c.limit > 0 ? deal.CustBalance() + 200 <= c.limit : deal.BankMoney() >= 200);
        deal.Commit();
        // Issued counts only the new money made for loans, known once the deal is committed.
        EXPECT_EQ(deal.Issued(), c.issued);
    }
    // The Banker alone at the window borrows nothing from himself, limit or not.
    GameFixture g(vocab::MakingMoney);
    g.AddPlayer(1, "Alex");
    // A deal in which the Banker is his own customer.
    FinanceDeal self(g.m, 1, 1);
    self.SetLendingLimit(1000);
    EXPECT_FALSE(self.RightEnabled());
    self.Right();
    EXPECT_EQ(self.BankMoney(), 0);
}
