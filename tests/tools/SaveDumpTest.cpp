/*
 * Runs save-dump on golden saved-game samples and reads its stdout as JSON. The current sample
 * must give exactly 40 top-level keys with known values, nested player and city arrays, the logs,
 * the links and a size summary of the embedded map. The dump must leave the file byte for byte
 * unchanged. A truncated file and a missing file give exit 1 and no argument gives exit 2, while
 * an old-format sample dumps with no embedded map and nine slots per city.
 */
#include "tests/savegame/GoldenSample.h"
#include "tests/tools/ToolRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Reads the whole file back so it can be compared with the bytes written before the dump.
QByteArray ReadBack(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(SaveDump, PrintsTheSavedGameAsJson)
{
    QTemporaryDir dir;
    const QByteArray bytes = golden::Current().Bytes;
    const QString path = WriteFile(dir, "game.svg", bytes);
    const ToolRun run = RunTool({"save-dump", path});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(ReadBack(path), bytes); // a dump is not a load: nothing is counted
    const QJsonObject json = QJsonDocument::fromJson(run.Out.toUtf8()).object();

    // Together with the size check below, this requires exactly these keys and no others.
    for (const char* key :
         {"GameNumber", "Step", "StripMouseDown", "GameInProgress", "AnchorLocation",
          "LineStartLocation", "ActingPlayer", "AllowedSides", "MarkedX", "Flags", "LoadCount",
          "MarkedY", "ChoosingLineEnd", "FirstLocation", "ClickedLocation", "BuilderLocation",
          "MapName", "SaveCount", "TempLinePopped", "Reserved", "PointerOverCell", "GameType",
          "Banker", "President", "TurnPosition", "GovernmentFund", "StatusText", "PlayerOrder",
          "BankLocation", "CapitolLocation", "ActionMode", "ZoomEntry", "HScroll", "VScroll",
          "Generation", "Players", "EventLog", "DepletionLog", "Links", "EmbeddedMap"})
        EXPECT_TRUE(json.contains(key)) << key;
    EXPECT_EQ(json.size(), 40);

    EXPECT_EQ(json["GameNumber"].toInt(), 7);
    EXPECT_EQ(json["GameInProgress"], QJsonValue(true));
    EXPECT_EQ(json["ChoosingLineEnd"], QJsonValue(true));
    EXPECT_EQ(json["AnchorLocation"].toString(), "B10");
    EXPECT_EQ(json["CapitolLocation"].toString(), "PICK1");
    EXPECT_EQ(json["MapName"].toString(), "Random");
    EXPECT_EQ(json["LoadCount"].toInt(), 2);
    EXPECT_EQ(json["GovernmentFund"].toInt(), 70000);
    EXPECT_EQ(json["StatusText"].toString(), "Click the city which is to build the transportation");
    // Reserved values come out as signed integers, 0x1234 as 4660 and -2 kept negative.
    EXPECT_EQ(json["Reserved"].toArray(), (QJsonArray{0x1234, -2}));
    EXPECT_EQ(json["PlayerOrder"].toArray(), (QJsonArray{2, 1, 4, 0, 0, 0}));
    // VScroll keeps its negative value in the JSON.
    EXPECT_EQ(json["VScroll"].toInt(), -300);

    // There are always six player entries, and an unused player slot is null rather than an empty
    // object.
    const QJsonArray players = json["Players"].toArray();
    ASSERT_EQ(players.size(), 6);
    EXPECT_TRUE(players[2].isNull());
    const QJsonObject alex = players[0].toObject();
    EXPECT_EQ(alex["Name"].toString(), "Alex");
    EXPECT_EQ(alex["Money"].toInt(), -1234567);
    EXPECT_EQ(alex["CashPoints"].toArray(), (QJsonArray{110001, 120001, 130001}));
    // [kind 6][city 1][generation 3] and [resource 4][city 3][generation 2].
    EXPECT_EQ(alex["WorkersAllocated"].toArray()[6].toArray()[0].toArray()[2].toInt(), 1136);
    EXPECT_EQ(alex["SellingPrice"].toArray()[4].toArray()[2].toArray()[1].toInt(), -1332);
    // Unused city locations appear as empty strings rather than null.
    EXPECT_EQ(alex["CityLocation"].toArray()[1].toArray(), (QJsonArray{"", "C10*", "C10*"}));
    // Each player has three city entries, and a city slot not in use is null.
    const QJsonArray cities = alex["Cities"].toArray();
    ASSERT_EQ(cities.size(), 3);
    EXPECT_TRUE(cities[2].isNull());
    const QJsonObject city = cities[0].toObject();
    EXPECT_EQ(city["Location"].toString(), "B10");
    // A city in the current format has 13 slots, against 9 in the old format checked below.
    EXPECT_EQ(city["Slots"].toArray().size(), 13);
    EXPECT_EQ(city["Slots"].toArray()[4].toArray(), (QJsonArray{1, 4}));
    EXPECT_EQ(city["Stocks"].toArray()[0].toArray(), (QJsonArray{30, 20, 10}));

    EXPECT_EQ(json["EventLog"].toArray(), (QJsonArray{"Alex City 1 suffered a crop failure.", ""}));
    EXPECT_EQ(json["DepletionLog"].toArray()[1].toObject(),
              (QJsonObject{{"Location", "C9"}, {"MineType", -1}, {"EnergyType", 3}}));
    EXPECT_EQ(json["Links"].toArray()[0].toObject(),
              (QJsonObject{{"Loc1", "B10"}, {"Loc2", "C10"}, {"Player", 1}}));
    // The embedded map is summarised by sizes only: DataBytes equals the length of the golden map
    // text and PictureBytes is 8.
    EXPECT_EQ(json["EmbeddedMap"].toObject(),
              (QJsonObject{{"DataBytes", int(golden::MapText().size())}, {"PictureBytes", 8}}));
}

TEST(SaveDump, BadFilesAndBadUsage)
{
    QTemporaryDir dir;
    // A file of 100 zero bytes ends inside the header, and the error names the file, the byte
    // offset, the section, the field and the bytes needed and left.
    const ToolRun damaged = RunTool({"save-dump", WriteFile(dir, "short.svg", QByteArray(100, '\0'))});
    EXPECT_EQ(damaged.ExitCode, 1);
    EXPECT_EQ(damaged.Err.trimmed(),
              "short.svg: byte offset 100: header: the file ends inside Banker (2 bytes needed, "
              "0 left)");
    EXPECT_TRUE(damaged.Out.isEmpty());

    // A file that does not exist gives exit 1, and a missing argument gives exit 2.
    EXPECT_EQ(RunTool({"save-dump", dir.filePath("missing.svg")}).ExitCode, 1);
    EXPECT_EQ(RunTool({"save-dump"}).ExitCode, 2);

    // An old file: no embedded map, "USmap".
    const ToolRun old = RunTool({"save-dump", WriteFile(dir, "old.svg", golden::OldFormat().Bytes)});
    ASSERT_EQ(old.ExitCode, 0) << old.Err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(old.Out.toUtf8()).object();
    EXPECT_EQ(json["MapName"].toString(), "USmap");
    // Without an embedded map the key is still present, but its value is null.
    EXPECT_TRUE(json["EmbeddedMap"].isNull());
    EXPECT_EQ(json["Players"].toArray()[0].toObject()["Cities"].toArray()[0].toObject()["Slots"]
                  .toArray().size(), 9);
}
