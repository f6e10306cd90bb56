/*
 * Loads a saved game only for viewing. It parses the file and, only if that succeeds, commits the
 * result into the game against an empty CBoard. It then sets the skill names and a currency symbol
 * by game type: "$" for Making Money, "H" for Autonomy, and none otherwise.
 */
#include "savegame/SaveViewing.h"

#include "board/CBoard.h"
#include "game/MutuMod.h"
#include "savegame/SaveCapture.h"
#include "savegame/SaveReader.h"

#include <QFile>
#include <QFileInfo>

namespace savegame {

bool ReadGameForViewing(const QString& path, MutuMod& game, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    // Messages name the file only, without its folder.
    const auto saved = ParseSaveGame(file.readAll(), QFileInfo(path).fileName(), error);
    if (!saved)
        return false;
    CommitSavedGame(*saved, CBoard(), game);
    game.InitSkillNames();
    game.CurrencySymbol = game.GameType == vocab::MakingMoney ? QStringLiteral("$")
                          : game.GameType == vocab::Autonomy  ? QStringLiteral("H")
                                                              : QString();
    return true;
}

} // namespace savegame
