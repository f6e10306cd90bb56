// Where the popup opens, what the money window lists and what a city hex panel draws.
#include "panels/HexPanelView.h"
#include "panels/MoneyView.h"
#include "panels/PopupPlacement.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

// Half a cell is 20 × 23, so the popup sits 20 beside and 23 above or below the centre. For
// example, a centre at (200, 300) places it left and above, at (200 − 20 − 150, 300 − 23 − 180) =
// (30, 97).
TEST(PopupPlacement, OutwardsFromTheBoardsMiddleUnlessTheWindowEnds)
{
    // A board area 600 x 400 at the window's top left, a window 800 x 450, cells 40 x 46, a
    // popup 150 x 180.
    struct Case {
        const char* name;
        QPoint centre;
        QPoint expected;
    };
    const Case cases[] = {
        {"left half, lower half: left and above", {200, 300}, {200 - 20 - 150, 300 - 23 - 180}},
        {"right half: right", {400, 300}, {400 + 20, 300 - 23 - 180}},
        {"near the top: below", {400, 50}, {420, 50 + 23}},
        {"near the left edge: right", {60, 300}, {80, 97}},
        {"near the window's right edge: left", {650, 300}, {650 - 20 - 150, 97}},
        {"upper half, no room above: below", {400, 190}, {420, 190 + 23}},
        {"lower half near the bottom: above", {400, 390}, {420, 390 - 23 - 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Frame fields are, in order: the cell's centre, the board area, the cell size, the
        // popup size, and the window's width and height.
        popupplace::Frame f{c.centre, QRect(0, 0, 600, 400), QSize(40, 46), QSize(150, 180), 800, 450};
        EXPECT_EQ(popupplace::PopupPosition(f), c.expected);
    }
    // In the upper half with room neither above nor below: below first, then back above.
    popupplace::Frame tight{{400, 100}, QRect(0, 0, 600, 400), QSize(40, 46), QSize(150, 380), 800, 450};
    // Below would reach 100 + 23 + 380 = 503, past 450, so the popup goes above at −303 even
    // though that is off the top.
    EXPECT_EQ(popupplace::PopupPosition(tight), QPoint(420, 100 - 23 - 380));
}

TEST(MoneyWindow, RowsOfSeatedPlayersOnly)
{
    GameFixture g(vocab::Autonomy);
    g.m.CurrencySymbol = "H";
    g.AddPlayer(1, "Ann").SetMoney(140);
    g.AddPlayer(2, "Bob").SetColor(3);
    g.AddPlayer(5, "Eve").SetMoney(-25);
    const money::MoneyView v = money::MoneyWindow(g.m);
    // Rows cover six seats; only seats 1, 2 and 5 have players.
    const bool shown[6] = {true, true, false, false, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(v.Rows[size_t(i)].Visible, shown[i]) << i;
    // LastRow is the zero-based row of the last seated player: seat 5 is row 4, and with no
    // players it is 0.
    EXPECT_EQ(v.LastRow, 4);
    // Money is shown times one hundred with the symbol: 140 reads "H14,000", and −25 reads
    // "H-2,500".
    EXPECT_EQ(v.Rows[0].Cash, "H14,000");
    EXPECT_EQ(v.Rows[1].Cash, "H0");
    EXPECT_EQ(v.Rows[1].Color, QColor(0, 0, 255));
    EXPECT_EQ(v.Rows[4].Cash, "H-2,500");
    EXPECT_FALSE(v.Government);

    GameFixture none(vocab::Autonomy);
    EXPECT_EQ(money::MoneyWindow(none.m).LastRow, 0);
}

TEST(MoneyWindow, MakingMoneyEstimatesTheFundWithTodaysTaxes)
{
    GameFixture g(vocab::MakingMoney, 2);
    g.m.CurrencySymbol = "$";
    g.m.GovernmentFund = 300;
    CPlayer& ann = g.AddPlayer(1, "Ann");
    ann.SetDebt(2, 50);
    g.AddPlayer(3, "Cy").SetDebt(2, 10);
    g.AddCity(1, 1, 2, 2);            // the Capitol: 20 free, nothing held: 70
    g.AddCity(1, 2, 4, 4);            // cut off: nothing
    g.AddCity(3, 1, 6, 6, 20).SetWorkersAllocated(15); // joined: 5 free + 50
    g.m.CapitolLocation = g.m.CellName(2, 2);
    g.m.Transport.Add(g.m.CellName(6, 6), g.m.CellName(2, 2), 3);
    const money::MoneyView v = money::MoneyWindow(g.m);
    EXPECT_TRUE(v.Government);
    // Debts of 50 and 10 add up to 60, shown as "$6,000".
    EXPECT_EQ(v.Debt, "$6,000");
    EXPECT_EQ(v.GovFund, "$42,500"); // 300 + 70 + 55
    // Cy in seat 3 is the last seated player, at row 2.
    EXPECT_EQ(v.LastRow, 2);
}

namespace {
constexpr uint8_t Bit(int kind) { return uint8_t(1 << kind); }
} // namespace

TEST(HexPanel, ShownOnceTheCityStandsOutsideItsOwnPlacing)
{
    GameFixture g(vocab::Barter, 2);
    g.AddPlayer(1, "Ann");
    g.AddCity(1, 1, 2, 2);
    g.AddCity(1, 2, 4, 4);
    g.AddCity(1, 3, 0, 0);
    g.m.Step = 0;
    // At step 0 the first city is shown but the second is not; at step 1 the second one is.
    EXPECT_TRUE(hexpanel::HexPanel(g.m, 1, 1).Shown);
    EXPECT_FALSE(hexpanel::HexPanel(g.m, 1, 2).Shown); // being placed
    EXPECT_FALSE(hexpanel::HexPanel(g.m, 1, 3).Shown); // no location
    EXPECT_FALSE(hexpanel::HexPanel(g.m, 2, 1).Shown); // an empty seat
    EXPECT_FALSE(hexpanel::HexPanel(g.m, 1, 1).Labels);
    g.m.Step = 1;
    const hexpanel::HexPanelView v = hexpanel::HexPanel(g.m, 1, 2);
    EXPECT_TRUE(v.Shown);
    EXPECT_EQ(v.X, 4);
    EXPECT_EQ(v.Y, 4);
    EXPECT_EQ(v.Title, "Ann 2");
    // Free people are shown in thousands with a K.
    EXPECT_EQ(v.Free, "20K");
    EXPECT_TRUE(v.Labels);
}

TEST(HexPanel, WorkCountsMarksAndBottomLine)
{
    GameFixture g;
    g.AddPlayer(1, "Ann").SetWorkersAllocated(vocab::EducationKind, 1, 1, 3);
    CCity& city = g.AddCity(1, 1, 2, 2);
    g.m.Players(1)->SetCityWealth(1, 1, -4);
    hexpanel::HexPanelView v = hexpanel::HexPanel(g.m, 1, 1);
    EXPECT_EQ(v.EducCount, 1);
    EXPECT_EQ(v.TransCount, 0);
    EXPECT_EQ(v.Upgrade, "- ");
    EXPECT_EQ(v.Bottom, "-4");
    EXPECT_TRUE(v.BottomRed);
    EXPECT_FALSE(v.Bank);

    g.m.GameType = vocab::MakingMoney;
    g.m.CurrencySymbol = "$";
    g.m.BankLocation = city.Location();
    v = hexpanel::HexPanel(g.m, 1, 1);
    // A city cut off from the Capitol shows its tax bare; the Capitol's own tax shows in
    // parentheses.
    EXPECT_EQ(v.Bottom, "$0"); // cut off from the Capitol: no parentheses
    EXPECT_TRUE(v.Bank);
    g.m.CapitolLocation = city.Location();
    v = hexpanel::HexPanel(g.m, 1, 1);
    EXPECT_EQ(v.Bottom, "($7,000)");
    EXPECT_TRUE(v.Capitol);
    EXPECT_TRUE(v.BottomMoney);
}

TEST(HexPanel, CellLabelsInTheProductionStep)
{
    // Planned 4 is written "(+4)" while planned 2 is written as "++"; with nothing held and
    // nothing planned the text is just "0".
    EXPECT_EQ(hexpanel::HeldAndPlanned(20, 4), "20 (+4)");
    EXPECT_EQ(hexpanel::HeldAndPlanned(20, 2), "20++");
    EXPECT_EQ(hexpanel::HeldAndPlanned(0, 0), "0");

    GameFixture g;
    g.AddPlayer(1, "Ann");
    g.SetCell(2, 2, Bit(vocab::Ocean) | Bit(vocab::Farmland));
    CCity& city = g.AddCity(1, 1, 2, 2, 20, vocab::Primitive);
    for (int i = 0; i < 3; ++i)
        GameFixture::Stock(city, {vocab::Wood});
    city.SetResourceType(1, vocab::Food);
    city.SetHarvests(1, 2);
    hexpanel::HexPanelView v = hexpanel::HexPanel(g.m, 1, 1);
    const hexpanel::CellLabel& food = v.Res[vocab::Food];
    // Nothing held and a planned harvest of 2 gives "0++".
    EXPECT_EQ(food.Text, "0++");
    EXPECT_TRUE(food.Coloured);
    EXPECT_EQ(food.Pointer, 99);
    const hexpanel::CellLabel& wood = v.Res[vocab::Wood];
    EXPECT_EQ(wood.Text, "3");
    EXPECT_TRUE(wood.Coloured);
    EXPECT_EQ(wood.Pointer, 12); // no forest here
    // Fiber: neither held nor possible for a Primitive city: grey on the button face.
    const hexpanel::CellLabel& fiber = v.Res[vocab::Fiber];
    EXPECT_EQ(fiber.Text, "0");
    EXPECT_FALSE(fiber.Coloured);
    EXPECT_EQ(fiber.Ink, QColor(Qt::gray));

    // In step 2 the planned suffix is gone, the pointer is 0, and Fiber's ink turns from grey to
    // black.
    g.m.Step = 2;
    v = hexpanel::HexPanel(g.m, 1, 1);
    EXPECT_EQ(v.Res[vocab::Food].Text, "0");
    EXPECT_EQ(v.Res[vocab::Food].Pointer, 0);
    EXPECT_EQ(v.Res[vocab::Fiber].Ink, QColor(Qt::black));
}
