#include "game/CellNames.h"
#include "savegame/SaveReader.h"
#include "savegame/SaveWriter.h"
#include "tests/savegame/GoldenSample.h"

#include <gtest/gtest.h>

namespace {

// Every kind of location field the file holds: the click state and the Bank and Capitol in the
// header, a city record's Location and a player's CityLocation.
std::vector<QString*> LocationFields(SavedGame& g)
{
    SavedPlayer& seat1 = *g.Players[0];
    return {&g.AnchorLocation, &g.LineStartLocation, &g.FirstLocation, &g.ClickedLocation, &g.BuilderLocation,
            &g.BankLocation,   &g.CapitolLocation,   &seat1.Cities[0]->Location};
}

// Cell fields: the depletion log and the links only ever name cells of the board.
std::vector<QString*> CellFields(SavedGame& g)
{
    return {&g.DepletionLog[0].Location, &g.Links[0].Loc1, &g.Links[1].Loc2};
}

} // namespace

// Texts the game can hold in a location, written and read back unchanged.
TEST(SaveLocationTexts, OddButLegitimateTextsComeBackAsWritten)
{
    const CellNaming leftRight{0, 0, 6}, upDown{1, 1, 0};
    const struct Case {
        QString text;
        bool onBoard; // a cell of the board, which depletions and links may name too
        const char* what;
    } cases[] = {
        {leftRight.CellName(0, 5), false, "a neighbour scan past the left edge: \"@8\""},
        {upDown.CellName(2, 0), false, "the same above an up-down board"},
        {"@-12", false, "off the corner, with a minus"},
        {leftRight.CellName(14, 2), true, "the first letter past \"Z\""},
        {leftRight.CellName(32, 2), true, "column 32: the character of code 127"},
        {leftRight.CellName(33, 3), true, "column 33: the first character above 127"},
        {QString(QChar(CellNaming::HighestLetter)) + "0", true, "the last letter a board can have"},
        {"A-123", true, "five characters with a minus"},
        {"B9999", true, "five characters of number"},
        {"G19*", true, "a city marked for the generation's money rules"},
        {"PICK1", false, "a pick being made"},
        {"", false, "nothing"},
        {QString(5, QChar(0)), false, "never set"},
    };
    EXPECT_EQ(cases[0].text, "@8");
    EXPECT_EQ(cases[1].text[0], u'@');
    EXPECT_EQ(cases[3].text[0], u'[');
    EXPECT_EQ(cases[4].text[0].unicode(), 0x7f);
    for (const Case& c : cases) {
        SavedGame game = golden::Current().Expected;
        for (QString* field : LocationFields(game))
            *field = c.text;
        game.Players[0]->Record.SetCityLocation(2, 3, c.text);
        if (c.onBoard)
            for (QString* field : CellFields(game))
                *field = c.text;

        QString error;
        const auto read = savegame::ParseSaveGame(savegame::SaveGameBytes(game), "odd.svg", &error);
        ASSERT_TRUE(read) << c.what << ": " << error.toStdString();
        SavedGame back = *read;
        const QString field = c.text.leftJustified(5, u' ');
        for (QString* f : LocationFields(back))
            EXPECT_EQ(*f, field) << c.what;
        EXPECT_EQ(back.Players[0]->Record.CityLocField(2, 3), game.Players[0]->Record.CityLocField(2, 3)) << c.what;
        if (c.onBoard) {
            for (QString* f : CellFields(back))
                EXPECT_EQ(*f, field) << c.what;
        }
    }
}
