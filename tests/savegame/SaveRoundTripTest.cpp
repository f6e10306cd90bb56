#include "savegame/SaveCapture.h"
#include "savegame/SaveGameFile.h"
#include "savegame/SaveReader.h"
#include "savegame/SaveWriter.h"
#include "tests/savegame/GameFixture.h"
#include "tests/savegame/GoldenSample.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace savetest;

namespace {
SavedGame ParseFile(const QString& path)
{
    QString error;
    const auto saved = savegame::ParseSaveGame(ReadFile(path), path, &error);
    EXPECT_TRUE(saved) << error.toStdString();
    return saved.value_or(SavedGame{});
}

const SavedWindow kWindow{1, "Click the city which is to build the transportation", 2, 8, 150, 75};
} // namespace

TEST(SaveRoundTrip, GameSurvivesSaveAndLoad)
{
    MapFolder folder;
    const auto game = MakeGame(folder.Path());
    const QString path = folder.File("game.svg");
    QString error;
    ASSERT_TRUE(savegame::SaveGame(path, *game, kWindow, &error)) << error.toStdString();
    EXPECT_EQ(game->Flow.SaveCount, 6);
    EXPECT_EQ(game->Flow.GameFileName, path);
    // Writing left the city's stock as it was.
    EXPECT_EQ(game->Cities(1, 1)->Stock(0).Items(), (QList<int16_t>{10, 20, 30}));

    const auto loaded = MakeIdleGame(folder.Path());
    savegame::LoadOutcome outcome;
    ASSERT_TRUE(savegame::LoadGame(path, *loaded, &outcome, &error)) << error.toStdString();
    EXPECT_TRUE(outcome.Warnings.isEmpty()) << outcome.Warnings.join("; ").toStdString();
    SavedWindow window = outcome.Saved.Window;
    window.StatusText = window.StatusText.trimmed(); // a fixed-width field
    EXPECT_EQ(window, kWindow);

    // Everything comes back, with the differences a load makes: the load is counted, the map
    // is now "Saved" and the event log has one blank entry more.
    SavedGame expected = savegame::CaptureGame(*game);
    expected.LoadCount = 2;
    expected.MapName = "Saved";
    expected.EventLog.append(QString());
    const SavedGame actual = savegame::CaptureGame(*loaded);
    for (int seat = 0; seat < 6; ++seat)
        EXPECT_EQ(actual.Players[seat], expected.Players[seat]) << "seat " << seat + 1;
    EXPECT_EQ(actual, expected);

    EXPECT_EQ(loaded->Players(3), nullptr);
    ASSERT_NE(loaded->Players(4), nullptr);
    EXPECT_EQ(loaded->Players(4)->Name(), "Casey");
    EXPECT_EQ(loaded->Cities(2, 3), nullptr);
    EXPECT_EQ(loaded->Board, game->Board); // depletions replayed on the fresh map
    EXPECT_EQ(loaded->Transport, game->Transport);
    EXPECT_EQ(loaded->Click, game->Click);
    FlowState flow = game->Flow;
    flow.LoadCount = 2;
    flow.MapName = "Saved";
    EXPECT_EQ(loaded->Flow, flow);

    // The embedded map was extracted as the map "Saved".
    EXPECT_EQ(ReadFile(folder.File("Saved.txt")), golden::MapText());
    EXPECT_EQ(ReadFile(folder.File("Saved.bmp")), QByteArray("BM-random-picture"));

    // Saved again, the map "Saved" goes out as "Random" with the extracted files embedded.
    const QString again = folder.File("again.svg");
    ASSERT_TRUE(savegame::SaveGame(again, *loaded, kWindow, &error)) << error.toStdString();
    const SavedGame reread = ParseFile(again);
    EXPECT_EQ(reread.MapName, "Random");
    ASSERT_TRUE(reread.EmbeddedMap);
    EXPECT_EQ(reread.EmbeddedMap->Data, golden::MapText());
    EXPECT_EQ(reread.EmbeddedMap->Picture, QByteArray("BM-random-picture"));
}

// A save and a load must not change which unit of a stock is traded first.
TEST(SaveRoundTrip, ALoadedGameKeepsEachStocksUnitOrder)
{
    MapFolder folder;
    const auto game = MakeGame(folder.Path()); // Food units of 10, 20 and 30, 30 added last
    const QString path = folder.File("game.svg");
    QString error;
    ASSERT_TRUE(savegame::SaveGame(path, *game, kWindow, &error)) << error.toStdString();
    const auto loaded = MakeIdleGame(folder.Path());
    ASSERT_TRUE(savegame::LoadGame(path, *loaded, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(loaded->Cities(1, 1)->Stock(0).Items(), game->Cities(1, 1)->Stock(0).Items());
    EXPECT_EQ(loaded->Cities(1, 1)->PopRes(0), 30);
    EXPECT_EQ(loaded->Cities(1, 1)->PopRes(0), 20);
    EXPECT_EQ(loaded->Cities(1, 1)->PopRes(0), 10);
}

TEST(SaveRoundTrip, EachLoadIsCountedInTheFile)
{
    MapFolder folder;
    const QString path = folder.File("game.svg");
    WriteFile(path, golden::Current().Bytes);
    const auto game = MakeIdleGame(folder.Path());
    QString error;
    ASSERT_TRUE(savegame::LoadGame(path, *game, nullptr, &error)) << error.toStdString();
    ASSERT_TRUE(savegame::LoadGame(path, *game, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(ParseFile(path).LoadCount, 2 + 2);
    EXPECT_EQ(game->Flow.LoadCount, 4);
    // Only the count changed.
    QByteArray expected = golden::Current().Bytes;
    expected.replace(35, 2, golden::I16(4));
    EXPECT_EQ(ReadFile(path), expected);
}

TEST(SaveRoundTrip, OldFormatLoadsOnUSmapWithNineSlots)
{
    MapFolder folder;
    const QString path = folder.File("old.svg");
    WriteFile(path, golden::OldFormat().Bytes);
    const auto game = MakeGame(folder.Path());
    QString error;
    ASSERT_TRUE(savegame::LoadGame(path, *game, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(game->Flow.MapName, "USmap");
    const CCity* city = game->Cities(1, 1);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->Harvests(8), 2);      // slot 8: 8 % 3
    EXPECT_EQ(city->ResourceType(8), 3);  // 8 % 5
    EXPECT_EQ(city->SlotByte(9), 0);
    EXPECT_EQ(game->Players(2), nullptr);
    EXPECT_EQ(game->Transport.NumItems(), 0);
    EXPECT_EQ(game->EventLog, QStringList{QString()});
}

TEST(SaveRoundTrip, CutMapNamesFindTheLongerPicture)
{
    MapFolder folder;
    WriteFile(folder.File("Northern Islands West.bmp"), "BM");
    WriteFile(folder.File("Northern Islands East.bmp"), "BM");
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Northern Island", "Northern Islands East"}, // 15 characters: the first match by name
        {"Northern Islan", "Northern Islan"},         // shorter names are taken as they are
        {"Southern Island", "Southern Island"},       // no picture starts with it
    };
    for (const Case& c : cases)
        EXPECT_EQ(savegame::ResolveMapName(c.name, folder.Path()), c.expected) << c.name;
}

TEST(SaveRoundTrip, CountersStopAtTheirLargestValue)
{
    EXPECT_EQ(savegame::CountUp(0), 1);
    EXPECT_EQ(savegame::CountUp(32766), 32767);
    EXPECT_EQ(savegame::CountUp(32767), 32767);
}

TEST(SaveRoundTrip, AFailedSaveChangesNothing)
{
    MapFolder folder;
    const auto game = MakeGame(folder.Path());
    const FlowState before = game->Flow;
    QString error;
    EXPECT_FALSE(savegame::SaveGame(folder.File("no/such/folder/game.svg"), *game, {}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(game->Flow, before);

    // A generated map that cannot be embedded is not saved without it.
    QFile::remove(folder.File("Random.bmp"));
    const QString path = folder.File("game.svg");
    error.clear();
    EXPECT_FALSE(savegame::SaveGame(path, *game, {}, &error));
    EXPECT_TRUE(error.contains("Random.bmp")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(game->Flow, before);
}

TEST(SaveRoundTrip, SavingReplacesALongerOlderFileCompletely)
{
    MapFolder folder;
    const auto game = MakeGame(folder.Path());
    game->Flow.MapName = "USmap";
    const QString path = folder.File("game.svg");
    WriteFile(path, QByteArray(100000, 'x'));
    QString error;
    ASSERT_TRUE(savegame::SaveGame(path, *game, kWindow, &error)) << error.toStdString();
    SavedGame expected = savegame::CaptureGame(*game, kWindow);
    EXPECT_EQ(ReadFile(path), savegame::SaveGameBytes(expected));
}

// Loading the same game on a generated map again leaves the extracted "Saved" files as they are
// (the board picture read from them stays good); another game's map replaces them.
TEST(SaveRoundTrip, TheSavedMapIsRewrittenOnlyWhenItDiffers)
{
    MapFolder folder;
    const auto game = MakeGame(folder.Path()); // on "Random"
    const QString path = folder.File("game.svg");
    QString error;
    ASSERT_TRUE(savegame::SaveGame(path, *game, kWindow, &error)) << error.toStdString();
    const auto loaded = MakeIdleGame(folder.Path());
    ASSERT_TRUE(savegame::LoadGame(path, *loaded, nullptr, &error)) << error.toStdString();
    const QString picture = folder.File("Saved.bmp");
    {
        QFile file(picture); // an old modification time, so that a rewrite shows
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    }
    const QDateTime extracted = QFileInfo(picture).lastModified();
    ASSERT_TRUE(savegame::LoadGame(path, *loaded, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(QFileInfo(picture).lastModified(), extracted);

    WriteFile(picture, "BM-another-picture");
    savegame::LoadOutcome outcome;
    ASSERT_TRUE(savegame::LoadGame(path, *loaded, &outcome, &error)) << error.toStdString();
    EXPECT_TRUE(outcome.Warnings.isEmpty());
    EXPECT_EQ(ReadFile(picture), QByteArray("BM-random-picture"));
}

// A saved game that may not be written is loaded all the same; only its load count is lost.
TEST(SaveRoundTrip, AReadOnlyFileLoadsWithoutItsCount)
{
    MapFolder folder;
    const QString path = folder.File("game.svg");
    WriteFile(path, golden::Current().Bytes);
    QFile::setPermissions(path, QFile::ReadOwner);
    const auto game = MakeIdleGame(folder.Path());
    savegame::LoadOutcome outcome;
    QString error;
    ASSERT_TRUE(savegame::LoadGame(path, *game, &outcome, &error)) << error.toStdString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (QFileInfo(path).isWritable() && outcome.Warnings.isEmpty())
        GTEST_SKIP() << "running with rights that ignore the file's permissions";
    ASSERT_EQ(outcome.Warnings.size(), 1);
    EXPECT_TRUE(outcome.Warnings[0].startsWith("The load count could not be recorded")) << outcome.Warnings[0].toStdString();
    EXPECT_EQ(ReadFile(path), golden::Current().Bytes);
    EXPECT_EQ(game->Flow.LoadCount, 3) << "the game itself counts the load";
}
