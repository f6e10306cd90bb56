/*
 * Tests for saving a generated map under a player-chosen name. SaveMapAs asks for a friendly name,
 * then a short name proposed from its initials and numbered past names already used in the folder,
 * and checks that short name. It then copies the generated files to shortname-map files and
 * appends the entry to Maps.txt. The dialogs are passed in, so Script answers them from a list and
 * records each question and notice.
 */
#include "board/MapCatalogue.h"
#include "board/SaveMapAs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes a small file, replacing any earlier one; the text defaults to one byte.
void Touch(const QTemporaryDir& dir, const QString& name, const QByteArray& text = "x")
{
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Answers the input boxes from a list and records every question and notice.
struct Script {
    QStringList Answers;
    QStringList Asked;    // "title: proposal"
    QStringList Notices;
    SaveMapAsDialogs Dialogs()
    {
        // Returns the next scripted answer, where "<proposal>" means accept the proposal, or
        // nullopt once the answers run out.
        return {[this](const QString&, const QString& title, const QString& proposal) -> std::optional<QString> {
                    Asked << title + ": " + proposal;
                    if (Answers.isEmpty())
                        return std::nullopt;
                    const QString a = Answers.takeFirst();
                    return a == "<proposal>" ? proposal : a;
                },
                [this](const QString& text) { Notices << text; }};
    }
};

} // namespace

TEST(SaveMapAs, ProposesInitialsFromTheFriendlyName)
{
    // The cases pin the rule. A trailing map, as a word or a suffix, is dropped unless it is the
    // whole name. A lowercase word still gives a capital, and the empty name proposes nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"Great Plains Map", "GP"}, {"Lakes", "L"},        {"lakes", "L"}, {"Big Island map", "BI"},
        {"Map", "M"},               {"Old Mapmakers Bay", "OMB"}, {"", ""}, {"NORTHmap", "NORTH"},
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(ProposedInitials(name), initials) << name;
}

TEST(SaveMapAs, NumbersTheProposalPastUsedNames)
{
    QTemporaryDir dir;
    // With no file in use the number is empty. GPmap.txt in use gives 1, and GP1map.bmp in use as
    // well gives 2, so either file of a pair counts.
    EXPECT_EQ(FreeNumber(dir.path(), "GP"), "");
    Touch(dir, "GPmap.txt");
    EXPECT_EQ(FreeNumber(dir.path(), "GP"), "1");
    Touch(dir, "GP1map.bmp");
    EXPECT_EQ(FreeNumber(dir.path(), "GP"), "2");
    // Random and Saved are the generated map names; a catalogue stem such as USmap is not.
    EXPECT_TRUE(IsGeneratedMapName("Random"));
    EXPECT_TRUE(IsGeneratedMapName("Saved"));
    EXPECT_FALSE(IsGeneratedMapName("USmap"));
}

TEST(SaveMapAs, CopiesTheMapAndAddsItToTheCatalogue)
{
    QTemporaryDir dir;
    Touch(dir, "Maps.txt", "The Continent\tUSmap\r\n");
    Touch(dir, "USmap.txt");
    Touch(dir, "USmap.bmp");
    Touch(dir, "Random.txt", "data");
    Touch(dir, "Random.bmp", "picture");
    Touch(dir, "GPmap.txt");
    Script s;
    // GPmap.txt exists, so GP1 is proposed and accepted. The friendly name box proposes the
    // remembered name, which is empty here.
    s.Answers = {"Great Plains Map", "<proposal>"};
    QString remembered, error, stem;
    ASSERT_EQ(SaveMapAs(dir.path(), "Random", remembered, s.Dialogs(), &error, &stem), SaveMapAsResult::Saved)
        << error.toStdString();
    EXPECT_EQ(s.Asked, (QStringList{"Enter Map Name: ", "Enter Short Map Name: GP1"}));
    EXPECT_EQ(stem, "GP1map");
    // After the save the remembered friendly name is still empty.
    EXPECT_TRUE(remembered.isEmpty());
    QFile copy(dir.filePath("GP1map.bmp"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "picture");
    const QList<CatalogueEntry> listed = ParseCatalogue([&] {
        QFile f(dir.filePath("Maps.txt"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    ASSERT_EQ(listed.size(), 2);
    // The new entry is appended after the existing one.
    EXPECT_EQ(listed[1], (CatalogueEntry{"Great Plains Map", "GP1map"}));
}

TEST(SaveMapAs, NameClashesAndUnsafeNamesAreAskedAgain)
{
    QTemporaryDir dir;
    Touch(dir, "Saved.txt");
    Touch(dir, "Saved.bmp");
    Touch(dir, "Lmap.bmp");
    Script s;
    // Traced: L clashes with Lmap.bmp, the two path-like answers are refused, and Lk is taken.
    // Each retry proposes L1 again.
    s.Answers = {"Lakes", "L", "../../etc/x", "Lk/", "Lk"};
    QString remembered;
    ASSERT_EQ(SaveMapAs(dir.path(), "Saved", remembered, s.Dialogs()), SaveMapAsResult::Saved);
    EXPECT_EQ(s.Asked, (QStringList{"Enter Map Name: ", "Enter Short Map Name: L1", "Enter Short Map Name: L1",
                                    "Enter Short Map Name: L1", "Enter Short Map Name: L1"}));
    ASSERT_EQ(s.Notices.size(), 3);
    EXPECT_EQ(s.Notices[0], "That map name is already in use, please try again.");
    EXPECT_TRUE(s.Notices[1].startsWith("The short name may hold only"));
    EXPECT_TRUE(QFile::exists(dir.filePath("Lkmap.txt")));
    EXPECT_EQ(QDir(dir.path()).entryList({"*.txt"}, QDir::Files).size(), 3) << "Saved, Lkmap, Maps";
}

TEST(SaveMapAs, AnEmptyAnswerEndsWithoutCopying)
{
    QTemporaryDir dir;
    Touch(dir, "Random.txt");
    Touch(dir, "Random.bmp");
    // An empty answer to either box cancels and writes no file, and the remembered name Earlier is
    // proposed first each time.
    for (const QStringList& answers : {QStringList{""}, QStringList{"Great Plains Map", ""}}) {
        Script s;
        s.Answers = answers;
        QString remembered = "Earlier";
        EXPECT_EQ(SaveMapAs(dir.path(), "Random", remembered, s.Dialogs()), SaveMapAsResult::Cancelled);
        EXPECT_EQ(s.Asked.first(), "Enter Map Name: Earlier") << "the last friendly name is proposed";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }
}
