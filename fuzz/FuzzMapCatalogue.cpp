// Feeds arbitrary bytes to the map catalogue "Maps.txt" as the game reads it from a map folder:
// every entry it keeps names a safe file stem whose two files exist, and the first map start-up
// would load is one of them.
#include "board/MapCatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A folder holding two maps' files, "Tiny" and "Other map", and a Maps.txt that each input replaces.
const QTemporaryDir& Folder()
{
    static const QTemporaryDir dir;
    static const bool filled = [] {
        for (const char* stem : {"Tiny", "Other map"})
            for (const char* ext : {".txt", ".bmp"}) {
                QFile f(dir.filePath(QString::fromLatin1(stem) + QString::fromLatin1(ext)));
                if (!f.open(QIODevice::WriteOnly))
                    std::abort();
            }
        return true;
    }();
    (void)filled;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<CatalogueEntry> parsed = ParseCatalogue(bytes);
    for (const CatalogueEntry& e : parsed)
        if (!IsSafeMapName(e.ShortName))
            std::abort();

    const QString folder = Folder().path();
    QFile catalogue(folder + QStringLiteral("/Maps.txt"));
    if (!catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate) || catalogue.write(bytes) != bytes.size())
        std::abort();
    catalogue.close();

    const QList<CatalogueEntry> kept = ReadCatalogue(folder);
    for (const CatalogueEntry& e : kept) {
        if (!parsed.contains(e))
            std::abort();
        const MapFiles files = MapFilesOf(folder, e.ShortName);
        if (!QFile::exists(files.DataPath) || !QFile::exists(files.PicturePath))
            std::abort();
    }
    const auto first = FirstCatalogueMap(folder);
    if (first.has_value() != !kept.isEmpty() || (first && first->Name != kept.first().ShortName))
        std::abort();
    return 0;
}
