/*
 * Drives the barter window by mouse clicks inside an exchange fixture, then checks the labels it
 * shows and the stocks left once the deal closes. ExchangeFixture::Barter opens the window for a
 * BarterDeal and runs the lambda while it is modal. The lambda must close it with OK or Cancel,
 * and the returned flag tells whether the deal went through. Each side's count labels sit in
 * lblRes seven indices apart.
 */
#include "actions/BarterDeal.h"
#include "actions/frmBarter.h"
#include "tests/actions/ExchangeFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Presses the button `times` times with the left mouse button; with zero or fewer nothing is
// pressed.
void Click(QAbstractButton* b, int times = 1)
{
    for (int k = 0; k < times; ++k)
        QTest::mouseClick(b, Qt::LeftButton);
}

// Reads one side's five resource counts: side 0 reads lblRes[0..4], and side 1 reads
// lblRes[7..11], because each side owns a block of seven labels.
QStringList Counts(const frmBarter& w, int side)
{
    QStringList counts;
    for (int r = 0; r < 5; ++r)
        counts << w.lblRes[size_t(r + 7 * side)]->text();
    return counts;
}

} // namespace

// Two Food are offered against one Fiber and one Wood; OK stays disabled until the amounts moved
// each way are equal.
TEST(frmBarter, BarterBetweenPlayersMustBalance)
{
    ExchangeFixture f(vocab::Barter);
    GameFixture::Stock(f.First(), {vocab::Food, vocab::Food});
    GameFixture::Stock(f.Second(), {vocab::Fiber, vocab::Wood});
    BarterDeal deal(f.g.m, f.FirstName(), f.SecondName());
    const bool ok = f.Barter(deal, [](frmBarter& w) {
        EXPECT_EQ(w.windowTitle(), "Barter");
        EXPECT_EQ(w.lblCity[0]->text(), "Alex City 1");
        EXPECT_EQ(w.lblCity[1]->text(), "Betty City 1");
        for (int r = 0; r < 5; ++r) {
            const QString name = QStringList{"Food", "Fiber", "Wood", "Metal", "Fuel"}[r];
            EXPECT_EQ(w.lblResName[size_t(r)]->text(), name);
            EXPECT_EQ(w.lblResName[size_t(r + 7)]->text(), name);
        }
        EXPECT_EQ(Counts(w, 0), (QStringList{"2", "0", "0", "0", "0"}));
        EXPECT_EQ(Counts(w, 1), (QStringList{"0", "1", "1", "0", "0"}));
        EXPECT_FALSE(w.cmdLeft[vocab::Food]->isEnabled());
        EXPECT_FALSE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdOK->isDefault());
        EXPECT_EQ(w.lblBalance->text(), "");

        // Both Food go right and one Wood comes left, so 2 are given against 1 taken. lblBalance
        // shows the gap of 1, and the right arrow picture marks the side that is ahead.
        Click(w.cmdRight[vocab::Food], 2);
        Click(w.cmdLeft[vocab::Wood]);
        EXPECT_FALSE(w.cmdRight[vocab::Food]->isEnabled()) << "no Food left to give";
        EXPECT_EQ(Counts(w, 0), (QStringList{"0", "0", "1", "0", "0"}));
        EXPECT_EQ(Counts(w, 1), (QStringList{"2", "1", "0", "0", "0"}));
        EXPECT_EQ(w.lblBalance->text(), "1");
        EXPECT_TRUE(w.imgRight->isVisible());
        EXPECT_FALSE(w.imgLeft->isVisible());
        EXPECT_FALSE(w.cmdOK->isEnabled()) << "2 Food for 1 Wood";
        SaveShot(&w, "frmBarter-unbalanced");

        // Taking the Fiber too makes it 2 against 2, so the balance reads 0 and OK enables.
        Click(w.cmdLeft[vocab::Fiber]);
        EXPECT_EQ(w.lblBalance->text(), "0");
        EXPECT_FALSE(w.imgRight->isVisible());
        EXPECT_TRUE(w.cmdOK->isEnabled());
        Click(w.cmdOK);
    });
    ASSERT_TRUE(ok);
    // After OK, Accept yields a non-empty text, the first city ends with 0 Food, 1 Fiber and 1
    // Wood, and the second city holds the 2 Food.
    EXPECT_FALSE(deal.Accept().isEmpty());
    EXPECT_EQ(f.First().Resources(vocab::Food), 0);
    EXPECT_EQ(f.First().Resources(vocab::Fiber), 1);
    EXPECT_EQ(f.First().Resources(vocab::Wood), 1);
    EXPECT_EQ(f.Second().Resources(vocab::Food), 2);
}

// With the fixture's second flag set, both cities are Alex's and the window is titled
// Distribution; a one-sided move still enables OK.
TEST(frmBarter, DistributionNeedNotBalanceAndResetPutsTheStocksBack)
{
    ExchangeFixture f(vocab::MakingMoney, true);
    GameFixture::Stock(f.First(), {vocab::Metal, vocab::Energy});
    BarterDeal deal(f.g.m, f.FirstName(), f.SecondName());
    const bool ok = f.Barter(deal, [](frmBarter& w) {
        EXPECT_EQ(w.windowTitle(), "Distribution");
        EXPECT_EQ(w.lblCity[1]->text(), "Alex City 2");
        Click(w.cmdRight[vocab::Metal]);
        EXPECT_EQ(w.lblBalance->text(), "1");
        EXPECT_TRUE(w.imgRight->isVisible());
        EXPECT_TRUE(w.cmdOK->isEnabled());
        Click(w.cmdLeft[vocab::Metal]);
        Click(w.cmdRight[vocab::Energy]);
        SaveShot(&w, "frmBarter-distribution");

        EXPECT_EQ(w.cmdReset->text(), "&Reset");
        // Reset returns the Metal and Energy to the left, clears the balance and disables OK. The
        // Metal moved afterwards is dropped by Cancel, so Barter returns false and the city still
        // has 1 Metal.
        Click(w.cmdReset);
        EXPECT_EQ(Counts(w, 0), (QStringList{"0", "0", "0", "1", "1"}));
        EXPECT_EQ(Counts(w, 1), (QStringList{"0", "0", "0", "0", "0"}));
        EXPECT_TRUE(w.cmdRight[vocab::Energy]->isEnabled());
        EXPECT_EQ(w.lblBalance->text(), "");
        EXPECT_FALSE(w.imgRight->isVisible());
        EXPECT_FALSE(w.cmdOK->isEnabled());
        Click(w.cmdRight[vocab::Metal]);
        EXPECT_EQ(w.cmdCancel->text(), "&Cancel");
        Click(w.cmdCancel);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(f.First().Resources(vocab::Metal), 1);
}
