/*
 * Tests the num helpers. CInt and CLng round half to even and raise error 6 when the result leaves
 * their range. Int floors, IDiv drops the fraction and raises error 11 on a zero divisor, and Val
 * reads a leading number. The Format functions write thousands separators, a K suffix, bare digits
 * or money amounts.
 */
#include "game/Numeric.h"
#include "game/RuntimeError.h"

#include <gtest/gtest.h>

using namespace num;

TEST(Numeric, RoundsHalfToEven)
{
    const struct {
        double in;
        int out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                 {2.4999, 2}, {2.5001, 3}, {749.5, 750}, {750.5, 750}, {-3.7, -4}};
    // Halves go to the even neighbour: 2.5 and 750.5 drop, while 3.5 and 749.5 rise. Values away
    // from the half round to the nearest, so -3.7 gives -4.
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
    }
}

TEST(Numeric, NarrowingOutsideTheRangeRaisesOverflow)
{
    // 32767.4 rounds to 32767 and fits. 32767.5 rounds to the even 32768, one past the 16-bit
    // maximum, so it raises overflow, and -32768.6 likewise becomes -32769.
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.0), -32768);
    for (double v : {32767.5, 40000.0, -32768.6, 1e300}) {
        try {
            CInt(v);
            FAIL() << v;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 6);
        }
    }
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_THROW(ToInt16(32768), RuntimeError);
    EXPECT_THROW(ToInt32(2147483648LL), RuntimeError);
    // 2147483647.5 rounds to the even 2147483648, one past the 32-bit maximum.
    EXPECT_THROW(CLng(2147483647.5), RuntimeError);
}

TEST(Numeric, IntFloorsAndDivisionTruncates)
{
    EXPECT_EQ(Int(2.9), 2);
    // Int rounds toward minus infinity, so -2.1 gives -3, while IDiv drops the fraction, so -7 / 2
    // gives -3.
    EXPECT_EQ(Int(-2.1), -3);
    EXPECT_EQ(Int(-2.0), -2);
    EXPECT_EQ(IDiv(7, 2), 3);
    EXPECT_EQ(IDiv(-7, 2), -3);
    EXPECT_EQ(IDiv(23, 6), 3);
    try {
        IDiv(1, 0);
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 11);
    }
}

TEST(Numeric, ValReadsTheLeadingNumber)
{
    EXPECT_EQ(Val("18"), 18);
    EXPECT_EQ(Val("18*"), 18);
    // Spaces between digits are skipped, so " 4 2" reads as 42. Reading stops at the first other
    // character, and no leading number gives 0.
    EXPECT_EQ(Val(" 4 2"), 42);
    EXPECT_EQ(Val("-3"), -3);
    EXPECT_EQ(Val("2.5x"), 2.5);
    EXPECT_EQ(Val(""), 0);
    EXPECT_EQ(Val("abc"), 0);
}

TEST(Numeric, Formats)
{
    const struct {
        long long v;
        const char* thousands;
        const char* k;
        const char* hashes;
    } cases[] = {
        {0, "0", "0K", ""},
        {7, "7", "7K", "7"},
        {999, "999", "999K", "999"},
        {1000, "1,000", "1000K", "1000"},
        {14000, "14,000", "14000K", "14000"},
        {-5300, "-5,300", "-5300K", "-5300"},
        {1234567, "1,234,567", "1234567K", "1234567"},
    };
    // Each row checks all three formats on one value. FormatHashes writes nothing at all for zero,
    // where the other two write 0.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatThousands(c.v), c.thousands);
        EXPECT_EQ(FormatK(c.v), c.k);
        EXPECT_EQ(FormatHashes(c.v), c.hashes);
    }
    // A fraction is rounded to a whole number before grouping: 2.5 gives 3 and -1499.5 gives
    // -1,500.
    EXPECT_EQ(FormatThousands(2.5), "3");
    EXPECT_EQ(FormatThousands(-1499.5), "-1,500");
}

TEST(Numeric, MoneyShowsHundredsWithTheSymbol)
{
    // The amount is in hundreds, so 140 shows as 14,000, and a minus sign comes after the symbol.
    EXPECT_EQ(FormatMoney("$", 140), "$14,000");
    EXPECT_EQ(FormatMoney("$", 0), "$0");
    EXPECT_EQ(FormatMoney("H", 200), "H20,000");
    EXPECT_EQ(FormatMoney("$", -35), "$-3,500");
}
