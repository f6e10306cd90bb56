/*
 * Checks the cell-label helpers. These cover the conversion between label index and cell, the
 * per-resource counts and colours on the placing step, and the hex panel outline with its two
 * label windows. They also cover button hits inside the panel and where five labels sit around a
 * cell's centre. The expected values are worked out from the small sizes given in each test.
 */
#include "ui/CellLabels.h"

#include "game/MutuMod.h"
#include "game/Vocabulary.h"

#include <gtest/gtest.h>

using namespace celllabels;

TEST(CellLabels, IndexAndCellRoundTrip)
{
    for (int x : {1, 3})
        for (int y : {1, 7})
            for (int r = 0; r < 5; ++r) {
                // The round trip is checked for board width 8 and resources 0 to 4. Index 0 is
                // cell (1, 1) with resource 0, so indices start at zero while cells start at one.
                const LabelCell c = CellOf(IndexOf(x, y, r, 8), 8);
                EXPECT_EQ(c.X, x);
                EXPECT_EQ(c.Y, y);
                EXPECT_EQ(c.Resource, r);
            }
    EXPECT_EQ(IndexOf(1, 1, 0, 8), 0);
}

TEST(CellLabels, PlacingStepCountsAndColours)
{
    MutuMod m;
    m.Board.Reset(6, 6);
    m.Board.SetSettings(0, 0, 0, 5, 300);
    CBoard::Cell cell;
    cell.Valid = cell.Visible = true;
    cell.Terrain = uint8_t(1 << vocab::Farmland | 1 << vocab::Prairie);
    cell.Minerals = 2; // two units of the first mineral
    m.Board.SetCell(2, 3, cell);
    const auto counts = Counts(m, 2, 3);
    // The Farmland and Prairie bits plus two mineral units give 4, 4, 0, 4, 0. Cell (1, 1) was
    // never set and gives all zeros.
    EXPECT_EQ(counts, (std::array<int, 5>{4, 4, 0, 4, 0}));
    EXPECT_EQ(Counts(m, 1, 1), (std::array<int, 5>{}));

    // A "0" label uses the button face whatever the resource.
    const LabelColors zero = ColorsFor(QStringLiteral("0"), 2);
    EXPECT_TRUE(zero.ButtonFace);
    for (int r = 0; r < 5; ++r) {
        const LabelColors c = ColorsFor(QStringLiteral("4"), r);
        EXPECT_FALSE(c.ButtonFace);
        EXPECT_EQ(c.Back, QColor::fromRgb(vocab::Resources[size_t(r)].LabelBackground));
        // The text is black unless the resource's background is black, in which case it is white.
        EXPECT_EQ(c.Text, c.Back == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black));
    }
}

TEST(CellLabels, PanelOutlineIsAFlatToppedHexagonWithTwoWindows)
{
    const QPolygon hex = HexOutline(70, 60);
    ASSERT_EQ(hex.size(), 7);
    EXPECT_EQ(hex[0], QPoint(0, 30));
    EXPECT_EQ(hex[1], QPoint(18, 0)); // CInt(30 / 1.7142857) = 18 (17.5 to even)
    EXPECT_EQ(hex[3], QPoint(70, 30));
    const auto windows = LabelWindows(70, 60, QSize(12, 12));
    EXPECT_EQ(windows[0].top(), 30);
    EXPECT_EQ(windows[0].left(), 19); // CLng(35 - 18 + 2)
    EXPECT_EQ(windows[1].top(), 42);
}

TEST(CellLabels, HexPanelActionButtons)
{
    // A 120 x 100 panel, a 36 x 44 skill picture (32 x 40 of buttons), text 14 high:
    // l = (120 - 32) / 2 - 32 = 12, m = 16.
    const QSize panel(120, 100), skill(36, 44);
    struct Case {
        QPoint at;
        int action;
    } cases[] = {
        {{12, 16}, 1}, {{43, 36}, 1}, {{20, 37}, 2}, {{43, 55}, 2},
        {{11, 20}, -1}, {{44, 20}, -1}, {{20, 15}, -1}, {{20, 56}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexPanelHit(panel, skill, 14, c.at), c.action) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(HexPanelHit(panel, QSize(), 14, QPoint(12, 16)), -1);
}

TEST(CellLabels, LabelsSitCentredFromTheCellsMiddleDown)
{
    // A cell centred at (60, 40) pixels, labels of 12 x 12 (11 apart).
    const auto r = Placement(60 * 15, 40 * 15, QSize(12, 12), 15);
    // Three labels make the top row and two the row below, each row 11 pixels apart.
    EXPECT_EQ(r[0].topLeft(), QPoint(43, 40)); // 1.5 labels (16.5 pixels) left of the centre
    EXPECT_EQ(r[1].left() - r[0].left(), 11);
    EXPECT_EQ(r[2].left() - r[1].left(), 11);
    EXPECT_EQ(r[3].top(), 51);
    EXPECT_EQ(r[3].left() - r[0].left(), 6); // half a label further right
    EXPECT_EQ(r[4].left() - r[3].left(), 11);
}
