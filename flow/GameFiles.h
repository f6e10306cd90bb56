#pragma once

// The Game menu's saved-game commands: "&Save", "Save &As...", "&Load" and the saved game named
// on the command line. A save or load that fails says why and changes nothing.

#include <QString>

class MainFlow;

namespace gamefiles {

// The dialogs' filter and the extension added to a name chosen without one.
inline const QString FileFilter = QStringLiteral("Mutuara Save Files (*.svg);;All Files (*.*)");
inline const QString DefaultExtension = QStringLiteral("svg");

// "&Save": writes to GameFileName, asking for a file first when there is none. True when saved.
bool SaveGameCommand(MainFlow& flow);
// "Save &As...": always asks. Cancelling keeps the current file name.
bool SaveAsCommand(MainFlow& flow);
// "&Load": asks for a file and loads it. True when a game was loaded.
bool LoadGameCommand(MainFlow& flow);
// Loads the file without asking ("Saved game not found" when it does not exist). The game is
// continued where it was saved; an interrupted Bank or Capitol pick is asked for again.
bool LoadGameFile(MainFlow& flow, const QString& path);

} // namespace gamefiles
