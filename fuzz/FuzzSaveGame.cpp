// Feeds arbitrary bytes to the saved-game reader: it must answer with a structure or a message,
// never crash. A structure that was read must write out and read back to the same bytes, and
// one with an embedded map that loads must apply to a game and be captured again.
#include "game/MutuMod.h"
#include "savegame/SaveCapture.h"
#include "savegame/SaveJson.h"
#include "savegame/SaveReader.h"
#include "savegame/SaveWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const auto saved = savegame::ParseSaveGame(bytes, QStringLiteral("fuzz.svg"), &error);
    if (!saved) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    savegame::SavedGameJson(*saved);

    const QByteArray written = savegame::SaveGameBytes(*saved);
    const auto again = savegame::ParseSaveGame(written, QStringLiteral("again.svg"), &error);
    if (!again || savegame::SaveGameBytes(*again) != written)
        std::abort();

    if (saved->EmbeddedMap) {
        CBoard board;
        if (board.LoadText(saved->EmbeddedMap->Data, QStringLiteral("Saved.txt"))) {
            MutuMod game;
            if (savegame::ApplySavedGame(*saved, board, game, &error))
                savegame::SaveGameBytes(savegame::CaptureGame(game));
        }
    }
    return 0;
}
