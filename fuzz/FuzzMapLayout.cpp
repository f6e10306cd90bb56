// Feeds arbitrary bytes to the map layout reader of `mutuara-tool build-map`: it must answer
// without crashing, and a map it builds must agree with itself.
#include "board/MapLayout.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::array<QImage, 6> terrain = [] {
        std::array<QImage, 6> pictures;
        for (size_t k = 0; k < pictures.size(); ++k) {
            pictures[k] = QImage(16, 16, QImage::Format_RGB32);
            pictures[k].fill(QColor::fromHsv(int(k) * 60, 160, 200));
        }
        return pictures;
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    BuiltMap map;
    QString error;
    if (BuildMapFromLayout(bytes, terrain, &map, &error)) {
        if (map.Picture.isNull() || map.Board.BoardWidth() < 2 || map.Board.BoardHeight() < 2)
            std::abort();
    } else if (error.isEmpty()) {
        std::abort();
    }
    return 0;
}
