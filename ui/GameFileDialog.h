#pragma once

// The file dialogs of the saved-game commands. The folder last chosen is remembered between runs
// in the platform's settings store and offered when no game file is current; before any choice
// (or when that folder is gone) the player's saved-games folder is offered.

#include <QString>

class QWidget;

namespace gamefiledialog {

enum class Mode { Save, Load };

// The full path chosen, or "" when cancelled. An empty folder stands for the folder to offer
// when no game file is current. native: the platform's own dialog where there is
// one (tests answer Qt's, found as the QFileDialog named "dlgGameFile").
QString Choose(QWidget* owner, Mode mode, const QString& folder, const QString& fileName, bool native);

// The remembered folder, "" when none.
QString LastFolder();

// Where saved games go unless the player picks another folder: "Mutuara" in the documents folder.
QString SavedGamesFolder();

} // namespace gamefiledialog
