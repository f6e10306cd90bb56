/*
 * Provides the fixed-width field helpers. Store cuts or blank-pads on the right, and TrimBlanks
 * strips spaces only, so the code-0 characters of an unset field survive trimming.
 */
#include "game/FixedText.h"

namespace fixedtext {

QString Unset(int width) { return QString(width, QChar(0)); }

QString Store(const QString& value, int width)
{
    return value.left(width).leftJustified(width, u' ');
}

QString TrimBlanks(const QString& value)
{
    qsizetype begin = 0, end = value.size();
    while (begin < end && value[begin] == u' ')
        ++begin;
    while (end > begin && value[end - 1] == u' ')
        --end;
    return value.mid(begin, end - begin);
}

} // namespace fixedtext
