#pragma once

// The file dialogs of the saved-game commands. The folder last chosen is remembered between runs
// in the platform's settings store and offered when no game file is current.

#include <QString>

class QWidget;

namespace gamefiledialog {

enum class Mode { Save, Load };

// The full path chosen, or "" when cancelled. native: the platform's own dialog where there is
// one (tests answer Qt's, found as the QFileDialog named "dlgGameFile").
QString Choose(QWidget* owner, Mode mode, const QString& folder, const QString& fileName, bool native);

// The remembered folder, "" when none.
QString LastFolder();

} // namespace gamefiledialog
