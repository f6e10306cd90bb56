/*
 * Tests two ways of limiting a window's size. SizeSpecTable keeps limits in twips per window
 * handle and answers a min-max query from them. SetSizeSpec applies such limits to a QWidget
 * through the widget's own minimum size.
 */
#include "game/RuntimeError.h"
#include "ui/WindowSizeLimits.h"

#include <QWidget>
#include <gtest/gtest.h>

// Handles that share their low 32 bits are still separate records, and registering a handle again
// returns its first index. A new record has fields 3 to 10 at -1 and fields 11 and 12 at 0, and it
// is not size limited.
TEST(SizeSpecTable, RecordsByHandle)
{
    SizeSpecTable t;
    EXPECT_EQ(t.FindSizeRecord(0x7000'0000'1234), -1);
    EXPECT_EQ(t.RegisterSizeRecord(0x7000'0000'1234), 0);
    EXPECT_EQ(t.RegisterSizeRecord(0x1234), 1); // same low bits, another window
    EXPECT_EQ(t.RegisterSizeRecord(0x7000'0000'1234), 0);
    EXPECT_EQ(t.Count(), 2);
    const SizeSpecTable::Record& r = t.At(0);
    for (int f = 3; f <= 10; ++f)
        EXPECT_EQ(r[f], -1) << f;
    EXPECT_EQ(r[11], 0);
    EXPECT_EQ(r[12], 0);
    EXPECT_FALSE(t.IsSizeLimited(0x1234));
}

TEST(SizeSpecTable, LimitsInTwipsAndTheSizeQuery)
{
    SizeSpecTable t;
    // Twips are cut down to whole pixels at 15 per pixel: 6007 twips is 400.47 pixels, kept as 400
    // and read back as 6000 twips.
    t.SetMinHeight(5, 6007); // 400 pixels, the rest of a pixel dropped
    t.SetMinWidth(5, 9000);
    EXPECT_EQ(t.GetMinHeight(5), 6000);
    EXPECT_EQ(t.GetMinWidth(5), 9000);
    EXPECT_EQ(t.GetMaxHeight(5), -1);
    EXPECT_EQ(t.GetMinHeight(6), -1);

    MinMaxInfo info;
    info.fields = {0, 0, 1920, 1080, 0, 0, 100, 100, 4000, 4000};
    // Only fields 6 and 7 change, to the minimum width and height in pixels: 9000 / 15 = 600 and
    // 400. The maximums were never set, and fields 8 and 9 stay as they were.
    t.AnswerMinMaxInfo(5, info);
    EXPECT_EQ(info.fields, (std::array<int32_t, 10>{0, 0, 1920, 1080, 0, 0, 600, 400, 4000, 4000}));
    try {
        // An unregistered handle throws RuntimeError 945.
        t.AnswerMinMaxInfo(99, info);
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 945);
        EXPECT_EQ(e.Text(), "Fatal error: Message handler assigned to unknown window");
    }
}

// 250 * 15 twips is 250 pixels. ApplySizeLimits resizes the form once to meet the limit. Only
// StartSizeLimits makes the form's own minimum hold it. A second start must not overwrite the
// minimum that StopSizeLimits restores.
TEST(SetSizeSpec, EnforcedThroughTheWindowsOwnMinimum)
{
    QWidget form;
    form.resize(300, 200);
    SetSizeSpec s;
    s.SetMinHeight(&form, 250 * 15);
    EXPECT_FALSE(s.IsSizeLimited(&form));
    s.ApplySizeLimits(&form);
    EXPECT_EQ(form.size(), QSize(300, 250));
    form.resize(100, 100); // not enforced before the limits are started
    EXPECT_EQ(form.size(), QSize(100, 100));
    s.StartSizeLimits(&form);
    s.StartSizeLimits(&form); // once only: stopping restores the original minimum
    EXPECT_TRUE(s.IsSizeLimited(&form));
    EXPECT_EQ(form.minimumHeight(), 250);
    EXPECT_EQ(form.minimumWidth(), 0); // never set, never applied
    form.resize(100, 100);
    EXPECT_EQ(form.height(), 250);
    s.SetMinWidth(&form, 400 * 15); // later limits take effect at once
    EXPECT_EQ(form.minimumWidth(), 400);
    s.StopSizeLimits(&form);
    EXPECT_FALSE(s.IsSizeLimited(&form));
    EXPECT_EQ(form.minimumSize(), QSize(0, 0));
    form.resize(100, 100);
    EXPECT_EQ(form.size(), QSize(100, 100));
    s.StopSizeLimits(&form); // nothing to stop
}
