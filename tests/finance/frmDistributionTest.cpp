/*
 * Drives the fund-distribution window through a scripted table. Each test moves the slider from
 * the keyboard, clicks the give button for the player picked in the names box, and checks the
 * money labels, where one slider unit is $100. The first lambda passed to Show works the window
 * that the second lambda's DistributeFund call opens. Afterwards the FundDistribution object
 * reports what each name was given.
 */
#include "finance/FundDistribution.h"
#include "finance/frmDistribution.h"
#include "tests/finance/FinanceWindows.h"
#include "tests/support/WidgetClicks.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Moves the slider from the keyboard, ten hundreds a step, as a player does.
void SlideTo(QSlider* slider, int hundreds)
{
    // Home first puts the slider at its lowest value, so the presses count from there; hundreds /
    // 10 truncates, so 35 gives three presses and lands on 30.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    for (int k = 0; k < hundreds / 10; ++k)
        QTest::keyClick(slider, Qt::Key_Right);
}

} // namespace

TEST(frmDistribution, ThirtyThirtyThirtyAndTenThenOK)
{
    FinanceWindows f;
    f.g.AddPlayer(3, "Chris").SetMoney(50);
    // The fund is 100 units, $10,000; Chris starts with 50 units, so his closing $9,000 shows the
    // 40 he receives.
    FundDistribution distribution(f.g.m, {"Alex", "Betty", "Chris"}, 0, 100);
    f.Show<frmDistribution>(&QtTable::Distribution, [](frmDistribution& w) {
        EXPECT_EQ(w.windowTitle(), "Distribution");
        EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(w.lblHeading->text(), " Government  Revenue");
        EXPECT_EQ(w.cboNames->count(), 3);
        EXPECT_EQ(w.lblGovFund->text(), "$10,000");
        EXPECT_EQ(w.sldGovFund->value(), 100) << "the whole fund at once";
        EXPECT_EQ(w.lblSlider->text(), "$10,000");
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdOK->isDefault());

        SlideTo(w.sldGovFund, 30);
        EXPECT_EQ(w.lblSlider->text(), "$3,000");
        Click(w.cmdRight);
        EXPECT_EQ(w.lblGovFund->text(), "$7,000");
        EXPECT_EQ(w.lblPlayerMoney->text(), "$103,000");
        PickItem(w.cboNames, 1);
        EXPECT_EQ(w.lblPlayerMoney->text(), "$30,000");
        Click(w.cmdRight);
        PickItem(w.cboNames, 2);
        Click(w.cmdRight);
        // Alex's 30 and Betty's 30 leave 40; giving Chris the slider's 30 leaves 10, less than the
        // slider held, so the slider follows the remainder down.
        EXPECT_EQ(w.sldGovFund->value(), 10) << "the slider drops to what is left";
        EXPECT_EQ(w.lblGovFund->text(), "$1,000");
        SaveShot(&w, "frmDistribution");
        Click(w.cmdRight);
        EXPECT_EQ(w.lblPlayerMoney->text(), "$9,000");
        EXPECT_EQ(w.lblGovFund->text(), "$0");
        EXPECT_FALSE(w.sldGovFund->isEnabled());
        EXPECT_TRUE(w.cmdOK->isEnabled());
        Click(w.cmdOK);
    }, [&] { f.Ask().DistributeFund(distribution); return 0; });
    EXPECT_EQ(distribution.Assigned(0), 30);
    EXPECT_EQ(distribution.Assigned(1), 30);
    EXPECT_EQ(distribution.Assigned(2), 40);
}

TEST(frmDistribution, EscapeStartsOverAndOKWaitsForTheWholeFund)
{
    FinanceWindows f;
    // With 1 as the third argument the first transfer lands on Betty, index 1 of the names, as
    // Assigned(1) confirms; the $35,000 below is her $30,000 plus the 50 units given.
    FundDistribution distribution(f.g.m, {"Alex", "Betty"}, 1, 150);
    f.Show<frmDistribution>(&QtTable::Distribution, [](frmDistribution& w) {
        SlideTo(w.sldGovFund, 50);
        Click(w.cmdRight);
        EXPECT_EQ(w.lblPlayerMoney->text(), "$35,000");
        Click(w.cmdOK);
        EXPECT_TRUE(w.isVisible()) << "OK before all is given";
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.lblGovFund->text(), "$15,000");
        EXPECT_EQ(w.lblPlayerMoney->text(), "$30,000");
        EXPECT_EQ(w.sldGovFund->value(), 150);
        Click(w.cmdRight);
        Click(w.cmdOK);
    }, [&] { f.Ask().DistributeFund(distribution); return 0; });
    EXPECT_EQ(distribution.Assigned(0), 0);
    EXPECT_EQ(distribution.Assigned(1), 150);
}
