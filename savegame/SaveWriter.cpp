/*
 * Turns a SavedGame into save-file bytes. ByteWriter is a cursor over a buffer that starts as a
 * zeroed header and grows with zeros whenever a write passes its end, so header fields can be
 * placed at fixed positions by Seek while sections are appended. SaveGameBytes writes the header,
 * each seat, the three logs and, for an embedded map name, the map, then goes back to patch the
 * map's position into the header. WriteSaveFile turns format overflows into an error and writes
 * through QSaveFile, so the target file is replaced only on commit.
 */
#include "savegame/SaveWriter.h"

#include "game/Numeric.h"
#include "game/RuntimeError.h"
#include "savegame/SaveFormat.h"
#include "savegame/SavedGame.h"

#include <QSaveFile>

namespace {

using namespace saveformat;

class ByteWriter {
public:
    // Zero-filled, so any header bytes no field writes stay 0.
    ByteWriter() : bytes_(HeaderSize, '\0') {}

    // Moves to a position counted from 1.
    void Seek(int position) { at_ = position - 1; }
    // Returned 1-based, the same way Seek takes positions and the file stores the map position.
    qsizetype Position() const { return at_ + 1; }

    // Little-endian, two's complement.
    void Int16(int16_t v) { Bytes(quint32(quint16(v)), 2); }
    void Int32(int32_t v) { Bytes(quint32(v), 4); }
    // True is written as -1; the reader accepts any nonzero word.
    void Bool(bool v) { Int16(v ? -1 : 0); }
    void Count(qsizetype n) { Int16(num::ToInt16(n)); }
    void Text(const QString& text, int width) { Raw(FixedBytes(text, width)); }
    // Overwrites in place, first extending with zeros when the data runs past the end. After a
    // Seek back into the header, it overwrites without growing the buffer.
    void Raw(const QByteArray& data)
    {
        if (at_ + data.size() > bytes_.size())
            bytes_.resize(at_ + data.size(), '\0');
        bytes_.replace(at_, data.size(), data);
        at_ += data.size();
    }

    const QByteArray& Result() const { return bytes_; }

private:
    void Bytes(quint32 v, int n)
    {
        char b[4];
        for (int i = 0; i < n; ++i)
            b[i] = char((v >> (8 * i)) & 0xff);
        Raw(QByteArray(b, n));
    }

    QByteArray bytes_;
    qsizetype at_ = 0;
};

// Always writes SlotsNew slots, matching the flag set in the header, so a city read with SlotsOld
// slots is padded with zeroed slots.
void WriteCity(ByteWriter& w, const SavedCity& city)
{
    w.Raw(CityMarker());
    w.Int16(city.EducationLevel);
    w.Int16(city.Education);
    w.Int16(city.Population);
    w.Int16(city.WorkersUsed);
    w.Int16(city.WorkersAllocated);
    w.Text(city.Location, LocationWidth);
    for (int slot = 0; slot < SlotsNew; ++slot) {
        const SavedSlot s = slot < city.Slots.size() ? city.Slots[slot] : SavedSlot{};
        w.Int16(s.Harvests);
        w.Int16(s.ResourceType);
    }
    for (const QList<int16_t>& stock : city.Stocks) {
        w.Count(stock.size());
        for (int16_t cost : stock)
            w.Int16(cost);
    }
}

void WritePlayer(ByteWriter& w, const SavedPlayer& player)
{
    const CPlayer& p = player.Record;
    w.Text(p.NameField(), NameWidth);
    w.Int16(p.Color());
    w.Int32(p.Money());
    w.Int32(p.Balance());
    for (int c = 1; c <= vocab::CitiesPerPlayer; ++c) {
        // The city block carries the generation-indexed cash points and debt of index c.
        w.Int32(p.CashPoints(c));
        w.Int32(p.Debt(c));
        for (int g = 1; g <= vocab::Generations; ++g) {
            for (int k = 0; k < vocab::WorkerKindCount; ++k) {
                w.Int16(p.WorkersAllocated(k, c, g));
                if (k < vocab::ResourceCount) {
                    w.Int16(p.ResourcesProduced(k, c, g));
                    w.Int16(p.SellingPrice(k, c, g));
                }
            }
            w.Int16(p.CityWealth(c, g));
            w.Int16(p.ResourceScore(c, g));
            w.Int16(p.Population(c, g));
            w.Int16(p.CitySkill(c, g));
            w.Text(p.CityLocField(c, g), LocationWidth);
        }
        if (const auto& city = player.Cities[c - 1])
            WriteCity(w, *city);
        else
            w.Raw(EmptyMarker());
    }
}

// The flag is always the new format. "Saved" is written as the random-map name so that the reader,
// which only looks for that name, finds the embedded map.
void WriteHeader(ByteWriter& w, const SavedGame& g, const QString& mapName)
{
    w.Seek(PosFlags);
    w.Int16(FlagMapNameAndThirteenSlots);
    w.Seek(PosMapName);
    w.Text(mapName == SavedMapName ? RandomMapName : mapName, MapNameWidth);
    w.Seek(PosGameNumber);
    w.Int16(g.GameNumber);
    w.Int16(g.Step);
    w.Int16(g.StripMouseDown);
    w.Bool(g.GameInProgress);
    w.Text(g.AnchorLocation, LocationWidth);
    w.Text(g.LineStartLocation, LocationWidth);
    w.Int16(g.ActingPlayer);
    w.Int16(g.AllowedSides);
    w.Int16(g.MarkedX);
    w.Seek(PosLoadCount);
    w.Int16(g.LoadCount);
    w.Int16(g.MarkedY);
    w.Bool(g.ChoosingLineEnd);
    w.Text(g.FirstLocation, LocationWidth);
    w.Text(g.ClickedLocation, LocationWidth);
    w.Text(g.BuilderLocation, LocationWidth);
    // The map-position word comes just before SaveCount in the file. It stays zero here and is
    // filled in by SaveGameBytes when a map is embedded.
    w.Seek(PosSaveCount);
    w.Int16(g.SaveCount);
    w.Bool(g.TempLinePopped);
    w.Int16(g.Reserved[0]);
    w.Int16(g.Reserved[1]);
    w.Int16(g.Window.PointerOverCell);
    w.Int32(g.GameType);
    w.Int16(g.Banker);
    w.Int16(g.President);
    w.Int16(g.TurnPosition);
    w.Int32(g.GovernmentFund);
    w.Text(g.Window.StatusText, StatusTextWidth);
    for (int16_t seat : g.PlayerOrder)
        w.Int16(seat);
    w.Text(g.BankLocation, LocationWidth);
    w.Text(g.CapitolLocation, LocationWidth);
    w.Int16(g.Window.ActionMode);
    w.Int16(g.Window.ZoomEntry);
    w.Int16(g.Window.HScroll);
    w.Int16(g.Window.VScroll);
    w.Int16(g.Generation);
}

} // namespace

namespace savegame {

QByteArray SaveGameBytes(const SavedGame& g)
{
    ByteWriter w;
    const QString mapName = Trimmed(g.MapName);
    WriteHeader(w, g, mapName);

    // An empty seat is written as the empty marker in place of the name, which is how the reader
    // tells it apart.
    for (const auto& player : g.Players) {
        if (player)
            WritePlayer(w, *player);
        else
            w.Raw(EmptyMarker());
    }

    w.Count(g.EventLog.size());
    for (const QString& entry : g.EventLog)
        w.Text(entry, EventWidth);
    w.Count(g.DepletionLog.size());
    for (const SavedDepletion& d : g.DepletionLog) {
        w.Text(d.Location, LocationWidth);
        w.Int16(d.MineType);
        w.Int16(d.EnergyType);
    }
    w.Count(g.Links.size());
    for (const SavedLink& link : g.Links) {
        w.Text(link.Loc1, LocationWidth);
        w.Text(link.Loc2, LocationWidth);
        w.Int16(link.Player);
    }

    // The position is taken before the map is written, so it points at the data-length word. Every
    // size is checked before any map byte is written. A missing EmbeddedMap gives two zero
    // lengths.
    if (IsEmbeddedMapName(mapName)) {
        const qsizetype position = w.Position();
        const SavedMap map = g.EmbeddedMap.value_or(SavedMap{});
        if (position > INT32_MAX || map.Data.size() > INT32_MAX || map.Picture.size() > INT32_MAX)
            throw RuntimeError::Overflow();
        w.Int32(int32_t(map.Data.size()));
        w.Raw(map.Data);
        w.Int32(int32_t(map.Picture.size()));
        w.Raw(map.Picture);
        // Goes back to patch the header. The cursor is left inside the header, but Result returns
        // the whole buffer.
        w.Seek(PosMapPosition);
        w.Int32(int32_t(position));
    }
    return w.Result();
}

// Serialization happens before the file is opened, so an overflow leaves the file untouched. A
// short write or a failed commit also reports an error, and QSaveFile then drops the uncommitted
// data.
bool WriteSaveFile(const SavedGame& game, const QString& path, QString* error)
{
    QByteArray bytes;
    try {
        bytes = SaveGameBytes(game);
    } catch (const RuntimeError& e) {
        if (error)
            *error = QStringLiteral("%1: the game does not fit the saved-game format (%2)")
                         .arg(path, e.Text());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace savegame
