#pragma once

// Fixed-width text fields: stored left-aligned, blank-padded or cut to their width; an unset
// field holds characters of code 0.

#include <QString>

namespace fixedtext {

QString Unset(int width);
QString Store(const QString& value, int width);
// Blanks (and only blanks) removed from both ends, as the records read their texts back.
QString TrimBlanks(const QString& value);

} // namespace fixedtext
