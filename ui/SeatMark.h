#pragma once

// The small mark by a computer seat's name wherever the players' names are listed.

#include <QString>

namespace seatmark {

inline const QString Mark = QStringLiteral("\u2699"); // a gear
inline const QString Tip = QStringLiteral("Played by the computer");

// "Alex ⚙" for a computer seat, the name alone for a person.
inline QString Named(const QString& name, bool computer) { return computer ? name + QLatin1Char(' ') + Mark : name; }

} // namespace seatmark
