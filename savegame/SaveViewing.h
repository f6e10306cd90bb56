#pragma once

// A saved game read for looking at, not for playing on: its records in a fresh game state, with
// no board and without counting a load in the file.

#include <QString>

class MutuMod;

namespace savegame {

// Reads the saved game at path into the game's players, cities and game-wide values, with the
// currency symbol and skill names of its type. False, with *error, when the file cannot be read
// or is not a saved game; the game is then left as it was.
bool ReadGameForViewing(const QString& path, MutuMod& game, QString* error = nullptr);

} // namespace savegame
