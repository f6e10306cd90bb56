#include "savegame/SaveCapture.h"
#include "savegame/SaveFormat.h"
#include "savegame/SaveGameFile.h"
#include "tests/savegame/GameFixture.h"

#include <gtest/gtest.h>

using namespace savetest;

namespace {

int16_t Word(const QByteArray& file, int position) // counted from 1, little-endian
{
    return int16_t(uint8_t(file[position - 1]) | (uint8_t(file[position]) << 8));
}

bool Save(MutuMod& game, const QString& path)
{
    QString error;
    const bool ok = savegame::SaveGame(path, game, {}, &error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
}

std::unique_ptr<MutuMod> Load(const QString& mapFolder, const QString& path)
{
    auto loaded = MakeIdleGame(mapFolder);
    QString error;
    EXPECT_TRUE(savegame::LoadGame(path, *loaded, nullptr, &error)) << error.toStdString();
    return loaded;
}

} // namespace

// Computer seats come back as computer seats, whichever seats they are, and the rest as people.
TEST(SaveSeats, ComputerSeatsSurviveSaveAndLoad)
{
    MapFolder folder;
    const struct {
        std::array<bool, 7> Seats;
        int16_t Bits;
    } cases[] = {
        {{false, true, false, false, false, false, false}, 0x01},
        {{false, false, true, false, true, false, false}, 0x0A},
        {{false, true, true, false, true, false, false}, 0x0B}, // every occupied seat
    };
    for (const auto& c : cases) {
        const auto game = MakeGame(folder.Path());
        game->Flow.Computer = c.Seats;
        const QString path = folder.File("cpu.svg");
        ASSERT_TRUE(Save(*game, path));
        const QByteArray bytes = ReadFile(path);
        EXPECT_EQ(Word(bytes, 91), saveformat::ComputerSeatsMark);
        EXPECT_EQ(Word(bytes, 93), c.Bits);
        const auto loaded = Load(folder.Path(), path);
        EXPECT_EQ(loaded->Flow.Computer, c.Seats) << c.Bits;
    }
}

// A game of people writes exactly the bytes it wrote before seats existed: the words it loaded
// go back unchanged, and a file without the mark loads as people whatever its words hold.
TEST(SaveSeats, PeoplesFilesAreUnchangedAndOldFilesSeatPeople)
{
    MapFolder folder;
    const auto game = MakeGame(folder.Path());
    game->Flow.SaveReserved = {123, -7}; // as loaded from some older file
    const QString path = folder.File("people.svg");
    ASSERT_TRUE(Save(*game, path));
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(Word(bytes, 91), 123);
    EXPECT_EQ(Word(bytes, 93), -7);
    const auto loaded = Load(folder.Path(), path);
    EXPECT_FALSE(loaded->Flow.AnyComputer());
    EXPECT_EQ(loaded->Flow.SaveReserved, (std::array<int16_t, 2>{123, -7}));

    // The second word alone, without the mark, names nobody.
    EXPECT_EQ(savegame::ComputerSeats({0, 0x3F}), (std::array<bool, 7>{}));
}

// After loading a game with computer seats, a new game of people must not save the old mark
// back, or its file would seat computers when loaded.
TEST(SaveSeats, AGameOfPeopleAfterAComputerGameForgetsTheMark)
{
    FlowState flow;
    flow.SaveReserved = {saveformat::ComputerSeatsMark, 0x03}; // loaded from a computer game
    EXPECT_EQ(savegame::ReservedWords(flow), (std::array<int16_t, 2>{0, 0}));
    flow.Computer[2] = true;
    EXPECT_EQ(savegame::ReservedWords(flow), (std::array<int16_t, 2>{saveformat::ComputerSeatsMark, 0x02}));
}
