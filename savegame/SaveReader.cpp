/*
 * Parses saved-game bytes into a SavedGame and stops at the first value that is out of range or
 * does not fit. ByteReader keeps a cursor over the bytes and throws ParseError with the byte
 * offset and a message that starts with the current context. ParseSaveGame catches this in one
 * place and turns it into the error text. The steps run in a fixed order: ReadHeader seeks to
 * fixed header positions; ReadSections starts just past HeaderSize and reads the player blocks,
 * the event log, the depletion log and the links; CheckPlayOrder then checks the order against the
 * players that were found; and ReadEmbeddedMap follows the stored position only for the random-map
 * name. No game state is touched, so a failure leaves nothing partly applied.
 */
#include "savegame/SaveReader.h"

#include "game/FixedText.h"
#include "savegame/SaveFormat.h"

namespace {

using namespace saveformat;

// Offset is 0-based and marks where the faulty value begins, which is not always where reading
// stopped.
struct ParseError {
    qsizetype Offset;
    QString What;
};

// Keeps a reference to the bytes, so the array must outlive the reader. The cursor at_ is 0-based,
// while Seek takes positions counted from 1.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes) : bytes_(bytes) {}

    // Moves to a position counted from 1.
    void Seek(qsizetype position) { at_ = position - 1; }
    qsizetype Offset() const { return at_; }
    // Can be negative after a Seek past the end; Raw checks for this before it reads.
    qsizetype Remaining() const { return bytes_.size() - at_; }

    // Messages start with the section being read ("player 2, city 1: ").
    void SetContext(const QString& context) { context_ = context; }

    // Always throws, so callers need no return value after calling it.
    [[noreturn]] void Fail(qsizetype offset, const QString& what) const
    {
        throw ParseError{offset, context_ + what};
    }

    // Checks that the cursor lies within the array and that n bytes remain. For example, n = 4
    // with 3 bytes left fails with "4 bytes needed, 3 left". When a Seek has moved past the end,
    // the reported offset is clamped to the array size.
    QByteArray Raw(qsizetype n, const char* what)
    {
        if (at_ < 0 || at_ > bytes_.size() || n > Remaining())
            Fail(std::min(at_, bytes_.size()),
                 QStringLiteral("the file ends inside %1 (%2 bytes needed, %3 left)")
                     .arg(QLatin1String(what))
                     .arg(n)
                     .arg(std::max<qsizetype>(Remaining(), 0)));
        const QByteArray raw = bytes_.mid(at_, n);
        at_ += n;
        return raw;
    }

    // Little-endian: the bytes 34 12 give 0x1234, and FF FF gives -1 through the cast via quint16.
    int16_t Int16(const char* what)
    {
        const QByteArray b = Raw(2, what);
        return int16_t(quint16(quint8(b[0]) | (quint8(b[1]) << 8)));
    }

    // Builds the value from the last byte down, so b[0] ends up least significant.
    int32_t Int32(const char* what)
    {
        const QByteArray b = Raw(4, what);
        quint32 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | quint8(b[i]);
        return int32_t(v);
    }

    // Any nonzero word counts as true; the writer stores true as -1.
    bool Bool(const char* what) { return Int16(what) != 0; }

    // The offset is taken before reading, so a failure points at the value's first byte. Both
    // bounds are inclusive.
    int16_t Ranged(int lo, int hi, const char* what)
    {
        const qsizetype offset = at_;
        const int16_t v = Int16(what);
        if (v < lo || v > hi)
            Fail(offset, QStringLiteral("%1 is %2, not %3..%4")
                             .arg(QLatin1String(what))
                             .arg(v)
                             .arg(lo)
                             .arg(hi));
        return v;
    }

    // Latin-1 maps each byte to one character, so width bytes give width characters, with any
    // padding kept.
    QString Text(int width, const char* what) { return QString::fromLatin1(Raw(width, what)); }

    // A location field: nothing, "PICK1" or a cell name.
    QString Location(const char* what)
    {
        const qsizetype offset = at_;
        const QString field = Text(LocationWidth, what);
        if (!IsValidLocationField(field))
            Fail(offset, QStringLiteral("%1 \"%2\" is not a cell name")
                             .arg(QLatin1String(what), Printable(field)));
        return field;
    }

    // A location that must name a cell.
    QString CellName(const char* what)
    {
        const qsizetype offset = at_;
        const QString field = Text(LocationWidth, what);
        // Trims blanks before checking the field, unlike Location, which checks the raw field.
        if (!IsCellName(fixedtext::TrimBlanks(field)))
            Fail(offset, QStringLiteral("%1 \"%2\" is not a cell name")
                             .arg(QLatin1String(what), Printable(field)));
        return field;
    }

    // A count of records of `size` bytes each that must all lie within the file.
    qsizetype Count(qsizetype size, const char* what)
    {
        const qsizetype offset = at_;
        const int16_t n = Int16(what);
        if (n < 0)
            Fail(offset, QStringLiteral("%1 is %2, a negative count").arg(QLatin1String(what)).arg(n));
        if (n * size > Remaining())
            Fail(offset, QStringLiteral("%1 is %2, more than the rest of the file holds")
                             .arg(QLatin1String(what))
                             .arg(n));
        return n;
    }

    // Control characters shown as "?" in messages.
    static QString Printable(QString text)
    {
        for (QChar& c : text)
            if (c.unicode() < 32 || c.unicode() == 0x7f)
                c = u'?';
        return text;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
    QString context_;
};

// Reads groups of fields between Seeks to fixed positions. The offset of the play order is handed
// back so that CheckPlayOrder, which runs after the players are read, can report its error there.
void ReadHeader(ByteReader& r, SavedGame& g, qsizetype* playerOrderOffset)
{
    r.SetContext(QStringLiteral("header: "));
    r.Seek(PosGameNumber);
    g.GameNumber = r.Int16("GameNumber");
    g.Step = r.Ranged(-2, 3, "Step");
    g.StripMouseDown = r.Int16("StripMouseDown");
    g.GameInProgress = r.Bool("GameInProgress");
    g.AnchorLocation = r.Location("AnchorLocation");
    g.LineStartLocation = r.Location("LineStartLocation");
    g.ActingPlayer = r.Ranged(-1, vocab::MaxPlayers, "ActingPlayer");
    g.AllowedSides = r.Int16("AllowedSides");
    g.MarkedX = r.Int16("MarkedX");
    r.Seek(PosFlags);
    // The flag bit decides whether the map-name field is used and how many slots each city has.
    g.Flags = r.Ranged(0, FlagMapNameAndThirteenSlots, "the format flags word");
    r.Seek(PosLoadCount);
    g.LoadCount = r.Int16("LoadCount");
    g.MarkedY = r.Int16("MarkedY");
    g.ChoosingLineEnd = r.Bool("ChoosingLineEnd");
    g.FirstLocation = r.Location("FirstLocation");
    g.ClickedLocation = r.Location("ClickedLocation");
    g.BuilderLocation = r.Location("BuilderLocation");
    r.Seek(PosMapName);
    const QString mapName = fixedtext::TrimBlanks(r.Text(MapNameWidth, "the map name"));
    if (g.Flags & FlagMapNameAndThirteenSlots) {
        // PosMapName - 1 turns the 1-based position into the 0-based offset used in messages.
        if (!IsSafeMapName(mapName))
            r.Fail(PosMapName - 1, QStringLiteral("the map name \"%1\" is not a plain name")
                                       .arg(ByteReader::Printable(mapName)));
        g.MapName = mapName;
    } else {
        // Files without the flag ignore whatever bytes the map-name field holds.
        g.MapName = OldFormatMap;
    }
    r.Seek(PosMapPosition);
    g.EmbeddedMapPosition = r.Int32("the embedded map position");
    g.SaveCount = r.Int16("SaveCount");
    g.TempLinePopped = r.Bool("TempLinePopped");
    g.Reserved[0] = r.Int16("the reserved words");
    g.Reserved[1] = r.Int16("the reserved words");
    g.Window.PointerOverCell = r.Int16("the pointer-over-cell flag");
    // GameType is a 32-bit word, so Ranged, which reads 16 bits, cannot be used here and the
    // offset is kept by hand.
    const qsizetype gameTypeOffset = r.Offset();
    g.GameType = r.Int32("GameType");
    if (g.GameType < 0 || g.GameType > 3)
        r.Fail(gameTypeOffset, QStringLiteral("GameType is %1, not 0..3").arg(g.GameType));
    g.Banker = r.Ranged(0, vocab::MaxPlayers, "Banker");
    g.President = r.Ranged(0, vocab::MaxPlayers, "President");
    g.TurnPosition = r.Ranged(0, vocab::MaxPlayers, "TurnPosition");
    g.GovernmentFund = r.Int32("GovernmentFund");
    g.Window.StatusText = r.Text(StatusTextWidth, "the status text");
    *playerOrderOffset = r.Offset();
    for (int16_t& seat : g.PlayerOrder)
        seat = r.Ranged(0, vocab::MaxPlayers, "PlayerOrder");
    g.BankLocation = r.Location("BankLocation");
    g.CapitolLocation = r.Location("CapitolLocation");
    g.Window.ActionMode = r.Ranged(-1, 3, "the action mode");
    g.Window.ZoomEntry = r.Int16("the zoom entry");
    g.Window.HScroll = r.Int16("the horizontal scroll value");
    g.Window.VScroll = r.Int16("the vertical scroll value");
    g.Generation = r.Ranged(1, vocab::Generations, "Generation");
}

// slotCount comes from the format flag. Each slot takes two int16 words in the file. Each of the
// five stocks is a list prefixed by its count, and Count makes sure the list fits in the file
// before reserve runs.
SavedCity ReadCity(ByteReader& r, int slotCount)
{
    SavedCity city;
    city.EducationLevel = r.Ranged(0, 2, "EducationLevel");
    city.Education = r.Int16("Education");
    city.Population = r.Int16("Population");
    city.WorkersUsed = r.Int16("WorkersUsed");
    city.WorkersAllocated = r.Int16("WorkersAllocated");
    city.Location = r.Location("Location");
    city.Slots.resize(slotCount);
    for (SavedSlot& slot : city.Slots) {
        // Each slot is one byte in memory: 3 bits of harvests, 5 bits of resource type.
        slot.Harvests = r.Ranged(0, 7, "Harvests");
        slot.ResourceType = r.Ranged(0, 31, "ResourceType");
    }
    static const char* const stockNames[vocab::ResourceCount] = {
        "the Food stock", "the Fiber stock", "the Wood stock", "the Metal stock",
        "the Energy stock"};
    for (int k = 0; k < vocab::ResourceCount; ++k) {
        const qsizetype n = r.Count(2, stockNames[k]);
        QList<int16_t>& stock = city.Stocks[k];
        stock.reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            stock.append(r.Int16(stockNames[k]));
    }
    return city;
}

// The caller has already read the name. Each city block holds the cash points and debt, then for
// each generation a WorkersAllocated word for every worker kind, with produced amount and price
// only for the first ResourceCount kinds, then the city totals and the location. A marker then
// decides whether a city record follows; any other marker fails.
SavedPlayer ReadPlayer(ByteReader& r, const QByteArray& nameField, int seat, int slotCount)
{
    SavedPlayer player;
    CPlayer& p = player.Record;
    p.SetName(QString::fromLatin1(nameField));
    p.SetColor(r.Ranged(0, 5, "Color"));
    p.SetMoney(r.Int32("Money"));
    p.SetBalance(r.Int32("Balance"));
    for (int c = 1; c <= vocab::CitiesPerPlayer; ++c) {
        // The context is reset for each block, so a failure names the player and the block.
        r.SetContext(QStringLiteral("player %1, city block %2: ").arg(seat).arg(c));
        p.SetCashPoints(c, r.Int32("CashPoints"));
        p.SetDebt(c, r.Int32("Debt"));
        for (int g = 1; g <= vocab::Generations; ++g) {
            for (int k = 0; k < vocab::WorkerKindCount; ++k) {
                p.SetWorkersAllocated(k, c, g, r.Int16("WorkersAllocated"));
                if (k < vocab::ResourceCount) {
                    p.SetResourcesProduced(k, c, g, r.Int16("ResourcesProduced"));
                    p.SetSellingPrice(k, c, g, r.Int16("SellingPrice"));
                }
            }
            p.SetCityWealth(c, g, r.Int16("CityWealth"));
            p.SetResourceScore(c, g, r.Int16("ResourceScore"));
            p.SetPopulation(c, g, r.Int16("Population"));
            p.SetCitySkill(c, g, r.Ranged(0, 2, "CitySkill"));
            p.SetCityLocation(c, g, r.Location("CityLocation"));
        }
        r.SetContext(QStringLiteral("player %1, city %2: ").arg(seat).arg(c));
        const qsizetype markerOffset = r.Offset();
        const QByteArray marker = r.Raw(MarkerWidth, "the city marker");
        if (marker == CityMarker())
            player.Cities[c - 1] = ReadCity(r, slotCount);
        else if (marker != EmptyMarker())
            r.Fail(markerOffset, QStringLiteral("the city marker is damaged"));
    }
    return player;
}

void ReadSections(ByteReader& r, SavedGame& g)
{
    const int slotCount = (g.Flags & FlagMapNameAndThirteenSlots) ? SlotsNew : SlotsOld;
    for (int seat = 1; seat <= vocab::MaxPlayers; ++seat) {
        r.SetContext(QStringLiteral("player %1: ").arg(seat));
        const qsizetype nameOffset = r.Offset();
        const QByteArray name = r.Raw(NameWidth, "the name");
        // A seat whose name field equals the empty marker stays without a record, and its Players
        // entry stays empty.
        if (name == EmptyMarker())
            continue;
        for (const char c : name)
            if (quint8(c) < 32 || quint8(c) == 0x7f)
                r.Fail(nameOffset, QStringLiteral("the name \"%1\" holds control characters")
                                       .arg(ByteReader::Printable(QString::fromLatin1(name))));
        g.Players[seat - 1] = ReadPlayer(r, name, seat, slotCount);
    }

    r.SetContext(QStringLiteral("event log: "));
    const qsizetype events = r.Count(EventWidth, "the number of entries");
    for (qsizetype i = 0; i < events; ++i)
        g.EventLog.append(r.Text(EventWidth, "an entry"));

    r.SetContext(QStringLiteral("depletion log: "));
    // A record is the location plus two int16 words for MineType and EnergyType.
    const qsizetype depletions = r.Count(LocationWidth + 4, "DepletionCount");
    for (qsizetype i = 0; i < depletions; ++i) {
        SavedDepletion d;
        d.Location = r.CellName("Location");
        const qsizetype typesOffset = r.Offset();
        d.MineType = r.Ranged(-1, 9, "MineType");
        d.EnergyType = r.Ranged(-1, 3, "EnergyType");
        // Exactly one type must be set: MineType 3 with EnergyType -1 passes, while both -1 or
        // both 0 or more fail.
        if ((d.MineType < 0) == (d.EnergyType < 0))
            r.Fail(typesOffset, QStringLiteral("a depletion needs exactly one of MineType and "
                                               "EnergyType, not %1 and %2")
                                    .arg(d.MineType)
                                    .arg(d.EnergyType));
        g.DepletionLog.append(d);
    }

    r.SetContext(QStringLiteral("links: "));
    // A record is two locations plus one int16 word for the player.
    const qsizetype links = r.Count(2 * LocationWidth + 2, "the number of links");
    for (qsizetype i = 0; i < links; ++i) {
        SavedLink link;
        link.Loc1 = r.CellName("Loc1");
        link.Loc2 = r.CellName("Loc2");
        link.Player = r.Ranged(1, vocab::MaxPlayers, "Player");
        g.Links.append(link);
    }
}

// Making Money is played in turns: a running game names every player once in its play order,
// unused places last, and the turn is at one of them. Any other order would leave a player
// without a turn, or give one to an empty seat, for the rest of the game.
void CheckPlayOrder(ByteReader& r, const SavedGame& g, qsizetype offset)
{
    // The check applies only to running Making Money games. If only seats 1 and 2 hold players,
    // the order must begin 1, 2 or 2, 1 with zeros after it; a repeated seat, an empty seat or a
    // zero before the end of the players fails.
    if (g.GameType != vocab::MakingMoney || !g.GameInProgress)
        return;
    r.SetContext(QStringLiteral("header: "));
    int players = 0;
    for (const auto& player : g.Players)
        players += player ? 1 : 0;
    std::array<bool, vocab::MaxPlayers> listed{};
    for (int i = 0; i < vocab::MaxPlayers; ++i) {
        const int seat = g.PlayerOrder[size_t(i)];
        // seat >= 1 is tested before indexing, and ReadHeader has already limited seat to
        // MaxPlayers, so seat - 1 stays within both arrays.
        const bool fits = i < players ? seat >= 1 && !listed[size_t(seat - 1)] && g.Players[size_t(seat - 1)]
                                      : seat == 0;
        if (!fits)
            r.Fail(offset, QStringLiteral("the play order does not list each of the %1 players once").arg(players));
        if (seat > 0)
            listed[size_t(seat - 1)] = true;
    }
    // ReadHeader allows 0, so a turn position from 0 up to the number of players passes.
    if (g.TurnPosition > players)
        r.Fail(offset, QStringLiteral("the turn is at place %1 of a play order of %2 players")
                           .arg(g.TurnPosition)
                           .arg(players));
}

// The stored position is 1-based. It must be no earlier than the byte after the links, and it may
// be at most one past the file's end. Two parts follow, data then picture, each a 32-bit length
// followed by that many bytes.
void ReadEmbeddedMap(ByteReader& r, SavedGame& g)
{
    r.SetContext(QStringLiteral("embedded map: "));
    const qsizetype end = r.Offset() + 1;
    if (g.EmbeddedMapPosition < end || g.EmbeddedMapPosition - 1 > r.Offset() + r.Remaining())
        r.Fail(PosMapPosition - 1, QStringLiteral("its position %1 is not after the links (%2) "
                                                  "within the file")
                                       .arg(g.EmbeddedMapPosition)
                                       .arg(end));
    r.Seek(g.EmbeddedMapPosition);
    SavedMap map;
    for (QByteArray* part : {&map.Data, &map.Picture}) {
        // The label is chosen by which part the pointer names, so messages say which length is
        // bad.
        const char* what = part == &map.Data ? "the map data length" : "the picture length";
        const qsizetype offset = r.Offset();
        const int32_t length = r.Int32(what);
        if (length < 0 || length > r.Remaining())
            r.Fail(offset, QStringLiteral("%1 is %2, more than the rest of the file holds")
                               .arg(QLatin1String(what))
                               .arg(length));
        *part = r.Raw(length, what);
    }
    g.EmbeddedMap = map;
}

} // namespace

namespace savegame {

std::optional<SavedGame> ParseSaveGame(const QByteArray& bytes, const QString& sourceName,
                                       QString* error)
{
    try {
        ByteReader r(bytes);
        SavedGame g;
        qsizetype playerOrderOffset = 0;
        ReadHeader(r, g, &playerOrderOffset);
        // Sections start right after the header, wherever ReadHeader's last read stopped.
        r.Seek(HeaderSize + 1);
        ReadSections(r, g);
        CheckPlayOrder(r, g, playerOrderOffset);
        // Only the random-map name leads to reading an embedded map. For other names any stored
        // position is ignored.
        if (g.MapName == RandomMapName)
            ReadEmbeddedMap(r, g);
        return g;
    } catch (const ParseError& e) {
        if (error)
            *error = QStringLiteral("%1: byte offset %2: %3").arg(sourceName).arg(e.Offset).arg(e.What);
        return std::nullopt;
    }
}

} // namespace savegame
