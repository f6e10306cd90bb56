/*
 * Builds the monkey's pool of saved games. It plays one simulated game per game type, each with a
 * player count, map and seed drawn from the generator, and saves each game in its own folder. It
 * collects every saved .svg file and adds damaged copies of four files picked at random. All
 * random choices come from one generator in a fixed order, so reordering the draws changes the
 * pool a seed gives.
 */
#include "tests/monkey/GamePool.h"

#include "game/Vocabulary.h"
#include "sim/Simulator.h"

#include <QDir>
#include <QFile>
#include <random>

namespace {

// A copy cut short, one with bytes overwritten, and one with a line doubled: the reader must
// refuse each with a word, never crash.
QStringList Damage(const QString& file, const QString& folder, std::mt19937_64& rng)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.readAll();
    if (bytes.size() < 16)
        return {};
    QList<QByteArray> copies;
    // The first copy is truncated to a random length below the full size.
    copies << bytes.left(int(rng() % quint64(bytes.size())));
    QByteArray flipped = bytes;
    for (int i = 0; i < 8; ++i)
        flipped[int(rng() % quint64(flipped.size()))] = char(rng() % 256);
    copies << flipped;
    const int at = int(rng() % quint64(bytes.size()));
    const int end = bytes.indexOf('\n', at);
    // The text from at up to the next newline appears twice.
    copies << bytes.left(end < 0 ? at : end) + bytes.mid(at);
    QStringList out;
    for (int i = 0; i < copies.size(); ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("damaged-%1-%2").arg(i).arg(QFileInfo(file).fileName()));
        QFile f(path);
        // A copy is listed only when every byte was written.
        if (f.open(QIODevice::WriteOnly) && f.write(copies[i]) == copies[i].size())
            out << path;
    }
    return out;
}

} // namespace

QStringList MakeGamePool(const QString& folder, const QString& mapFolder, quint64 seed)
{
    std::mt19937_64 rng(seed);
    QStringList files;
    const char* maps[] = {"USmap", "ISmap", "HLmap"};
    for (int type = 0; type < 4; ++type) {
        SimOptions o;
        o.GameType = type;
        // Two to six players.
        o.Players = 2 + int(rng() % 5);
        o.Seed = rng();
        o.MapName = QString::fromLatin1(maps[rng() % 3]);
        o.MapFolder = mapFolder;
        o.SaveDir = QDir(folder).filePath(QStringLiteral("type%1").arg(type));
        QDir().mkpath(o.SaveDir);
        SimulateGame(o, 0);
        const QDir saved(o.SaveDir);
        for (const QString& name : saved.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
            files << saved.filePath(name);
    }
    QStringList damaged;
    // Files are picked with repeats allowed, and an empty pool gets no damaged copies.
    for (int i = 0; i < 4 && !files.isEmpty(); ++i)
        damaged << Damage(files[int(rng() % quint64(files.size()))], folder, rng);
    return files + damaged;
}
