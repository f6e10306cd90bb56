/*
 * Implements the fixed-width helpers and field checks of the saved-game format. It covers the two
 * markers, Latin-1 padding or cutting to a field width, trimming of blanks and code-0 characters,
 * and validation of cell names, location fields and map names.
 */
#include "savegame/SaveFormat.h"

#include "game/CellNames.h"
#include "game/FixedText.h"

namespace saveformat {

// The length is passed explicitly, so the marker is exactly MarkerWidth bytes.
QByteArray EmptyMarker() { return QByteArray("***DNE***~\x7f~***", MarkerWidth); }

QByteArray CityMarker() { return QByteArray("*d*q*cc*~\x7f*D*E*", MarkerWidth); }

QByteArray FixedBytes(const QString& text, int width)
{
    // The text is cut, then padded: "Bay" at width 5 becomes "Bay  ", and "Springfield" at width 5
    // becomes "Sprin".
    QByteArray bytes = text.left(width).toLatin1();
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QString Trimmed(const QString& field)
{
    qsizetype begin = 0, end = field.size();
    auto blank = [](QChar c) { return c == u' ' || c == QChar(0); };
    while (begin < end && blank(field[begin]))
        ++begin;
    while (end > begin && blank(field[end - 1]))
        --end;
    return field.mid(begin, end - begin);
}

bool IsCellName(const QString& name)
{
    QString text = name;
    // The auction mark is dropped before the letter and digits are checked.
    if (text.endsWith(u'*'))
        text.chop(1);
    // Any letter a board can name, the columns a neighbour scan reaches beyond its edges
    // included: "@" to the last one-byte character, past "Z" on wide boards.
    if (text.size() < 2 || text[0].unicode() < CellNaming::LowestLetter || text[0].unicode() > CellNaming::HighestLetter)
        return false;
    qsizetype i = 1;
    // A minus sign after the letter is allowed, so "A-1" passes, while "A-" fails the next check.
    if (text[i] == u'-')
        ++i;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    return true;
}

bool IsValidLocationField(const QString& field)
{
    // A field made only of code-0 characters is valid unset data; an empty field skips this test
    // and passes as blank below.
    if (!field.isEmpty() && field.count(QChar(0)) == field.size())
        return true; // never set
    const QString text = fixedtext::TrimBlanks(field);
    return text.isEmpty() || text == QLatin1String("PICK1") || IsCellName(text);
}

bool IsSafeMapName(const QString& name)
{
    // ".." anywhere is refused, so "a..b" fails as well as "..".
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 0x7f)
            return false;
    return true;
}

} // namespace saveformat
