#include "savegame/SaveGameFile.h"

#include "game/MutuMod.h"
#include "savegame/SaveCapture.h"
#include "savegame/SaveFormat.h"
#include "savegame/SaveReader.h"
#include "savegame/SaveWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

using namespace saveformat;

// Far beyond any saved game, embedded picture included.
constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

bool Fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

bool ReadWhole(const QString& path, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.size() > MaxFileSize)
        return Fail(error, QStringLiteral("%1: too large for a saved game").arg(path));
    *bytes = file.readAll();
    return true;
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

// A 16-bit counter written where it stands in the file; nothing else is touched, so there is
// nothing to lose if this fails halfway.
bool WriteCounterAt(const QString& path, qint64 position, int16_t value, QString* error)
{
    QFile file(path);
    const char bytes[2] = {char(quint16(value) & 0xff), char(quint16(value) >> 8)};
    if (!file.open(QIODevice::ReadWrite) || !file.seek(position - 1) || file.write(bytes, 2) != 2 ||
        !file.flush())
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

// The extracted map files are left alone when they already hold these bytes (loading the same
// game again), so that the board picture read from them need not be read again.
bool ExtractFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QByteArray present;
    if (QFileInfo(path).size() == bytes.size() && ReadWhole(path, &present, nullptr) && present == bytes)
        return true;
    return WriteWhole(path, bytes, error);
}

// Both map files or neither: when the second cannot be written, the first gets back what it
// held, so the folder's "Saved" map stays whole, whichever game it belongs to.
bool ExtractMap(const QDir& folder, const SavedMap& map, QString* error)
{
    const QString text = folder.filePath(SavedMapName + QStringLiteral(".txt"));
    const QString picture = folder.filePath(SavedMapName + QStringLiteral(".bmp"));
    QByteArray before;
    const bool existed = QFileInfo(text).isFile();
    if (existed && !ReadWhole(text, &before, error))
        return false;
    if (!ExtractFile(text, map.Data, error))
        return false;
    if (ExtractFile(picture, map.Picture, error))
        return true;
    if (existed)
        WriteWhole(text, before, nullptr);
    else
        QFile::remove(text);
    return false;
}

} // namespace

namespace savegame {

int16_t CountUp(int16_t counter) { return counter < INT16_MAX ? int16_t(counter + 1) : counter; }

QString ResolveMapName(const QString& name, const QString& mapFolder)
{
    if (name.size() != MapNameWidth)
        return name;
    const QStringList pictures = QDir(mapFolder).entryList({QStringLiteral("*.bmp")}, QDir::Files,
                                                           QDir::Name);
    for (const QString& file : pictures) {
        const QString candidate = file.chopped(4);
        if (file.endsWith(QLatin1String(".bmp")) && file.startsWith(name) && IsSafeMapName(candidate))
            return candidate;
    }
    return name;
}

namespace {

// A generated map is overwritten by the next one, so the game carries its own copy.
bool EmbedMap(SavedGame& saved, const MutuMod& game, QString* error)
{
    const QString mapName = game.Flow.MapName;
    if (!IsEmbeddedMapName(mapName))
        return true;
    const QDir folder(game.Flow.MapFolder);
    SavedMap map;
    QString why;
    if (!ReadWhole(folder.filePath(mapName + QStringLiteral(".txt")), &map.Data, &why)
        || !ReadWhole(folder.filePath(mapName + QStringLiteral(".bmp")), &map.Picture, &why))
        return Fail(error, QStringLiteral("The map could not be embedded in the saved game: %1").arg(why));
    saved.EmbeddedMap = map;
    return true;
}

} // namespace

bool SaveGame(const QString& path, MutuMod& game, const SavedWindow& window, QString* error)
{
    SavedGame saved = CaptureGame(game, window);
    saved.SaveCount = CountUp(game.Flow.SaveCount);
    if (!EmbedMap(saved, game, error) || !WriteSaveFile(saved, path, error))
        return false;
    game.Flow.SaveCount = saved.SaveCount;
    game.Flow.GameFileName = path;
    return true;
}

bool WriteGameCopy(const QString& path, const MutuMod& game, const SavedWindow& window, QString* error)
{
    SavedGame saved = CaptureGame(game, window);
    return EmbedMap(saved, game, error) && WriteSaveFile(saved, path, error);
}

bool LoadGame(const QString& path, MutuMod& game, LoadOutcome* outcome, QString* error)
{
    if (!QFileInfo(path).isFile())
        return Fail(error, QStringLiteral("Saved game not found"));
    QByteArray bytes;
    if (!ReadWhole(path, &bytes, error))
        return false;
    const QString fileName = QFileInfo(path).fileName();
    std::optional<SavedGame> parsed = ParseSaveGame(bytes, fileName, error);
    if (!parsed)
        return false;
    SavedGame& saved = *parsed;

    // The map: an embedded one comes back as the map "Saved".
    const QDir folder(game.Flow.MapFolder);
    const bool embedded = saved.EmbeddedMap.has_value();
    saved.MapName = embedded ? SavedMapName : ResolveMapName(saved.MapName, game.Flow.MapFolder);
    CBoard board;
    QString why;
    const bool boardRead =
        embedded ? board.LoadText(saved.EmbeddedMap->Data, SavedMapName + QStringLiteral(".txt"), &why)
                 : board.Load(folder.filePath(saved.MapName + QStringLiteral(".txt")), &why);
    if (!boardRead)
        return Fail(error, QStringLiteral("%1: the map \"%2\" cannot be read: %3")
                               .arg(fileName, saved.MapName, why));
    if (!ReplayDepletions(saved, board, &why))
        return Fail(error, QStringLiteral("%1: %2").arg(fileName, why));

    // The game goes on from the map files: the board picture, "Save Map As..." and the next
    // save all read them. A game whose map cannot be put there is not loaded at all, rather
    // than played on, and saved again, with whatever "Saved" map the folder holds.
    if (embedded && !ExtractMap(folder, *saved.EmbeddedMap, &why))
        return Fail(error, QStringLiteral("%1: the map this game was played on could not be written to the map "
                                          "folder, so the game was not loaded.\n%2")
                               .arg(fileName, why));

    QStringList warnings;
    // Each load is counted in the file itself.
    saved.LoadCount = CountUp(saved.LoadCount);
    if (!WriteCounterAt(path, PosLoadCount, saved.LoadCount, &why))
        warnings << QStringLiteral("The load count could not be recorded in the saved game: %1").arg(why);

    CommitSavedGame(saved, std::move(board), game);
    game.Flow.GameFileName = path;
    if (outcome) {
        outcome->Saved = std::move(saved);
        outcome->Warnings = warnings;
    }
    return true;
}

} // namespace savegame
