/*
 * Tests the frmAccept window that AskPermission shows for a permission round, checking its widgets
 * while it is modal and the round's result after it closes. AcceptFixture creates up to five named
 * players and Alex's city on (2,2). With three or more players it adds Bea's and Cy's cities on
 * (3,2) and (4,2), joined by their own links, and makes Alex's city the cost tag so Alex is the
 * payer. Each Ask registers an act that runs once the modal window shows, and that act must close
 * it so AskPermission can return. Later tests drive the window through board clicks and through a
 * computer seat.
 */
#include "actions/Dispatcher.h"
#include "actions/Permission.h"
#include "actions/frmAccept.h"
#include "board/BoardGeometry.h"
#include "flow/ComputerTurns.h"
#include "flow/MainFlow.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/WidgetClicks.h"
#include "ui/QtTable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Seat i takes kNames[i - 1], and the same names form the voter list, so Permitters entries must
// use these names.
const QStringList kNames = {"Alex", "Bea", "Cy", "Dee", "Eve"};

// Seats 1..n with the names above; Alex's first city on (2, 2) pays for the roads of Bea's city
// on (3, 2) and Cy's on (4, 2), joined in a line by Bea's and Cy's links.
struct AcceptFixture {
    GameFixture g;
    MainFlow flow{g.m};
    QtTable table{nullptr};
    int beeps = 0;

    AcceptFixture(int type, int players, int step = 0) : g(type)
    {
        // The model asks its questions through this table, and the destructor sets the pointer
        // back to null before the members, the table first, are destroyed.
        g.m.SetAsk(&table);
        g.m.Step = int16_t(step);
        g.m.CurrencySymbol = type == vocab::MakingMoney ? QStringLiteral("$") : QString();
        for (int i = 1; i <= players; ++i)
            g.AddPlayer(i, kNames[i - 1]).SetColor(int16_t(i - 1));
        // Voters gets an empty first group and every seat's name in the second.
        g.m.Flow.Voters = {QStringList{}, kNames.mid(0, players)};
        g.AddCity(1, 1, 2, 2);
        if (players >= 3) {
            g.AddCity(2, 1, 3, 2);
            g.AddCity(3, 1, 4, 2);
            g.m.Transport.Add(g.m.CellName(2, 2), g.m.CellName(3, 2), 2);
            g.m.Transport.Add(g.m.CellName(3, 2), g.m.CellName(4, 2), 3);
        }
        // Makes Alex's city the one that bears the cost, which is why lblPayer shows "Alex".
        SetCostTag(g.m, g.m.CellName(2, 2));
        // Counts beeps so a test can see that the window refused an over-budget answer.
        table.Accept()->Beep = [this] { ++beeps; };
    }
    ~AcceptFixture() { g.m.SetAsk(nullptr); }

    // Holds the round; act runs while the window is up and must close it.
    bool Ask(const Permitters& permitters, int votesNeeded, int tieBreaker,
             const std::function<void(frmAccept&)>& act, const QString& message = "Build a road.")
    {
        // The WhenModal callback runs once the modal window is up and reaches it through
        // table.Accept().
        WhenModal([this, act](QWidget*) { act(*table.Accept()); });
        return AskPermission(flow, message, permitters, votesNeeded, tieBreaker);
    }
};

void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Rows are counted by their visible name labels, because hidden rows keep their widgets.
int RowsShown(const frmAccept& w)
{
    int n = 0;
    for (const QLabel* name : w.lblPlayerName)
        n += name->isVisible() ? 1 : 0;
    return n;
}

} // namespace

TEST(frmAccept, NobodyToAskTheActingPlayerConfirms)
{
    for (const bool ok : {true, false}) {
        AcceptFixture f(vocab::Barter, 1);
        // Permitters::Nobody with no votes gives a confirm-only window with no rows: OK is on at
        // once and returns true, and Cancel returns false.
        const bool accepted = f.Ask(Permitters::Nobody(), 0, 0, [&](frmAccept& w) {
            if (ok)
                SaveShot(&w, "frmAccept-confirm");
            EXPECT_EQ(w.windowTitle(), "Confirm Action");
            EXPECT_EQ(w.fraAction->title(), "Current Action");
            EXPECT_EQ(w.lblMessage->text(), "Build a road.");
            EXPECT_FALSE(w.lblPermit->isVisible());
            EXPECT_FALSE(w.cmdRetry->isVisible());
            EXPECT_FALSE(w.pnlCost->isVisible());
            EXPECT_EQ(RowsShown(w), 0);
            EXPECT_TRUE(w.cmdAccept->isEnabled());
            EXPECT_TRUE(w.cmdAccept->isDefault());
            EXPECT_EQ(w.cmdCancel->text(), "&Cancel");
            Click(ok ? w.cmdAccept : w.cmdCancel);
        });
        EXPECT_EQ(accepted, ok);
    }
}

TEST(frmAccept, ARoundAskedWhileAnotherWaitsIsGivenUpAndTheFirstGoesOn)
{
    AcceptFixture f(vocab::Barter, 1);
    bool second = true;
    const bool accepted = f.Ask(Permitters::Nobody(), 0, 0, [&](frmAccept& w) {
        // A second AskPermission while the first window waits returns false at once and leaves the
        // first message showing.
        second = AskPermission(f.flow, "Another road.", Permitters::Nobody(), 0, 0);
        EXPECT_EQ(w.lblMessage->text(), "Build a road.");
        Click(w.cmdAccept);
    });
    EXPECT_FALSE(second);
    EXPECT_TRUE(accepted);
}

TEST(frmAccept, NewPathAsksTheNextRoutesOwners)
{
    AcceptFixture f(vocab::Barter, 3);
    // There is one group per path: Bea on the first path and Cy on the next.
    const Permitters routes = Permitters::Of({QStringList{"Bea"}, QStringList{"Cy"}});
    const bool accepted = f.Ask(routes, 0, 0, [&](frmAccept& w) {
        EXPECT_EQ(w.windowTitle(), "Permission Required");
        EXPECT_EQ(w.lblPermit->text(), "Do you permit the use of your road?");
        EXPECT_EQ(w.cmdRetry->text(), "&New Path");
        EXPECT_TRUE(w.cmdRetry->isEnabled());
        EXPECT_FALSE(w.pnlCost->isVisible()) << "no prices while cities are placed";
        EXPECT_EQ(RowsShown(w), 1);
        EXPECT_EQ(w.lblPlayerName[0]->text(), "Bea");
        EXPECT_EQ(w.tabAccept[0]->tabText(0), "Yes");
        EXPECT_EQ(w.tabAccept[0]->tabText(1), "No");
        // Each row starts on No (tab 1), so OK waits until every shown row says Yes.
        EXPECT_EQ(w.tabAccept[0]->currentIndex(), 1);
        EXPECT_FALSE(w.cmdAccept->isEnabled());
        ClickTab(w.tabAccept[0], 0);
        EXPECT_TRUE(w.cmdAccept->isEnabled());

        // New Path moves on to the next group and clears the answers, and it turns itself off when
        // no further path is left.
        Click(w.cmdRetry);
        EXPECT_EQ(RowsShown(w), 1);
        EXPECT_EQ(w.lblPlayerName[0]->text(), "Cy");
        EXPECT_EQ(w.tabAccept[0]->currentIndex(), 1) << "the choices of the last route are gone";
        EXPECT_FALSE(w.cmdAccept->isEnabled());
        EXPECT_FALSE(w.cmdRetry->isEnabled());
        ClickTab(w.tabAccept[0], 0);
        Click(w.cmdAccept);
    });
    EXPECT_TRUE(accepted);
}

TEST(frmAccept, BarterOwnersNameTheirPriceBeforeTheyAnswer)
{
    // Barter at step 1 shows the cost panel, whereas the step 0 test shows no prices.
    AcceptFixture f(vocab::Barter, 3, 1);
    // Two units of resource 0, which the price list shows as Food (2).
    GameFixture::Stock(*f.g.m.Cities(1, 1), {0, 0});
    const bool accepted = f.Ask(Permitters::Of({QStringList{"Bea"}}), 0, 0, [&](frmAccept& w) {
        EXPECT_TRUE(w.pnlCost->isVisible());
        EXPECT_EQ(w.lblCost->text(), "Cost of Transportation Use");
        EXPECT_EQ(w.lblPayer->text(), "Alex");
        QStringList items;
        for (int k = 0; k < w.cboCost[0]->count(); ++k)
            items << w.cboCost[0]->itemText(k);
        // 20 free people at 3 and 5 a pair: eight units of education.
        EXPECT_EQ(items, (QStringList{"None", "Food (2)", "Fiber (0)", "Wood (0)", "Metal (0)", "Energy (0)",
                                      "Education (8)"}));
        // The answer tabs stay off until a price is chosen, and a Yes then locks that price.
        EXPECT_FALSE(w.tabAccept[0]->isEnabled()) << "a price first";
        PickItem(w.cboCost[0], 1);
        EXPECT_TRUE(w.tabAccept[0]->isEnabled());
        ClickTab(w.tabAccept[0], 0);
        EXPECT_FALSE(w.cboCost[0]->isEnabled()) << "an agreed price is locked";
        EXPECT_TRUE(w.cmdAccept->isEnabled());
        SaveShot(&w, "frmAccept-barter");
        Click(w.cmdAccept);
    });
    EXPECT_TRUE(accepted);
    // On OK the Food price moves one unit from Alex to Bea.
    EXPECT_EQ(f.g.m.Cities(1, 1)->Resources(0), 1);
    EXPECT_EQ(f.g.m.Cities(2, 1)->Resources(0), 1);
}

TEST(frmAccept, VoteWithThePresidentsStar)
{
    AcceptFixture f(vocab::MajorityRule, 5);
    // With VoterGroups, 2 votes needed and tie breaker 1, Alex's row shows the star instead of
    // answer tabs.
    const bool accepted = f.Ask(VoterGroups(f.g.m), 2, 1, [&](frmAccept& w) {
        // First the way that needs nobody.
        EXPECT_EQ(RowsShown(w), 0);
        EXPECT_TRUE(w.cmdAccept->isEnabled());
        EXPECT_EQ(w.cmdRetry->text(), "&Vote");
        Click(w.cmdRetry);

        EXPECT_EQ(w.lblPermit->text(), "Is this action acceptable?");
        EXPECT_EQ(RowsShown(w), 5);
        EXPECT_EQ(w.lblPlayerName[0]->text(), "Alex");
        EXPECT_FALSE(w.tabAccept[0]->isVisible()) << "the President breaks ties only";
        EXPECT_TRUE(w.picStar->isVisible());
        EXPECT_EQ(w.picStar->y() / 8, w.lblPlayerName[0]->y() / 8) << "beside the President's row";
        EXPECT_TRUE(w.cmdStar->isVisible());
        EXPECT_FALSE(w.cmdStar->isEnabled());
        EXPECT_FALSE(w.cmdAccept->isEnabled());

        // With Bea and Cy on Yes and Dee and Eve on No the vote is split and only the star can
        // carry it. A third Yes turns OK on and the star off.
        ClickTab(w.tabAccept[1], 0);
        ClickTab(w.tabAccept[2], 0);
        EXPECT_TRUE(w.cmdStar->isEnabled()) << "the others split two to two";
        EXPECT_FALSE(w.cmdAccept->isEnabled());
        SaveShot(&w, "frmAccept-vote");
        ClickTab(w.tabAccept[3], 0);
        EXPECT_TRUE(w.cmdAccept->isEnabled()) << "three say Yes";
        EXPECT_FALSE(w.cmdStar->isEnabled());
        // Dee goes back to No, which restores the split, and the star carries the round.
        ClickTab(w.tabAccept[3], 1);
        Click(w.cmdStar);
    }, "End the place city step.");
    EXPECT_TRUE(accepted);
}

TEST(frmAccept, MakingMoneyPricesAreCappedAtThePayersMoneyWithABeep)
{
    AcceptFixture f(vocab::MakingMoney, 3, 1);
    // Alex holds 150, and each slider step is 1 shown times 100, so a slider of 100 reads $10,000.
    f.g.m.Players(1)->SetMoney(150);
    const bool accepted = f.Ask(Permitters::Of({QStringList{"Bea", "Cy"}}), 0, 0, [&](frmAccept& w) {
        EXPECT_EQ(w.lblPayer->text(), "Alex");
        EXPECT_FALSE(w.cboCost[0]->isVisible());
        EXPECT_TRUE(w.sldCost[0]->isVisible());
        EXPECT_FALSE(w.lblMoneyCost[0]->isVisible());
        w.sldCost[0]->setValue(100);
        EXPECT_TRUE(w.pnlToolTip->isVisible());
        EXPECT_EQ(w.lblToolTip->text(), "$10,000");
        EXPECT_TRUE(w.tmrHideToolTip->isActive());
        EXPECT_EQ(w.tmrHideToolTip->interval(), 2000);
        SaveShot(&w, "frmAccept-making-money");
        // Bea and Cy both ask 100, which is 200 in all against Alex's 150.
        w.sldCost[1]->setValue(100);
        ClickTab(w.tabAccept[0], 0);
        ClickTab(w.tabAccept[1], 0);
        // A row that says Yes swaps its slider for a fixed money label.
        EXPECT_FALSE(w.sldCost[1]->isVisible());
        EXPECT_TRUE(w.lblMoneyCost[1]->isVisible());
        EXPECT_EQ(w.lblMoneyCost[1]->text(), "$10,000");

        // OK beeps and keeps the window open. It puts Cy back to No and lowers his price to what
        // is left, 150 − 100 = 50.
        Click(w.cmdAccept);
        EXPECT_EQ(f.beeps, 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.tabAccept[1]->currentIndex(), 1);
        EXPECT_TRUE(w.sldCost[1]->isVisible());
        EXPECT_EQ(w.sldCost[1]->value(), 50);
        EXPECT_EQ(w.lblMoneyCost[1]->text(), "$5,000");
        EXPECT_FALSE(w.cmdAccept->isEnabled());
        ClickTab(w.tabAccept[1], 0);
        Click(w.cmdAccept);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(f.beeps, 1);
    // Alex pays all 150: 100 to Bea and 50 to Cy.
    EXPECT_EQ(f.g.m.Players(1)->Money(), 0);
    EXPECT_EQ(f.g.m.Players(2)->Money(), 100);
    EXPECT_EQ(f.g.m.Players(3)->Money(), 50);
}

TEST(frmAccept, ALongProposalWrapsAndTheFrameGrowsWithIt)
{
    AcceptFixture f(vocab::Autonomy, 4);
    f.g.m.CurrencySymbol = QStringLiteral("H");
    // FairShareText appends the fair-share sentence, which the expected text shows as 6,000
    // workers over 4 players, H1,500 each.
    const QString message = "Build a line from B2 to C2." + FairShareText(f.g.m, 1, 6);
    const bool accepted = f.Ask(VoterGroups(f.g.m), 0, 0, [&](frmAccept& w) {
        Click(w.cmdRetry);
        SaveShot(&w, "frmAccept-autonomy");
        EXPECT_EQ(w.lblMessage->text(),
                  "Build a line from B2 to C2.\n\nEach player's fair share will be 6,000 workers/4 players = "
                  "H1,500 money work time credits from each player paid to Alex.");
        // The label must be tall enough for all of its wrapped text, and the frame must end above
        // the permit label.
        EXPECT_GE(w.lblMessage->height(), w.lblMessage->heightForWidth(w.lblMessage->width()))
            << "every line of the proposal shows";
        EXPECT_LT(w.fraAction->geometry().bottom(), w.lblPermit->y());
        Click(w.cmdCancel);
    }, message);
    EXPECT_FALSE(accepted);
}

namespace {

// Cells (1..6, 1..3) valid, with sides every skill but Primitive can build across, for the
// actions driven through board clicks.
void OpenGround(GameFixture& g)
{
    // Only cells in columns 1 to 6 and rows 1 to 3 are rewritten; the rest of the board stays as
    // it was.
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 3; ++y) {
            CBoard::Cell cell;
            cell.Valid = cell.Visible = true;
            cell.Terrain = 1 << vocab::Farmland;
            // Every side gets value 2, which CanBuildAcross lets Privileged and Pioneer cross but
            // not Primitive.
            cell.Sides.fill(2);
            g.m.Board.SetCell(x, y, cell);
        }
}

} // namespace

// Majority Rule, five players, Alex President: an education made on the board is put to the
// vote; with Bea and Cy for it and Dee and Eve against, "&OK" stays off and the President's
// star button carries it. (The players' guide shows this window.)
TEST(frmAccept, AnEducationVoteSplitEvenlyIsCarriedByThePresidentsStar)
{
    AcceptFixture f(vocab::MajorityRule, 5, 1);
    f.g.m.Flow.ShowTutorialCards = false;
    // Two votes are needed and Alex is President, which sets up the tie that the star must break.
    f.g.m.Flow.VotesNeeded = 2;
    f.g.m.Flow.President = 1;
    // mnuAMode(2) starts the action, and the two clicks below pick Bea's city as the educator and
    // Cy's city as the target.
    f.flow.mnuAMode(2);
    bool asked = false;
    WhenModal([&](QWidget*) {
        frmAccept& w = *f.table.Accept();
        asked = true;
        EXPECT_EQ(w.lblMessage->text(), "Bea City 1 proposes to educate Cy City 1 with the work of 3,000 people.");
        Click(w.cmdRetry);
        ASSERT_EQ(RowsShown(w), 5);
        ClickTab(w.tabAccept[1], 0);
        ClickTab(w.tabAccept[2], 0);
        // Dee and Eve are left on their default No.
        EXPECT_EQ(w.tabAccept[3]->currentIndex(), 1);
        EXPECT_EQ(w.tabAccept[4]->currentIndex(), 1);
        EXPECT_FALSE(w.cmdAccept->isEnabled());
        EXPECT_TRUE(w.cmdStar->isEnabled());
        SaveShot(&w, "guide-vote");
        Click(w.cmdStar);
    });
    dispatch::CellClick(f.flow, 3, 2);
    dispatch::CellClick(f.flow, 4, 2);
    EXPECT_TRUE(asked);
    // Cy's city gains one education level, and Bea's city uses 3, the 3,000 people named in the
    // message.
    EXPECT_EQ(f.g.m.Cities(3, 1)->Education(), 1);
    EXPECT_EQ(f.g.m.Cities(2, 1)->WorkersUsed(), 3);
}

// Barter: Alex builds from a start reached over Bea's and Cy's lines; both are asked, each
// names a price, and on "&OK" each is paid what he asked. (The players' guide shows this
// window.)
TEST(frmAccept, RoadOwnersOnTheBuildersRouteArePaidTheirPrices)
{
    AcceptFixture f(vocab::Barter, 3, 1);
    f.g.m.Flow.ShowTutorialCards = false;
    OpenGround(f.g);
    GameFixture::Stock(*f.g.m.Cities(1, 1), {vocab::Food, vocab::Food, vocab::Wood});
    // The finish is the neighbour of (4,2) in direction 3, found with the board geometry.
    int16_t fx = 4, fy = 2;
    BoardGeometry(f.g.m.Board).MoveCoord(fx, fy, 3);
    f.flow.mnuAMode(1);
    bool asked = false;
    WhenModal([&](QWidget*) {
        frmAccept& w = *f.table.Accept();
        asked = true;
        EXPECT_EQ(w.windowTitle(), "Permission Required");
        EXPECT_EQ(w.lblMessage->text(),
                  "Alex City 1 proposes to build a transportation line with the work of 3,000 people.");
        ASSERT_EQ(RowsShown(w), 2);
        EXPECT_EQ(w.lblPlayerName[0]->text(), "Bea");
        EXPECT_EQ(w.lblPlayerName[1]->text(), "Cy");
        EXPECT_EQ(w.lblPayer->text(), "Alex");
        // Bea asks one Food and Cy one Wood, out of Alex's stock of two Food and one Wood.
        PickItem(w.cboCost[0], 1); // "Food (2)"
        ClickTab(w.tabAccept[0], 0);
        PickItem(w.cboCost[1], 3); // "Wood (1)"
        EXPECT_FALSE(w.cmdAccept->isEnabled()) << "Cy has not said Yes";
        ClickTab(w.tabAccept[1], 0);
        EXPECT_TRUE(w.cmdAccept->isEnabled());
        SaveShot(&w, "guide-road-prices");
        Click(w.cmdAccept);
    });
    // Alex's city is the builder, Cy's (4,2) is the start reached over Bea's and Cy's links, and
    // then comes the finish.
    dispatch::CellClick(f.flow, 2, 2);
    dispatch::CellClick(f.flow, 4, 2);
    dispatch::CellClick(f.flow, fx, fy);
    EXPECT_TRUE(asked);
    // LinkExists yields 1 for the newly built link.
    EXPECT_EQ(f.g.m.Transport.LinkExists(f.g.m.CellName(4, 2), f.g.m.CellName(fx, fy)), 1);
    EXPECT_EQ(f.g.m.Cities(1, 1)->Resources(vocab::Food), 1);
    EXPECT_EQ(f.g.m.Cities(1, 1)->Resources(vocab::Wood), 0);
    EXPECT_EQ(f.g.m.Cities(2, 1)->Resources(vocab::Food), 1);
    // Each owner receives the unit he asked for, leaving Alex one Food and no Wood.
    EXPECT_EQ(f.g.m.Cities(3, 1)->Resources(vocab::Wood), 1);
}

// Three players, one of them played by the computer, in a game under way (no computer moves
// of its own: only the table's questions reach it).
struct ComputerSeatFixture : AcceptFixture {
    ComputerTurns computers{g.m, flow};

    ComputerSeatFixture(int type, int step, int computerSeat) : AcceptFixture(type, 3, step)
    {
        g.m.Flow.GameInProgress = true;
        // Computer is indexed by seat number.
        g.m.Flow.Computer[size_t(computerSeat)] = true;
        // Instant pace lets the computer seat answer without a delay.
        computers.SetPace(ComputerTurns::Pace::Instant, false);
        // The table passes questions to the computers and reads the model, and the destructor
        // clears the computers pointer before the member is destroyed.
        table.computers = &computers;
        table.mod = &g.m;
    }
    ~ComputerSeatFixture() { table.computers = nullptr; }
};

// A round a computer player asks of people: Alex, a computer, pays for a line over Bea's and
// Cy's roads. The people answer their own rows only (closing the window says No); the buttons
// are Alex's, and he moves once both have answered: he accepts when they agree, shows the next
// path when one refuses and another path remains, and gives up when nothing can pass.
TEST(frmAccept, AComputersRoundWaitsForThePeopleAndTheComputerDecides)
{
    struct Case {
        const char* Name;
        QList<PermitterGroup> Routes;
        int BeaAnswer, CyAnswer; // tab 0 "Yes", 1 "No" (clicked though already chosen); -1 Escape
        bool Accepted;
    };
    // With one group, Bea's No ends the round. With two groups, her No moves Alex on to Cy's path,
    // and Escape counts the same as No.
    const QList<Case> cases = {
        {"both agree", {QStringList{"Bea", "Cy"}}, 0, 0, true},
        {"Bea refuses", {QStringList{"Bea", "Cy"}}, 1, 0, false},
        {"new path", {QStringList{"Bea"}, QStringList{"Cy"}}, 1, 0, true},
        {"Bea closes the window", {QStringList{"Bea"}, QStringList{"Cy"}}, -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Seat 1, Alex, is the computer, in step 1 of a MakingMoney game.
        ComputerSeatFixture f(vocab::MakingMoney, 1, 1);
        QStringList rowsSeen;
        bool stillOpen = false, buttonsOff = false;
        const bool accepted = f.Ask(Permitters::Of(c.Routes), 0, 0, [&](frmAccept& w) {
            // A negative tab presses Escape on the window, and any other value clicks that tab in
            // the row.
            auto answer = [&w](int row, int tab) {
                if (tab < 0)
                    QTest::keyClick(&w, Qt::Key_Escape);
                else
                    ClickTab(w.tabAccept[size_t(row)], tab);
            };
            EXPECT_TRUE(w.lblDecides->isVisible());
            EXPECT_EQ(w.lblDecides->text(), "Alex decides when everyone has answered.");
            EXPECT_EQ(w.lblPayer->text(), "Alex");
            rowsSeen << w.lblPlayerName[0]->text();
            // Checked before any click: all of Alex's buttons are off for the person.
            buttonsOff = !w.cmdAccept->isEnabled() && !w.cmdCancel->isEnabled() && !w.cmdRetry->isEnabled();
            // The person cannot press Alex's buttons.
            Click(w.cmdCancel);
            Click(w.cmdRetry);
            Click(w.cmdAccept);
            answer(0, c.BeaAnswer);
            // qWait processes events for 20 ms so the computer seat can answer before the window
            // is checked again.
            QTest::qWait(20);
            stillOpen = w.isVisible();
            // With one group Cy sits in row 1 beside Bea; with two groups Alex has moved on and Cy
            // is in row 0.
            const int cy = c.Routes.size() == 1 ? 1 : 0;
            if (cy == 0) { // Alex moved to the next path once Bea refused; still his buttons
                EXPECT_FALSE(w.cmdRetry->isEnabled());
                EXPECT_FALSE(w.cmdCancel->isEnabled());
            }
            // Cy's row is answered only if the window is still up and shows that row.
            if (w.isVisible() && w.lblPlayerName[size_t(cy)]->isVisible()) {
                rowsSeen << w.lblPlayerName[size_t(cy)]->text();
                EXPECT_TRUE(w.tabAccept[size_t(cy)]->isEnabled());
                answer(cy, c.CyAnswer);
            }
        });
        EXPECT_TRUE(buttonsOff);
        EXPECT_TRUE(stillOpen) << "the window waits for Cy";
        EXPECT_EQ(rowsSeen, (QStringList{"Bea", "Cy"}));
        EXPECT_EQ(accepted, c.Accepted);
        // The window is closed after every case, whatever the result.
        EXPECT_FALSE(f.table.Accept()->isVisible());
    }
}

// A round nobody in particular asked (the people's vote to end a step) keeps its buttons for
// the person, with computer players among the voters.
TEST(frmAccept, AVoteOfEveryoneIsStillThePersonsToClose)
{
    ComputerSeatFixture f(vocab::MajorityRule, 0, 3);
    // With computer seat 3 among the voters and no seat asking, lblDecides is hidden and Cancel
    // stays with the person.
    const bool accepted = f.Ask(VoterGroups(f.g.m), 2, 0, [&](frmAccept& w) {
        EXPECT_FALSE(w.lblDecides->isVisible());
        EXPECT_TRUE(w.cmdCancel->isEnabled());
        Click(w.cmdCancel);
    }, "End the place city step.");
    EXPECT_FALSE(accepted);
}
