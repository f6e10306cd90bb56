/*
 * Checks the score text helpers. GradeFor maps a point value to a letter grade. FormatAmount
 * renders an amount one hundred times larger, with digit grouping and a currency symbol, and
 * shortens it with G, M or B once it is large for the given width. FormatShortAmount shortens from
 * a thousand up, rounding halves to even.
 */
#include "scoring/ScoreFormat.h"

#include <gtest/gtest.h>

TEST(ScoreFormat, GradeBorders)
{
    // Each pair sits on a grade border: 68 and above is A+, and 41 and below is E, negatives
    // included.
    const std::pair<int, const char*> cases[] = {
        {90, "A+"}, {68, "A+"}, {67, "A"},  {65, "A"},  {64, "A-"}, {63, "A-"}, {62, "B+"},
        {61, "B+"}, {60, "B"},  {58, "B"},  {57, "B-"}, {56, "B-"}, {55, "C+"}, {54, "C+"},
        {53, "C"},  {51, "C"},  {50, "C-"}, {49, "C-"}, {48, "D+"}, {47, "D+"}, {46, "D"},
        {44, "D"},  {43, "D-"}, {42, "D-"}, {41, "E"},  {0, "E"},   {-20, "E"},
    };
    for (const auto& [value, grade] : cases)
        EXPECT_EQ(GradeFor(value), grade) << value;
}

TEST(ScoreFormat, FormatAmountScalesLargeAmounts)
{
    struct Case {
        long long value;
        int width;
        const char* symbol;
        const char* text;
    };
    // At width 10000, 999 becomes 99,900 and stays whole, while 1000 becomes 100,000 and shows as
    // 100G.
    const Case cases[] = {
        {200, 10000, "H", "H20,000"},
        {2500, 10000, "H", "H250G"},
        {999, 10000, "H", "H99,900"},
        {1000, 10000, "H", "H100G"},
        {200, 1000, "$", "$20G"},
        {0, 10000, "$", "$0"},
        {-20, 10000, "$", "$-2,000"},
        {-5000000, 1000, "$", "$-500,000,000"}, // negative amounts are never scaled
        {25, 1000, "$", "$2,500"},
        {125, 1000, "$", "$12G"},           // 12.5 to even
        {135, 1000, "$", "$14G"},           // 13.5 to even
        {20000000, 1000, "$", "$2B"},       // G, then M, then B
        {150, 100000, "", "15,000"}, // the sheet's generation 1 prices
        {10000, 100000, "", "1,000G"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatAmount(c.value, c.width, c.symbol), c.text) << c.value << " " << c.width;
}

TEST(ScoreFormat, FormatShortAmount)
{
    const std::pair<long long, const char*> cases[] = {
        {8, "800"}, {9, "900"}, {10, "1G"}, {12, "1G"}, {15, "2G"},
        {125, "12G"}, {160, "16G"}, {0, "0"}, {-3, "-300"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatShortAmount(value), text) << value;
}
