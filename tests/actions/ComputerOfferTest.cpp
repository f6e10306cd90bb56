#include "actions/BarterDeal.h"
#include "actions/TradeDeal.h"
#include "actions/frmAccept.h"
#include "actions/frmBarter.h"
#include "actions/frmTrade.h"
#include "ai/Seat.h"
#include "flow/ComputerTurns.h"
#include "game/MoneyText.h"
#include "tests/actions/ActionFixture.h"
#include "tests/support/ModalHelper.h"
#include "ui/QtTable.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Alex, a person, and Betty, a computer player, each with a city on one line of Betty's. Betty
// lacks Wood that Alex has to spare (and he lacks nothing), so her move after production offers
// him one exchange. No
// step is under way: the computer moves only when the test says so.
struct ComputerOffer : ActionFixture {
    QtTable qt{nullptr};
    ComputerTurns computers{m, flow};
    CCity& alex;
    CCity& betty;

    explicit ComputerOffer(int type)
        : ActionFixture(type), alex(AddCity(1, 1, 7, 5)), betty(AddCity(2, 1, 3, 5))
    {
        m.SetAsk(&qt);
        m.CurrencySymbol = type == vocab::MakingMoney ? "$" : "";
        m.Flow.GameInProgress = true;
        m.Flow.Computer[2] = true;
        m.Step = -1;
        m.Generation = 2;
        m.Transport.Add(m.CellName(3, 5), m.CellName(7, 5), 2);
        m.Players(1)->SetMoney(100);
        m.Players(2)->SetMoney(100);
        Stock(betty, {vocab::Food, vocab::Fiber, vocab::Fiber, vocab::Fiber, vocab::Metal, vocab::Energy});
        Stock(alex, {vocab::Food, vocab::Fiber, vocab::Wood, vocab::Wood, vocab::Wood, vocab::Metal, vocab::Energy});
        qt.computers = &computers;
        qt.mod = &m;
    }
    ~ComputerOffer()
    {
        qt.computers = nullptr;
        m.SetAsk(nullptr);
    }

    // Betty's move after production, her offer answered by act.
    void BettyMoves()
    {
        std::map<QString, int> counts;
        ai::Moves moves{flow, counts, [] {}, [](long long) {}};
        computers.SeatAt(2)->AfterProduction(moves, 2);
    }
};

template <size_t N, class W>
int Enabled(const std::array<W*, N>& widgets)
{
    int n = 0;
    for (W* w : widgets)
        n += w && w->isEnabled() ? 1 : 0;
    return n;
}

} // namespace

// A computer player's exchange offered to a person: the window shows it fixed and says who
// offers what; the person accepts it as it stands or refuses it. A person's own exchange in the
// same window afterwards is his to make again.
TEST(ComputerOffer, APersonAcceptsOrRefusesTheOfferAsItStands)
{
    struct Case {
        const char* what;
        int type;
        bool accept;
    };
    const Case cases[] = {
        {"barter accepted", vocab::Barter, true},
        {"barter refused", vocab::Barter, false},
        {"trade accepted", vocab::MakingMoney, true},
        {"trade refused", vocab::MakingMoney, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerOffer f(c.type);
        const QString alexCity = f.m.CityDisplayName(f.m.CellName(7, 5));
        const QString bettyCity = f.m.CityDisplayName(f.m.CellName(3, 5));
        QString offer;
        int editable = -1;
        bool okEnabled = false;
        {
            ModalAnswers a;
            // The exchange accepted goes to the round of the line's owners.
            a.On("frmAccept", [](QWidget* d) {
                auto* accept = qobject_cast<frmAccept*>(d);
                for (QTabBar* row : accept->tabAccept)
                    if (row->isVisible() && row->isEnabled())
                        row->setCurrentIndex(0);
                QTest::mouseClick(accept->cmdAccept->isEnabled() ? accept->cmdAccept : accept->cmdCancel, Qt::LeftButton);
            });
            a.On(c.type == vocab::Barter ? "frmBarter" : "frmTrade", [&](QWidget*) {
                if (c.type == vocab::Barter) {
                    frmBarter& b = *f.qt.BarterWindow();
                    offer = b.lblOffer->isVisible() ? b.lblOffer->text() : QString();
                    SaveShot(&b, "frmBarter-computer-offer");
                    editable = Enabled(b.cmdRight) + Enabled(b.cmdLeft) + (b.cmdReset->isEnabled() ? 1 : 0);
                    // Clicks on the fixed controls change nothing.
                    QTest::mouseClick(b.cmdLeft[vocab::Wood], Qt::LeftButton);
                    okEnabled = b.cmdOK->isEnabled();
                    QTest::mouseClick(c.accept ? b.cmdOK : b.cmdCancel, Qt::LeftButton);
                } else {
                    frmTrade& t = *f.qt.TradeWindow();
                    offer = t.lblOffer->isVisible() ? t.lblOffer->text() : QString();
                    SaveShot(&t, "frmTrade-computer-offer");
                    editable = Enabled(t.cmdArrow) + Enabled(t.Slider1) + Enabled(t.cmdPrice) +
                               (t.cmdReset->isEnabled() ? 1 : 0);
                    QTest::mouseClick(t.cmdArrow[1], Qt::LeftButton);
                    okEnabled = t.cmdOK->isEnabled();
                    QTest::mouseClick(c.accept ? t.cmdOK : t.cmdCancel, Qt::LeftButton);
                }
            });
            f.BettyMoves();
        }
        EXPECT_EQ(editable, 0) << "the offer could be changed";
        EXPECT_TRUE(okEnabled);
        const QString gives = c.type == vocab::Barter
                                  ? QStringLiteral("Betty offers this barter.\n%1 gives 1 Fiber; %2 gives 1 Wood.")
                                        .arg(bettyCity, alexCity)
                                  : QStringLiteral("Betty offers this trade.\n%1 gives 1 Wood; Betty pays Alex $1,000.")
                                        .arg(alexCity);
        EXPECT_EQ(offer, gives + "\nOK accepts it, Cancel refuses it.");
        EXPECT_EQ(f.betty.Resources(vocab::Wood), c.accept ? 1 : 0);
        EXPECT_EQ(f.alex.Resources(vocab::Wood), c.accept ? 2 : 3);
        if (c.type == vocab::MakingMoney) {
            EXPECT_EQ(f.m.Players(1)->Money(), c.accept ? 110 : 100);
        }

        // Alex's own exchange with Betty: the window is his to fill in.
        f.m.Players(2)->SetMoney(0); // so that she refuses whatever comes
        int editableAfter = 0;
        bool offerShown = true;
        WhenModal([&](QWidget*) {
            QDialog* d = c.type == vocab::Barter ? static_cast<QDialog*>(f.qt.BarterWindow())
                                                 : static_cast<QDialog*>(f.qt.TradeWindow());
            offerShown = d->findChild<QLabel*>("lblOffer")->isVisible();
            editableAfter = d->findChild<QPushButton*>("cmdReset")->isEnabled() ? 1 : 0;
            d->findChild<QPushButton*>("cmdCancel")->click();
        });
        if (c.type == vocab::Barter) {
            BarterDeal deal(f.m, f.m.CellName(7, 5), f.m.CellName(3, 5));
            EXPECT_FALSE(static_cast<Table&>(f.qt).Barter(deal));
        } else {
            TradeDeal deal(f.m, f.m.CellName(7, 5), f.m.CellName(3, 5));
            EXPECT_FALSE(static_cast<Table&>(f.qt).Trade(deal));
        }
        EXPECT_FALSE(offerShown);
        EXPECT_EQ(editableAfter, 1);
    }
}
