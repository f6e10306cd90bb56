/*
 * Picks a start folder, then runs a modal Qt file dialog set up for saving or loading game files.
 * The folder of the chosen file is stored in QSettings, where the next call finds it.
 */
#include "ui/GameFileDialog.h"

#include "flow/GameFiles.h"
#include "ui/Stacking.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kLastFolderKey = QStringLiteral("SavedGames/LastFolder");

} // namespace

namespace gamefiledialog {

QString LastFolder() { return QSettings().value(kLastFolderKey).toString(); }

QString SavedGamesFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Mutuara"));
}

QString Choose(QWidget* owner, Mode mode, const QString& folder, const QString& fileName, bool native)
{
    QString start = folder;
    const QString last = LastFolder();
    // A remembered folder that still exists replaces the given one only when no file name is
    // proposed. A save that names a current file therefore opens beside that file.
    if (fileName.isEmpty() && !last.isEmpty() && QDir(last).exists())
        start = last;
    // When no folder was given and none remembered, the saved-games folder is used, or the
    // documents folder when the saved-games folder does not exist.
    if (start.isEmpty()) {
        start = SavedGamesFolder();
        // The folder is made when a game is to be saved; loading only looks into it.
        if (mode == Mode::Save)
            QDir().mkpath(start);
        if (!QDir(start).exists())
            start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    QFileDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("dlgGameFile"));
    dialog.setWindowTitle(mode == Mode::Save ? QStringLiteral("Save Game") : QStringLiteral("Load Game"));
    dialog.setAcceptMode(mode == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode == Mode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(gamefiles::FileFilter);
    dialog.setDefaultSuffix(gamefiles::DefaultExtension);
    QFileDialog::Options options;
    if (!native)
        options |= QFileDialog::DontUseNativeDialog;
    dialog.setOptions(options);
    dialog.setDirectory(start);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    // Cancel, or accepting with nothing selected, returns an empty string and leaves the
    // remembered folder unchanged.
    if (ExecModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    QSettings().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
    return path;
}

} // namespace gamefiledialog
