/*
 * Tests placing cities in step 0 and choosing the Bank and Capitol cities in step 3. They drive
 * placement through dispatch::CellClick, placement::PickUpStripIcon and placement::PutBack, then
 * read the results from the model, the flow's command state and the view's recorded calls. The
 * Placing fixture builds a 6 by 6 board and gives each seat one city per generation up to the
 * given one. It places every generation but the last on row 5, so only the current generation's
 * city waits in the strip. A city must be picked up from the strip before a cell click can drop
 * it, and a click on the seat's own city placed this generation lifts it again.
 */
#include "actions/Dispatcher.h"
#include "actions/Placement.h"
#include "flow/InitGame.h"
#include "tests/flow/NewGameFixture.h"

#include <gtest/gtest.h>

namespace {

// A game in step 0 on the Tiny map: every seat has an unplaced city of this generation.
struct Placing : NewGameFixture {
    // The defaults give a two-player Barter game in generation 1, so each seat has exactly one
    // unplaced city.
    explicit Placing(int type = vocab::Barter, int players = 2, int generation = 1)
    {
        StartGame(type, players, generation);
        mod.Board.Reset(6, 6);
        for (int x = 1; x <= 6; ++x)
            for (int y = 1; y <= 6; ++y) {
                CBoard::Cell cell;
                cell.Valid = !(x == 6 && y == 6); // one cell where no city may stand
                cell.Visible = true;
                mod.Board.SetCell(x, y, cell);
            }
        // Cities of earlier generations go to (p, 5). In a generation 2 game this puts player 1's
        // old city on (1,5) and player 2's on (2,5).
        for (int p = 1; p <= players; ++p)
            for (int g = 1; g <= generation; ++g) {
                auto city = std::make_unique<CCity>();
                city->SetEducationLevel(1);
                if (g < generation)
                    city->SetLocation(mod.CellName(p, 5));
                mod.SetCities(p, g, std::move(city));
            }
        // In MakingMoney the turn order is seat order, which the turn test relies on to go from P1
        // to P2.
        if (type == vocab::MakingMoney)
            for (int i = 1; i <= players; ++i)
                mod.Flow.PlayerOrder[size_t(i)] = int16_t(i);
        // Step 0 is set after the cities exist, and calls are cleared last so that nothing
        // recorded during setup shows in the view checks.
        flow.SetStep(0);
        calls.clear();
    }

    // Sets the left-button flag that PickUpStripIcon checks, then turns the 1-based seat into the
    // strip's 0-based index.
    bool PickUp(int player)
    {
        mod.Click.StripMouseDown = 1;
        return placement::PickUpStripIcon(flow, player - 1);
    }
    QString Status() const { return flow.Commands().StatusText; }
    QString Cell(int x, int y) const { return mod.CellName(x, y); }
};

TEST(Placement, DropOnlyOnAnEmptyValidCell)
{
    Placing f;
    ASSERT_TRUE(f.PickUp(1));
    EXPECT_EQ(f.Status(), vocab::StatusText(3));
    // The drag tag is the city's icon picture number as text and DraggedStripIndex is the 1-based
    // seat, while CityIconVisible is indexed from 0.
    EXPECT_EQ(f.mod.Click.DragTag, QString::number(CityIconPicture(1, 0, 0)));
    EXPECT_EQ(f.mod.Click.DraggedStripIndex, 1);
    EXPECT_FALSE(f.flow.Commands().CityIconVisible[0]);

    // (6,6) is the one invalid cell, so the city stays on the pointer and the drag status remains.
    dispatch::CellClick(f.flow, 6, 6); // not a city site
    EXPECT_EQ(f.Status(), vocab::StatusText(3));
    EXPECT_FALSE(MutuMod::IsLocationSet(f.mod.Cities(1, 1)->Location()));

    dispatch::CellClick(f.flow, 2, 3);
    EXPECT_EQ(f.mod.Cities(1, 1)->Location(), f.Cell(2, 3));
    // After a drop the drag state is cleared: empty tag, index 0 and the status shown when nothing
    // is dragged.
    EXPECT_EQ(f.Status(), vocab::StatusText(2));
    EXPECT_EQ(f.mod.Click.DragTag, "");
    EXPECT_EQ(f.mod.Click.DraggedStripIndex, 0);
    EXPECT_FALSE(f.flow.Commands().EndPhaseEnabled); // player 2 still has an icon

    ASSERT_TRUE(f.PickUp(2));
    // A cell that already holds a city refuses the drop just as an invalid cell does.
    dispatch::CellClick(f.flow, 2, 3); // taken by player 1
    EXPECT_FALSE(MutuMod::IsLocationSet(f.mod.Cities(2, 1)->Location()));
    EXPECT_EQ(f.Status(), vocab::StatusText(3));
    dispatch::CellClick(f.flow, 4, 4);
    EXPECT_EQ(f.mod.Cities(2, 1)->Location(), f.Cell(4, 4));
    // End phase turns on only once every seat's city has been placed.
    EXPECT_TRUE(f.flow.Commands().EndPhaseEnabled);
    EXPECT_TRUE(f.flow.Commands().EndPhaseMenuEnabled);
}

TEST(Placement, PickingAPlacedCityUpAgain)
{
    Placing f;
    f.PickUp(1);
    dispatch::CellClick(f.flow, 2, 3);
    f.PickUp(2);
    dispatch::CellClick(f.flow, 4, 4);
    ASSERT_TRUE(f.flow.Commands().EndPhaseEnabled);
    f.calls.clear();

    // Clicking player 1's city placed this step lifts it back onto the pointer and leaves End
    // phase as it was. The view is also asked to lock the city info panel for seat 1, city 1.
    dispatch::CellClick(f.flow, 2, 3);
    EXPECT_FALSE(MutuMod::IsLocationSet(f.mod.Cities(1, 1)->Location()));
    EXPECT_EQ(f.mod.Click.DraggedStripIndex, 1);
    EXPECT_EQ(f.Status(), vocab::StatusText(3));
    EXPECT_TRUE(f.flow.Commands().EndPhaseEnabled); // stays as it was
    EXPECT_FALSE(f.flow.Commands().CityIconVisible[0]);
    EXPECT_TRUE(f.view.Calls.contains("LockCityInfoPanel 1 1"));

    // A double click is two clicks: the drop, then the pick-up of the city just dropped.
    dispatch::CellClick(f.flow, 3, 3);
    dispatch::CellClick(f.flow, 3, 3);
    EXPECT_FALSE(MutuMod::IsLocationSet(f.mod.Cities(1, 1)->Location()));
    EXPECT_EQ(f.mod.Click.DraggedStripIndex, 1);

    // The strip's background takes it back.
    EXPECT_TRUE(placement::PutBack(f.flow));
    EXPECT_TRUE(f.flow.Commands().CityIconVisible[0]);
    EXPECT_EQ(f.Status(), vocab::StatusText(2));
    EXPECT_EQ(f.mod.Click.DragTag, "");
    // PutBack reports false when nothing is dragged, so the second call changes nothing.
    EXPECT_FALSE(placement::PutBack(f.flow)); // nothing dragged: nothing happens
}

TEST(Placement, OnlyThisGenerationsCityMoves)
{
    Placing f(vocab::Barter, 2, 2);
    // The generation 1 city was placed by the fixture, so clicking it in generation 2 neither
    // lifts it nor starts a drag.
    ASSERT_EQ(f.mod.Cities(1, 1)->Location(), f.Cell(1, 5));
    dispatch::CellClick(f.flow, 1, 5);
    EXPECT_EQ(f.mod.Cities(1, 1)->Location(), f.Cell(1, 5));
    EXPECT_EQ(f.mod.Click.DragTag, "");
    EXPECT_EQ(f.Status(), vocab::StatusText(2));
    // Nor does a click on an empty cell do anything.
    dispatch::CellClick(f.flow, 3, 3);
    EXPECT_EQ(f.mod.Click.DragTag, "");
}

TEST(Placement, MakingMoneyTurnPassesAfterEachDrop)
{
    Placing f(vocab::MakingMoney, 3);
    ASSERT_EQ(f.flow.Commands().TurnName, "P1");
    // Only the seat on turn may pick up, and a refused icon stays visible in the strip.
    EXPECT_FALSE(f.PickUp(2)); // not on turn
    EXPECT_TRUE(f.flow.Commands().CityIconVisible[1]);
    ASSERT_TRUE(f.PickUp(1));
    dispatch::CellClick(f.flow, 2, 2);
    EXPECT_EQ(f.flow.Commands().TurnName, "P2");
    // Player 1's city cannot be picked up again until the turn comes back.
    dispatch::CellClick(f.flow, 2, 2);
    EXPECT_EQ(f.mod.Cities(1, 1)->Location(), f.Cell(2, 2));
    ASSERT_TRUE(f.PickUp(2));
    EXPECT_FALSE(f.PickUp(3)); // one city on the pointer at a time
}

TEST(Placement, OnlyALeftButtonPicksUp)
{
    Placing f;
    f.mod.Click.StripMouseDown = 0;
    // With StripMouseDown at 0 no pick-up happens and the icon stays in the strip.
    EXPECT_FALSE(placement::PickUpStripIcon(f.flow, 0));
    EXPECT_TRUE(f.flow.Commands().CityIconVisible[0]);
}

TEST(BankPick, OnlyTheActingPlayersCityAndJoinedToTheAnchor)
{
    Placing f(vocab::MakingMoney, 2, 2); // cities of generation 1 at (1,5) and (2,5)
    f.mod.Cities(1, 2)->SetLocation(f.Cell(3, 3));
    // Step 3 with BankLocation set to "PICK1" makes a cell click choose the Bank city for the
    // acting player.
    f.mod.Step = 3;
    f.mod.Flow.ActingPlayer = 1;
    f.mod.BankLocation = "PICK1";

    // Neither the other player's city nor an empty cell changes BankLocation; only the acting
    // player's generation 2 city on (3,3) is taken.
    dispatch::CellClick(f.flow, 2, 5); // the other player's city
    dispatch::CellClick(f.flow, 4, 4); // no city
    EXPECT_EQ(f.mod.BankLocation, "PICK1");
    dispatch::CellClick(f.flow, 3, 3);
    EXPECT_EQ(f.mod.BankLocation, f.Cell(3, 3));

    // The Capitol must be joined to the Bank by a line, or be the Bank itself.
    f.mod.CapitolLocation = "PICK1";
    f.mod.Click.AnchorLocation = f.mod.BankLocation;
    // With the anchor on the Bank cell, (1,5) is refused until a line joins it to (3,3), while the
    // anchor cell itself is accepted.
    EXPECT_FALSE(placement::CanPick(f.mod, 1, 5));
    EXPECT_TRUE(placement::CanPick(f.mod, 3, 3));
    // Adding the link from (1,5) to (3,3) makes player 1's old city eligible, so the click below
    // sets the Capitol there.
    f.mod.Transport.Add(f.Cell(1, 5), f.Cell(3, 3), 2);
    dispatch::CellClick(f.flow, 1, 5);
    EXPECT_EQ(f.mod.CapitolLocation, f.Cell(1, 5));
}

TEST(Placement, AnIgnoredDropOrPickSaysWhy)
{
    Placing f(vocab::MakingMoney, 2, 2); // cities of generation 1 at (1,5) and (2,5)
    CBoard::Cell water;
    water.Visible = true;
    // Terrain is a bit set, and this cell has only the Ocean bit, so a drop on it gets the water
    // message.
    water.Terrain = 1 << vocab::Ocean;
    f.mod.Board.SetCell(5, 5, water);
    const QString why = "ExplainIgnoredClick ";
    struct Case {
        std::pair<int, int> cell;
        QString said;
    };
    ASSERT_TRUE(f.PickUp(1));
    // Each refused drop must send exactly the listed explanation and nothing else, and a click off
    // the board sends none.
    const Case drops[] = {{{5, 5}, why + "A city cannot stand on water."},
                          {{6, 6}, why + "A city cannot stand on this cell."},
                          {{2, 5}, why + "Another city already stands on this cell."},
                          {{0, 3}, ""}}; // off the board: nothing to say
    for (const Case& c : drops) {
        f.calls.clear();
        dispatch::CellClick(f.flow, c.cell.first, c.cell.second);
        EXPECT_EQ(f.view.Matching(why).join(""), c.said) << c.cell.first << "," << c.cell.second;
        EXPECT_FALSE(f.mod.Click.DragTag.isEmpty()) << "the city stays on the pointer";
    }
    ASSERT_TRUE(placement::PutBack(f.flow));

    f.mod.Cities(1, 2)->SetLocation(f.Cell(3, 3));
    f.mod.Step = 3;
    f.mod.Flow.ActingPlayer = 1;
    f.mod.CapitolLocation = "PICK1";
    f.mod.Click.AnchorLocation = f.Cell(3, 3);
    // Another player's city and an empty cell get the same message. A city not joined to the
    // anchor names the anchor city, and the anchor itself is taken silently.
    const Case picks[] = {{{2, 5}, why + "Choose one of " + f.mod.Players(1)->Name() + "'s cities."},
                          {{4, 4}, why + "Choose one of " + f.mod.Players(1)->Name() + "'s cities."},
                          {{1, 5}, why + "Not joined by transportation to " + f.mod.CityDisplayName(f.Cell(3, 3)) + "."},
                          {{3, 3}, ""}};
    for (const Case& c : picks) {
        f.calls.clear();
        dispatch::CellClick(f.flow, c.cell.first, c.cell.second);
        EXPECT_EQ(f.view.Matching(why).join(""), c.said) << c.cell.first << "," << c.cell.second;
    }
    // The last case picks the anchor cell, so the Capitol ends up on the Bank's own cell.
    EXPECT_EQ(f.mod.CapitolLocation, f.Cell(3, 3));
}

TEST(Dispatcher, AClickOutsideTheActingPlayersCitiesSaysWhy)
{
    Placing f(vocab::MakingMoney, 2, 2);
    f.mod.Step = 1;
    // mnuAMode(0) starts an action in step 1, and a click on another seat's city is expected to be
    // explained as limited to the acting player's own cities.
    f.flow.mnuAMode(0);
    f.mod.Flow.ActingPlayer = 2;
    f.calls.clear();
    dispatch::CellClick(f.flow, 1, 5); // player 1's city
    EXPECT_EQ(f.view.Matching("ExplainIgnoredClick"),
              QStringList{"ExplainIgnoredClick Only " + f.mod.Players(2)->Name() + "'s own cities can be chosen now."});
}

TEST(BankPick, PickWaitEndsWithTheClick)
{
    Placing f(vocab::MakingMoney, 2);
    f.mod.Cities(2, 1)->SetLocation(f.Cell(3, 3));
    f.mod.Step = 3;
    f.mod.Flow.ActingPlayer = 2;
    f.mod.BankLocation = "PICK1";
    int waits = 0;
    // PickWait calls onWaitForPick while it waits. The handler first clicks (4,4), which holds no
    // city and is ignored, then (3,3), player 2's city, which ends the wait.
    f.table.onWaitForPick = [&] {
        ++waits;
        dispatch::CellClick(f.flow, waits == 1 ? 4 : 3, waits == 1 ? 4 : 3);
    };
    EXPECT_TRUE(f.flow.PickWait(f.mod.BankLocation));
    // Two waits show that the first click did not end the wait.
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(f.mod.BankLocation, f.Cell(3, 3));
}

TEST(Dispatcher, RightButtonRemembersTheCellAndShowsThePopup)
{
    Placing f;
    f.mod.Cities(1, 1)->SetLocation(f.Cell(2, 2));
    // The arguments are button, x, y. Button 2 records the clicked cell and opens the cell menu.
    dispatch::CellMouseDown(f.flow, 2, 2, 2);
    EXPECT_EQ(f.mod.Click.ClickedLocation, f.Cell(2, 2));
    // A second right click, on (3,3), overwrites the stored cell.
    dispatch::CellMouseDown(f.flow, 2, 3, 3);
    EXPECT_EQ(f.mod.Click.ClickedLocation, f.Cell(3, 3));
    // Button 1 leaves ClickedLocation at the last right-clicked cell.
    dispatch::CellMouseDown(f.flow, 1, 4, 4); // the left button: nothing
    EXPECT_EQ(f.mod.Click.ClickedLocation, f.Cell(3, 3));
    // The cell with a city opens the city menu and the empty cell the terrain menu.
    EXPECT_EQ(f.view.Matching("ShowCellMenu"), (QStringList{"ShowCellMenu city", "ShowCellMenu terrain"}));
}

} // namespace
