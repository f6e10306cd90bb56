/*
 * Handles the map catalogue Maps.txt, whose lines hold a friendly name, a tab, then a short name.
 * Parsing keeps only entries whose short name passes IsSafeMapName. Reading also drops entries
 * whose .txt data file or .bmp picture is missing from the folder. AppendCatalogueLine adds one
 * entry in the same layout.
 */
#include "board/MapCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool IsSafeMapName(const QString& name)
{
    // Only letters, digits, spaces, hyphens and underscores pass, so a name holds no path
    // separator or dot; an all-space name is refused.
    if (name.trimmed().isEmpty())
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_'))
            return false;
    return true;
}

QList<CatalogueEntry> ParseCatalogue(const QByteArray& data)
{
    QList<CatalogueEntry> entries;
    for (QByteArray raw : data.split('\n')) {
        // The trailing carriage return is dropped so CRLF files parse. Lines without a tab are
        // skipped, and only the text after the first tab is trimmed.
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0)
            continue;
        CatalogueEntry e{line.left(tab), line.mid(tab + 1).trimmed()};
        if (IsSafeMapName(e.ShortName))
            entries.append(e);
    }
    return entries;
}

MapFiles MapFilesOf(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    return {name, dir.filePath(name + QStringLiteral(".txt")), dir.filePath(name + QStringLiteral(".bmp"))};
}

QList<CatalogueEntry> ReadCatalogue(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("Maps.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogueEntry> usable;
    for (const CatalogueEntry& e : ParseCatalogue(file.readAll())) {
        const MapFiles files = MapFilesOf(folder, e.ShortName);
        if (QFileInfo(files.DataPath).isFile() && QFileInfo(files.PicturePath).isFile())
            usable.append(e);
    }
    return usable;
}

std::optional<MapFiles> FirstCatalogueMap(const QString& folder)
{
    const QList<CatalogueEntry> entries = ReadCatalogue(folder);
    if (entries.isEmpty())
        return std::nullopt;
    return MapFilesOf(folder, entries.first().ShortName);
}

bool AppendCatalogueLine(const QString& folder, const CatalogueEntry& entry, QString* error)
{
    QFile file(QDir(folder).filePath(QStringLiteral("Maps.txt")));
    // A catalogue whose last line has no line end gets one first, so the new line stands alone.
    bool needsBreak = false;
    // The old file is read only to see whether it ends in a line break; a file that cannot be
    // opened needs no break.
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray old = file.readAll();
        needsBreak = !old.isEmpty() && !old.endsWith('\n');
        file.close();
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error)
            *error = QStringLiteral("Maps.txt: cannot write the file (%1)").arg(file.errorString());
        return false;
    }
    QByteArray line = (needsBreak ? QByteArray("\r\n") : QByteArray())
                      + entry.FriendlyName.toUtf8() + '\t' + entry.ShortName.toUtf8() + "\r\n";
    // A short write is reported as a failure even if part of the line reached the file.
    if (file.write(line) != line.size()) {
        if (error)
            *error = QStringLiteral("Maps.txt: cannot write the file (%1)").arg(file.errorString());
        return false;
    }
    return true;
}
