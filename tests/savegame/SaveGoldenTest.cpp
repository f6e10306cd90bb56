/*
 * Checks the reader against the golden samples and the writer against the golden bytes. ParseOk
 * records a parse failure and returns an empty game so the comparisons fail instead of stopping.
 * ExpectSame compares the parts one by one before the whole, so a failure names the part that
 * differs. The tests cover the current and old formats, trailing bytes, stock order and a game
 * saved without an embedded map.
 */
#include "savegame/SaveReader.h"
#include "savegame/SaveWriter.h"
#include "tests/savegame/GoldenSample.h"

#include <gtest/gtest.h>

namespace {
SavedGame ParseOk(const QByteArray& bytes)
{
    QString error;
    const auto saved = savegame::ParseSaveGame(bytes, "golden.svg", &error);
    EXPECT_TRUE(saved) << error.toStdString();
    // The default game makes the later comparisons fail rather than dereference an empty optional.
    return saved.value_or(SavedGame{});
}

// Field-by-field comparison first, so a failure names the part that differs.
void ExpectSame(const SavedGame& actual, const SavedGame& expected)
{
    for (int seat = 0; seat < 6; ++seat) {
        EXPECT_EQ(actual.Players[seat].has_value(), expected.Players[seat].has_value()) << seat;
        // Records and cities are compared only when both seats are present, after the presence
        // check above.
        if (actual.Players[seat] && expected.Players[seat]) {
            EXPECT_EQ(actual.Players[seat]->Record, expected.Players[seat]->Record) << seat;
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(actual.Players[seat]->Cities[c], expected.Players[seat]->Cities[c])
                    << seat << " " << c;
        }
    }
    EXPECT_EQ(actual.EventLog, expected.EventLog);
    EXPECT_EQ(actual.DepletionLog, expected.DepletionLog);
    EXPECT_EQ(actual.Links, expected.Links);
    EXPECT_EQ(actual.EmbeddedMap, expected.EmbeddedMap);
    EXPECT_EQ(actual.Window, expected.Window);
    EXPECT_EQ(actual.MapName, expected.MapName);
    // The whole comparison also covers the header counters, which are not compared one by one
    // above.
    EXPECT_TRUE(actual == expected);
}
} // namespace

TEST(SaveGolden, ReaderGivesTheStructureAndWriterTheBytes)
{
    const golden::Sample sample = golden::Current();
    ExpectSame(ParseOk(sample.Bytes), sample.Expected);
    // The writer must reproduce the hand-built sample exactly, byte for byte.
    EXPECT_EQ(savegame::SaveGameBytes(sample.Expected), sample.Bytes);

    // The map "Saved" is written under the name "Random", with its map embedded.
    SavedGame saved = sample.Expected;
    saved.MapName = "Saved";
    // The map name at offset 60 is still "Random", so the bytes do not change.
    EXPECT_EQ(savegame::SaveGameBytes(saved), sample.Bytes);
}

TEST(SaveGolden, StockUnitsAreInPopOrder)
{
    const SavedGame g = ParseOk(golden::Current().Bytes);
    // Written as 3, 30, 20, 10: the unit added last (30) comes first.
    EXPECT_EQ(g.Players[0]->Cities[0]->Stocks[0], (QList<int16_t>{30, 20, 10}));
}

TEST(SaveGolden, BytesAfterTheDataAreIgnored)
{
    const golden::Sample sample = golden::Current();
    // 300 extra bytes after the embedded map leave the result unchanged.
    ExpectSame(ParseOk(sample.Bytes + QByteArray(300, '\x55')), sample.Expected);
}

TEST(SaveGolden, OldFormatHasNoMapNameAndNineSlots)
{
    const golden::Sample sample = golden::OldFormat();
    const SavedGame g = ParseOk(sample.Bytes);
    ExpectSame(g, sample.Expected);
    EXPECT_EQ(g.MapName, "USmap");
    EXPECT_EQ(g.Players[0]->Cities[0]->Slots.size(), 9);
    EXPECT_FALSE(g.EmbeddedMap);
}

TEST(SaveGolden, WithoutAnEmbeddedMapNothingFollowsTheLinks)
{
    SavedGame g = golden::Current().Expected;
    g.MapName = "Islands";
    g.EmbeddedMap.reset();
    const QByteArray bytes = savegame::SaveGameBytes(g);
    // Index 82 is header position 83, which holds the embedded map position.
    EXPECT_EQ(bytes.mid(82, 4), QByteArray(4, '\0')); // position 83 is not written
    EXPECT_EQ(bytes.mid(60, 15), golden::Text("Islands", 15));
    // The reader gives 0 for the unwritten position, so the expected game is matched to that.
    g.EmbeddedMapPosition = 0;
    EXPECT_EQ(ParseOk(bytes), g);
    // Cut just after the links: still complete.
    EXPECT_EQ(bytes.size(), golden::Current().Bytes.size() - 4 - golden::MapText().size() - 4 - 8);
}
