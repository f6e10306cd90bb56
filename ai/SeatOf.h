#pragma once

// Which seat a window's row speaks for: rows name a player ("Alex") or one of his cities
// ("Alex City 1").

#include <QString>

class MutuMod;

namespace ai {

// The seat of a player's name or of a city's display name; 0 when none.
int SeatOf(const MutuMod& mod, const QString& name);

} // namespace ai
