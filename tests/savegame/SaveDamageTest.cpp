/*
 * Checks that damaged saved games are refused with a message naming the problem and its byte
 * offset. The fixture creates a map folder and a game, snapshots the game and takes the Current()
 * golden sample. ExpectRefused writes the bytes to a file and loads them. It then checks the
 * message, that the game still matches the snapshot, that the file is unchanged and that no
 * "Saved.txt" was extracted. The tests cut the sample at every length, patch single fields at
 * offsets derived from it, and break the setup with a missing file, an unknown map, a broken
 * embedded map and an off-map depletion.
 */
#include "savegame/SaveGameFile.h"
#include "savegame/SaveReader.h"
#include "tests/savegame/GameFixture.h"
#include "tests/savegame/GoldenSample.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace savetest;

namespace {

// A damaged file must be refused with a message, leaving the running game, the file itself and
// the map folder exactly as they were.
class SaveDamage : public ::testing::Test {
protected:
    void ExpectRefused(const QByteArray& bytes, const QString& fragment = QString())
    {
        const QString path = folder.File("damaged.svg");
        WriteFile(path, bytes);
        QString error;
        EXPECT_FALSE(savegame::LoadGame(path, *game, nullptr, &error));
        EXPECT_TRUE(error.contains(fragment)) << error.toStdString();
        EXPECT_TRUE(Take(*game) == before) << error.toStdString();
        // A refused load must not write the load count back into the file.
        EXPECT_EQ(ReadFile(path), bytes);
        EXPECT_FALSE(QFile::exists(folder.File("Saved.txt")));
    }

    MapFolder folder;
    // Members initialise in declaration order: game needs folder's path, and before needs game.
    std::unique_ptr<MutuMod> game = MakeGame(folder.Path());
    Snapshot before = Take(*game);
    golden::Sample sample = golden::Current();
};

// The bytes are taken by value so the sample stays intact, and a patch of equal length keeps the
// size.
QByteArray Patched(QByteArray bytes, qsizetype offset, const QByteArray& patch)
{
    return bytes.replace(offset, patch.size(), patch);
}

} // namespace

TEST_F(SaveDamage, EveryTruncationIsRefused)
{
    const QByteArray& full = sample.Bytes;
    // Each prefix shorter than the whole is parsed; the message must start with the file name and
    // an offset, and must blame the end of the file.
    for (qsizetype size = 0; size < full.size(); ++size) {
        QString error;
        ASSERT_FALSE(savegame::ParseSaveGame(full.left(size), "cut.svg", &error)) << size;
        ASSERT_TRUE(error.startsWith("cut.svg: byte offset ")) << error.toStdString();
        ASSERT_TRUE(error.contains("the file ends inside") || error.contains("more than the rest"))
            << size << ": " << error.toStdString();
    }
    // Through the whole load: every length within the header, then a spread and the last bytes.
    for (qsizetype size = 0; size < full.size(); size += size < 250 || size > full.size() - 20 ? 1 : 31)
        ExpectRefused(full.left(size), "byte offset");

    // The complete file loads.
    QString error;
    const QString path = folder.File("whole.svg");
    WriteFile(path, full);
    // The complete file loading shows that the refusals above came from the cuts.
    EXPECT_TRUE(savegame::LoadGame(path, *game, nullptr, &error)) << error.toStdString();
}

TEST_F(SaveDamage, BadFieldsNameTheProblemAndItsOffset)
{
    // Marker 15 bytes, numbers 10, location 5: the first slot's Harvests; slot0 - 15 is
    // EducationLevel.
    const qsizetype slot0 = sample.FirstCityMarker + 15 + 10 + 5;
    // Header offsets are 0-based, one less than the Put positions in GoldenSample: for example, 60
    // is the map name, 240 is Generation and 82 is the embedded map position, where 243 falls
    // inside the player data.
    struct Case {
        qsizetype offset;
        QByteArray patch;
        const char* message;
    } cases[] = {
        {sample.FirstCityMarker + 3, "x", "player 1, city 1: the city marker is damaged"},
        {sample.ThirdSeat, "+", "player 3: the name \"+**DNE***~?~***\" holds control characters"},
        {sample.EventCount, golden::I16(30000), "event log: the number of entries is 30000, more than the rest of the file holds"},
        {sample.FirstStockCount, golden::I16(20000), "the Food stock is 20000, more than the rest"},
        {sample.FirstStockCount, golden::I16(-1), "the Food stock is -1, a negative count"},
        {sample.FirstDepletion - 2, golden::I16(-3), "DepletionCount is -3, a negative count"},
        {60, golden::Text("../../etc/x", 15), "the map name \"../../etc/x\" is not a plain name"},
        {60, golden::Text("maps/Random", 15), "is not a plain name"},
        {60, golden::Text("..", 15), "is not a plain name"},
        {60, golden::Text("Ran\tdom", 15), "the map name \"Ran?dom\" is not a plain name"},
        {60, golden::Text("", 15), "the map name \"\" is not a plain name"},
        {2, golden::I16(4), "header: Step is 4, not -2..3"},
        {240, golden::I16(0), "Generation is 0, not 1..3"},
        {96, golden::I32(4), "GameType is 4, not 0..3"},
        {100, golden::I16(7), "Banker is 7, not 0..6"},
        {102, golden::I16(-1), "President is -1, not 0..6"},
        {18, golden::I16(-2), "ActingPlayer is -2, not -1..6"},
        {31, golden::I16(3), "the format flags word is 3, not 0..1"},
        {210, golden::I16(9), "PlayerOrder is 9, not 0..6"},
        // Making Money's play order {2, 1, 4} of the seats 1, 2 and 4, the turn at place 3.
        {210, golden::I16(1), "the play order does not list each of the 3 players once"},
        {210, golden::I16(3), "the play order does not list each of the 3 players once"},
        {214, golden::I16(0), "the play order does not list each of the 3 players once"},
        {212, golden::I16(0) + golden::I16(1), "the play order does not list each of the 3 players once"},
        {216, golden::I16(6), "the play order does not list each of the 3 players once"},
        {104, golden::I16(4), "the turn is at place 4 of a play order of 3 players"},
        {8, golden::Text("12345", 5), "AnchorLocation \"12345\" is not a cell name"},
        {222, golden::Text("B1x", 5), "BankLocation \"B1x  \" is not a cell name"},
        {sample.FirstColor, golden::I16(6), "player 1: Color is 6, not 0..5"},
        {slot0, golden::I16(8), "player 1, city 1: Harvests is 8, not 0..7"},
        {slot0 + 2, golden::I16(32), "ResourceType is 32, not 0..31"},
        {slot0 - 15, golden::I16(3), "EducationLevel is 3, not 0..2"},
        {sample.FirstDepletion + 5, golden::I16(-1) + golden::I16(-1), "exactly one of MineType and EnergyType"},
        {sample.FirstDepletion, golden::Text("", 5), "depletion log: Location \"     \" is not a cell name"},
        {sample.FirstLink + 10, golden::I16(0), "links: Player is 0, not 1..6"},
        {82, golden::I32(243), "embedded map: its position 243 is not after the links"},
        {82, golden::I32(sample.Bytes.size() + 10), "is not after the links"},
    };
    // Each case is checked by the parser alone and then through a full load.
    for (const Case& c : cases) {
        const QByteArray bytes = Patched(sample.Bytes, c.offset, c.patch);
        QString error;
        EXPECT_FALSE(savegame::ParseSaveGame(bytes, "bad.svg", &error)) << c.message;
        EXPECT_TRUE(error.contains(c.message)) << error.toStdString() << "\n  wanted: " << c.message;
        ExpectRefused(bytes, c.message);
    }
    // The offset in the message is where the bad field starts.
    QString error;
    // The full message is the file name, the offset where Color starts, the seat and the range.
    savegame::ParseSaveGame(Patched(sample.Bytes, sample.FirstColor, golden::I16(6)), "bad.svg", &error);
    EXPECT_EQ(error, QString("bad.svg: byte offset %1: player 1: Color is 6, not 0..5").arg(sample.FirstColor));
}

TEST_F(SaveDamage, AGameThatCannotBeSetUpIsRefused)
{
    // A missing file.
    QString error;
    EXPECT_FALSE(savegame::LoadGame(folder.File("missing.svg"), *game, nullptr, &error));
    // A missing file gives a fixed message with no offset.
    EXPECT_EQ(error, "Saved game not found");
    EXPECT_TRUE(Take(*game) == before);

    // A map that is not in the map folder.
    QByteArray bytes = Patched(sample.Bytes, 60, golden::Text("Islands", 15));
    ExpectRefused(bytes, "the map \"Islands\" cannot be read");

    // An embedded map that is not a map.
    const qsizetype mapAt = sample.Expected.EmbeddedMapPosition - 1;
    bytes = Patched(sample.Bytes, mapAt + 4, "x");
    ExpectRefused(bytes, "the map \"Saved\" cannot be read: Saved.txt:1:");

    // A depletion on a cell the map does not have.
    bytes = Patched(sample.Bytes, sample.FirstDepletion, golden::Text("K90", 5));
    // "K90" has the shape of a cell name but lies outside the 4 x 3 map.
    ExpectRefused(bytes, "a depletion names the cell \"K90\", which is not on the map");
}
