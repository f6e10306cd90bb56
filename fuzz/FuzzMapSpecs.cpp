// Feeds arbitrary bytes to the MapSpecs.txt reader and the map catalogue reader:
// both must answer without crashing, and what they accept must be usable as it stands.
#include "board/MapCatalogue.h"
#include "board/MapSpecs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MapSpecText spec;
    QString error;
    if (ParseMapSpecs(bytes, QStringLiteral("MapSpecs.txt"), &spec, &error)) {
        if (spec.Width < 2 || spec.Height < 2 || spec.ImageWidth < 1)
            std::abort();
        for (const TerrainTypeSpec& t : spec.Types)
            (void)TerrainKindOfType(t.Code, t.Name);
    } else if (error.isEmpty()) {
        std::abort();
    }
    // Every catalogue entry names a file stem that stays in the map folder.
    for (const CatalogueEntry& e : ParseCatalogue(bytes))
        if (!IsSafeMapName(e.ShortName))
            std::abort();
    return 0;
}
