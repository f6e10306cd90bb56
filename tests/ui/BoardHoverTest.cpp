/*
 * Checks OnCellMove, the board hover logic, on a small prepared game. The fixture builds an 8 × 8
 * board with one valid cell at (2, 3), two named players and one city at (4, 4). Each Move call
 * forgets the previous hover first, so every call counts as entering a new cell. The tests set the
 * step, the click state and the orientation, then read the pointer, the labels, the line drawing
 * and the info flags from the returned Outcome.
 */
#include "ui/BoardHover.h"

#include "game/MutuMod.h"

#include <gtest/gtest.h>
#include <tessellon/HexGeometry.h>

using namespace boardhover;

namespace {
struct HoverFixture {
    MutuMod m;
    HoverState hover;
    tessellon::HexGeometry geo;
    // This is returned by the picture callback passed to OnCellMove; setting it to false turns the
    // city cell into a no-drop target.
    bool pictures = true;

    HoverFixture()
    {
        m.Board.Reset(8, 8);
        m.Board.SetSettings(1, 0, 1, 5, 300);
        CBoard::Cell valid;
        valid.Valid = valid.Visible = true;
        m.Board.SetCell(2, 3, valid);
        geo.SetBoardWidth(8);
        geo.SetBoardHeight(8);
        geo.SetFirstCell(1);
        for (int seat : {1, 2}) {
            auto p = std::make_unique<CPlayer>();
            p->SetName(QStringLiteral("P%1").arg(seat));
            m.SetPlayers(seat, std::move(p));
        }
        auto city = std::make_unique<CCity>();
        city->SetLocation(m.CellName(4, 4));
        m.SetCities(2, 1, std::move(city));
        m.Generation = 1;
    }
    Outcome Move(int x, int y, bool dragging = false)
    {
        // Without this, a second move onto the same cell would come back as Repeated instead of
        // being evaluated again.
        hover.Forget();
        return OnCellMove(m, hover, geo, int16_t(x), int16_t(y), dragging, [this](int, int) { return pictures; });
    }
};
} // namespace

TEST(BoardHover, PlacingStepPointerAndLabels)
{
    HoverFixture f;
    f.m.Step = 0;
    // On step 0, cell (2, 3) is the only valid one, so it shows labels. Cell (5, 5) shows none and
    // gets the no-drop pointer while dragging.
    Outcome o = f.Move(2, 3);
    EXPECT_TRUE(o.PlacingLabels);
    EXPECT_TRUE(o.ShowCellLabels);
    EXPECT_FALSE(o.Pointer); // nothing dragged: the pointer stays
    EXPECT_EQ(f.Move(2, 3, true).Pointer, PointerCustom);
    o = f.Move(5, 5, true);
    EXPECT_FALSE(o.ShowCellLabels);
    EXPECT_EQ(o.Pointer, PointerNoDrop);
    // Up-down boards have no cell labels.
    f.geo.SetOrientation(1);
    EXPECT_FALSE(f.Move(2, 3).PlacingLabels);
}

TEST(BoardHover, NoDropWhereTheActionCannotGo)
{
    HoverFixture f;
    f.m.Step = 1;
    EXPECT_EQ(f.Move(5, 5).Pointer, PointerDefault);

    // A route from the anchor is needed.
    f.m.Click.AnchorLocation = f.m.CellName(1, 1);
    EXPECT_EQ(f.Move(5, 5).Pointer, PointerNoDrop);
    EXPECT_EQ(f.Move(1, 1).Pointer, PointerDefault); // the anchor itself
    // The two transport legs link (1, 1) to (5, 5) through (3, 3), so afterwards (5, 5) can be
    // reached from the anchor.
    f.m.Transport.Add(f.m.CellName(1, 1), f.m.CellName(3, 3), 1);
    f.m.Transport.Add(f.m.CellName(3, 3), f.m.CellName(5, 5), 2);
    EXPECT_EQ(f.Move(5, 5).Pointer, PointerDefault);
    f.m.Click.AnchorLocation.clear();

    // An acting player needs a city, and when it is one player, that player's own.
    f.m.Flow.ActingPlayer = 1;
    EXPECT_EQ(f.Move(4, 4).Pointer, PointerNoDrop); // player 2's city
    f.m.Flow.ActingPlayer = 2;
    EXPECT_EQ(f.Move(4, 4).Pointer, PointerDefault);
    f.m.Flow.ActingPlayer = -1;
    // An acting player of -1 names no single player, so any city is accepted.
    EXPECT_EQ(f.Move(4, 4).Pointer, PointerDefault);
    f.pictures = false;
    EXPECT_EQ(f.Move(4, 4).Pointer, PointerNoDrop);

    // Outside the game the pointer is left alone.
    f.m.Step = -1;
    EXPECT_FALSE(f.Move(4, 4).Pointer);
}

TEST(BoardHover, TheSameCellAgainDoesNothing)
{
    HoverFixture f;
    f.m.Step = 1;
    // OnCellMove is called directly without Forget, so the second call on (3, 3) finds the cell
    // already recorded.
    Outcome o = OnCellMove(f.m, f.hover, f.geo, 3, 3, false, [](int, int) { return true; });
    EXPECT_TRUE(o.ShowInfo);
    o = OnCellMove(f.m, f.hover, f.geo, 3, 3, false, [](int, int) { return true; });
    EXPECT_TRUE(o.Repeated);
    EXPECT_FALSE(o.ShowInfo);
    EXPECT_TRUE(f.hover.CellMoveSeen);
}

TEST(BoardHover, LineEndStrokeOnUpDownBoardsIsNarrower)
{
    HoverFixture f;
    f.geo.SetOrientation(1);
    f.m.Step = 1;
    f.m.Click.LineStartLocation = f.m.CellName(4, 4);
    f.m.Click.AllowedSides = int16_t(1 << 14 | 1 << 9); // east (9) only
    f.m.Click.TempLinePopped = true;
    // East of (4, 4) on this up-down board, the line is drawn with width 6 and the popped flag is
    // cleared.
    Outcome o = f.Move(6, 4);
    ASSERT_TRUE(o.Draw);
    EXPECT_EQ(o.Draw->Width, 6);
    EXPECT_FALSE(o.PopLine);
    EXPECT_FALSE(f.m.Click.TempLinePopped);
    // Next move: the stroke comes off first; west is not allowed.
    o = f.Move(2, 4);
    EXPECT_TRUE(o.PopLine);
    EXPECT_FALSE(o.Draw);
    EXPECT_EQ(o.Pointer, PointerNoDrop);
    EXPECT_TRUE(f.m.Click.TempLinePopped);
}
