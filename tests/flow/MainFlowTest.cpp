/*
 * Tests MainFlow, which turns the model's step, game type and turn order into the MainCommands
 * state that the window's menus, toolbar and labels read, and forwards view refreshes. Each test
 * gets a FlowFixture holding the model (mod), the flow, the view calls it recorded (calls) and a
 * scripted table that answers dialogs and records tutorial cards and messages. SetStep drives most
 * of the state; mnuAMode, NextPlayer, PickWait, KeyPress, ToolbarClick and Exit are checked for
 * their own rules.
 */
#include "FlowFixture.h"

#include <gtest/gtest.h>

TEST(SetStep, NoGameColumn)
{
    // Any step outside 0 to 3, positive or negative, collapses to -1, the no-game column.
    for (int step : {-1, 7, -2}) {
        FlowFixture f;
        // Preset so the test shows that leaving the game also clears the chosen mode.
        f.flow.EditCommands().CheckedMode = 2;
        f.flow.SetStep(step);
        const MainCommands& c = f.flow.Commands();
        EXPECT_EQ(f.mod.Step, -1) << step;
        EXPECT_EQ(c.GenerationLabel, "No Game In Progress");
        EXPECT_TRUE(c.LoadGameEnabled);
        EXPECT_FALSE(c.DragPanelVisible);
        EXPECT_FALSE(c.ScoresEnabled);
        EXPECT_EQ(c.ModeEnabled, (std::array<bool, 4>{}));
        EXPECT_EQ(c.CheckedMode, -1);
        EXPECT_FALSE(c.FinanceVisible);
        EXPECT_FALSE(c.EndPhaseEnabled);
        EXPECT_EQ(c.EndPhaseTooltip, "End Step");
        EXPECT_FALSE(c.SaveEnabled);
        EXPECT_TRUE(c.TerrainInfoEnabled);
        EXPECT_FALSE(c.CityInfoEnabled);
        EXPECT_FALSE(c.EventsEnabled);
        EXPECT_FALSE(c.ActionMenuEnabled);
        EXPECT_FALSE(c.EndPhaseMenuVisible);
        EXPECT_EQ(c.EndPhaseMenuCaption, "End Step");
        EXPECT_EQ(c.ActionEndCaption, "End &Generation"); // unchanged
        // The no-game column changes only command state and asks the view for nothing.
        EXPECT_TRUE(f.calls.isEmpty());
    }
}

TEST(SetStep, FinishedGameKeepsScoresAvailable)
{
    FlowFixture f;
    // A finished game keeps scores on even in the no-game column, unlike a game never started.
    f.mod.Flow.GameFinished = true;
    f.flow.SetStep(-1);
    EXPECT_TRUE(f.flow.Commands().ScoresEnabled);
}

TEST(SetStep, PlacingAndPickingColumns)
{
    for (int step : {0, 3}) {
        FlowFixture f;
        f.StartGame(vocab::MajorityRule, 3, 2);
        f.mod.SetCities(1, 2, std::make_unique<CCity>());
        f.mod.SetCities(3, 2, std::make_unique<CCity>());
        // A city of generation 1 in seat 2 does not make seat 2's icon visible in generation 2;
        // only seats 1 and 3 have a city in the current generation.
        f.mod.SetCities(2, 1, std::make_unique<CCity>()); // an earlier generation's city
        // The strip selection is reset to 0 by the step change.
        f.mod.Click.DraggedStripIndex = 2;
        f.mod.Players(1)->SetMoney(250);
        f.flow.SetStep(step);
        const MainCommands& c = f.flow.Commands();
        EXPECT_EQ(f.mod.Step, step);
        EXPECT_EQ(c.GenerationLabel, "Majority Rule\nGeneration 2");
        EXPECT_EQ(c.DragPanelVisible, step == 0);
        EXPECT_EQ(c.CityIconVisible, (std::array<bool, 6>{true, false, true, false, false, false}));
        EXPECT_TRUE(c.ScoresEnabled);
        EXPECT_EQ(c.ModeEnabled, (std::array<bool, 4>{}));
        EXPECT_FALSE(c.FinanceEnabled);
        EXPECT_FALSE(c.EndPhaseEnabled); // icons are left to place
        EXPECT_EQ(c.EndPhaseTooltip, "Finish City Placement");
        EXPECT_TRUE(c.SaveEnabled);
        EXPECT_TRUE(c.CityInfoEnabled);
        EXPECT_TRUE(c.EventsEnabled); // generation 2
        EXPECT_FALSE(c.ActionMenuEnabled);
        EXPECT_EQ(c.EndPhaseMenuVisible, step == 0);
        EXPECT_EQ(c.EndPhaseMenuCaption, "&Finish City Placement");
        EXPECT_EQ(c.StatusText, "Click a city icon that you want to place");
        EXPECT_EQ(f.mod.Click.DraggedStripIndex, 0);
        EXPECT_EQ(f.calls, (QStringList{"RefreshCellPanels", "RefreshCityPanels", "RedrawBoard"}));
        // The running scores are brought up to date by the step change itself.
        EXPECT_EQ(f.mod.Players(1)->CashPoints(2), 25);
    }
}

TEST(SetStep, PlacementWithNothingLeftEnablesEndPhase)
{
    FlowFixture f;
    // A generation-1 game with nothing left to place, so End Phase is enabled at once.
    f.StartGame(vocab::Barter, 2, 1);
    f.flow.SetStep(0);
    EXPECT_TRUE(f.flow.Commands().EndPhaseEnabled);
    EXPECT_TRUE(f.flow.Commands().EndPhaseMenuEnabled);
    EXPECT_FALSE(f.flow.Commands().EventsEnabled); // generation 1
}

TEST(SetStep, CityActionsColumn)
{
    FlowFixture f;
    f.StartGame(vocab::Barter, 2, 1);
    f.flow.SetStep(0);
    f.calls.clear();
    // Preset so the test shows that entering the city actions clears any chosen mode.
    f.flow.EditCommands().CheckedMode = 3;
    f.flow.SetStep(1);
    const MainCommands& c = f.flow.Commands();
    EXPECT_EQ(f.mod.Step, 1);
    EXPECT_FALSE(c.DragPanelVisible);
    EXPECT_EQ(c.ModeEnabled, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(c.CheckedMode, -1);
    EXPECT_TRUE(c.FinanceEnabled);
    EXPECT_TRUE(c.EndPhaseEnabled);
    EXPECT_EQ(c.EndPhaseTooltip, "Produce Resources");
    EXPECT_TRUE(c.SaveEnabled);
    EXPECT_FALSE(c.EventsEnabled);
    EXPECT_TRUE(c.ActionMenuEnabled);
    EXPECT_TRUE(c.EndPhaseMenuVisible);
    EXPECT_TRUE(c.EndPhaseMenuEnabled);
    EXPECT_EQ(c.EndPhaseMenuCaption, "&Produce Resources");
    EXPECT_EQ(c.ActionEndCaption, "&Produce Resources");
    // The strip went away, so the window is laid out again.
    EXPECT_EQ(f.calls,
              (QStringList{"RedrawBoard", "UpdateAllPics", "InfoHarvestCursor 1", "LayoutMainWindow"}));
}

TEST(SetStep, AfterProductionColumn)
{
    FlowFixture f;
    f.StartGame(vocab::Barter, 2, 1);
    f.flow.SetStep(1);
    // Preset mode 3 stays chosen through production because it is the only mode still enabled in
    // step 2.
    f.flow.EditCommands().CheckedMode = 3;
    f.flow.SetStep(2);
    const MainCommands& c = f.flow.Commands();
    EXPECT_EQ(c.ModeEnabled, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(c.CheckedMode, 3); // trading stays chosen
    EXPECT_TRUE(c.EventsEnabled); // generation 1 after its production
    EXPECT_EQ(c.EndPhaseTooltip, "End Generation");
    EXPECT_EQ(c.EndPhaseMenuCaption, "&End Generation");
    EXPECT_EQ(c.ActionEndCaption, "&End Generation");
}

TEST(SetStep, MakingMoneyStartsWithTheFirstPlayerInOrder)
{
    for (int step : {0, 1, 2, 3, -1}) {
        FlowFixture f;
        f.StartGame(vocab::MakingMoney, 3);
        // Positions are 1-based and slot 0 is unused: position 1 holds seat 2, so a restart names
        // "P2".
        f.mod.Flow.PlayerOrder = {0, 2, 3, 1, 0, 0, 0};
        f.mod.Flow.TurnPosition = 2;
        f.flow.SetStep(step);
        // Steps 0 to 2 restart the turn order; step 3 and the no-game step leave the position and
        // the name alone.
        const bool restarts = step == 0 || step == 1 || step == 2;
        EXPECT_EQ(f.mod.Flow.TurnPosition, restarts ? 1 : 2) << step;
        EXPECT_EQ(f.flow.Commands().TurnName, restarts ? "P2" : "") << step;
    }
}

TEST(SetStatus, TextsByModeAndOthersUnchanged)
{
    FlowFixture f;
    f.flow.SetStatus(1);
    EXPECT_EQ(f.flow.Commands().StatusText, "Choose New from the Game menu to begin");
    // Codes out of range, both 15 and -1, leave the last text as it was.
    f.flow.SetStatus(15);
    f.flow.SetStatus(-1);
    EXPECT_EQ(f.flow.Commands().StatusText, "Choose New from the Game menu to begin");
    // Code 0 clears the status line.
    f.flow.SetStatus(0);
    EXPECT_EQ(f.flow.Commands().StatusText, "");
}

TEST(mnuAMode, StatusTextAndActingPlayerPerMode)
{
    struct Case {
        int mode;
        const char* status;
    };
    const Case cases[] = {{0, "Click a city to edit the resource allocation"},
                          {1, "Click the city which is to build the transportation"},
                          {2, "Click the city which is to educate someone"},
                          {3, "Click the first city of the trade"},
                          {-1, "Choose an action from the Action menu"}};
    for (int type : {vocab::Barter, vocab::MakingMoney}) {
        FlowFixture f;
        f.StartGame(type, 3);
        f.mod.Flow.PlayerOrder = {0, 3, 1, 2, 0, 0, 0};
        f.mod.Flow.TurnPosition = 2;
        // Switched off so that choosing modes shows no tutorial cards to answer.
        f.mod.Flow.ShowTutorialCards = false;
        for (const Case& c : cases) {
            f.flow.mnuAMode(c.mode);
            EXPECT_EQ(f.flow.Commands().StatusText, c.status);
            EXPECT_EQ(f.flow.Commands().CheckedMode, c.mode);
            // With the order {0, 3, 1, 2} and position 2, MakingMoney gives acting player 1, the
            // seat at that position; other types give -1, and clearing the mode gives 0.
            const int acting = c.mode < 0 ? 0 : type == vocab::MakingMoney ? 1 : -1;
            EXPECT_EQ(f.mod.Flow.ActingPlayer, acting) << type << " mode " << c.mode;
        }
    }
}

TEST(mnuAMode, ForgetsPendingSelectionsAndTheOpenLine)
{
    FlowFixture f;
    f.mod.Flow.ShowTutorialCards = false;
    ClickState& k = f.mod.Click;
    k.FirstLocation = "B3";
    k.BuilderLocation = "B2";
    k.AnchorLocation = "B2";
    k.LineStartLocation = "B3";
    k.ChoosingLineEnd = true;
    k.TempLinePopped = false;
    // A nonzero set of allowed sides that the mode change must reset to 0.
    k.AllowedSides = 1 << 14 | 3;
    k.MarkedX = 4;
    f.flow.mnuAMode(0);
    EXPECT_EQ(k.FirstLocation, "");
    EXPECT_EQ(k.BuilderLocation, "");
    EXPECT_EQ(k.AnchorLocation, "");
    EXPECT_EQ(k.LineStartLocation, "");
    EXPECT_FALSE(k.ChoosingLineEnd);
    EXPECT_TRUE(k.TempLinePopped);
    EXPECT_EQ(k.AllowedSides, 0);
    EXPECT_EQ(k.MarkedX, 0);
    // The marked cell loses its outline before it is forgotten.
    EXPECT_EQ(f.calls, (QStringList{"ResetBoardPointer", "UnmarkCell 4,0", "PopLine"}));
    f.calls.clear();
    f.flow.mnuAMode(1); // nothing marked or drawn any more
    EXPECT_EQ(f.calls, (QStringList{"ResetBoardPointer"}));
}

TEST(mnuAMode, TutorialCardsOnTheFirstChoiceOfEachMode)
{
    FlowFixture f;
    f.StartGame(vocab::Autonomy, 2);
    // Mode 3 shows two cards on its first choice; repeats of 3 and 0 show none, and 0, 1 and 2
    // each show one card the first time.
    for (int mode : {3, 3, 0, 1, 2, 0, 3})
        f.flow.mnuAMode(mode);
    QList<int> shown;
    for (const ScriptedTable::Card& c : f.table.cards)
        shown << c.number;
    // 5 and 12 are the two trade cards; 2, 3 and 4 follow the first choices of modes 0, 1 and 2.
    EXPECT_EQ(shown, (QList<int>{5, 12, 2, 3, 4}));
    EXPECT_EQ(f.table.cards[0].title, "Trade Resources");
    EXPECT_EQ(f.table.cards[1].title, "Fair Selling Prices");
    EXPECT_EQ(f.mod.Flow.TutorialShown, (std::array<bool, 4>{true, true, true, true}));
}

TEST(mnuAMode, CardsSwitchedOffAreNotShownButStillCountAsShown)
{
    FlowFixture f;
    f.StartGame(vocab::Barter, 2);
    f.mod.Flow.ShowTutorialCards = false;
    f.flow.mnuAMode(3);
    EXPECT_TRUE(f.table.cards.isEmpty());
    // The card counts as shown even though it was suppressed, so switching cards back on later
    // will not show it.
    EXPECT_TRUE(f.mod.Flow.TutorialShown[3]);
}

TEST(NextPlayer, SkipsEmptySlotsAndWraps)
{
    FlowFixture f;
    f.StartGame(vocab::MakingMoney, 3);
    // Slots 4 to 6 are empty; from position 3 the search skips them and slot 0, and wraps to
    // position 1, which holds seat 3.
    f.mod.Flow.PlayerOrder = {0, 3, 1, 2, 0, 0, 0};
    f.mod.Flow.TurnPosition = 3;
    f.flow.NextPlayer();
    EXPECT_EQ(f.mod.Flow.TurnPosition, 1);
    EXPECT_EQ(f.flow.Commands().TurnName, "P3");
    EXPECT_EQ(f.flow.Commands().TurnColor, 2);
    // The view is told which seat now has the turn.
    EXPECT_EQ(f.calls, QStringList{"BlinkTurn 3"});
    f.flow.NextPlayer();
    EXPECT_EQ(f.mod.Flow.TurnPosition, 2);
    // Position 2 holds seat 1, so only seat 1 may act and seat 3 may not.
    EXPECT_TRUE(f.flow.PlayersTurn(1));
    EXPECT_FALSE(f.flow.PlayersTurn(3));
}

TEST(NextPlayer, OnlyInMakingMoneyAndNeverStuckOnAnEmptyOrder)
{
    FlowFixture f;
    f.StartGame(vocab::Barter, 3);
    f.mod.Flow.PlayerOrder = {0, 3, 1, 2, 0, 0, 0};
    f.mod.Flow.TurnPosition = 3;
    // Outside MakingMoney the turn does not move, and every seat may act.
    f.flow.NextPlayer();
    EXPECT_EQ(f.mod.Flow.TurnPosition, 3);
    EXPECT_TRUE(f.flow.PlayersTurn(1) && f.flow.PlayersTurn(2));

    f.mod.GameType = vocab::MakingMoney;
    // An order with no seats in it at all.
    f.mod.Flow.PlayerOrder = {};
    f.flow.NextPlayer(); // returns instead of looping for ever
    EXPECT_EQ(f.mod.Flow.TurnPosition, 3);
}

TEST(TurnIndicator, ClickPassesTheTurnByStep)
{
    for (int step : {0, 1, 2, 3}) {
        FlowFixture f;
        f.StartGame(vocab::MakingMoney, 2);
        f.mod.Flow.ShowTutorialCards = false;
        f.mod.Flow.PlayerOrder = {0, 1, 2, 0, 0, 0, 0};
        f.mod.Step = int16_t(step);
        f.mod.Flow.TurnPosition = 1;
        f.flow.EditCommands().CheckedMode = 3;
        f.flow.TurnIndicatorClick();
        // Steps 0 to 2 pass the turn from seat 1 to seat 2, while step 3 keeps it.
        EXPECT_EQ(f.mod.Flow.TurnPosition, step == 3 ? 1 : 2) << step;
        // Only steps 1 and 2 clear the chosen mode when the turn passes.
        EXPECT_EQ(f.flow.Commands().CheckedMode, step == 1 || step == 2 ? -1 : 3) << step;
    }
}

TEST(PickWait, ReturnRules)
{
    struct Case {
        const char* name;
        // Run once, on the third pump of the wait, so the expected pump count is 3 in every case.
        std::function<void(MutuMod&, MainFlow&)> during; // what happens while waiting
        bool expected;
    };
    const Case cases[] = {
        {"picked", [](MutuMod& m, MainFlow&) { m.BankLocation = "C4"; }, true},
        {"saved under a new name, then picked",
         [](MutuMod& m, MainFlow&) {
             m.Flow.GameFileName = "b.svg";
             ++m.Flow.SaveCount;
             m.BankLocation = "C4";
         },
         true},
        // The game's own counters say nothing: a loaded file brings its own.
        {"counters of another file, then picked",
         [](MutuMod& m, MainFlow&) {
             m.Flow.GameFileName = "";
             ++m.Flow.LoadCount;
             ++m.Flow.GameNumber;
             m.BankLocation = "C4";
         },
         true},
        {"game loaded", [](MutuMod&, MainFlow& flow) { flow.GameReplaced(); }, false},
        {"game loaded, its Bank already picked",
         [](MutuMod& m, MainFlow& flow) {
             flow.GameReplaced();
             m.BankLocation = "C4";
         },
         false},
        {"new game over an unsaved one",
         [](MutuMod& m, MainFlow& flow) {
             flow.GameReplaced();
             m.BankLocation = "";
         },
         false},
    };
    for (const Case& c : cases) {
        FlowFixture f;
        // The wait runs while the location still holds this value; the picked cases overwrite it
        // with a cell name.
        f.mod.BankLocation = "PICK1";
        f.mod.Flow.GameFileName = "a.svg";
        int pumps = 0;
        f.table.onWaitForPick = [&] {
            if (++pumps == 3)
                c.during(f.mod, f.flow);
            // After 20 pumps the location is forced to another cell so that a broken wait ends the
            // loop.
            if (pumps > 20)
                f.mod.BankLocation = "Z9"; // a wait that never ends fails instead of hanging
        };
        EXPECT_EQ(f.flow.PickWait(f.mod.BankLocation), c.expected) << c.name;
        // Each case must end right on the pump that changed the state, not later.
        EXPECT_EQ(pumps, 3) << c.name;
    }
}

TEST(PickWait, EndsWhenTheProgramIsLeft)
{
    FlowFixture f;
    f.mod.CapitolLocation = "PICK1";
    // With no game running Exit returns true without asking, and leaving the program ends the wait
    // with false.
    f.table.onWaitForPick = [&] { EXPECT_TRUE(f.flow.Exit()); };
    EXPECT_FALSE(f.flow.PickWait(f.mod.CapitolLocation));
}

TEST(UpdateEverything, RefreshesInOrderAndBringsScoresUpToDate)
{
    FlowFixture f;
    f.StartGame(vocab::Barter, 1);
    f.mod.Players(1)->SetMoney(120);
    f.flow.UpdateEverything();
    EXPECT_EQ(f.calls, (QStringList{"RedrawCitiesAndMarkers", "RefreshCellPanels", "RefreshCityPanels",
                                    "UpdateMoneyWindow"}));
    EXPECT_EQ(f.mod.Players(1)->CashPoints(1), 12);
    f.calls.clear();
    f.view.InfoOpen = true;
    f.flow.UpdateEverything();
    // An open info window is refreshed twice, both times on tab 2.
    EXPECT_EQ(f.view.Matching("UpdateInfoWindow"),
              (QStringList{"UpdateInfoWindow 2", "UpdateInfoWindow 2"}));
}

TEST(Keyboard, EscapeReselectsTheModeOnlyInActionSteps)
{
    for (int step : {-1, 0, 3}) {
        FlowFixture f;
        f.mod.Step = int16_t(step);
        f.mod.Click.FirstLocation = "B3";
        // Status 2 is the placing text, so it is only expected to change if Escape acts.
        f.flow.SetStatus(2);
        // 27 is the Escape key code.
        f.flow.KeyPress(27);
        EXPECT_EQ(f.mod.Click.FirstLocation, "B3") << step;
        EXPECT_EQ(f.flow.Commands().StatusText, "Click a city icon that you want to place");
    }
    FlowFixture f;
    f.mod.Flow.ShowTutorialCards = false;
    f.mod.Step = 1;
    f.flow.mnuAMode(1);
    f.mod.Click.BuilderLocation = "B3";
    // Another status text that Escape must replace with the mode's own.
    f.flow.SetStatus(7);
    // In the city actions Escape chooses the current mode again: the builder is forgotten and the
    // mode's status text returns.
    EXPECT_TRUE(f.flow.KeyPress(27));
    EXPECT_EQ(f.flow.Commands().CheckedMode, 1);
    EXPECT_EQ(f.mod.Click.BuilderLocation, "");
    EXPECT_EQ(f.flow.Commands().StatusText, "Click the city which is to build the transportation");
    f.flow.mnuAMode(-1);
    f.flow.KeyPress(27);
    EXPECT_EQ(f.flow.Commands().StatusText, "Choose an action from the Action menu");
    // Keys other than Escape are not handled and return false.
    EXPECT_FALSE(f.flow.KeyPress('A'));
}

TEST(Toolbar, DispatchByKey)
{
    FlowFixture f;
    f.mod.Flow.ShowTutorialCards = false;
    QStringList ran;
    for (const char* key : {"New Game", "Load Game", "Save Game", "Zoom In", "Zoom Out",
                            "Fit To Window", "Score", "Finance", "End Phase"})
        f.flow.RegisterCommand(key, [&ran, key] { ran << key; });
    f.flow.ToolbarClick("Save Game");
    f.flow.ToolbarClick("End Phase");
    // A key never registered runs nothing and does not fail.
    f.flow.ToolbarClick("Nothing");
    EXPECT_EQ(ran, (QStringList{"Save Game", "End Phase"}));
    const char* modes[] = {"Produce Resources", "Transportation", "Educate", "Barter"};
    // Each mode button sets its own index as the checked mode.
    for (int m = 0; m < 4; ++m) {
        f.flow.ToolbarClick(modes[m]);
        EXPECT_EQ(f.flow.Commands().CheckedMode, m);
    }
}

TEST(Exit, AsksOnlyWhileAGameRuns)
{
    FlowFixture f;
    EXPECT_TRUE(f.flow.Exit());
    EXPECT_TRUE(f.table.messages.isEmpty());
    // Without a game the exit needs no answer and only releases the size limits.
    EXPECT_EQ(f.calls, QStringList{"ReleaseSizeLimits"});

    FlowFixture g;
    g.StartGame(vocab::Barter, 1);
    // Scripted before Exit, whose single question takes this answer.
    g.table.AnswerMessage(msg::No);
    EXPECT_FALSE(g.flow.Exit());
    EXPECT_FALSE(g.flow.Quitting());
    ASSERT_EQ(g.table.messages.size(), 1);
    EXPECT_EQ(g.table.messages[0].prompt, "Are you sure you want to exit?");
    // The question is asked with button flags 36, as recorded by the table.
    EXPECT_EQ(g.table.messages[0].buttons, 36);
    EXPECT_EQ(g.table.messages[0].title, "Mutuara");
    g.table.AnswerMessage(msg::Yes);
    EXPECT_TRUE(g.flow.Exit());
    EXPECT_TRUE(g.flow.Quitting());
}

TEST(GetVoters, ReturnsACopy)
{
    FlowFixture f;
    f.mod.Flow.Voters = {{}, {QStringLiteral("Alex"), QStringLiteral("Betty")}};
    QList<QStringList> v = f.flow.GetVoters();
    v << QStringList{};
    // Appending to the returned list leaves the model's two voter lists untouched.
    EXPECT_EQ(f.mod.Flow.Voters.size(), 2);
}

TEST(VersionText, MinorOnlyAboveZero)
{
    EXPECT_EQ(MainFlow::VersionText(1, 0), "Version 1");
    // A nonzero minor is added after a dot; 0 is left out.
    EXPECT_EQ(MainFlow::VersionText(2, 3), "Version 2.3");
}

TEST(AdaptToGameType, FinanceTurnAndMoneyByType)
{
    struct Case {
        int type;
        bool finance, turn, money;
    };
    const Case cases[] = {{vocab::Barter, false, false, false},
                          {vocab::MajorityRule, false, false, false},
                          {vocab::MakingMoney, true, true, true},
                          {vocab::Autonomy, false, false, true}};
    for (const Case& c : cases) {
        FlowFixture f;
        // Preset so the test shows which types keep the money window checked.
        f.flow.EditCommands().MoneyChecked = true;
        f.flow.EditCommands().TurnName = "Old";
        f.flow.AdaptToGameType(c.type);
        const MainCommands& m = f.flow.Commands();
        EXPECT_EQ(m.FinanceVisible, c.finance) << c.type;
        EXPECT_EQ(m.TurnVisible, c.turn) << c.type;
        // Every type clears the turn name and resets its color to -1.
        EXPECT_EQ(m.TurnName, "");
        EXPECT_EQ(m.TurnColor, -1);
        EXPECT_EQ(m.MoneyMenuVisible, c.money) << c.type;
        EXPECT_EQ(m.MoneyChecked, c.money) << c.type; // an open money window stays open
        EXPECT_EQ(f.mod.Flow.TutorialLinesType, c.type);
    }
}
