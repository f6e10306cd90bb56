// Lines and the circle marker: a stack of shapes above the surface that follow the cells.
#include <tessellon/Tessellon.h>

#include <gtest/gtest.h>

using namespace tessellon;

namespace {
// CenterY takes the row first, so the arguments are swapped to build the centre of cell (X, Y) in
// the widget's units.
QPointF Centre(const Tessellon& t, int16_t X, int16_t Y) { return {t.CenterX(X, Y), t.CenterY(Y, X)}; }

// Allows 0.01 in each coordinate, since centres and fractions come out as floating point.
void ExpectNear(QPointF a, QPointF b)
{
    EXPECT_NEAR(a.x(), b.x(), 0.01);
    EXPECT_NEAR(a.y(), b.y(), 0.01);
}
} // namespace

// Each DrawLine adds one record and shows one shape, by default 2 wide in ForeColor. PopLine hides
// the shape but keeps it as a slot in Lines(), and popping with no records removes nothing and
// adds no slot.
TEST(TessellonLines, PushAndPop)
{
    Tessellon t;
    t.DrawLine(1, 1, 1, 3);
    ASSERT_EQ(t.LineRecords().size(), 1u);
    EXPECT_TRUE(t.Lines()[0].Visible);
    EXPECT_EQ(t.Lines()[0].Width, 2);
    EXPECT_EQ(t.Lines()[0].Color, t.ForeColor());
    t.PopLine();
    EXPECT_TRUE(t.LineRecords().empty());
    EXPECT_FALSE(t.Lines()[0].Visible);
    t.PopLine();
    EXPECT_TRUE(t.LineRecords().empty());
    EXPECT_EQ(t.Lines().size(), 1u);

    // A line from a cell to itself takes no record, so PopLine removes the one before it.
    t.DrawLine(1, 1, 2, 2, RGB(255, 0, 0));
    t.DrawLine(2, 2, 2, 2);
    EXPECT_EQ(t.LineRecords().size(), 1u);
    t.PopLine();
    EXPECT_TRUE(t.LineRecords().empty());
}

// The start and end fractions are measured from the midpoint m. With a start fraction of 0.1,
// Start lies a tenth of the way from m toward a, with an end fraction of 1 End is b, and a start
// fraction of 0 leaves Start at m.
TEST(TessellonLines, Fractions)
{
    Tessellon t;
    const QPointF a = Centre(t, 1, 1), b = Centre(t, 2, 2), m = (a + b) / 2;
    t.DrawLine(1, 1, 2, 2, {}, 0.1f);
    ExpectNear(t.Lines()[0].Start, m + 0.1 * (a - m));
    ExpectNear(t.Lines()[0].End, b);
    t.DrawLine(1, 1, 2, 2, {}, 0.0f, 0.5f);
    ExpectNear(t.Lines()[1].Start, m);
    ExpectNear(t.Lines()[1].End, m + 0.5 * (b - m));
    // A width of 0 falls back to the default of 2.
    t.DrawLine(1, 1, 1, 3, {}, 1, 1, 0);
    EXPECT_EQ(t.Lines()[2].Width, 2);
}

// After SetCellWidth moves the cells, each shape is rebuilt from its record, so its colour, width
// and fractions stay while its ends follow the new centres. The circle keeps its colour, and its
// centre is expected 15 to the right of its cell's centre.
TEST(TessellonLines, FollowTheCellsWhenTheyChangeSize)
{
    Tessellon t;
    t.DrawLine(1, 1, 2, 2, RGB(255, 0, 0), 1, 1, 3);
    t.DrawLine(2, 2, 2, 4, RGB(0, 255, 0), 0.5f, 1, 5);
    t.DrawLine(1, 3, 2, 2, RGB(0, 0, 255));
    t.PutCircle(2, 3, 0.5f, RGB(1, 2, 3));
    t.SetCellWidth(300);
    ASSERT_EQ(t.LineRecords().size(), 3u);
    ExpectNear(t.Lines()[0].Start, Centre(t, 1, 1));
    ExpectNear(t.Lines()[0].End, Centre(t, 2, 2));
    EXPECT_EQ(t.Lines()[0].Color, RGB(255, 0, 0));
    EXPECT_EQ(t.Lines()[1].Width, 5);
    const QPointF m = (Centre(t, 2, 2) + Centre(t, 2, 4)) / 2;
    // The second line's start fraction of 0.5 puts Start halfway between m and the centre of
    // (2,2).
    ExpectNear(t.Lines()[1].Start, (m + Centre(t, 2, 2)) / 2);
    EXPECT_EQ(t.Lines()[2].Color, RGB(0, 0, 255));
    EXPECT_TRUE(t.Lines()[2].Visible);
    EXPECT_FALSE(t.Lines()[3].Visible);   // the spare
    EXPECT_NEAR(t.CircleMarker().Rect.center().x(), t.CenterX(2, 3) + 15, 1.0);
    EXPECT_EQ(t.CircleMarker().Color, RGB(1, 2, 3));
}

// Changing the board layout drops every line record, hides the shapes and the circle, and resets
// the stored radius to 0.
TEST(TessellonLines, NewBoardLayoutRemovesLinesAndCircle)
{
    Tessellon t;
    t.DrawLine(1, 1, 2, 2);
    t.PutCircle(2, 3, 0.5f);
    t.SetBoardHeight(7);
    EXPECT_TRUE(t.LineRecords().empty());
    EXPECT_FALSE(t.Lines()[0].Visible);
    EXPECT_FALSE(t.CircleMarker().Visible);
    EXPECT_EQ(t.Circle().Radius, 0.0f);
}

// With the default cell width of 600, a radius of 0.5 gives a square of 257.14. Its left and top
// edges are the cell centre less 128, plus 15.
TEST(TessellonLines, CirclePlacement)
{
    Tessellon t;
    t.PutCircle(2, 3, 0.5f);
    const QRectF r = t.CircleMarker().Rect;
    EXPECT_NEAR(r.width(), 257.14, 0.01);
    EXPECT_NEAR(r.height(), 257.14, 0.01);
    EXPECT_NEAR(r.left(), t.CenterX(2, 3) - 128 + 15, 1e-3);
    EXPECT_NEAR(r.top(), t.CenterY(3, 2) - 128 + 15, 1e-3);
    t.CircleOff();
    EXPECT_FALSE(t.CircleMarker().Visible);
    t.SetCellWidth(700);   // re-placing after CircleOff shows nothing
    EXPECT_EQ(t.CircleMarker().Rect.width(), 0.0);
}

// Lines and the circle are painted over the widget, not into Image(), so the image stays
// unchanged. A grab of the widget still shows the red line.
TEST(TessellonLines, OverlaysAreNotPartOfTheImage)
{
    Tessellon t;
    t.SetBackColor(RGB(255, 255, 255));
    const QImage before = t.Image().copy();
    t.DrawLine(1, 1, 1, 5, RGB(255, 0, 0), 1, 1, 4);
    t.PutCircle(2, 2, 0.8f, RGB(0, 0, 255));
    EXPECT_EQ(t.Image(), before);
    const QImage shown = t.grab().toImage();
    // Cell (1,3) lies midway along the line from (1,1) to (1,5), and dividing by 15 turns twips
    // into widget pixels.
    const QPoint mid(int(t.CenterX(1, 3) / 15), int(t.CenterY(3, 1) / 15));
    EXPECT_EQ(shown.pixelColor(mid), QColor(255, 0, 0));
}
