/*
 * Tests for the presidential election window and its results window. A fixture seats three players
 * and routes the game's questions through a table, so RunElection opens frmElection modally. Each
 * test registers a WhenModal callback that inspects the window, uncovers rows, picks candidates
 * and has to close it with OK. The test then checks the seat RunElection returns and, in the money
 * game, the funds that moved. Computer seats vote before the window opens. The results window is
 * shown straight from frmMain, with and without a fund line.
 */
#include "flow/Election.h"
#include "flow/MainFlow.h"
#include "flow/ComputerTurns.h"
#include "game/Random.h"
#include "flow/frmElection.h"
#include "flow/frmElectionResults.h"
#include "flow/frmMain.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/WidgetClicks.h"
#include "ui/QtTable.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Alex, Bea and Cy; Alex's city holds the Bank, Bea's is joined to it, Cy's stands apart.
struct ElectionFixture {
    GameFixture g;
    // Declared after g so that the flow is built over a model that already exists; members are
    // constructed in declaration order.
    MainFlow flow{g.m};
    QtTable table{nullptr};

    explicit ElectionFixture(int type) : g(type)
    {
        // The model asks its questions through the table, so RunElection opens the window there;
        // the destructor clears the pointer before the table goes away.
        g.m.SetAsk(&table);
        // Only the money game gets a currency symbol, which produces labels such as "$14,000"; the
        // other game types format values without one.
        g.m.CurrencySymbol = type == vocab::MakingMoney ? QStringLiteral("$") : QString();
        const QStringList names = {"Alex", "Bea", "Cy"};
        for (int i = 1; i <= 3; ++i)
            g.AddPlayer(i, names[i - 1]).SetColor(int16_t(i + 1));
        g.AddCity(1, 1, 2, 2, 20);
        g.AddCity(2, 1, 3, 2, 30);
        g.AddCity(3, 1, 7, 7, 25);
        // This transport link between the cells of Alex's and Bea's cities is what joins Bea to
        // the Bank; Cy's city at (7,7) has no link, so his row is dropped in the Bank election.
        g.m.Transport.Add(g.m.CellName(2, 2), g.m.CellName(3, 2), 2);
    }
    ~ElectionFixture() { g.m.SetAsk(nullptr); }

    // Holds the election; act runs while the window is up and must close it.
    int Run(const QString& bank, const std::function<void(frmElection&)>& act)
    {
        // The callback looks up the open window through the table, so it can only run once the
        // table has created it.
        WhenModal([this, act](QWidget*) { act(*table.Election()); });
        // Returns the winner's seat number, counted from 1.
        return RunElection(flow, bank);
    }
};

// A row counts as uncovered when its name label shows and its cover panel does not; all six rows
// are checked, and the result holds 0-based row indexes.
QList<int> Uncovered(const frmElection& w)
{
    QList<int> rows;
    for (int i = 0; i < 6; ++i)
        if (w.lblName[i]->isVisible() && !w.pnlCover[i]->isVisible())
            rows << i;
    return rows;
}

// Returns the combo box's item texts in list order.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int k = 0; k < box->count(); ++k)
        items << box->itemText(k);
    return items;
}

} // namespace

TEST(frmElection, OneVoterAtATimeUncoversTheVoteAndTheCallerCounts)
{
    ElectionFixture f(vocab::MajorityRule);
    const int winner = f.Run(QString(), [&](frmElection& w) {
        EXPECT_EQ(w.windowTitle(), "Elect a President");
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(w.lblHint->text(), "Click on your name to show/hide your vote");
        EXPECT_EQ(w.lblVoterHead->text(), "Voter's Name");
        EXPECT_EQ(w.lblCandidateHead->text(), "Candidate");
        EXPECT_FALSE(w.lblFundHead->isVisible());
        EXPECT_FALSE(w.hsbMoney[0]->isVisible());
        EXPECT_FALSE(w.lblName[3]->isVisible()) << "an empty seat has no row";
        // The window is narrower than the candidate column's right edge plus one fund bar, so it
        // leaves no room for fund columns.
        EXPECT_LT(w.width(), w.cboCandidate[0]->geometry().right() + w.hsbWorkers[0]->width())
            << "narrow: no fund columns";
        EXPECT_EQ(Items(w.cboCandidate[2]), (QStringList{"Alex", "Bea", "Cy"}));
        EXPECT_EQ(w.cboCandidate[0]->currentIndex(), -1) << "nobody chosen in advance";
        EXPECT_EQ(Uncovered(w), QList<int>{});

        // Clicking a voter's name lifts the cover from that row only.
        QTest::mouseClick(w.lblName[0], Qt::LeftButton);
        EXPECT_EQ(Uncovered(w), QList<int>{0});
        PickItem(w.cboCandidate[0], 1);
        // Opening Bea's row covers Alex's again, so at most one ballot is visible at a time.
        QTest::mouseClick(w.lblName[1], Qt::LeftButton);
        EXPECT_EQ(Uncovered(w), QList<int>{1}) << "the last voter's choice is covered again";
        PickItem(w.cboCandidate[1], 1);
        // A second click on the open row covers it again.
        QTest::mouseClick(w.lblName[1], Qt::LeftButton);
        EXPECT_EQ(Uncovered(w), QList<int>{});
        // Cy's row is reached through his colour label instead of his name.
        QTest::mouseClick(w.lblColor[2], Qt::LeftButton);
        PickItem(w.cboCandidate[2], 0);
        SaveShot(&w, "frmElection-majority-rule");

        // The window has no close button and ignores Escape.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible()) << "only OK closes it";
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    });
    // Alex and Bea both chose item 1 (Bea) and Cy chose item 0 (Alex), so Bea wins two votes to
    // one and the result is seat 2.
    EXPECT_EQ(winner, 2);
}

// Bea and Cy are computer players: they vote before the window opens, their ballots stay
// covered and fixed, and Alex alone is waited for. With only computers voting no window opens.
TEST(frmElection, ComputerVotersAreFixedAndSecret)
{
    ElectionFixture f(vocab::MajorityRule);
    f.g.m.Flow.GameInProgress = true;
    // Seats 2 and 3 play by computer; ComputerTurns casts their votes once the game is in
    // progress.
    f.g.m.Flow.Computer[2] = f.g.m.Flow.Computer[3] = true;
    f.g.m.Step = -1; // no step for the computers to play meanwhile: only the election
    // A fixed seed makes any tie break the same way on every run.
    f.g.m.SetRandom(std::make_unique<SeededRandom>(5)); // ties are drawn
    ComputerTurns computers(f.g.m, f.flow);
    // The table needs both the computer player and the model to let the computers vote before it
    // shows the window.
    f.table.computers = &computers;
    f.table.mod = &f.g.m;
    bool shown = false;
    const int winner = f.Run(QString(), [&](frmElection& w) {
        shown = true;
        EXPECT_EQ(w.lblName[0]->text(), "Alex");
        // A gear sign after the name marks a computer seat.
        EXPECT_EQ(w.lblName[1]->text(), QStringLiteral("Bea \u2699"));
        EXPECT_EQ(w.lblName[2]->text(), QStringLiteral("Cy \u2699"));
        QTest::mouseClick(w.lblName[1], Qt::LeftButton);
        EXPECT_EQ(Uncovered(w), QList<int>{}) << "a computer's ballot is not opened";
        EXPECT_FALSE(w.cboCandidate[1]->isEnabled());
        QTest::mouseClick(w.lblName[0], Qt::LeftButton);
        EXPECT_EQ(Uncovered(w), QList<int>{0});
        PickItem(w.cboCandidate[0], 0);
        SaveShot(&w, "frmElection-computer-voters");
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    });
    EXPECT_TRUE(shown);
    // The computers' choices come from the seeded draw, so only a valid seat is required here.
    EXPECT_GE(winner, 1);

    // Alex a computer too: nobody to wait for, no window.
    f.g.m.Flow.Computer[1] = true;
    shown = false;
    WhenModal([&](QWidget* w) {
        shown = true;
        w->close();
    });
    // With every seat a computer, RunElection still returns a winner without waiting on a window.
    EXPECT_GE(RunElection(f.flow, QString()), 1);
    // Gives a late modal time to appear before the check that none did.
    QTest::qWait(20);
    EXPECT_FALSE(shown);
    // computers is destroyed before f, so the table must drop its pointer first.
    f.table.computers = nullptr;
}

TEST(frmElection, CampaignFundBarsCommitWorkersAndMoney)
{
    ElectionFixture f(vocab::MakingMoney);
    f.g.m.Players(1)->SetMoney(500);
    f.g.m.Players(2)->SetMoney(40000);
    // The Bank's cell is Alex's city, which makes this a money election that only Alex and the
    // joined Bea take part in.
    const int winner = f.Run(f.g.m.CellName(2, 2), [&](frmElection& w) {
        EXPECT_TRUE(w.lblFundHead->isVisible());
        EXPECT_EQ(w.lblFundHead->text(), "Campaign Fund");
        EXPECT_FALSE(w.lblName[2]->isVisible()) << "Cy is not joined to the Bank";
        EXPECT_EQ(Items(w.cboCandidate[0]), (QStringList{"Alex", "Bea"}));
        EXPECT_EQ(w.cboCandidate[1]->currentText(), "Bea") << "each votes for himself in advance";
        // Bea's money bar tops out at 30000 even though she holds 40000.
        EXPECT_EQ(w.hsbMoney[1]->maximum(), 30000);
        // The bars count backwards: a bar at its maximum commits nothing, and maximum minus value
        // is the amount committed.
        EXPECT_EQ(w.hsbMoney[1]->value(), 30000) << "nothing committed";
        EXPECT_EQ(w.hsbWorkers[1]->maximum(), 30);
        EXPECT_EQ(w.lblMoney[1]->text(), "$0");
        EXPECT_EQ(w.lblWorkers[1]->text(), "0K");

        // Commits 20 of Bea's 30 workers, shown as "20K".
        w.hsbWorkers[1]->setValue(30 - 20);
        // Commits 140 of Bea's money; the label shows a hundred times the stored amount, which
        // gives "$14,000".
        w.hsbMoney[1]->setValue(30000 - 140);
        EXPECT_EQ(w.lblWorkers[1]->text(), "20K");
        EXPECT_EQ(w.lblMoney[1]->text(), "$14,000");
        // Alex commits 100, shown as "$10,000".
        w.hsbMoney[0]->setValue(w.hsbMoney[0]->maximum() - 100);
        EXPECT_EQ(w.lblMoney[0]->text(), "$10,000");
        QTest::mouseClick(w.lblName[0], Qt::LeftButton);
        SaveShot(&w, "frmElection-making-money");
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    });
    // Bea: 10 x 20 + 140 = 340 votes against Alex's 100.
    EXPECT_EQ(winner, 2);
    // The fund receives both commitments: 100 from Alex plus 140 from Bea makes 240.
    EXPECT_EQ(f.g.m.GovernmentFund, 240);
    // Alex had 500 and committed 100, leaving 400.
    EXPECT_EQ(f.g.m.Players(1)->Money(), 400);
    EXPECT_EQ(f.g.m.Players(2)->Money(), 40000 - 140);
}

TEST(frmElection, ResultsShowTheFundOnlyWhenThereIsOne)
{
    MutuMod mod;
    MainFlow flow{mod};
    frmMain main(mod, flow);
    struct Case {
        QString winner, fund;
        const char* shot;
    };
    // The first case has no fund and expects the panel hidden; the second carries a fund that is
    // shown as text.
    for (const Case& c : {Case{"Alex", "", "frmElectionResults-majority-rule"},
                          Case{"Bea", "$14,000", "frmElectionResults-making-money"}}) {
        bool shown = false;
        // Passes only if the modal that opens is the main window's results window.
        WhenModal([&](QWidget* w) {
            frmElectionResults* results = main.ElectionResults();
            shown = w == results;
            SaveShot(results, c.shot);
            EXPECT_EQ(results->windowTitle(), "Election Results");
            EXPECT_EQ(results->lblWinner->text(), c.winner);
            EXPECT_EQ(results->lblElected->text(), "has been elected President.");
            // The fund panel shows exactly when the fund string is not empty.
            EXPECT_EQ(results->pnlFund->isVisible(), !c.fund.isEmpty());
            EXPECT_EQ(results->lblFund->text(), c.fund);
            EXPECT_EQ(results->cmdClose->text(), "&Close");
            QTest::mouseClick(results->cmdClose, Qt::LeftButton);
        });
        main.ShowElectionResults(c.winner, c.fund);
        EXPECT_TRUE(shown) << c.shot;
    }
}
