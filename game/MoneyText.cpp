/*
 * Renders numbers with English-locale digit grouping, and money held in hundreds as a grouped
 * amount after a symbol.
 */
#include "game/MoneyText.h"

#include <QLocale>

QString GroupedNumber(qint64 n) { return QLocale(QLocale::English).toString(n); }

QString MoneyText(const QString& currencySymbol, qint64 hundreds)
{
    return currencySymbol + GroupedNumber(hundreds * 100);
}
