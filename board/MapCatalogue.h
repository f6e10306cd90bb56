#pragma once

// The map catalogue "Maps.txt": one map per line, its friendly name, a TAB and its short name,
// the stem of the map's data file (".txt") and board picture (".bmp") in the map folder.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct CatalogueEntry {
    QString FriendlyName;
    QString ShortName;
    bool operator==(const CatalogueEntry&) const = default;
};

struct MapFiles {
    QString Name;        // short name
    QString DataPath;    // folder + name + ".txt"
    QString PicturePath; // folder + name + ".bmp"
};

// A name that stays a file stem inside the map folder: not empty, only letters, digits,
// blanks, "-" and "_" (so no separators and no "..").
bool IsSafeMapName(const QString& name);

// The lines of a catalogue that have a TAB and a safe short name, in order.
QList<CatalogueEntry> ParseCatalogue(const QByteArray& data);
// The catalogue of a folder, keeping only the maps whose two files exist; a missing
// catalogue is an empty list.
QList<CatalogueEntry> ReadCatalogue(const QString& folder);

MapFiles MapFilesOf(const QString& folder, const QString& name);
// The first usable map of the folder's catalogue (what start-up loads), if any.
std::optional<MapFiles> FirstCatalogueMap(const QString& folder);

// Appends "friendly TAB name" as a line of the folder's catalogue.
bool AppendCatalogueLine(const QString& folder, const CatalogueEntry& entry, QString* error = nullptr);
