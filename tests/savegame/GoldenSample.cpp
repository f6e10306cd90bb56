/*
 * Builds two saved-game files by hand, byte by byte, each next to the SavedGame structure a reader
 * should produce for it. I16, I32 and Text encode single values; Put writes them into a zeroed
 * 242-byte header at 1-based positions. AddPlayer and AddCity append a player section and its city
 * records and fill in the matching expected records at the same time. They also report byte
 * offsets so the damage tests can patch exact fields. Current() appends the header, six seats, the
 * event, depletion and link logs and an embedded map, then writes the map's position back into the
 * header; OldFormat() builds a shorter flags-0 file.
 */
#include "tests/savegame/GoldenSample.h"

namespace golden {

// Writes the low byte first and keeps only the low 16 bits, so I16(-1) gives two 0xff bytes and
// I16(4) gives 0x04 0x00.
QByteArray I16(int v)
{
    const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    return QByteArray(b, 2);
}

// Little-endian, and only the low 32 bits are kept, so a negative amount such as -1234567 comes
// out as its two's-complement bytes.
QByteArray I32(qint64 v)
{
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                       char((v >> 24) & 0xff)};
    return QByteArray(b, 4);
}

QByteArray Text(const QByteArray& text, int width)
{
    // Text that is too long is cut to the width; for example, Text("B10", 5) gives "B10" plus two
    // blanks, and an empty text gives width blanks.
    QByteArray b = text.left(width);
    b.append(width - b.size(), ' ');
    return b;
}

// Both markers are 15 bytes long (9 or 10 literal characters, the character of code 127, then 5 or
// 4), and AddPlayer's stock offset counts on that length.
QByteArray EmptyMarker() { return QByteArray("***DNE***~") + char(127) + QByteArray("~***"); }
QByteArray CityMarker() { return QByteArray("*d*q*cc*~") + char(127) + QByteArray("*D*E*"); }

// Returned fresh on each call; Current() calls it for the size prefix and again for the content,
// and the two must agree.
QByteArray MapText()
{
    return ";width and height\r\n4,3\r\n"
           ";Border, Orientation, FirstCell, Coord Offset, Image Width(pixels)\r\n0,0,0,10,320\r\n"
           ";x,y,Valid,Visible,Terrain,Mineral,Energy,NorthEast,East,SouthEast,SouthWest,West,NorthWest\r\n"
           "1,1,-1,-1,\"000100\",\"00000000000011000000\",\"11000000\",3,3,3,3,3,3\r\n"
           "2,2,-1,-1,\"001000\",\"00000000000000000011\",\"00000011\",2,2,2,2,2,2\r\n"
           "3,3,0,-1,\"000001\",\"00000000000000000000\",\"00000000\",5,5,5,5,5,5\r\n";
}

namespace {

// Header bytes placed at the table's positions (counted from 1).
void Put(QByteArray& header, int position, const QByteArray& bytes)
{
    // Replacing exactly bytes.size() bytes keeps the header at 242 bytes; for example, Put(header,
    // 9, Location("B10")) overwrites indices 8 to 12.
    header.replace(position - 1, bytes.size(), bytes);
}

// Every location field is 5 bytes, so "C10*" gains one blank and a longer name would be cut.
QByteArray Location(const QByteArray& name) { return Text(name, 5); }

struct CityFill {
    int16_t EducationLevel, Education, Population, WorkersUsed, WorkersAllocated;
    QByteArray Location;
    // Each list is written as its count followed by its costs in list order.
    std::array<QList<int16_t>, 5> Stocks; // file order
};

// A city record: marker, the five numbers, location, slotCount, stocks.
void AddCity(QByteArray& bytes, std::optional<SavedCity>& expected, const CityFill& f, int slotCount)
{
    // The record's layout is the 15-byte marker, 10 bytes of numbers, 5 bytes of location, 4 bytes
    // per slot, then the five stocks.
    bytes += CityMarker();
    bytes += I16(f.EducationLevel) + I16(f.Education) + I16(f.Population) + I16(f.WorkersUsed)
             + I16(f.WorkersAllocated) + Location(f.Location);
    SavedCity city;
    city.EducationLevel = f.EducationLevel;
    city.Education = f.Education;
    city.Population = f.Population;
    city.WorkersUsed = f.WorkersUsed;
    city.WorkersAllocated = f.WorkersAllocated;
    city.Location = QString::fromLatin1(Location(f.Location));
    // The slot values come from the slot index; for example, slot 8 gives harvests 8 % 3 = 2 and
    // type 8 % 5 = 3.
    for (int slot = 0; slot < slotCount; ++slot) {
        const int harvests = slot % 3, type = slot % 5;
        bytes += I16(harvests) + I16(type);
        city.Slots.append({int16_t(harvests), int16_t(type)});
    }
    for (int k = 0; k < 5; ++k) {
        bytes += I16(int(f.Stocks[k].size()));
        for (int16_t cost : f.Stocks[k])
            bytes += I16(cost);
    }
    // Copied unchanged, so the expected order is the file order, with the first-written unit
    // first.
    city.Stocks = f.Stocks;
    // Set only here, so a city that is written as an empty marker leaves the expected slot empty.
    expected = city;
}

// A player section. Table values follow a formula of seat, kind, city and generation so that
// every field is distinct; `located` lists the cities whose CityLocation is set (others stay
// unset, characters of code 0, as a new record holds them).
void AddPlayer(QByteArray& bytes, std::optional<SavedPlayer>& expected, int seat,
               const QByteArray& name, int color, qint64 money, qint64 balance,
               const std::array<std::optional<CityFill>, 3>& cities, int slotCount,
               qsizetype* colorOffset = nullptr, qsizetype* cityMarkerOffset = nullptr,
               qsizetype* stockOffset = nullptr)
{
    SavedPlayer player;
    CPlayer& p = player.Record;
    // Names take 15 bytes, so "Blair Fifteen15" fills the field exactly.
    bytes += Text(name, 15);
    p.SetName(QString::fromLatin1(name));
    // Recorded before the color is appended, so the offset points at Color's first byte.
    if (colorOffset)
        *colorOffset = bytes.size();
    bytes += I16(color) + I32(money) + I32(balance);
    p.SetColor(int16_t(color));
    p.SetMoney(int32_t(money));
    p.SetBalance(int32_t(balance));
    // For example, seat 1, city 2 gives base 1200, cash 120001 and debt -120002.
    for (int c = 1; c <= 3; ++c) {
        const int base = seat * 1000 + c * 100;
        bytes += I32(base * 100 + 1) + I32(-(base * 100 + 2));
        p.SetCashPoints(c, base * 100 + 1);
        p.SetDebt(c, -(base * 100 + 2));
        for (int g = 1; g <= 3; ++g) {
            // Seven worker counts per generation, of which the first five are each followed by
            // production and price; for example, seat 1, city 1, g 2, k 3 gives 1123, 1130 and
            // -1131.
            for (int k = 0; k <= 6; ++k) {
                const int v = base + g * 10 + k;
                bytes += I16(v);
                p.SetWorkersAllocated(k, c, g, int16_t(v));
                if (k <= 4) {
                    bytes += I16(v + 7) + I16(-(v + 8));
                    p.SetResourcesProduced(k, c, g, int16_t(v + 7));
                    p.SetSellingPrice(k, c, g, int16_t(-(v + 8)));
                }
            }
            const int w = base + g;
            // City skill is g - 1, so it runs 0..2 across the generations.
            bytes += I16(w + 1) + I16(w + 2) + I16(w + 3) + I16(g - 1);
            p.SetCityWealth(c, g, int16_t(w + 1));
            p.SetResourceScore(c, g, int16_t(w + 2));
            p.SetPopulation(c, g, int16_t(w + 3));
            p.SetCitySkill(c, g, int16_t(g - 1));
            // A city's location appears only from generation c onward, so city 2's location is
            // written in generations 2 and 3 and zero bytes fill generation 1.
            if (cities[c - 1] && g >= c) {
                bytes += Location(cities[c - 1]->Location);
                p.SetCityLocation(c, g, QString::fromLatin1(cities[c - 1]->Location));
            } else {
                bytes += QByteArray(5, '\0'); // never set
            }
        }
        if (cities[c - 1]) {
            if (c == 1 && cityMarkerOffset)
                *cityMarkerOffset = bytes.size();
            // Marker, numbers, location and slots come before the Food count; with 13 slots that
            // is 15 + 10 + 5 + 52 = 82 bytes past the marker.
            if (c == 1 && stockOffset)
                *stockOffset = bytes.size() + 15 + 10 + 5 + slotCount * 4;
            AddCity(bytes, player.Cities[c - 1], *cities[c - 1], slotCount);
        } else {
            bytes += EmptyMarker();
        }
    }
    expected = player;
}

} // namespace

Sample Current()
{
    Sample s;
    SavedGame& g = s.Expected;
    // Any field that is not Put stays zero, and the expected structure keeps its defaults for it.
    QByteArray header(242, '\0');
    Put(header, 1, I16(7));
    g.GameNumber = 7;
    Put(header, 3, I16(1));
    g.Step = 1;
    Put(header, 5, I16(2));
    g.StripMouseDown = 2;
    // A value of -1 in the file corresponds to true in the expected structure.
    Put(header, 7, I16(-1));
    g.GameInProgress = true;
    Put(header, 9, Location("B10"));
    g.AnchorLocation = "B10  ";
    Put(header, 14, Location("C10"));
    g.LineStartLocation = "C10  ";
    Put(header, 19, I16(-1));
    g.ActingPlayer = -1;
    Put(header, 21, I16(0x4003));
    g.AllowedSides = 0x4003;
    Put(header, 23, I16(4));
    g.MarkedX = 4;
    Put(header, 32, I16(1));
    g.Flags = 1;
    Put(header, 36, I16(2));
    g.LoadCount = 2;
    Put(header, 38, I16(5));
    g.MarkedY = 5;
    Put(header, 40, I16(-1));
    g.ChoosingLineEnd = true;
    Put(header, 42, Location("B9"));
    g.FirstLocation = "B9   ";
    Put(header, 47, Location("C10"));
    g.ClickedLocation = "C10  ";
    Put(header, 52, Location("B10"));
    g.BuilderLocation = "B10  ";
    // The file holds 15 blank-padded bytes, while the expected name has no padding.
    Put(header, 61, Text("Random", 15));
    g.MapName = "Random";
    Put(header, 87, I16(3));
    g.SaveCount = 3;
    Put(header, 89, I16(-1));
    g.TempLinePopped = true;
    Put(header, 91, I16(0x1234) + I16(-2));
    g.Reserved = {0x1234, -2};
    Put(header, 95, I16(1));
    g.Window.PointerOverCell = 1;
    Put(header, 97, I32(2));
    g.GameType = 2;
    Put(header, 101, I16(2));
    g.Banker = 2;
    Put(header, 103, I16(1));
    g.President = 1;
    Put(header, 105, I16(3));
    g.TurnPosition = 3;
    Put(header, 107, I32(70000));
    g.GovernmentFund = 70000;
    const QByteArray status = "Click the city which is to build the transportation";
    Put(header, 111, Text(status, 100));
    // The expected status keeps the padding to 100 characters.
    g.Window.StatusText = QString::fromLatin1(Text(status, 100));
    // Seats 2, 1 and 4 in play order, then zeros; TurnPosition 3 points at seat 4.
    Put(header, 211, I16(2) + I16(1) + I16(4) + I16(0) + I16(0) + I16(0));
    g.PlayerOrder = {2, 1, 4, 0, 0, 0};
    Put(header, 223, Location("B10"));
    g.BankLocation = "B10  ";
    Put(header, 228, Location("PICK1"));
    g.CapitolLocation = "PICK1";
    Put(header, 233, I16(1));
    g.Window.ActionMode = 1;
    Put(header, 235, I16(4));
    g.Window.ZoomEntry = 4;
    Put(header, 237, I16(120));
    g.Window.HScroll = 120;
    Put(header, 239, I16(-300));
    g.Window.VScroll = -300;
    Put(header, 241, I16(2));
    g.Generation = 2;

    QByteArray& b = s.Bytes;
    b = header;
    CityFill alex1{1, 0, 20, 4, 3, "B10", {QList<int16_t>{30, 20, 10}, {}, {2500}, {}, {7, 8}}};
    // This city has no stock units, so it writes five zero counts.
    CityFill alex2{2, 1, 12, 0, 0, "C10*", {}};
    CityFill blair1{0, 0, 15, 1, 1, "C9", {QList<int16_t>{}, {40}, {}, {}, {}}};
    AddPlayer(b, g.Players[0], 1, "Alex", 3, -1234567, 90000, {alex1, alex2, std::nullopt}, 13,
              &s.FirstColor, &s.FirstCityMarker, &s.FirstStockCount);
    AddPlayer(b, g.Players[1], 2, "Blair Fifteen15", 0, 250, 0, {blair1, std::nullopt, std::nullopt}, 13);
    // The offset where seat 3's single empty marker begins.
    s.ThirdSeat = b.size();
    b += EmptyMarker();
    // A player with no cities still writes three empty markers, one per city.
    AddPlayer(b, g.Players[3], 4, "Casey", 5, 0, 0, {}, 13);
    b += EmptyMarker() + EmptyMarker();

    s.EventCount = b.size();
    const QByteArray event = "Alex City 1 suffered a crop failure.";
    // The count is followed by two 115-byte entries; the second is all blanks.
    b += I16(2) + Text(event, 115) + Text("", 115);
    g.EventLog = {QString::fromLatin1(Text(event, 115)), QString(115, u' ')};
    // The +2 skips the count word, so this offset is the first entry's Location; each entry is 9
    // bytes (location, MineType, EnergyType).
    s.FirstDepletion = b.size() + 2;
    b += I16(2) + Location("B10") + I16(6) + I16(-1) + Location("C9") + I16(-1) + I16(3);
    g.DepletionLog = {{"B10  ", 6, -1}, {"C9   ", -1, 3}};
    // Each link is 12 bytes (two locations and a player), so FirstLink + 10 is the first link's
    // Player.
    s.FirstLink = b.size() + 2;
    b += I16(2) + Location("B10") + Location("C10") + I16(1) + Location("C10") + Location("C9")
         + I16(2);
    g.Links = {{"B10  ", "C10  ", 1}, {"C10  ", "C9   ", 2}};

    const QByteArray picture = QByteArray("BM") + QByteArray(6, '\x7f');
    // A 1-based position taken after every earlier section is appended; it is patched into header
    // position 83 (index 82) of the bytes already assembled.
    const qsizetype position = b.size() + 1;
    b.replace(83 - 1, 4, I32(position));
    g.EmbeddedMapPosition = int32_t(position);
    // The map text and the picture each come with a 4-byte size prefix in front.
    b += I32(MapText().size()) + MapText() + I32(picture.size()) + picture;
    g.EmbeddedMap = SavedMap{MapText(), picture};
    return s;
}

Sample OldFormat()
{
    Sample s;
    SavedGame& g = s.Expected;
    // With flags 0 and no name at position 61, the expected map name "USmap" comes from the reader
    // and not from the bytes.
    QByteArray header(242, '\0');
    Put(header, 1, I16(3));
    g.GameNumber = 3;
    Put(header, 9, Location(""));
    Put(header, 14, Location(""));
    Put(header, 42, Location("") + Location("") + Location(""));
    g.AnchorLocation = g.LineStartLocation = g.FirstLocation = g.ClickedLocation =
        g.BuilderLocation = "     ";
    g.Flags = 0;
    g.MapName = "USmap";
    // The zeroed status field reads back as 100 characters of code 0.
    g.Window.StatusText = QString(100, QChar(0));
    Put(header, 223, Location("") + Location(""));
    g.BankLocation = g.CapitolLocation = "     ";
    Put(header, 233, I16(-1) + I16(-1));
    Put(header, 241, I16(1));
    g.Generation = 1;

    QByteArray& b = s.Bytes;
    b = header;
    // Nine slots per city, as the flags-0 format uses.
    CityFill city{2, 0, 10, 0, 0, "B10", {QList<int16_t>{5}, {}, {}, {}, {}}};
    AddPlayer(b, g.Players[0], 1, "Dana", 1, 100, 0, {city, std::nullopt, std::nullopt}, 9,
              &s.FirstColor, &s.FirstCityMarker, &s.FirstStockCount);
    // Seats 2 to 6 each take a single empty marker.
    for (int seat = 2; seat <= 6; ++seat)
        b += EmptyMarker();
    s.EventCount = b.size();
    // Three zero counts (events, depletions, links), and nothing follows.
    b += I16(0) + I16(0) + I16(0);
    return s;
}

} // namespace golden
