#include "actions/frmAccept.h"
#include "ai/Seat.h"
#include "finance/FinanceDeal.h"
#include "finance/frmFinance.h"
#include "flow/ComputerTurns.h"
#include "tests/actions/ActionFixture.h"
#include "tests/finance/FinanceWindows.h"
#include "ui/QtTable.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Alex the Banker, the Bank city at (3, 5), and Betty's city at (7, 5) on her own line to it, in
// the real Qt table with its computer seats. No step is under way: a computer moves only when
// the test says so.
struct ComputerBanking : ActionFixture {
    QtTable qt{nullptr};
    ComputerTurns computers{m, flow};

    explicit ComputerBanking(int computerSeat) : ActionFixture(vocab::MakingMoney)
    {
        m.SetAsk(&qt);
        m.CurrencySymbol = "$";
        // One unit of each kind: nothing to exchange before the visit to the bank.
        for (CCity* city : {&AddCity(1, 1, 3, 5), &AddCity(2, 1, 7, 5)})
            Stock(*city, {vocab::Food, vocab::Fiber, vocab::Wood, vocab::Metal, vocab::Energy});
        m.Transport.Add(m.CellName(3, 5), m.CellName(7, 5), 2);
        m.BankLocation = m.CellName(3, 5);
        m.Flow.Banker = 1;
        m.Flow.PlayerOrder = {0, 1, 2, 0, 0, 0, 0};
        m.Flow.TurnPosition = 2;
        m.Flow.GameInProgress = true;
        m.Flow.Computer[size_t(computerSeat)] = true;
        m.Step = -1;
        qt.computers = &computers;
        qt.mod = &m;
    }
    ~ComputerBanking()
    {
        qt.computers = nullptr;
        m.SetAsk(nullptr);
    }
};

void AcceptRound(ModalAnswers& a)
{
    a.On("frmAccept", [](QWidget* d) {
        auto* accept = qobject_cast<frmAccept*>(d);
        for (QTabBar* row : accept->tabAccept)
            if (row->isVisible() && row->isEnabled())
                row->setCurrentIndex(0);
        Click(accept->cmdAccept->isEnabled() ? accept->cmdAccept : accept->cmdCancel);
    });
}

} // namespace

// A person at a computer Banker's window: the Banker's side is marked and fixed, and a loan the
// empty bank cannot cover is lent on demand as new money, up to the Banker's limit.
TEST(ComputerFinance, AComputerBankerLendsOnDemand)
{
    ComputerBanking f(1);
    f.m.Players(1)->SetMoney(0);
    f.m.Players(2)->SetMoney(300);
    FinanceDeal deal(f.m, 1, 2);
    bool shown = false;
    WhenModal([&](QWidget*) {
        frmFinance& w = *f.qt.Finance();
        shown = true;
        EXPECT_EQ(w.lblPlayer[0]->text(), "Alex \u2699");
        EXPECT_EQ(w.lblPlayer[1]->text(), "Betty");
        EXPECT_TRUE(w.lblNote->isVisible());
        EXPECT_EQ(w.lblNote->text(), "Alex lends on demand: a loan the bank cannot cover is issued as new money, "
                                     "up to a balance of $100,000.");
        EXPECT_FALSE(w.cmdUp->isEnabled()) << "the Banker's issue is the computer's";
        ASSERT_TRUE(w.cmdRight->isEnabled()) << "an empty bank lends on demand";
        Click(w.cmdRight, 7);
        EXPECT_EQ(w.lblCustBalance->text(), "$100,000");
        EXPECT_EQ(w.lblBankMoney->text(), "$0");
        EXPECT_FALSE(w.cmdRight->isEnabled());
        Click(w.cmdReset);
        Click(w.cmdRight, 2);
        EXPECT_EQ(w.lblCustMoney->text(), "$70,000");
        Click(w.cmdOK);
    });
    ASSERT_TRUE(static_cast<Table&>(f.qt).ManageFinances(deal));
    ASSERT_TRUE(shown);
    deal.Commit();
    EXPECT_EQ(deal.Summary(), "\r\nBanker's money increased by $40,000\r\nBetty borrowed $40,000");
    EXPECT_EQ(deal.BankChange(), 0);
}

// A computer customer at a person Banker's window: its repayment is made before the person sees
// the window and stays, whatever the Banker issues or resets; the customer's controls are fixed.
TEST(ComputerFinance, AComputerCustomersPartIsFixed)
{
    ComputerBanking f(2);
    f.m.Players(1)->SetMoney(1000);
    f.m.Players(2)->SetMoney(300);
    f.m.Players(2)->SetBalance(100);
    ModalAnswers a;
    AcceptRound(a);
    QStringList seen;
    a.On("frmFinance", [&](QWidget*) {
        frmFinance& w = *f.qt.Finance();
        seen << w.lblPlayer[1]->text() << w.lblCustBalance->text() << w.lblBankMoney->text();
        EXPECT_TRUE(w.lblNote->isVisible());
        EXPECT_TRUE(w.cmdUp->isEnabled());
        for (QWidget* fixed : std::initializer_list<QWidget*>{w.cmdRight, w.cmdLeft, w.sldCustPay})
            EXPECT_FALSE(fixed->isEnabled()) << fixed->objectName().toStdString();
        Click(w.cmdUp);
        seen << w.lblCustBalance->text() << w.lblBankMoney->text();
        Click(w.cmdReset);
        seen << w.lblCustBalance->text() << w.lblBankMoney->text();
        Click(w.cmdOK);
    });
    std::map<QString, int> counts;
    ai::Moves moves{f.flow, counts, [] {}, [](long long) {}};
    f.computers.SeatAt(2)->AfterProduction(moves, 2);
    EXPECT_EQ(seen, (QStringList{"Betty \u2699", "$0", "$110,000", "$0", "$130,000", "$0", "$110,000"}));
    EXPECT_EQ(f.m.Players(2)->Balance(), 0);
    EXPECT_EQ(f.m.Players(2)->Money(), 200);
    EXPECT_EQ(f.m.Players(1)->Money(), 1100);
}

// The computer customer's part is made again on what the person Banker issues: a customer who
// wants two loans takes one for each issue, and no more than two.
TEST(ComputerFinance, ACustomerBorrowsWhatTheBankerIssues)
{
    FinanceWindows f;
    f.g.m.Players(1)->SetMoney(0);
    FinanceDeal deal(f.g.m, 1, 2);
    frmFinance& w = *f.table.Finance();
    w.ComputerSide = [](int side) { return side == 1; };
    w.ComputerCustomer = [](FinanceDeal& d) {
        for (int k = 0; k < 2 && d.RightEnabled(); ++k)
            d.Right();
    };
    QStringList balances;
    WhenModal([&](QWidget*) {
        balances << w.lblCustBalance->text();
        for (int k = 0; k < 3; ++k) {
            Click(w.cmdUp);
            balances << w.lblCustBalance->text();
        }
        Click(w.cmdOK);
    });
    ASSERT_TRUE(w.Manage(deal, QStringLiteral("Betty's loans and repayments are made by the computer.")));
    w.ComputerSide = nullptr;
    w.ComputerCustomer = nullptr;
    EXPECT_EQ(balances, (QStringList{"$0", "$20,000", "$40,000", "$40,000"}));
    EXPECT_EQ(deal.BankMoney(), 200);
}
