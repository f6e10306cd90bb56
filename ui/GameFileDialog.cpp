#include "ui/GameFileDialog.h"

#include "flow/GameFiles.h"
#include "ui/Stacking.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kLastFolderKey = QStringLiteral("SavedGames/LastFolder");

} // namespace

namespace gamefiledialog {

QString LastFolder() { return QSettings().value(kLastFolderKey).toString(); }

QString Choose(QWidget* owner, Mode mode, const QString& folder, const QString& fileName, bool native)
{
    QString start = folder;
    const QString last = LastFolder();
    if (fileName.isEmpty() && !last.isEmpty() && QDir(last).exists())
        start = last;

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
    if (ExecModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    QSettings().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
    return path;
}

} // namespace gamefiledialog
