#pragma once

// The saved-game reader: parses a whole file into a fresh structure and checks it before anyone
// touches the game with it.

#include "savegame/SavedGame.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace savegame {

// The structure, or nothing with *error saying what is wrong and where:
// "<sourceName>: byte offset <n>: <what>" (offsets counted from 0). Bytes after the expected data
// are ignored. The map name is given trimmed, "USmap" for a file of the older format.
std::optional<SavedGame> ParseSaveGame(const QByteArray& bytes, const QString& sourceName,
                                       QString* error = nullptr);

} // namespace savegame
