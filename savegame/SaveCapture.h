#pragma once

// Between the saved-game structure and the game state: capture fills a structure from the game,
// apply rebuilds the game from a structure.

#include "savegame/SavedGame.h"

#include <QString>

#include <array>
#include <cstdint>

class CBoard;
class MutuMod;
struct FlowState;

namespace savegame {

// The header's reserved words for the flow's seats, and the computer seats they name (an older
// file, or one of people, names none).
std::array<int16_t, 2> ReservedWords(const FlowState& flow);
std::array<bool, 7> ComputerSeats(const std::array<int16_t, 2>& reserved);

// Players, cities, logs, links, the shared state block, the flow and click state, and the
// window's own values. The embedded map is left out (the saver reads the map files).
SavedGame CaptureGame(const MutuMod& game, const SavedWindow& window = {});

// Replays the saved depletions on a freshly loaded board. False, with *error, when a record names
// a cell outside the board; the board may then be partly depleted.
bool ReplayDepletions(const SavedGame& saved, CBoard& board, QString* error = nullptr);

// Replaces the game with the saved one on a board whose depletions were replayed: players and
// cities rebuilt (stock units pushed in file order), the event log with one blank entry more than
// stored, the depletion log, the links, the shared values, the flow variables and the click state.
// MapName, LoadCount and the other flow values are taken from the structure as they stand.
void CommitSavedGame(const SavedGame& saved, CBoard board, MutuMod& game);

// ReplayDepletions on the given fresh board, then CommitSavedGame. On failure nothing changes.
bool ApplySavedGame(const SavedGame& saved, CBoard board, MutuMod& game, QString* error = nullptr);

} // namespace savegame
