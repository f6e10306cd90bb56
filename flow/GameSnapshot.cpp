/*
 * Copies the running game into a GameSnapshot and either puts it back into the model or writes it
 * to a saved-game file. Take stores the saved-game capture together with the board, the flow
 * state, the event log, the scored generation and the currency symbol. Restore commits the
 * captured game and board, copies back the fields the capture leaves out, then redraws through
 * ShowReplacedGame in undo mode. Write embeds the map's files for an embedded map name before
 * writing.
 */
#include "flow/GameSnapshot.h"

#include "flow/GameFiles.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"
#include "savegame/SaveCapture.h"
#include "savegame/SaveFormat.h"
#include "savegame/SaveWriter.h"

#include <QDir>
#include <QFile>

namespace snapshot {

GameSnapshot Take(const MainFlow& flow)
{
    const MutuMod& mod = flow.Mod();
    GameSnapshot s;
    s.Game = savegame::CaptureGame(mod, gamefiles::WindowToSave(flow));
    s.Board = mod.Board;
    s.Flow = mod.Flow;
    s.EventLog = mod.EventLog;
    s.ScoredGeneration = mod.ScoredGeneration;
    s.CurrencySymbol = mod.CurrencySymbol;
    return s;
}

bool Restore(MainFlow& flow, const GameSnapshot& s, QString* error)
{
    MutuMod& mod = flow.Mod();
    // An exception from the commit or the redraw becomes a false result, with its text in *error.
    try {
        savegame::CommitSavedGame(s.Game, s.Board, mod);
        // What the file does not hold. A half-made click sequence starts again, as after a load.
        mod.EventLog = s.EventLog;
        mod.CurrencySymbol = s.CurrencySymbol;
        mod.Flow.GameFinished = s.Flow.GameFinished;
        mod.Flow.GameFileName = s.Flow.GameFileName;
        mod.Flow.TutorialShown = s.Flow.TutorialShown;
        mod.Flow.ShowTutorialCards = s.Flow.ShowTutorialCards;
        gamefiles::ShowReplacedGame(flow, s.Game, {}, true);
        // This is set after ShowReplacedGame because that path runs InitGame, which resets
        // ScoredGeneration to 0. Setting it earlier would lose the value.
        mod.ScoredGeneration = s.ScoredGeneration;
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

bool Write(const GameSnapshot& s, const QString& path, QString* error)
{
    SavedGame game = s.Game;
    const QString map = s.Flow.MapName;
    if (saveformat::IsEmbeddedMapName(map)) {
        const QDir folder(s.Flow.MapFolder);
        QFile data(folder.filePath(map + QStringLiteral(".txt")));
        QFile picture(folder.filePath(map + QStringLiteral(".bmp")));
        // The map is embedded only when both files open; otherwise the game is written without an
        // embedded map.
        if (data.open(QIODevice::ReadOnly) && picture.open(QIODevice::ReadOnly))
            game.EmbeddedMap = SavedMap{data.readAll(), picture.readAll()};
    }
    try {
        return savegame::WriteSaveFile(game, path, error);
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

} // namespace snapshot
