/*
 * Finds the maps shipped with the program and copies them into the user's map folder on first
 * start. A folder counts as seeded once it holds Maps.txt, so seeding copies that file last. A
 * seeding that stops partway leaves no catalogue and is repeated on the next start.
 */
#include "board/MapFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include "SourcePaths.h"

namespace {
bool HasCatalogue(const QString& dir)
{
    // An empty path never counts, even when the working directory holds a catalogue.
    return !dir.isEmpty() && QFileInfo(QDir(dir).filePath(QStringLiteral("Maps.txt"))).isFile();
}
} // namespace

QString ShippedMapsFolder()
{
    QStringList candidates;
    // applicationDirPath needs an application object. Without one, only the build-time folders are
    // tried.
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral("../share/mutuara"));
    // A build tree runs from its sources before it is installed anywhere.
    candidates << QStringLiteral(MUTUARA_SOURCE_DATA_DIR "/maps")
               << QStringLiteral(MUTUARA_DATA_INSTALL_DIR);
    // The first candidate with a catalogue wins, in the order listed.
    for (const QString& c : candidates)
        if (HasCatalogue(c))
            return QDir(c).absolutePath();
    return {};
}

bool SeedMapFolder(const QString& folder, const QString& shipped, QString* error)
{
    if (HasCatalogue(folder))
        return true;
    const QDir target(folder);
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("%1: cannot create the map folder").arg(folder);
        return false;
    }
    // With no shipped folder, the map folder is created but left empty, and this still counts as
    // success.
    if (shipped.isEmpty())
        return true;
    const QDir source(shipped);
    // The catalogue goes last: its presence marks a folder as seeded.
    QFileInfoList files = source.entryInfoList(QDir::Files);
    // The partition is stable, so the other files keep their listed order and only Maps.txt moves
    // to the end.
    std::stable_partition(files.begin(), files.end(), [](const QFileInfo& f) {
        return f.fileName() != QLatin1String("Maps.txt");
    });
    for (const QFileInfo& f : files) {
        const QString to = target.filePath(f.fileName());
        // Files already present, such as the user's own maps, are never overwritten.
        if (QFileInfo::exists(to))
            continue;
        if (!QFile::copy(f.filePath(), to)) {
            if (error)
                *error = QStringLiteral("%1: cannot copy into the map folder").arg(f.fileName());
            return false;
        }
        // Installed files may be read-only; the user's copies must stay writable.
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
    }
    return true;
}
