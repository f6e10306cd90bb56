/*
 * Works the finance window between a banker and a customer. FinanceDeal takes the game model and
 * two seats, ManageFinances shows the window and returns whether it closed by OK, and only
 * afterwards does Commit fix the changes that the summary and committed balance report. Amounts
 * are kept in $100 units, so a balance of 400 is $40,000.
 */
#include "finance/FinanceDeal.h"
#include "finance/frmFinance.h"
#include "tests/finance/FinanceWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(frmFinance, TwoLoansAndARepaymentOfFifty)
{
    FinanceWindows f;
    FinanceDeal deal(f.g.m, 1, 2);
    const bool ok = f.Show<frmFinance>(&QtTable::Finance, [](frmFinance& w) {
        EXPECT_EQ(w.windowTitle(), "Finance");
        EXPECT_EQ(w.lblPlayer[0]->text(), "Alex");
        EXPECT_EQ(w.lblPlayer[1]->text(), "Betty");
        EXPECT_EQ(w.lblBanker->text(), "Banker");
        EXPECT_EQ(w.lbl20K->text(), "$20,000");
        EXPECT_EQ(w.lblBalance->text(), "Balance for Betty");
        EXPECT_EQ(w.lblBankMoney->text(), "$100,000");
        EXPECT_EQ(w.lblCustMoney->text(), "$30,000");
        EXPECT_EQ(w.lblCustBalance->text(), "$0");
        EXPECT_TRUE(w.lblCustMoney->isVisible());
        EXPECT_FALSE(w.sldCustPay->isEnabled()) << "nothing owed";
        EXPECT_FALSE(w.cmdLeft->isEnabled());
        EXPECT_TRUE(w.cmdOK->isDefault());

        // Each loan click moves $20,000 from the bank to Betty: two clicks take the bank from
        // $100,000 to $60,000 and her balance to $40,000, which becomes the repayment slider's
        // maximum of 400.
        Click(w.cmdRight, 2);
        EXPECT_EQ(w.lblBankMoney->text(), "$60,000");
        EXPECT_EQ(w.lblCustMoney->text(), "$70,000");
        EXPECT_EQ(w.lblCustBalance->text(), "$40,000");
        ASSERT_TRUE(w.sldCustPay->isEnabled());
        EXPECT_EQ(w.sldCustPay->maximum(), 400);
        EXPECT_EQ(w.sldCustPay->pageStep(), 50);
        w.sldCustPay->setFocus();
        // Five arrow presses make $5,000, so each single step is 10 units.
        for (int k = 0; k < 5; ++k)
            QTest::keyClick(w.sldCustPay, Qt::Key_Right);
        EXPECT_EQ(w.lblCustPay->text(), "$5,000");
        ASSERT_TRUE(w.cmdLeft->isEnabled());
        Click(w.cmdLeft);
        EXPECT_EQ(w.lblCustBalance->text(), "$35,000");
        EXPECT_EQ(w.lblBankMoney->text(), "$65,000");
        SaveShot(&w, "frmFinance");
        Click(w.cmdOK);
    }, [&] { return f.Ask().ManageFinances(deal); });
    ASSERT_TRUE(ok);
    // The repayment leaves 400 - 50 = 350 units owed, the committed balance checked below.
    deal.Commit();
    EXPECT_EQ(deal.Summary(), "\r\nBetty borrowed $40,000\r\nBetty repaid $5,000");
    EXPECT_EQ(deal.CommittedCustBalance(), 350);
}

TEST(frmFinance, TheBankersOwnTurnShowsTheBankOnlyAndCancelKeepsNothing)
{
    FinanceWindows f;
    // The same seat is passed as banker and customer, so no customer row is shown and only the
    // bank's own money can change.
    FinanceDeal deal(f.g.m, 1, 1);
    const bool ok = f.Show<frmFinance>(&QtTable::Finance, [](frmFinance& w) {
        for (QWidget* hidden : std::initializer_list<QWidget*>{w.lblPlayer[1], w.picDollar[1], w.lblCustMoney,
                 w.cmdRight, w.lbl20K, w.cmdLeft, w.sldCustPay, w.lblCustPay, w.lblBalance, w.lblCustBalance})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        Click(w.cmdUp, 2);
        EXPECT_EQ(w.lblBankMoney->text(), "$140,000");
        SaveShot(&w, "frmFinance-banker");
        Click(w.cmdReset);
        EXPECT_EQ(w.lblBankMoney->text(), "$100,000");
        Click(w.cmdUp);
        Click(w.cmdCancel);
    }, [&] { return f.Ask().ManageFinances(deal); });
    EXPECT_FALSE(ok);
}
