#pragma once

// Letter grades and the amount formats of the score sheet.

#include <QString>

// The letter grade of a whole-number wealth score: "A+" from 68, down to "E" at 41 and below.
QString GradeFor(long long value);

// An amount in hundreds, shown as currencySymbol & v "#,#,0" & suffix with v = value x 100;
// while v reaches 10 x width (then 1 x width) it is divided by 1000 and rounded, and the suffix
// becomes "G", "M", "B". 200 at width 10000 is "H20,000", 2500 "H250G".
QString FormatAmount(long long value, int width, const QString& currencySymbol);

// The same scaling with limits 1000 and then 100, in plain digits without symbol or separators:
// 8 gives "800", 12 gives "1G".
QString FormatShortAmount(long long value);
