/*
 * Keeps one saved-game copy at a fixed path. Write makes the parent folder, then hands the file to
 * the saved-game writer. A failure or a thrown exception becomes false plus an optional message.
 * Remove reports whether the file is gone.
 */
#include "flow/RecoveryFile.h"

#include "savegame/SaveGameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString RecoveryFile::DefaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery/game.svg"));
}

RecoveryFile::RecoveryFile(QString path) : path_(std::move(path)) {}

bool RecoveryFile::Exists() const { return QFileInfo(path_).isFile(); }

bool RecoveryFile::Write(const MutuMod& game, const SavedWindow& window, QString* error) const
{
    const QString folder = QFileInfo(path_).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops the write.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("%1: the folder cannot be made").arg(folder);
        return false;
    }
    try {
        return savegame::WriteGameCopy(path_, game, window, error);
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

bool RecoveryFile::Remove() const { return !QFileInfo::exists(path_) || QFile::remove(path_); }
