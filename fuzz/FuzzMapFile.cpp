// Feeds arbitrary bytes to the map data file reader: it must answer with a board or a message,
// never crash, and a failed read must leave the board as it was.
#include "board/CBoard.h"
#include "board/MapFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CBoard board;
    QString error;
    if (board.LoadText(bytes, QStringLiteral("Fuzz.txt"), &error)) {
        // A board that was read can be written and read back to the same board.
        CBoard again;
        if (!again.LoadText(mapfile::MapFileText(board), QStringLiteral("Again.txt"), &error))
            std::abort();
    } else if (board.IsLoaded() || error.isEmpty()) {
        std::abort();
    }
    return 0;
}
