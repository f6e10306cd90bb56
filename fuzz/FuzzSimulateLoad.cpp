// Feeds arbitrary bytes to `mutuara-tool simulate --load`: the saved game is loaded as the
// program loads it and played on by the random players for a few steps. Nothing may crash or
// trip a sanitizer; a file that does not load, or a game that breaks a rule, is reported as the
// simulator reports it.
#include "sim/Simulator.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "SourcePaths.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {

// A copy of the shipped maps: a game with a map of its own writes it there as "Saved".
QString MapFolder(const QTemporaryDir& dir)
{
    const QString folder = dir.filePath(QStringLiteral("maps/"));
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        const QDir shipped(QStringLiteral(MUTUARA_SOURCE_DATA_DIR "/maps"));
        for (const QString& name : shipped.entryList(QDir::Files))
            if (!QFile::copy(shipped.filePath(name), folder + name))
                std::abort();
    }
    // Each input starts without the map the one before left behind.
    QFile::remove(folder + QStringLiteral("Saved.txt"));
    QFile::remove(folder + QStringLiteral("Saved.bmp"));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.svg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    SimOptions o;
    o.Seed = size;
    o.MapFolder = MapFolder(dir);
    o.LoadFile = path;
    o.MaxSteps = 2;
    const SimResult r = SimulateGame(o, 0);
    if (r.Failure.isEmpty() && r.Counts.count(QStringLiteral("loaded")) == 0)
        std::abort(); // neither played nor refused
    return 0;
}
