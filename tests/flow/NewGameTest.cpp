/*
 * Tests the game setup logic apart from the windows: InitGame's settings per type, vote
 * thresholds, city icon pictures, skill cards from Rnd, and whole New Game runs. The NewGame tests
 * use NewGameFixture. It has a small map, scripted dice and queues on its table for New Game
 * choices, map names and message answers. The tests read the recorded view calls and the model
 * afterwards. The Choose Players checks, play-order sorting and Banker draw are tested as plain
 * functions at the end.
 */
#include "flow/Generation.h"
#include "flow/InitGame.h"
#include "flow/NewGame.h"
#include "flow/SkillDraw.h"
#include "tests/flow/NewGameFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(InitGame, SettingsPerGameType)
{
    struct Case {
        int type;
        int players;
        int votesNeeded;
        QString currency;
        bool finance, turn, money;
        int president; // President 4 before
    };
    // With five players both voting types need 2 votes; Barter and Making Money need none.
    const Case cases[] = {
        {vocab::Barter, 3, 0, "", false, false, false, 4},
        {vocab::MajorityRule, 5, 2, "", false, false, false, 4},
        {vocab::MakingMoney, 3, 0, "$", true, true, true, 4},
        {vocab::Autonomy, 5, 2, "H", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FlowFixture f;
        f.StartGame(c.type, c.players);
        // Set before InitGame to see which values it resets: TurnPosition goes to 1 and
        // ScoredGeneration to 0, and President stays 4 except under Autonomy, which clears it.
        f.mod.Flow.President = 4;
        f.mod.Flow.TurnPosition = 3;
        f.mod.ScoredGeneration = 2;
        InitGame(f.flow);
        const MainCommands& cmd = f.flow.Commands();
        EXPECT_EQ(f.mod.Flow.VotesNeeded, c.votesNeeded);
        const bool voting = c.type == vocab::MajorityRule || c.type == vocab::Autonomy;
        // StartGame names the seats P1, P2, and so on.
        const QStringList names = QStringList{"P1", "P2", "P3", "P4", "P5"}.mid(0, c.players);
        // Voting games get two lists: an empty one, then every player's name.
        const QList<QStringList> voters{QStringList{}, names};
        EXPECT_EQ(f.mod.Flow.Voters, voting ? voters : QList<QStringList>{});
        EXPECT_EQ(f.mod.CurrencySymbol, c.currency);
        EXPECT_EQ(f.mod.Flow.President, c.president);
        EXPECT_EQ(f.mod.Flow.TurnPosition, 1);
        EXPECT_EQ(f.mod.ScoredGeneration, 0);
        EXPECT_EQ(cmd.FinanceVisible, c.finance);
        EXPECT_EQ(cmd.TurnVisible, c.turn);
        EXPECT_EQ(cmd.MoneyMenuVisible, c.money);
        // Every seat's icon starts as a Primitive city; the window is laid out last.
        EXPECT_EQ(f.view.Matching("SetCityIcon").size(), c.players);
        // Skill 2 is the Primitive icon, set for every seat before cards are drawn.
        EXPECT_EQ(f.view.Matching("SetCityIcon").first(), "SetCityIcon player 1 skill 2");
        EXPECT_EQ(f.calls.last(), "LayoutMainWindow");
    }
}

TEST(InitGame, VotesNeeded)
{
    // Indexed by player count, entry 0 unused; 6 players need 3 votes under Majority Rule but 2
    // under Autonomy.
    const int majority[] = {0, 0, 0, 1, 2, 2, 3};
    const int autonomy[] = {0, 0, 0, 1, 1, 2, 2};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(VotesNeededFor(vocab::MajorityRule, n), majority[n]) << n;
        EXPECT_EQ(VotesNeededFor(vocab::Autonomy, n), autonomy[n]) << n;
        EXPECT_EQ(VotesNeededFor(vocab::Barter, n), 0);
        EXPECT_EQ(VotesNeededFor(vocab::MakingMoney, n), 0);
    }
}

TEST(InitGame, CityIconPictures)
{
    EXPECT_EQ(CityIconPicture(vocab::Primitive, 0, 3), 3);
    EXPECT_EQ(CityIconPicture(vocab::Primitive, 1, 3), 9);
    EXPECT_EQ(CityIconPicture(vocab::Pioneer, 1, 0), 18);
    EXPECT_EQ(CityIconPicture(vocab::Privileged, 1, 5), 35);
}

TEST(SkillDraw, CardFromRndTimesTwoPointNineNine)
{
    // Int(Rnd x 2.99) at the edges: 0.3344 gives 0.99986, card 0; 0.3345 gives 1.000155, card 1;
    // 0.6688 gives 1.99971, card 1; 0.6689 gives 2.00001, card 2.
    const std::pair<double, int> rolls[] = {{0.0, 0}, {0.3344, 0}, {0.3345, 1}, {0.6688, 1},
                                            {0.6689, 2}, {0.99999, 2}};
    for (auto [rnd, skill] : rolls) {
        ScriptedRandom random({rnd});
        SkillDraw draw(random, {"Alex"}, {0});
        EXPECT_EQ(draw.Draw(), skill) << rnd;
        // With one player a single draw finishes the draw.
        EXPECT_TRUE(draw.Done());
    }
}

TEST(SkillDraw, PlayersDrawInTurnWithTheirResultLines)
{
    // 0.0 gives card 0 (Privileged), 0.5 gives 1.495, card 1 (Pioneer), and 0.9 gives 2.691, card
    // 2 (Primitive).
    ScriptedRandom random({0.0, 0.5, 0.9});
    SkillDraw draw(random, {"Alex", "Betty", "Charles"}, {0, 2, 3});
    EXPECT_EQ(draw.CurrentName(), "Alex");
    EXPECT_EQ(draw.ResultLine(), "");
    draw.Draw();
    EXPECT_EQ(draw.ResultLine(), "Alex drew a Privileged card.");
    EXPECT_EQ(draw.CurrentName(), "Betty");
    // CurrentColor is the colour given for Betty in the list, 2.
    EXPECT_EQ(draw.CurrentColor(), 2);
    draw.Draw();
    EXPECT_EQ(draw.ResultLine(), "Betty drew a Pioneer card.");
    draw.Draw();
    EXPECT_EQ(draw.ResultLine(), "Charles drew a Primitive card.");
    EXPECT_TRUE(draw.Done());
    // Once done, Draw returns -1 and adds no card.
    EXPECT_EQ(draw.Draw(), -1);
    EXPECT_EQ(draw.Cards(), (QList<int>{0, 1, 2}));
}

TEST(NewGame, BarterFromChoiceToPlacement)
{
    NewGameFixture f;
    // The default fixture has a 6 x 6 farmland map, enough room for three cities without the
    // small-map warning.
    f.QueueGame(vocab::Barter, 3, {0.5, 0.0, 0.9}); // Pioneer, Privileged, Primitive
    ASSERT_TRUE(NewGame(f.flow));

    EXPECT_TRUE(f.mod.Flow.GameInProgress);
    EXPECT_EQ(f.mod.Flow.GameNumber, 1);
    EXPECT_EQ(f.mod.Generation, 1);
    EXPECT_EQ(f.mod.Step, 0);
    EXPECT_EQ(f.table.skillDrawers, (QStringList{"Alex", "Betty", "Charles"}));
    const int skills[] = {1, 0, 2};
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const CPlayer* p = f.mod.Players(j);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->CitySkill(1, 1), skills[j - 1]);
        // Each first city starts with 20 people and no location until placement.
        EXPECT_EQ(p->Population(1, 1), 20);
        ASSERT_TRUE(f.mod.Cities(j, 1));
        EXPECT_EQ(f.mod.Cities(j, 1)->EducationLevel(), skills[j - 1]);
        EXPECT_EQ(f.mod.Cities(j, 1)->Population(), 20);
        EXPECT_FALSE(MutuMod::IsLocationSet(f.mod.Cities(j, 1)->Location()));
    }
    EXPECT_FALSE(f.mod.Players(4));
    EXPECT_EQ(f.mod.Players(2)->Color(), 2); // Green
    // After the Primitive icons of the game's start, each icon shows the skill drawn.
    EXPECT_EQ(f.view.Matching("SetCityIcon").mid(3),
              (QStringList{"SetCityIcon player 1 skill 1", "SetCityIcon player 2 skill 0",
                           "SetCityIcon player 3 skill 2"}));
    // Only the three seats in play show a city icon.
    EXPECT_EQ(f.flow.Commands().CityIconVisible,
              (std::array<bool, 6>{true, true, true, false, false, false}));
    EXPECT_FALSE(f.flow.Commands().EndPhaseEnabled);
    EXPECT_EQ(f.view.Matching("ShowInfoWindow"), QStringList{"ShowInfoWindow Skill Card Results 0 0"});
    EXPECT_TRUE(f.view.Matching("OpenMoneyWindow").isEmpty());
    ASSERT_FALSE(f.table.cards.isEmpty());
    EXPECT_EQ(f.table.cards.last().number, 0); // "Choose a City Location"
    // Barter draws only the three skill cards, no Banker or play order, so the dice are empty.
    EXPECT_EQ(f.dice->Remaining(), 0);
}

TEST(NewGame, MakingMoneyDrawsBankerAndPlayOrder)
{
    NewGameFixture f;
    f.QueueGame(vocab::MakingMoney, 2, {0.0, 0.0});
    for (double r : {0.95, 0.4, 0.2}) // seats 6 and 3 are empty; seat 2 is the Banker
        f.dice->Append(r);
    for (double r : {0.5, 0.1, 0.5, 0.0, 0.0, 0.0}) // keys 501, 101, 501, 1, 1, 1
        f.dice->Append(r);
    // Play order sorts the keys upward, so Betty's 101 comes before Alex's 501.
    ASSERT_TRUE(NewGame(f.flow));
    EXPECT_EQ(f.mod.Flow.Banker, 2);
    EXPECT_EQ(f.mod.Flow.PlayerOrder, (std::array<int16_t, 7>{0, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(f.view.Matching("ShowPlayOrder"),
              QStringList{"ShowPlayOrder 1. Betty|2. Alex banker Betty"});
    EXPECT_EQ(f.mod.CurrencySymbol, "$");
    EXPECT_EQ(f.flow.Commands().TurnName, "Betty"); // first in the order is on turn
    EXPECT_EQ(f.view.Matching("OpenMoneyWindow").size(), 1);
    QList<int> cards;
    for (const auto& c : f.table.cards)
        cards << c.number;
    // The cards shown end with card 0, the city-location card, after card 9.
    EXPECT_EQ(cards, (QList<int>{9, 0}));
}

TEST(NewGame, AutonomyStartsEveryoneWithMoney)
{
    NewGameFixture f;
    f.QueueGame(vocab::Autonomy, 2, {0.0, 0.0});
    ASSERT_TRUE(NewGame(f.flow));
    // Autonomy gives each player 200 at the start and uses "H" as currency.
    EXPECT_EQ(f.mod.Players(1)->Money(), 200);
    EXPECT_EQ(f.mod.Players(2)->Money(), 200);
    EXPECT_EQ(f.mod.CurrencySymbol, "H");
    EXPECT_EQ(f.view.Matching("OpenMoneyWindow").size(), 1);
}

TEST(NewGame, CancellingKeepsTheRunningGame)
{
    NewGameFixture f;
    f.QueueGame(vocab::Barter, 2, {0.0, 0.0});
    ASSERT_TRUE(NewGame(f.flow));
    // A location is set so the test can see that the cancelled New Game left this city alone.
    f.mod.Cities(1, 1)->SetLocation(f.mod.CellName(2, 2));
    // nullopt in the queue stands for the New Game dialog being cancelled.
    f.table.newGames.push_back(std::nullopt);
    EXPECT_FALSE(NewGame(f.flow));
    EXPECT_TRUE(f.mod.Flow.GameInProgress);
    EXPECT_EQ(f.mod.Step, 0);
    ASSERT_TRUE(f.mod.Cities(1, 1));
    EXPECT_EQ(f.mod.Cities(1, 1)->Location(), f.mod.CellName(2, 2));
    EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(0));
}

TEST(NewGame, ANewGameOverARunningOnePutsTheOldOneAway)
{
    NewGameFixture f;
    // Rolls in the order the game uses them: two skill cards, one Banker roll, then six order
    // keys.
    f.QueueGame(vocab::MakingMoney, 2, {0.0, 0.0, 0.2, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(NewGame(f.flow));
    // Leaves traces of the first game (a connection, the bank, a depletion entry) that the second
    // must clear.
    f.mod.Transport.Add("B2", "B3", 1);
    f.mod.BankLocation = "B2";
    f.mod.DepletionLog.append({"B2", 1, -1});
    f.QueueGame(vocab::Barter, 1, {0.0});
    ASSERT_TRUE(NewGame(f.flow));
    EXPECT_EQ(f.mod.Flow.GameNumber, 2);
    EXPECT_EQ(f.mod.Flow.Banker, 0);
    EXPECT_EQ(f.mod.BankLocation, "");
    EXPECT_TRUE(f.mod.DepletionLog.isEmpty());
    EXPECT_FALSE(f.mod.Transport.IsConnected("B2", "B3"));
    // The second game has one player, so seat 2 is empty.
    EXPECT_FALSE(f.mod.Players(2));
    EXPECT_EQ(f.mod.GameType, vocab::Barter);
    EXPECT_FALSE(f.flow.Commands().FinanceVisible);
}

TEST(NewGame, SmallMapWarning)
{
    // Three cities of room per player are needed; 1 player needs 3, so room for 3 gives no
    // warning, and 6 players need 18.
    EXPECT_EQ(newgame::SmallMapWarning(3, 1), "");
    EXPECT_EQ(newgame::SmallMapWarning(2, 1),
              "The map you have chosen only has room for 2 cities. With 1 player, you may need "
              "up to 3 cities at once.\nAre you sure you want to continue?");
    EXPECT_EQ(newgame::SmallMapWarning(17, 6),
              "The map you have chosen only has room for 17 cities. With 6 players, you may need "
              "up to 18 cities at once.\nAre you sure you want to continue?");

    for (int answer : {msg::No, msg::Yes}) {
        NewGameFixture f(2, 1); // room for two cities
        f.QueueGame(vocab::Barter, 1, {0.0});
        // The queued answer is given to the small-map warning.
        f.table.AnswerMessage(answer);
        // "No" stops the New Game; "Yes" goes on to a game.
        EXPECT_EQ(NewGame(f.flow), answer == msg::Yes);
        EXPECT_EQ(f.mod.Flow.GameInProgress, answer == msg::Yes);
        EXPECT_TRUE(f.table.messages.first().prompt.startsWith("The map you have chosen only has room"));
    }
}

// A New Game that stops once the old game was put away (the small-map "No", a map that cannot be
// loaded) leaves no game at all: not one "in progress" without players.
TEST(NewGame, StoppingAfterTheOldGameWasPutAwayLeavesNoGame)
{
    // "Small" is a 2 x 1 board that raises the warning, answered No; "Missing" has no files, so
    // loading it fails with a different message.
    for (const char* map : {"Small", "Missing"}) {
        SCOPED_TRACE(map);
        NewGameFixture f;
        f.QueueGame(vocab::Barter, 2, {0.0, 0.0});
        ASSERT_TRUE(NewGame(f.flow));
        CBoard small;
        small.Reset(2, 1);
        small.SetSettings(0, 0, 0, 5, 100);
        ASSERT_TRUE(mapfile::WriteMapFile(small, f.folder.filePath("Small.txt")));
        QFile picture(f.folder.filePath("Small.bmp"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.close();

        f.table.newGames.push_back(NewGameFixture::Choice(vocab::Barter, 2));
        // A map name in the queue replaces the map; QueueGame's empty name keeps the current one.
        f.table.maps.push_back(QString::fromLatin1(map));
        f.table.AnswerMessage(msg::No);
        // Clears earlier messages so only this New Game's single message is counted.
        f.table.messages.clear();
        EXPECT_FALSE(NewGame(f.flow));
        ASSERT_EQ(f.table.messages.size(), 1);
        EXPECT_EQ(f.table.messages[0].prompt.startsWith("The map you have chosen only has room"),
                  QString::fromLatin1(map) == "Small");

        EXPECT_FALSE(f.mod.Flow.GameInProgress);
        EXPECT_FALSE(f.mod.Flow.GameFinished);
        // Step is -1 with no game, against 0 at the start of a game.
        EXPECT_EQ(f.mod.Step, -1);
        EXPECT_FALSE(f.mod.Players(1));
        EXPECT_FALSE(f.flow.Commands().SaveEnabled);
        EXPECT_FALSE(f.flow.Commands().ScoresEnabled);
        EXPECT_EQ(f.flow.Commands().GenerationLabel, "No Game In Progress");
        EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(1));
        // Nothing runs that leaving could lose: no question.
        f.table.messages.clear();
        // With no game left, Exit returns true without a question.
        EXPECT_TRUE(f.flow.Exit());
        EXPECT_TRUE(f.table.messages.isEmpty());
    }
}

TEST(NewGame, ChoosePlayersChecks)
{
    using newgame::BeginNotice;
    // BeginNotice takes names, colours and the rows shown; only the first count rows are checked.
    const QStringList names{"Alex", "Betty", "Alex"};
    // With two rows shown, the repeated "Alex" in row 3 is not checked.
    EXPECT_EQ(BeginNotice(names, {0, 1, 2}, 2), "");
    EXPECT_EQ(BeginNotice(names, {0, 1, 2}, 3), "Please choose unique names.");
    // A colour clash is reported before a name clash.
    EXPECT_EQ(BeginNotice(names, {0, 1, 0}, 3), "Please choose unique colors."); // colours first
    EXPECT_EQ(BeginNotice({"alex", "Alex"}, {0, 1}, 2), ""); // names compare exactly
    EXPECT_TRUE(newgame::BeginEnabled({"A", "B"}, {0, 1}, 2));
    EXPECT_FALSE(newgame::BeginEnabled({"A", ""}, {0, 1}, 2));
    EXPECT_FALSE(newgame::BeginEnabled({"A", "B"}, {0, -1}, 2));
    // Row 2 is empty but not shown, so Begin is allowed.
    EXPECT_TRUE(newgame::BeginEnabled({"A", ""}, {0, -1}, 1)); // hidden rows do not count
    // Names compare as the records read them back, without the blanks around them, and a
    // name the file cannot hold cannot start a game.
    const struct {
        // Each case gives two names, whether Begin is allowed and, when it is, the notice
        // expected.
        QStringList names;
        bool enabled;
        const char* notice;
    } read[] = {
        {{"Alex", "Alex "}, true, "Please choose unique names."},
        {{" Alex", "Alex"}, true, "Please choose unique names."},
        {{"Alex", "   "}, false, ""},
        {{"Ren\u00e9e", "Zo\u00eb"}, true, ""},
        {{"Alex", QString::fromUtf8("\u0410\u043b\u0435\u043a\u0441")}, false, ""},
        {{"Alex", QString::fromUtf8("\u00c5sa \U0001F600")}, false, ""},
    };
    // Trimmed names compare equal, so " Alex" and "Alex " both clash with "Alex"; blanks alone
    // count as no name, and characters outside Latin-1 disable Begin.
    for (const auto& c : read) {
        SCOPED_TRACE(c.names.join('|').toStdString());
        EXPECT_EQ(newgame::BeginEnabled(c.names, {0, 1}, 2), c.enabled);
        if (c.enabled) {
            EXPECT_EQ(BeginNotice(c.names, {0, 1}, 2), c.notice);
        }
    }
    // Two Latin-1 characters fit the file; the euro sign lies outside Latin-1 and does not.
    EXPECT_TRUE(newgame::NameFitsFile(QString::fromLatin1("\xff\xe9")));
    EXPECT_FALSE(newgame::NameFitsFile(QString::fromUtf8("\u20ac")));
    // Only the digits 1 to 6 give a player count; other keys give 0.
    EXPECT_EQ(newgame::PlayersFromKey('6'), 6);
    EXPECT_EQ(newgame::PlayersFromKey('7'), 0);
    EXPECT_EQ(newgame::PlayersFromKey('0'), 0);
    // The scroll bar is inverted: value 6 stands for 1 player and back.
    EXPECT_EQ(newgame::PlayersFromScroll(6), 1);
    EXPECT_EQ(newgame::ScrollFromPlayers(6), 1);
}

TEST(PlayOrder, BubbleSortKeepsEqualKeysAndDropsEmptySeats)
{
    FlowFixture f;
    // Seat(6) fills all six seats before the sorts.
    f.Seat(6);
    // Keys are by seat, index 0 unused; the lowest key plays first and equal keys keep seat order,
    // so the two 20s give seats 2 then 4 and the two 500s seats 1 then 3.
    EXPECT_EQ(SortPlayOrder(f.mod, {0, 500, 20, 500, 20, 1, 999}),
              (std::array<int16_t, 7>{0, 5, 2, 4, 1, 3, 6}));
    f.mod.SetPlayers(2, nullptr);
    f.mod.SetPlayers(5, nullptr);
    // With seats 2 and 5 emptied, they drop out and the order ends in zeros.
    EXPECT_EQ(SortPlayOrder(f.mod, {0, 500, 20, 500, 20, 1, 999}),
              (std::array<int16_t, 7>{0, 4, 1, 3, 6, 0, 0}));
}

TEST(PlayOrder, BankerDrawSkipsEmptySeats)
{
    FlowFixture f;
    f.Seat(3);
    f.mod.SetPlayers(1, nullptr);
    // Four rolls: per the comment below, the first three fall on empty seats, and seat 3 is taken.
    f.mod.SetRandom(std::make_unique<ScriptedRandom>(QList<double>{0.0, 0.99, 0.6, 0.4}));
    EXPECT_EQ(DrawBanker(f.mod), 3); // 1 and 6 and 4 are empty
}

} // namespace
