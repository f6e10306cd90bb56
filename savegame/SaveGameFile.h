#pragma once

// Saving the running game to a file and loading a file into it.

#include "savegame/SavedGame.h"

#include <QString>
#include <QStringList>

class MutuMod;

namespace savegame {

// Counters of 16 bits stop at their largest value instead of overflowing.
int16_t CountUp(int16_t counter);

// A map name cut to the full width of its field may stand for a longer name: the name, without
// ".bmp", of the first picture in the map folder (by name) that starts with it; else the name.
QString ResolveMapName(const QString& name, const QString& mapFolder);

// Writes the game to path: SaveCount is raised, and for the maps "Random" and "Saved" the map
// files are embedded. On success SaveCount and GameFileName are updated; on failure nothing
// changes and *error says why.
bool SaveGame(const QString& path, MutuMod& game, const SavedWindow& window = {},
              QString* error = nullptr);

// Writes the game to path as SaveGame does, but as a copy kept aside rather than a save: the
// game's SaveCount and GameFileName are left as they are.
bool WriteGameCopy(const QString& path, const MutuMod& game, const SavedWindow& window = {},
                   QString* error = nullptr);

struct LoadOutcome {
    SavedGame Saved;      // as read, LoadCount raised and MapName resolved
    QStringList Warnings; // what went wrong without stopping the load
};

// Reads the saved game at path into the game. Everything is checked first: the file, the map
// (the embedded one, or the map folder's) and the depletions. Then an embedded map is extracted
// as "Saved" in the map folder (a failure fails the load), the raised load count is written back
// to the file (a failure is a warning) and the game replaced. On failure the game, the file and
// the map folder are left exactly as they were and *error says what is wrong.
bool LoadGame(const QString& path, MutuMod& game, LoadOutcome* outcome = nullptr,
              QString* error = nullptr);

} // namespace savegame
