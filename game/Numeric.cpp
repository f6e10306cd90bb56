/*
 * Implements the number conversions and formats the rules share: half-to-even rounding with
 * checked narrowing that throws Overflow, floor, checked integer division, a lenient
 * leading-number parser and comma-grouped text.
 */
#include "game/Numeric.h"

#include "game/RuntimeError.h"

#include <cmath>
#include <limits>

namespace num {

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 (floor -3, fmod -1,
// so f+1). NaN and infinities pass through unchanged.
double RoundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff < 0.5)
        return f;
    if (diff > 0.5)
        return f + 1.0;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

namespace {
// Rounds first and then checks the range in double, so CInt(32767.4) is 32767, while CInt(32767.5)
// rounds to 32768 and throws Overflow; NaN and infinities throw too.
template <typename T>
T NarrowRounded(double v)
{
    const double r = RoundHalfEven(v);
    if (!std::isfinite(r) || r < double(std::numeric_limits<T>::min())
        || r > double(std::numeric_limits<T>::max()))
        throw RuntimeError::Overflow();
    return static_cast<T>(r);
}

template <typename T>
T Narrow(long long v)
{
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw RuntimeError::Overflow();
    return static_cast<T>(v);
}
} // namespace

int16_t CInt(double v) { return NarrowRounded<int16_t>(v); }
int32_t CLng(double v) { return NarrowRounded<int32_t>(v); }

double Int(double v) { return std::floor(v); }

// C++ division already truncates towards zero, so IDiv(-7, 2) is -3.
int IDiv(int a, int b)
{
    if (b == 0)
        throw RuntimeError::DivisionByZero();
    return a / b;
}

int16_t ToInt16(long long v) { return Narrow<int16_t>(v); }
int32_t ToInt32(long long v) { return Narrow<int32_t>(v); }

// Collects an optional sign, ASCII digits and the first point, skipping blanks and tabs anywhere,
// and stops at any other character. So "1 2" gives 12, "1.2.3" gives 1.2 and "-.5" gives -0.5,
// while text with no digit, such as "-." or "abc", gives 0.
double Val(const QString& text)
{
    QString digits;
    int i = 0;
    const int n = int(text.size());
    auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        digits += text[i++];
    bool any = false, point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
        } else if (c == u'.' && !point) {
            digits += c;
            point = true;
        } else if (c != u' ' && c != u'\t') {
            break;
        }
    }
    if (!any)
        return 0.0;
    return digits.toDouble();
}

QString FormatThousands(long long v)
{
    const bool negative = v < 0;
    // Negating in unsigned arithmetic keeps even the most negative long long representable.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(v)
                                            : static_cast<unsigned long long>(v);
    QString digits = QString::number(magnitude);
    QString out;
    const int len = int(digits.size());
    for (int i = 0; i < len; ++i) {
        // A comma goes before each digit that starts a group of three counted from the right:
        // "14000" has length 5, so one comma goes before index 2, giving "14,000".
        if (i > 0 && (len - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return negative ? u'-' + out : out;
}

QString FormatThousands(double v)
{
    // Rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3, unlike RoundHalfEven.
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    return FormatThousands(static_cast<long long>(r));
}

QString FormatK(long long v) { return QString::number(v) + u'K'; }

QString FormatHashes(long long v) { return v == 0 ? QString() : QString::number(v); }

QString FormatMoney(const QString& currencySymbol, long long hundreds)
{
    return currencySymbol + FormatThousands(hundreds * 100);
}

} // namespace num
