#pragma once

// The map a game is played on: MapFolder & name & ".txt" (data) and ".bmp" (board picture).

#include <QString>

class MutuMod;

// Reads the map's data, then its picture, and only when both could be read makes it the
// current map (MapName, the board, the control's settings). On failure nothing changes and
// *error says why.
bool LoadGameMap(MutuMod& mod, const QString& name, QString* error = nullptr);

