#include "ui/BoardZoom.h"

#include <gtest/gtest.h>

using namespace boardzoom;

TEST(BoardZoom, FixedLevelsAreQuartersOfThePictureWidth)
{
    // A 600-pixel picture at 15 twips per pixel.
    EXPECT_DOUBLE_EQ(BoardWidthAt(9000, 2), 4500);
    EXPECT_DOUBLE_EQ(BoardWidthAt(9000, 4), 9000);
    EXPECT_DOUBLE_EQ(BoardWidthAt(9000, 8), 18000);
}

TEST(BoardZoom, StepsInAndOutBetweenTheExistingLevels)
{
    ZoomState z;
    Entries e = z.Apply(-1); // first use: 100 %
    EXPECT_EQ(e.Level, 4);
    EXPECT_EQ(z.LevelOut(), 2);
    e = z.Apply(z.LevelOut());
    EXPECT_EQ(e.Level, 2);
    EXPECT_FALSE(e.ZoomOutEnabled);
    EXPECT_EQ(z.LevelOut(), 0); // nothing below 50 %
    e = z.Apply(8);
    EXPECT_FALSE(e.ZoomInEnabled);
    EXPECT_TRUE(e.ZoomOutEnabled);
    EXPECT_EQ(z.LevelIn(), 0); // nothing above 200 %
    EXPECT_EQ((std::array<bool, 3>{false, false, true}), e.Checked);
}

TEST(BoardZoom, FitTogglesAndReapplyingSwitchesItOff)
{
    ZoomState z;
    z.Apply(8);
    Entries e = z.Apply(Fit);
    EXPECT_EQ(e.Level, Fit);
    EXPECT_TRUE(e.Fit);
    EXPECT_EQ((std::array<bool, 3>{false, false, false}), e.Checked);
    EXPECT_FALSE(e.ZoomInEnabled);
    EXPECT_FALSE(e.ZoomOutEnabled);
    // Re-applying while fitting toggles the fit off and goes back to the last fixed level.
    e = z.Apply(-1);
    EXPECT_FALSE(e.Fit);
    EXPECT_EQ(e.Level, 8);
    // The fit timer unchecks first, so the fit stays on.
    z.Apply(Fit);
    z.UncheckFit();
    EXPECT_TRUE(z.Apply(Fit).Fit);
}

TEST(BoardZoom, FromTheFitZoomStepsToTheNearestLevelBeyond)
{
    struct Case {
        double fitLevel;
        int in, out;
    };
    const Case cases[] = {{3.0, 4, 2}, {4.0, 8, 2}, {1.5, 2, 0}, {9.0, 0, 8}, {0.0, 0, 0}};
    for (const Case& c : cases) {
        ZoomState z;
        z.Apply(4);
        z.Apply(Fit);
        z.SetFitLevel(c.fitLevel);
        EXPECT_EQ(z.LevelIn(), c.in) << c.fitLevel;
        EXPECT_EQ(z.LevelOut(), c.out) << c.fitLevel;
        EXPECT_EQ(z.Current().ZoomInEnabled, c.in != 0) << c.fitLevel;
        EXPECT_EQ(z.Current().ZoomOutEnabled, c.out != 0) << c.fitLevel;
        if (c.in != 0) {
            const Entries e = z.Apply(c.in);
            EXPECT_FALSE(e.Fit);
            EXPECT_EQ(e.Level, c.in);
        }
    }
}

TEST(BoardZoom, FitKeepsTheWholeBoardVisible)
{
    EXPECT_DOUBLE_EQ(FitWidth(6000, 3000, 4000), 6000);
    EXPECT_DOUBLE_EQ(FitWidth(6000, 8000, 4000), 3000);
}

TEST(BoardZoom, ScrollRangesAndTheCentre)
{
    // A 1200-pixel board in a 600-pixel panel with 16-pixel bars.
    const ScrollRange r = RangeFor(1200 * 15, 600 * 15, 16 * 15);
    EXPECT_TRUE(r.Enabled);
    EXPECT_EQ(r.Maximum, 616);
    EXPECT_EQ(r.LargeChange, 584);
    const ScrollRange none = RangeFor(300 * 15, 600 * 15, 16 * 15);
    EXPECT_FALSE(none.Enabled);
    EXPECT_EQ(none.Maximum, 0);
    EXPECT_DOUBLE_EQ(CentreFraction(none, 0), 0.5);

    const double f = CentreFraction(r, 308);
    EXPECT_NEAR(f, 0.5, 1e-9);
    // Twice the board: the same fraction lands on the same board point.
    const ScrollRange big = RangeFor(2400 * 15, 600 * 15, 16 * 15);
    const int v = ValueForCentre(big, f);
    EXPECT_NEAR((v + big.LargeChange / 2) / double(big.Maximum + big.LargeChange), f, 0.001);
    EXPECT_EQ(ValueForCentre(big, 0.0), 0);
    EXPECT_EQ(ValueForCentre(big, 1.0), big.Maximum);
}
