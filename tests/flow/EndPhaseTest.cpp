/*
 * Tests EndPhase, which ends the current step of a game. It asks the table whether everyone is
 * done, or in voting game types puts the motion to a vote, then moves mod.Step on; placing cities
 * is step 0, and the end of step 2 in generation 3 finishes the game. The Ending fixture builds a
 * started game on the Tiny map with a city of population 20 per player and generation, and turns
 * tutorial cards off. Answers are queued on the scripted table before each call, and the recorded
 * view calls show which windows opened.
 */
#include "actions/Dispatcher.h"
#include "actions/Permission.h"
#include "actions/Placement.h"
#include "flow/EndPhase.h"
#include "flow/NewGame.h"
#include "tests/flow/NewGameFixture.h"

#include <gtest/gtest.h>

namespace {

// A game of the Tiny map in step 0 with every first city placed on row 1.
struct Ending : NewGameFixture {
    explicit Ending(int type, int players, int generation = 1)
    {
        StartGame(type, players, generation);
        mod.Board.Load(mod.Flow.MapFolder + "Tiny.txt");
        for (int p = 1; p <= players; ++p)
            for (int g = 1; g <= generation; ++g) {
                auto city = std::make_unique<CCity>();
                city->SetPopulation(20);
                city->SetLocation(mod.CellName(p, g));
                mod.SetCities(p, g, std::move(city));
            }
        // Step 0 with every city already located lets each test begin at the end of placement.
        mod.Step = 0;
        mod.Flow.ShowTutorialCards = false;
    }
};

TEST(EndPhase, BarterNoKeepsTheStep)
{
    Ending f(vocab::Barter, 2);
    f.table.AnswerMessage(msg::No);
    EndPhase(f.flow);
    EXPECT_EQ(f.mod.Step, 0);
    EXPECT_EQ(f.table.messages.first().prompt, "Are all players finished placing their cities?");
    EXPECT_TRUE(f.mod.Players(1)->CityLocation(1, 1).isEmpty() ||
                !MutuMod::IsLocationSet(f.mod.Players(1)->CityLocation(1, 1)));

    f.table.AnswerMessage(msg::Yes);
    EndPhase(f.flow);
    EXPECT_EQ(f.mod.Step, 1);
    EXPECT_EQ(f.mod.Players(1)->CityLocation(1, 1), f.mod.CellName(1, 1));
    EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(4));
}

TEST(EndPhase, NothingWhileAPlacedCityHangsOnThePointer)
{
    Ending f(vocab::Barter, 2);
    // Clicking Alex's placed city lifts it again, which DragTag records.
    ASSERT_TRUE(placement::CellClick(f.flow, 1, 1)); // Alex's city picked up again
    ASSERT_FALSE(f.mod.Click.DragTag.isEmpty());
    EndPhase(f.flow);
    EXPECT_TRUE(f.table.messages.isEmpty()) << "not even asked";
    EXPECT_EQ(f.mod.Step, 0);
    EXPECT_FALSE(f.mod.Click.DragTag.isEmpty()) << "the city stays on the pointer";
    EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(3));

    // Dropping the city on (3, 3) clears the drag, after which the step can end and the city keeps
    // its new location.
    ASSERT_TRUE(placement::CellClick(f.flow, 3, 3));
    f.table.AnswerMessage(msg::Yes);
    EndPhase(f.flow);
    EXPECT_EQ(f.mod.Step, 1);
    EXPECT_EQ(f.mod.Players(1)->CityLocation(1, 1), f.mod.CellName(3, 3));
}

TEST(EndPhase, VotingTypesPutTheStepEndToAVote)
{
    for (int players : {2, 4}) {
        Ending f(vocab::MajorityRule, players);
        f.mod.Flow.Voters = {QStringList{}, QStringList{"P1", "P2", "P3", "P4"}.mid(0, players)};
        // Worked: 2 players give 2 / 2 * 0 = 0 votes needed, and 4 players give 4 / 2 * 1 = 2.
        f.mod.Flow.VotesNeeded = int16_t(players / 2 * (players >= 3));
        QString motion;
        f.table.onPermission = [&](MainFlow& flow, PermissionRound& round) {
            motion = round.Message();
            round.NextGroup(); // to the vote itself
            for (int i = 0; i < round.Rows().size(); ++i)
                round.SetYes(i, true);
            EXPECT_TRUE(round.OkEnabled());
            round.Accept(flow);
        };
        EndPhase(f.flow);
        EXPECT_EQ(motion, "End the place city step.");
        EXPECT_EQ(f.mod.Step, 1);
        // A handler that does nothing stands for a cancelled vote, so the step stays at 1.
        f.table.onPermission = [](MainFlow&, PermissionRound&) {}; // cancelled
        EndPhase(f.flow);
        EXPECT_EQ(f.mod.Step, 1);
    }
}

TEST(EndPhase, ProductionShowsEventsOnlyWhenSomethingHappened)
{
    Ending f(vocab::Barter, 1);
    f.mod.Step = 1;
    f.table.AnswerMessage(msg::Yes);
    EndPhase(f.flow);
    EXPECT_EQ(f.mod.Step, 2);
    // Ending step 1 opens the events window once, for a log of one entry.
    EXPECT_EQ(f.view.Matching("ShowEvents"), QStringList{"ShowEvents 1 (1 entries)"});
    EXPECT_EQ(f.mod.EventLog, QStringList{QString()});
    EXPECT_EQ(f.view.Matching("ShowProducing").size(), 1);
    EXPECT_EQ(f.view.Matching("ShowInfoWindow"),
              QStringList{"ShowInfoWindow City Production for Generation 1 1 0"});
}

TEST(EndPhase, MakingMoneyBankerPicksTheBankBeforeActions)
{
    Ending f(vocab::MakingMoney, 2);
    f.mod.Flow.Banker = 2;
    f.mod.Flow.PlayerOrder = {0, 1, 2, 0, 0, 0, 0};
    f.table.AnswerMessage(msg::Yes);
    int waits = 0;
    f.table.onWaitForPick = [&] {
        ++waits;
        EXPECT_EQ(f.mod.Step, 3);
        EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(13));
        // The first click is not taken because the city is not the Banker's, so only the second
        // one sets the Bank and the wait runs just once.
        dispatch::CellClick(f.flow, 1, 1); // Alex's city: not the Banker's
        dispatch::CellClick(f.flow, 2, 1);
    };
    EndPhase(f.flow);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(f.mod.BankLocation, f.mod.CellName(2, 1));
    EXPECT_EQ(f.table.messages.last().prompt, "P2, please choose one of your cities to become the Bank.");
    // After the pick the game is back at step 1 with nobody acting.
    EXPECT_EQ(f.mod.Step, 1);
    EXPECT_EQ(f.mod.Flow.ActingPlayer, 0);
}

TEST(EndPhase, GameOverKeepsGenerationThreeAndForgetsAStarvedBank)
{
    Ending f(vocab::Barter, 2, 3);
    f.mod.Step = 2;
    // A bank location with no city on it is cleared when the game ends, as checked below.
    f.mod.BankLocation = f.mod.CellName(6, 6); // no city stands there any more
    f.mod.Board.DepleteEnergy(3, 3, 0);
    f.table.AnswerMessage(msg::Yes);
    // The first answer confirms the end of the step; the second declines printing the scores.
    f.table.AnswerMessage(msg::No); // no printing
    EndPhase(f.flow);
    EXPECT_EQ(f.table.messages.last().prompt, "The game is over.\nDo you want to print the scores?");
    EXPECT_EQ(f.mod.Generation, 3);
    // Step -1 means that no step is running any more.
    EXPECT_EQ(f.mod.Step, -1);
    EXPECT_FALSE(f.mod.Flow.GameInProgress);
    EXPECT_TRUE(f.mod.Flow.GameFinished);
    EXPECT_EQ(f.mod.BankLocation, "");
    EXPECT_TRUE(f.mod.Players(1)); // players stay for the scores
    EXPECT_TRUE(f.flow.Commands().ScoresEnabled);
    EXPECT_EQ(f.view.Matching("ShowScores").size(), 1);
    EXPECT_TRUE(f.view.Calls.contains("ClearBoardPictures"));
    EXPECT_TRUE(f.view.Matching("PrintScores").isEmpty());
}

TEST(EndPhase, NextGenerationStartsWithPlacement)
{
    Ending f(vocab::Barter, 2);
    f.mod.Step = 2;
    f.table.AnswerMessage(msg::Yes);
    EndPhase(f.flow);
    EXPECT_EQ(f.mod.Generation, 2);
    EXPECT_EQ(f.mod.Step, 0);
    EXPECT_TRUE(f.mod.Cities(1, 2)); // the next city, waiting to be placed
    EXPECT_TRUE(f.flow.Commands().CityIconVisible[0]);
}

TEST(EndPhase, TheGenerationEndShowsConsumingOnce)
{
    for (int type : {vocab::Barter, vocab::MakingMoney}) {
        Ending f(type, 2);
        f.mod.Step = 2;
        f.mod.Flow.Banker = 1;
        f.mod.Flow.PlayerOrder = {0, 1, 2, 0, 0, 0, 0};
        for (double roll : {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}) // the next generation's play order
            f.dice->Append(roll);
        f.table.AnswerMessage(msg::Yes);
        EndPhase(f.flow);
        EXPECT_EQ(f.mod.Generation, 2) << type;
        EXPECT_EQ(f.view.Matching("ShowConsuming").size(), 1) << type;
    }
}

TEST(ClearCityMarks, DropsTheAuctionMark)
{
    Ending f(vocab::MakingMoney, 2);
    // A trailing * marks the city; ClearCityMarks strips it and leaves unmarked cities as they
    // were.
    f.mod.Cities(1, 1)->SetLocation(f.mod.CellName(1, 1) + "*");
    ClearCityMarks(f.flow);
    EXPECT_EQ(f.mod.Cities(1, 1)->Location(), f.mod.CellName(1, 1));
    EXPECT_EQ(f.mod.Cities(2, 1)->Location(), f.mod.CellName(2, 1));
}

} // namespace
