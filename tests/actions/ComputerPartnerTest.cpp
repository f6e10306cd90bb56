#include "actions/BarterDeal.h"
#include "actions/frmBarter.h"
#include "flow/ComputerTurns.h"
#include "flow/MainFlow.h"
#include "tests/actions/ExchangeFixture.h"
#include "ui/frmMsgBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Alex (a person) and Betty, a computer player, in a game with no step under way, so the
// computer only answers what it is asked.
struct ComputerPartner : ExchangeFixture {
    MainFlow flow{g.m};
    ComputerTurns computers{g.m, flow};

    ComputerPartner() : ExchangeFixture(vocab::Barter)
    {
        g.m.Flow.GameInProgress = true;
        g.m.Flow.Computer[2] = true;
        g.m.Step = -1;
        table.computers = &computers;
        table.mod = &g.m;
        GameFixture::Stock(First(), {vocab::Food, vocab::Food, vocab::Wood});
        GameFixture::Stock(Second(), {vocab::Fiber, vocab::Wood, vocab::Metal});
    }
    ~ComputerPartner() { table.computers = nullptr; }
};

} // namespace

// A barter the person proposes to a computer player: the person moves the goods in the window,
// the computer accepts or refuses, and its answer is told (and kept in the move record).
TEST(ComputerPartner, AnswersABarterOfferedToItAndSaysSo)
{
    for (const bool generous : {true, false}) {
        SCOPED_TRACE(generous);
        ComputerPartner f;
        BarterDeal deal(f.g.m, f.FirstName(), f.SecondName());
        QString answer;
        WhenModal([&](QWidget*) {
            frmBarter& w = *f.table.BarterWindow();
            // Generous: two Food for Betty's Fiber; else Alex's Wood for Betty's Metal... and her Wood.
            if (generous) {
                QTest::mouseClick(w.cmdRight[vocab::Food], Qt::LeftButton);
                QTest::mouseClick(w.cmdRight[vocab::Food], Qt::LeftButton);
                QTest::mouseClick(w.cmdLeft[vocab::Fiber], Qt::LeftButton);
                QTest::mouseClick(w.cmdLeft[vocab::Metal], Qt::LeftButton);
            } else {
                QTest::mouseClick(w.cmdRight[vocab::Wood], Qt::LeftButton);
                QTest::mouseClick(w.cmdLeft[vocab::Metal], Qt::LeftButton);
            }
            ASSERT_TRUE(w.cmdOK->isEnabled());
            WhenModal([&](QWidget* box) {
                answer = f.table.MsgBox()->lblMessage->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        });
        const bool agreed = static_cast<Table&>(f.table).Barter(deal);
        EXPECT_EQ(answer, agreed ? "Betty accepts the barter." : "Betty refuses the barter.");
        EXPECT_EQ(f.computers.Record().value(0), answer);
    }
}

// Between two computer players nothing is shown: a computer with no exchange in mind proposes
// nothing, and no window opens for nobody.
TEST(ComputerPartner, NoWindowBetweenComputers)
{
    ComputerPartner f;
    f.g.m.Flow.Computer[1] = true;
    bool shown = false;
    WhenModal([&](QWidget* w) {
        shown = true;
        w->close();
    });
    BarterDeal deal(f.g.m, f.FirstName(), f.SecondName());
    EXPECT_FALSE(static_cast<Table&>(f.table).Barter(deal));
    QTest::qWait(20);
    EXPECT_FALSE(shown);
}
