/*
 * Runs the debt auction windows through the real Qt table. RunAuctions shows a notice asking who
 * joins, then the bidding window, then the collection in which the winner takes goods from the
 * lot. ModalAnswers handlers answer each of these windows as it comes up. Auctioning makes Charles
 * a debtor owing 50, joined to the Bank together with Alex and Betty. AlexIsAComputer hands Alex
 * to ComputerTurns, so his answers and bids are made by the computer and shown fixed. Single
 * windows are also driven on their own through Table::Collect and Table::Bid.
 */
#include "ai/Seat.h"
#include "finance/Collections.h"
#include "finance/frmAuction.h"
#include "finance/frmAuctionNotice.h"
#include "finance/frmCollections.h"
#include "tests/actions/ActionFixture.h"
#include "flow/ComputerTurns.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/WidgetClicks.h"
#include "ui/EvenTabs.h"
#include "ui/QtTable.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Alex is the Banker at (3, 5); Betty (7, 5) and the debtor Charles (5, 5) are joined to him.
// Charles's city holds 4 Food and 3 Wood: a lot of 3 Food and 3 Wood.
struct Auctioning : ActionFixture {
    QtTable qt{nullptr};

    Auctioning() : ActionFixture(vocab::MakingMoney, 2, 3)
    {
        m.SetAsk(&qt);
        m.CurrencySymbol = "$";
        AddCity(1, 1, 3, 5);
        AddCity(2, 1, 7, 5);
        AddCity(3, 1, 5, 5);
        m.BankLocation = m.CellName(3, 5);
        m.Flow.Banker = 1;
        m.Transport.Add(m.CellName(3, 5), m.CellName(7, 5), 1);
        m.Transport.Add(m.CellName(3, 5), m.CellName(5, 5), 1);
        m.Players(1)->SetMoney(200);
        m.Players(2)->SetMoney(300);
        m.Players(3)->SetMoney(0);
        Stock(*m.Cities(3, 1), {vocab::Food, vocab::Food, vocab::Food, vocab::Food, vocab::Wood, vocab::Wood, vocab::Wood});
    }
    ~Auctioning() { m.SetAsk(nullptr); }

    // Charles as the one debtor, owing 50, collected at the Bank.
    Debtors Charles() const { return {{"Charles"}, {50}, m.BankLocation}; }

    // Alex played by the computer, no step under way: the computer only answers.
    void AlexIsAComputer(ComputerTurns& computers)
    {
        // With no step under way the computer only answers. The table reaches the computers and
        // the model through these pointers, so qt.computers must be cleared before computers is
        // destroyed.
        m.Flow.GameInProgress = true;
        m.Flow.Computer[1] = true;
        m.Step = -1;
        qt.computers = &computers;
        qt.mod = &m;
    }
};

// Collects the texts of labels[from] up to labels[to - 1].
QStringList Texts(const auto& labels, int from, int to)
{
    QStringList texts;
    for (int i = from; i < to; ++i)
        texts << labels[size_t(i)]->text();
    return texts;
}

void Click(QAbstractButton* b, int times = 1)
{
    for (int k = 0; k < times; ++k)
        QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

TEST(frmAuction, BettySaysYesBidsAndTakesTheGoodsHome)
{
    Auctioning f;
    ModalAnswers answers;
    answers.On("frmAuctionNotice", [](QWidget* w) {
        auto& notice = *static_cast<frmAuctionNotice*>(w);
        EXPECT_EQ(notice.lblTitle->text(), "Auctioning Charles's Resources");
        EXPECT_EQ(notice.lblAsk->text(), "Would you like to participate in the auction of Charles's resources?");
        EXPECT_EQ(Texts(notice.lblRes, 0, 5), (QStringList{"3", "0", "3", "0", "0"}));
        EXPECT_EQ(Texts(notice.lblPlayer, 0, 3), (QStringList{"Alex", "Betty", "Charles"}));
        EXPECT_TRUE(notice.tabResponse[0]->isVisible());
        EXPECT_TRUE(notice.tabResponse[1]->isVisible());
        EXPECT_FALSE(notice.tabResponse[2]->isVisible()) << "the debtor has no money";
        EXPECT_FALSE(notice.lblPlayer[3]->isVisible()) << "an empty seat";
        EXPECT_EQ(notice.tabResponse[0]->Bar()->tabText(0), "Yes");
        EXPECT_EQ(notice.tabResponse[0]->Bar()->currentIndex(), 1) << "every strip starts at No";
        // Only Betty switches to Yes. Alex stays at No, so only her slider shows in the bidding.
        ClickTab(notice.tabResponse[1]->Bar(), 0);
        SaveShot(&notice, "frmAuctionNotice");
        Click(notice.cmdOK);
    });
    answers.On("frmAuction", [](QWidget* w) {
        auto& auction = *static_cast<frmAuction*>(w);
        EXPECT_EQ(Texts(auction.lblRes, 0, 5), (QStringList{"3", "0", "3", "0", "0"}));
        EXPECT_FALSE(auction.sldPlayer[0]->isVisible()) << "Alex said No";
        ASSERT_TRUE(auction.sldPlayer[1]->isVisible());
        EXPECT_EQ(auction.lblPlayer[1]->text(), "Betty");
        // Her slider tops out at her money, 300.
        EXPECT_EQ(auction.sldPlayer[1]->maximum(), 300);
        EXPECT_EQ(auction.lblWin->text(), "");
        auction.sldPlayer[1]->setFocus();
        // Seven steps right bid 70, which is shown as 7,000.
        for (int k = 0; k < 7; ++k)
            QTest::keyClick(auction.sldPlayer[1], Qt::Key_Right);
        QTest::keyClick(auction.sldPlayer[1], Qt::Key_Left);
        EXPECT_EQ(auction.lblMoney[1]->text(), "7,000") << "a bid never falls";
        EXPECT_EQ(auction.lblWin->text(), "Betty");
        SaveShot(&auction, "frmAuction");
        Click(auction.cmdOK);
    });
    answers.On("frmCollections", [](QWidget* w) {
        auto& collection = *static_cast<frmCollections*>(w);
        EXPECT_EQ(collection.windowTitle(), "Collection");
        EXPECT_EQ(collection.lblLoser->text(), "Charles");
        EXPECT_EQ(collection.cboWin->currentText(), "Betty City 1");
        EXPECT_EQ(Texts(collection.lblRes, 0, 5), (QStringList{"3", "0", "3", "0", "0"}));
        EXPECT_FALSE(collection.cmdRight[vocab::Fiber]->isEnabled());
        // Betty takes 2 Wood and 1 Food. The first five labels show what is left of the lot and
        // the next five what she takes.
        Click(collection.cmdRight[vocab::Wood], 2);
        Click(collection.cmdRight[vocab::Food]);
        EXPECT_EQ(Texts(collection.lblRes, 0, 5), (QStringList{"2", "0", "1", "0", "0"}));
        EXPECT_EQ(Texts(collection.lblRes, 5, 10), (QStringList{"1", "0", "2", "0", "0"}));
        SaveShot(&collection, "frmCollections");
        Click(collection.cmdOK);
    });
    // Charles's debt of 50 is paid from Betty's 70. She keeps 230, and the 20 over goes to
    // Charles. The goods move from his city's 4 Food and 3 Wood to her city.
    const int paid = RunAuctions(f.flow, f.Charles());
    EXPECT_EQ(answers.seen, (QStringList{"frmAuctionNotice", "frmAuction", "frmCollections"}));
    EXPECT_EQ(paid, 50);
    EXPECT_EQ(f.m.Players(2)->Money(), 230);
    EXPECT_EQ(f.m.Players(3)->Money(), 20) << "the surplus of the bid stays with the debtor";
    EXPECT_EQ(f.m.Cities(2, 1)->Resources(vocab::Wood), 2);
    EXPECT_EQ(f.m.Cities(2, 1)->Resources(vocab::Food), 1);
    EXPECT_EQ(f.m.Cities(3, 1)->Resources(vocab::Wood), 1);
    EXPECT_EQ(f.m.Cities(3, 1)->Resources(vocab::Food), 3);
}

// Alex is a computer player: he has answered the notice and bid before the windows open, his
// rows carry the mark and cannot be changed, and Betty alone is waited for.
TEST(frmAuction, AComputerPlayersAnswersAreFixed)
{
    Auctioning f;
    ComputerTurns computers(f.m, f.flow);
    f.AlexIsAComputer(computers);
    bool alexJoined = false;
    ModalAnswers answers;
    answers.On("frmAuctionNotice", [&](QWidget* w) {
        auto& notice = *static_cast<frmAuctionNotice*>(w);
        EXPECT_EQ(notice.lblPlayer[0]->text(), QStringLiteral("Alex \u2699"));
        EXPECT_FALSE(notice.tabResponse[0]->isEnabled());
        EXPECT_TRUE(notice.tabResponse[1]->isEnabled());
        // Whether Alex joined is the computer's choice. The test reads it, then checks that
        // clicking the other tab changes nothing.
        alexJoined = notice.tabResponse[0]->Bar()->currentIndex() == 0;
        ClickTab(notice.tabResponse[0]->Bar(), alexJoined ? 1 : 0); // no effect
        EXPECT_EQ(notice.tabResponse[0]->Bar()->currentIndex() == 0, alexJoined);
        ClickTab(notice.tabResponse[1]->Bar(), 0);
        Click(notice.cmdOK);
    });
    answers.On("frmAuction", [&](QWidget* w) {
        auto& auction = *static_cast<frmAuction*>(w);
        EXPECT_EQ(auction.sldPlayer[0]->isVisible(), alexJoined);
        EXPECT_FALSE(auction.sldPlayer[0]->isEnabled());
        EXPECT_TRUE(auction.sldPlayer[1]->isEnabled());
        Click(auction.cmdOK);
    });
    answers.On("frmCollections", [](QWidget* w) { Click(static_cast<frmCollections*>(w)->cmdOK); });
    RunAuctions(f.flow, f.Charles());
    EXPECT_EQ(answers.seen.value(0), "frmAuctionNotice");
    // computers is destroyed before f, so the table must not keep its address.
    f.qt.computers = nullptr;
}

TEST(frmAuction, EscapeInTheCollectionMovesNothing)
{
    Auctioning f;
    // Betty, seat 2, collects the notice's lot at the Bank, with the window driven alone through
    // Table::Collect.
    AuctionNotice notice(f.m, "Charles");
    Collection collection(f.m, 2, f.m.BankLocation, notice.Lot());
    WhenModal([&f](QWidget*) {
        frmCollections& w = *f.qt.CollectionsWindow();
        // Three Wood empties the lot's Wood. Reset puts all 3 back before one more is taken.
        Click(w.cmdRight[vocab::Wood], 3);
        EXPECT_FALSE(w.cmdRight[vocab::Wood]->isEnabled()) << "the lot's Wood is all handed out";
        Click(w.cmdReset);
        EXPECT_EQ(w.lblRes[vocab::Wood]->text(), "3");
        EXPECT_EQ(w.lblRes[5 + vocab::Wood]->text(), "0");
        Click(w.cmdRight[vocab::Wood]);
        // Escape closes the window, so Collect returns false and the Wood taken is not moved.
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_FALSE(static_cast<Table&>(f.qt).Collect(collection));
}

// Alex, a computer player, answers each bid Betty places in the window while the lot is worth
// it to him (its Wood spares his city two taxes: 20), shown in his fixed row; a bid is placed
// when Betty lets go of her slider, not while she drags it. Beyond his worth he stops.
TEST(frmAuction, AComputerAnswersAPersonsBids)
{
    Auctioning f;
    f.m.Generation = 2;
    f.m.ScoredGeneration = 1; // the interest's auctions, before the upkeep
    GameFixture::Stock(*f.m.Cities(1, 1), {vocab::Food});
    ComputerTurns computers(f.m, f.flow);
    f.AlexIsAComputer(computers);
    AuctionNotice notice(f.m, "Charles");
    // Alex's seat decides whether he joins before any window opens; Betty is set to join.
    notice.Answer(1, computers.SeatAt(1)->JoinsAuction(f.m, 1, notice));
    notice.Answer(2, true);
    AuctionBids bids(f.m, notice);
    QStringList seen; // Alex's bid and the highest bidder after each of Betty's moves
    WhenModal([&](QWidget*) {
        frmAuction& w = *f.qt.AuctionWindow();
        QSlider* alex = w.sldPlayer[0];
        QSlider* betty = w.sldPlayer[1];
        // Each look records Alex's bid and the current leader.
        auto look = [&] { seen << QString::number(alex->value()) + " " + w.lblWin->text(); };
        look();
        EXPECT_FALSE(alex->isEnabled());
        EXPECT_EQ(w.lblPlayer[0]->text(), "Alex \u2699");
        // A value set while the slider is up is placed at once: Alex answers with 15 and is shown
        // leading.
        betty->setValue(15);
        look();
        // While the slider is held down, 18 is not placed and Alex does not answer, so Betty
        // leads. Letting go places it, and Alex matches with 18.
        betty->setSliderDown(true);
        betty->setValue(18);
        look();
        betty->setSliderDown(false);
        look();
        betty->setFocus();
        // With 300 held, a tenth is 30, so she bids 48. That is past Alex's worth of 20, so he
        // stays at 18 and she leads.
        QTest::keyClick(betty, Qt::Key_PageUp); // 18 + a tenth of her money
        look();
        Click(w.cmdOK);
    });
    static_cast<Table&>(f.qt).Bid(bids);
    EXPECT_EQ(seen, (QStringList{"1 Alex", "15 Alex", "15 Betty", "18 Alex", "18 Betty"}));
    // Betty's last bid is the one kept.
    EXPECT_EQ(bids.Bid(2), 48);
    f.qt.computers = nullptr;
}
