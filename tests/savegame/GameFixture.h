#pragma once

// A running game on the map "Random" in a temporary map folder, and a snapshot of everything a
// load could change.

#include "game/MutuMod.h"
#include "savegame/SavedGame.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

namespace savetest {

// Map folder with "Random.txt"/"Random.bmp" (the golden map) and "USmap.txt"/"USmap.bmp".
struct MapFolder {
    QTemporaryDir Dir;
    MapFolder();
    QString Path() const { return Dir.path(); }
    QString File(const QString& name) const { return Dir.filePath(name); }
};

// Seats 1, 2 and 4 (seat 3 empty); seat 2's third city starved; seat 1's first city holds Food
// units costing 10, 20, 30 (30 added last); links, events, two depletions applied to the board.
std::unique_ptr<MutuMod> MakeGame(const QString& mapFolder);
// A game with no players on the map "USmap", as at start-up.
std::unique_ptr<MutuMod> MakeIdleGame(const QString& mapFolder);

struct Snapshot {
    QByteArray State; // the captured game, written out
    CBoard Board;
    FlowState Flow;
    ClickState Click;
    QStringList EventLog;
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take(const MutuMod& game);

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace savetest
