#pragma once

// The saved-game writer: the exact bytes of the format, written atomically.

#include <QByteArray>
#include <QString>

struct SavedGame;

namespace savegame {

// The whole file. Header gaps are zeros; the format flags are 1; "Saved" is written as "Random";
// for the maps "Random" and "Saved" the map is embedded (empty when the structure has none) and
// its position stored at 83. Raises error 6 when a count does not fit its 16-bit field.
QByteArray SaveGameBytes(const SavedGame& game);

// Writes a complete new file; the previous file stays intact until the new one is complete.
bool WriteSaveFile(const SavedGame& game, const QString& path, QString* error = nullptr);

} // namespace savegame
