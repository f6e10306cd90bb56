#pragma once

// The running game held in memory before a command, so that a command that failed half-way can
// be undone: the game as a saved game holds it, the board it is played on, and what the file
// leaves out (the rest of the flow state, the event log as it stands).

#include "board/CBoard.h"
#include "flow/FlowState.h"
#include "savegame/SavedGame.h"

#include <QString>
#include <QStringList>

class MainFlow;

struct GameSnapshot {
    SavedGame Game;
    CBoard Board;
    FlowState Flow;
    QStringList EventLog;
    int16_t ScoredGeneration = 0;
    QString CurrencySymbol;
};

namespace snapshot {

GameSnapshot Take(const MainFlow& flow);

// Puts the game of the snapshot back in place of the running one and shows it as a load does.
// False, with *error, when that failed too.
bool Restore(MainFlow& flow, const GameSnapshot& snapshot, QString* error = nullptr);

// Writes the game of the snapshot to a saved-game file (a generated map is embedded from the
// map folder's files).
bool Write(const GameSnapshot& snapshot, const QString& path, QString* error = nullptr);

} // namespace snapshot
