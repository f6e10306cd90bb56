#pragma once

// The arithmetic and number formats the game's rules rely on.

#include <QString>
#include <cstdint>

namespace num {

// Round half to even (banker's rounding), the rule of every fraction-to-whole conversion.
double RoundHalfEven(double v);

// CInt/CLng: round half to even, then narrow; a result outside the range raises error 6.
int16_t CInt(double v);
int32_t CLng(double v);

// Int: the largest whole number not above v (rounds towards minus infinity).
double Int(double v);

// Integer division truncating towards zero; a zero divisor raises error 11.
int IDiv(int a, int b);

// Checked narrowing of a computed value to a stored field; outside the range raises error 6.
int16_t ToInt16(long long v);
int32_t ToInt32(long long v);

// The leading number of a text, as the game parses cell numbers: blanks skipped, an optional
// sign, digits and an optional fraction; no number gives 0.
double Val(const QString& text);

// "#,#,0" and "#,##0": thousands separators, at least one digit ("14,000", "0", "-5,300").
QString FormatThousands(long long v);
// Fractions are rounded half away from zero before formatting, as a format does.
QString FormatThousands(double v);
// "0K": the number followed by "K" ("20K").
QString FormatK(long long v);
// "##": digits only, and nothing at all for 0.
QString FormatHashes(long long v);
// Money in hundreds shown with its currency symbol: 140 with "$" gives "$14,000", 0 gives "$0".
QString FormatMoney(const QString& currencySymbol, long long hundreds);

} // namespace num
