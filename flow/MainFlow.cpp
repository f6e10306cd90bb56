/*
 * Keeps the main window's command state (commands_) in step with the game held by MutuMod. Each
 * setter edits commands_ and then calls Publish, which tells the view through CommandsChanged.
 * SetStep decides what each step of a generation enables, and mnuAMode switches or cancels the
 * action mode and clears half-finished clicks. NextPlayer, PlayersTurn and ShowTurn walk Making
 * Money's turn order through FlowState's PlayerOrder and TurnPosition. PickWait runs window events
 * until a Bank or Capitol pick ends, and it stops early once GameReplaced changes gamesReplaced_
 * or Exit sets quitting_.
 */
#include "flow/MainFlow.h"

#include "actions/CellMark.h"
#include "flow/Table.h"
#include "flow/TutorialCards.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"
#include "scoring/UpdateScores.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kEscape = 27;
constexpr int kTurnBlinks = 3;
// The marker a Bank or Capitol location holds while its pick is open; SetStatus and PickWait
// compare against it.
const QString kPicking = QStringLiteral("PICK1");

// The member pointer picks Caption or Tooltip, so one lookup serves both; a step with no entry in
// vocab::Steps gives an empty string.
QString StepText(int step, const char* vocab::StepInfo::*field)
{
    for (const vocab::StepInfo& info : vocab::Steps)
        if (info.Value == step)
            return QString::fromLatin1(info.*field);
    return {};
}

} // namespace

void MainFlow::Publish() { mod_.View().CommandsChanged(); }

void MainFlow::SetStatus(int mode)
{
    // Modes that vocab::IsStatusMode rejects leave the status text untouched and publish nothing.
    if (!vocab::IsStatusMode(mode))
        return;
    // While the Banker or the President picks, the status bar keeps naming what to click,
    // whatever else ran meanwhile (a New Game given up, a refreshed action).
    if (mod_.Step == 3 && mod_.BankLocation == kPicking)
        mode = 13;
    else if (mod_.Step == 3 && mod_.CapitolLocation == kPicking)
        mode = 14;
    commands_.StatusText = vocab::StatusText(mode);
    Publish();
}

QString MainFlow::GenerationCaption() const
{
    if (!mod_.Flow.GameInProgress)
        return QStringLiteral("No Game In Progress");
    // Two lines: the game type's name above "Generation 3" when Generation is 3.
    return vocab::GameTypeName(mod_.GameType) + QLatin1Char('\n') + QStringLiteral("Generation ") +
           QString::number(mod_.Generation);
}

void MainFlow::AdaptToGameType(int gameType)
{
    MainCommands& c = commands_;
    // Finance and the turn indicator exist only in Making Money, and the money menu also in
    // Autonomy. Name and colour reset to empty and -1, the same as ShowTurn shows for no player.
    const bool money = gameType == vocab::MakingMoney;
    c.FinanceVisible = money;
    c.TurnVisible = money;
    c.TurnName.clear();
    c.TurnColor = -1;
    c.MoneyMenuVisible = money || gameType == vocab::Autonomy;
    if (!c.MoneyMenuVisible)
        c.MoneyChecked = false; // and the money window closes
    SetTutorialLines(mod_, gameType);
    Publish();
}

void MainFlow::SetStep(int step)
{
    MainCommands& c = commands_;
    c.GenerationLabel = GenerationCaption();
    c.LoadGameEnabled = true;

    // Any step outside 0..3 is stored as -1, so the switch below only meets -1..3.
    if (step < 0 || step > 3)
        step = -1;
    mod_.Step = int16_t(step);
    // In Making Money, steps 0, 1 and 2 start from position 0, so NextPlayer lands on the first
    // position whose PlayerOrder entry is nonzero and shows that player. Steps 3 and -1 leave the
    // turn where it was.
    if (mod_.GameType == vocab::MakingMoney && step != -1 && step != 3) {
        mod_.Flow.TurnPosition = 0;
        NextPlayer();
    }

    // This is read before DragPanelVisible changes, so the window is laid out again only when this
    // call hides the drag panel.
    const bool dragPanelWasVisible = c.DragPanelVisible;
    // Scores stay available after a finished game even when no step runs.
    const bool scoresAnyway = step != -1 || mod_.Flow.GameFinished;
    c.DragPanelVisible = step == 0;
    c.ScoresEnabled = scoresAnyway;
    c.SaveEnabled = step != -1;
    c.TerrainInfoEnabled = true;
    c.CityInfoEnabled = step != -1;
    const QString stepCaption = StepText(step, &vocab::StepInfo::Caption);
    const QString stepTooltip = StepText(step, &vocab::StepInfo::Tooltip);

    switch (step) {
    case -1:
        c.ModeEnabled = {};
        c.CheckedMode = -1;
        c.FinanceVisible = false;
        c.EndPhaseEnabled = false;
        c.EventsEnabled = false;
        c.ActionMenuEnabled = false;
        c.EndPhaseMenuVisible = false;
        break;
    case 0:
    case 3: {
        c.ModeEnabled = {};
        c.CheckedMode = -1;
        c.FinanceEnabled = false;
        c.EventsEnabled = mod_.Generation > 1;
        c.ActionMenuEnabled = false;
        bool iconLeft = false;
        for (int p = 1; p <= vocab::MaxPlayers; ++p) {
            const int g = mod_.Generation;
            // A player's icon shows while that player has a city at the current generation's
            // index. Generations outside 1..CitiesPerPlayer show none, and Cities is never asked
            // for such an index.
            const bool has = g >= 1 && g <= vocab::CitiesPerPlayer && mod_.Cities(p, g);
            c.CityIconVisible[p - 1] = has;
            iconLeft = iconLeft || has;
        }
        // End Phase opens in step 0 only once no icon is left, and in step 3 it stays off.
        c.EndPhaseEnabled = step == 0 && !iconLeft;
        c.EndPhaseMenuVisible = step == 0;
        c.EndPhaseMenuEnabled = c.EndPhaseEnabled;
        break;
    }
    case 1:
    case 2:
        // Step 1 enables all four action modes and step 2 only the fourth. Step 1 clears the
        // checked mode, while step 2 keeps it.
        c.ModeEnabled = {step == 1, step == 1, step == 1, true};
        if (step == 1)
            c.CheckedMode = -1;
        c.FinanceEnabled = true;
        c.EndPhaseEnabled = true;
        // Events need generation 2 in step 1 but only generation 1 in step 2.
        c.EventsEnabled = mod_.Generation > (step == 1 ? 1 : 0);
        c.ActionMenuEnabled = true;
        c.EndPhaseMenuVisible = true;
        c.EndPhaseMenuEnabled = true;
        c.ActionEndCaption = stepCaption;
        break;
    }
    c.EndPhaseTooltip = stepTooltip;
    c.EndPhaseMenuCaption = stepCaption;
    Publish();

    // The view work comes after Publish. Steps 0 and 3 set status 2, reset the dragged strip and
    // refresh panels and scores, while step 1 redraws and turns on the harvest cursor.
    Presentation& view = mod_.View();
    if (step == 0 || step == 3) {
        SetStatus(2);
        mod_.Click.DraggedStripIndex = 0;
        view.RefreshCellPanels();
        view.RefreshCityPanels();
        UpdateScores(mod_);
        view.RedrawBoard();
    } else if (step == 1) {
        view.RedrawBoard();
        view.UpdateAllPics();
        view.InfoHarvestCursor(true);
    }
    if (dragPanelWasVisible && !c.DragPanelVisible)
        view.LayoutMainWindow();
}

void MainFlow::mnuAMode(int index)
{
    ClickState& click = mod_.Click;
    click.FirstLocation.clear();
    click.ClickedLocation.clear();
    mod_.View().ResetBoardPointer();
    UnmarkCell(mod_);

    // A transportation line whose finish is still open leaves its hover stroke on the board;
    // take it away whatever mode comes next.
    if (click.ChoosingLineEnd || !click.LineStartLocation.isEmpty()) {
        // TempLinePopped makes the pop happen once, even if the mode changes again before the
        // line's finish is chosen.
        if (!click.TempLinePopped)
            mod_.View().PopLine();
        click.TempLinePopped = true;
        click.AllowedSides = 0;
    }
    // Any index outside 0..3, including -1, leaves no mode checked.
    commands_.CheckedMode = index >= 0 && index <= 3 ? index : -1;
    Publish();

    // Each mode's tutorial card, number index + 2, shows only the first time that mode is chosen;
    // Autonomy's fourth mode adds card 12.
    if (index >= 0 && index <= 3 && !mod_.Flow.TutorialShown[index]) {
        ShowTutorialCard(mod_, vocab::TutorialCardTitle(index + 2), index + 2);
        if (mod_.GameType == vocab::Autonomy && index == 3)
            ShowTutorialCard(mod_, vocab::TutorialCardTitle(12), 12);
        mod_.Flow.TutorialShown[index] = true;
    }

    // The acting player and line state are cleared before the new mode is set up. Status 4 remains
    // only when the call cancels, because a valid index replaces it with the mode's own status.
    mod_.Flow.ActingPlayer = 0;
    click.BuilderLocation.clear();
    click.AnchorLocation.clear();
    click.LineStartLocation.clear();
    click.ChoosingLineEnd = false;
    SetStatus(4);

    if (index >= 0 && index <= 3) {
        const FlowState& f = mod_.Flow;
        // Making Money acts for the player at the turn position, clamped to 0..6 for indexing;
        // other game types use -1.
        mod_.Flow.ActingPlayer = mod_.GameType == vocab::MakingMoney
                                     ? f.PlayerOrder[std::clamp<int>(f.TurnPosition, 0, 6)]
                                     : int16_t(-1);
        SetStatus(vocab::ActionModes[index].StatusMode);
    }
}

void MainFlow::NextPlayer()
{
    if (mod_.GameType != vocab::MakingMoney)
        return;
    FlowState& f = mod_.Flow;
    // An order whose entries 1..MaxPlayers are all zero returns here, before the do-while, which
    // ends only on a nonzero entry.
    bool anyone = false;
    for (int i = 1; i <= vocab::MaxPlayers; ++i)
        anyone = anyone || f.PlayerOrder[i] != 0;
    if (!anyone) // an empty order has nobody to pass the turn to
        return;
    do
        f.TurnPosition = int16_t(f.TurnPosition % 6 + 1);
    while (f.PlayerOrder[f.TurnPosition] == 0);
    ShowTurn(f.PlayerOrder[f.TurnPosition], true);
}

bool MainFlow::PlayersTurn(int player) const
{
    const FlowState& f = mod_.Flow;
    // Outside Making Money every player may act; in Making Money only the player at the clamped
    // turn position may.
    return mod_.GameType != vocab::MakingMoney ||
           player == f.PlayerOrder[std::clamp<int>(f.TurnPosition, 0, 6)];
}

void MainFlow::ShowTurn(int player, bool blink)
{
    // Out-of-range numbers and empty seats clear the indicator, giving an empty name and colour
    // -1.
    const CPlayer* p = player >= 1 && player <= vocab::MaxPlayers ? mod_.Players(player) : nullptr;
    commands_.TurnName = p ? p->Name() : QString();
    commands_.TurnColor = p ? p->Color() : -1;
    Publish();
    if (blink)
        mod_.View().BlinkTurn(kTurnBlinks);
}

void MainFlow::TurnIndicatorClick()
{
    // Step 0 only passes the turn; in steps 1 and 2 the next player also starts with no mode
    // checked. Other steps ignore the click.
    switch (mod_.Step) {
    case 0: NextPlayer(); break;
    case 1:
    case 2:
        NextPlayer();
        mnuAMode(-1);
        break;
    default: break;
    }
}

bool MainFlow::PickWait(const QString& watched)
{
    // A GameReplaced or Exit during WaitForPick changes the counter or flag and ends the wait.
    // Because watched is a reference, a live field such as BankLocation passed in shows changes
    // made during event processing.
    const int games = gamesReplaced_;
    auto replaced = [&] { return gamesReplaced_ != games || quitting_; };
    while (watched == kPicking && !replaced()) {
        // A missing table only throws when there is something to wait for; a pick already ended
        // returns without asking.
        if (!mod_.Ask())
            throw std::logic_error("PickWait needs a table to wait at");
        mod_.Ask()->WaitForPick();
    }
    // Returns false when the game was replaced or the program is quitting, even if the pick ended
    // too.
    return !replaced();
}

void MainFlow::UpdateEverything()
{
    Presentation& view = mod_.View();
    view.RedrawCitiesAndMarkers();
    UpdateScores(mod_);
    // The panels follow the game while the pointer rests on a cell.
    view.RefreshCellPanels();
    view.RefreshCityPanels();
    view.UpdateMoneyWindow();
    // The info window is only updated while it is visible.
    if (view.InfoWindowVisible())
        view.UpdateInfoWindow(2);
}

QList<QStringList> MainFlow::GetVoters() const { return mod_.Flow.Voters; }

void MainFlow::RegisterCommand(const QString& key, std::function<void()> command)
{
    // A second registration under the same key replaces the first.
    toolbarCommands_[key] = std::move(command);
}

void MainFlow::ToolbarClick(const QString& key)
{
    // Action-mode keys are checked first, so a command registered under such a key never runs from
    // the toolbar.
    for (int mode = 0; mode < 4; ++mode)
        if (key == QLatin1String(vocab::ActionModes[mode].ToolbarKey)) {
            mnuAMode(mode);
            return;
        }
    RunCommand(key);
}

void MainFlow::RunCommand(const QString& key)
{
    // Unknown keys and empty functions do nothing.
    if (auto it = toolbarCommands_.find(key); it != toolbarCommands_.end() && it->second)
        it->second();
}

QString MainFlow::VersionText(int major, int minor)
{
    QString text = QStringLiteral("Version %1").arg(major);
    // A minor of 0 or less is left out, so (3, 0) gives "Version 3".
    if (minor > 0)
        text += QStringLiteral(".%1").arg(minor);
    return text;
}

bool MainFlow::KeyPress(int key)
{
    if (key != kEscape)
        return false;
    // Escape re-enters the checked mode, dropping half-made clicks and lines; with no mode checked
    // it passes -1 and stays without one. Escape counts as used in every step.
    if (mod_.Step == 1 || mod_.Step == 2)
        mnuAMode(commands_.CheckedMode);
    return true;
}

bool MainFlow::Exit()
{
    // Asks only while a game runs and a table exists; only No keeps the program open.
    if (mod_.Flow.GameInProgress && mod_.Ask() &&
        mod_.Ask()->AskMessage(QStringLiteral("Are you sure you want to exit?"),
                               int(msg::YesNo) | int(msg::Question),
                               QStringLiteral("App.Title")) == msg::No)
        return false;
    mod_.View().ReleaseSizeLimits();
    // Setting quitting_ also ends any PickWait loop at its next check.
    quitting_ = true;
    return true;
}
