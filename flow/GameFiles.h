#pragma once

// The Game menu's saved-game commands: "&Save", "Save &As...", "&Load" and the saved game named
// on the command line. A save or load that fails says why and changes nothing.

#include <QString>
#include <QStringList>

struct SavedGame;
struct SavedWindow;

class MainFlow;

namespace gamefiles {

// The dialogs' filter and the extension added to a name chosen without one.
inline const QString FileFilter = QStringLiteral("Mutuara Save Files (*.svg);;All Files (*.*)");
inline const QString DefaultExtension = QStringLiteral("svg");

// The window's own values a save keeps: status text, action mode, zoom entry and scroll values.
SavedWindow WindowToSave(const MainFlow& flow);
// "&Save": writes to GameFileName, asking for a file first when there is none. True when saved.
bool SaveGameCommand(MainFlow& flow);
// "Save &As...": always asks. Cancelling keeps the current file name.
bool SaveAsCommand(MainFlow& flow);
// "&Load": asks for a file and loads it. True when a game was loaded.
bool LoadGameCommand(MainFlow& flow);
// Loads the file without asking ("Saved game not found" when it does not exist). The game is
// continued where it was saved; an interrupted Bank or Capitol pick is asked for again.
bool LoadGameFile(MainFlow& flow, const QString& path);
// The screen's part of a load, once the saved game has replaced the running one in the model:
// the board and its picture, the derived state, an interrupted pick asked for again. The
// warnings, if any, are shown first. undo: the game is put back after a failed command, so a
// placement goes on where it was instead of starting again.
void ShowReplacedGame(MainFlow& flow, const SavedGame& saved, QStringList warnings = {}, bool undo = false);

} // namespace gamefiles
