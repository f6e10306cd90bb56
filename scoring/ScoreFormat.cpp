/*
 * Turns scores and amounts into sheet text. GradeFor walks a descending table of borders to find a
 * letter grade. FormatAmount and FormatShortAmount both treat the value as hundreds and share
 * Scale, which divides by 1000 for each suffix step; they differ only in their limits and in how
 * the digits are printed.
 */
#include "scoring/ScoreFormat.h"

#include "game/Numeric.h"

#include <array>

QString GradeFor(long long value)
{
    struct Border {
        int From;
        const char* Grade;
    };
    // The borders descend, so the first one the value reaches wins: 62 fails 68, 65 and 63, then
    // meets 61 and gives "B+". Anything below 42 falls through to "E".
    static constexpr std::array<Border, 12> borders{{{68, "A+"},
                                                     {65, "A"},
                                                     {63, "A-"},
                                                     {61, "B+"},
                                                     {58, "B"},
                                                     {56, "B-"},
                                                     {54, "C+"},
                                                     {51, "C"},
                                                     {49, "C-"},
                                                     {47, "D+"},
                                                     {44, "D"},
                                                     {42, "D-"}}};
    for (const Border& b : borders)
        if (value >= b.From)
            return QString::fromLatin1(b.Grade);
    return QStringLiteral("E");
}

namespace {
// Divides v by 1000 while it reaches the limit (firstLimit before any suffix, laterLimit after),
// advancing the suffix G, M, B.
QString Scale(long long& v, long long firstLimit, long long laterLimit)
{
    static const char* const suffixes[] = {"", "G", "M", "B"};
    int s = 0;
    // The index stops at 3, so "B" is the last suffix and anything larger keeps more digits.
    // Example with width 10000 and value 2500: v = 250000 reaches 100000, becomes 250 with "G",
    // and 250 is below 10000, so the loop stops.
    while (s < 3 && v >= (s == 0 ? firstLimit : laterLimit)) {
        v = (long long)num::RoundHalfEven(double(v) / 1000.0);
        ++s;
    }
    return QString::fromLatin1(suffixes[s]);
}
} // namespace

QString FormatAmount(long long value, int width, const QString& currencySymbol)
{
    // The value counts hundreds, so it is scaled by 100 before the limits are checked.
    long long v = value * 100;
    const QString suffix = Scale(v, 10LL * width, width);
    return currencySymbol + num::FormatThousands(v) + suffix;
}

QString FormatShortAmount(long long value)
{
    long long v = value * 100;
    // 12 gives v = 1200, which reaches 1000 and becomes round(1.2) = 1 with "G". 1 is below 100,
    // so the result is "1G".
    const QString suffix = Scale(v, 1000, 100);
    return QString::number(v) + suffix;
}
