#pragma once

// How amounts read on screen: whole numbers with thousands separators ("#,#,0"), and money,
// which the game counts in hundreds, with its currency symbol ("$14,000").

#include <QString>

QString GroupedNumber(qint64 n);
QString MoneyText(const QString& currencySymbol, qint64 hundreds);
