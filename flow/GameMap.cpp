/*
 * Reads the map's data into a local board before loading its picture, so the current board and
 * MapName are replaced only after both reads succeed.
 */
#include "flow/GameMap.h"

#include "game/MutuMod.h"
#include "game/Presentation.h"

bool LoadGameMap(MutuMod& mod, const QString& name, QString* error)
{
    const QString base = mod.Flow.MapFolder + name;
    CBoard board;
    if (!board.Load(base + QStringLiteral(".txt"), error))
        return false;
    if (!mod.View().LoadMapPicture(base + QStringLiteral(".bmp"), error))
        return false;
    mod.Board = std::move(board);
    mod.Flow.MapName = name;
    mod.View().ApplyBoardSettings();
    return true;
}

