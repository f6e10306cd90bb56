#pragma once

// A saved game as one JSON object, keys named after the game's fields; texts trimmed, arrays
// 0-based in file order.

#include <QJsonObject>

struct SavedGame;

namespace savegame {

QJsonObject SavedGameJson(const SavedGame& game);

} // namespace savegame
