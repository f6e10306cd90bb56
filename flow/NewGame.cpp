#include "flow/NewGame.h"

#include "actions/Placement.h"
#include "flow/GameMap.h"
#include "flow/Generation.h"
#include "flow/InitGame.h"
#include "flow/MainFlow.h"
#include "flow/NewGameChoice.h"
#include "flow/SkillDraw.h"
#include "flow/Table.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"

#include <stdexcept>

namespace {

const QString kTitle = QStringLiteral("App.Title");

// A running game is put away before the map is chosen; a finished one keeps its players until
// then, for viewing its scores.
void PutAwayOldGame(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    FlowState& f = mod.Flow;
    if (f.GameInProgress) {
        mod.View().ClearBoardPictures();
        flow.mnuAMode(-1);
        flow.SetStep(-1);
        f.Banker = 0;
        f.President = 0;
        mod.BankLocation.clear();
        mod.CapitolLocation.clear();
        mod.DepletionLog.clear();
        mod.EventLog = QStringList{QString()};
    }
    if (f.GameInProgress || f.GameFinished) {
        mod.ClearGame(); // the seats, their cities and the old game's lines
        mod.View().CloseAllFloats(); // the redraw before showed the old cities' panels again
        // Until the new game begins there is none: a New Game that stops before it does leaves
        // no game "in progress" without players.
        f.GameInProgress = false;
        f.GameFinished = false;
        flow.SetStep(-1);
    }
}

// A New Game that stops once the old game was put away leaves the window as at start-up.
bool StopAfterPutAway(MainFlow& flow, bool putAway)
{
    if (putAway)
        flow.SetStatus(1);
    return false;
}

void FoundFirstCities(MutuMod& mod, const QList<int>& skills)
{
    for (int j = 1; j <= int(skills.size()); ++j) {
        CPlayer* player = mod.Players(j);
        if (!player)
            continue;
        const int s = skills[j - 1];
        player->SetCitySkill(1, 1, int16_t(s));
        mod.View().SetCityIcon(j, s);
        if (mod.GameType == vocab::Autonomy) {
            player->SetMoney(200);
            mod.View().UpdateMoneyWindow();
        }
        auto city = std::make_unique<CCity>();
        city->SetPopulation(20);
        city->SetEducationLevel(int16_t(s));
        mod.SetCities(j, 1, std::move(city));
        player->SetPopulation(1, 1, 20);
    }
}

} // namespace

bool NewGame(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    Table* table = mod.Ask();
    if (!table)
        throw std::logic_error("a new game needs a table to ask the players at");
    Presentation& view = mod.View();
    FlowState& f = mod.Flow;

    flow.SetStatus(0);
    NewGameChoice choice;
    if (!table->ChooseNewGame(choice))
        return false;
    const int n = std::clamp(int(choice.Players), 1, vocab::MaxPlayers);

    view.CloseAllFloats();
    placement::ForgetDrag(flow);
    view.RedrawBoard();
    flow.GameReplaced();
    const bool wasInProgress = f.GameInProgress;
    const bool putAway = f.GameInProgress || f.GameFinished;
    PutAwayOldGame(flow);

    const QString chosen = table->ChooseMap(true);
    QString error;
    if (!LoadGameMap(mod, chosen.isEmpty() ? f.MapName : chosen, &error)) {
        table->ShowMessage(error, int(msg::OKOnly) | int(msg::Exclamation), kTitle);
        return StopAfterPutAway(flow, putAway);
    }
    view.RedrawBoard();
    const QString warning = newgame::SmallMapWarning(mod.Board.PossibleCities(), n);
    if (!warning.isEmpty() &&
        table->AskMessage(warning, int(msg::YesNo) | int(msg::Exclamation), kTitle) != msg::Yes)
        return StopAfterPutAway(flow, putAway);

    f.GameNumber = wasInProgress ? int16_t(f.GameNumber + 1) : int16_t(1);
    f.LoadCount = 0;
    f.SaveCount = 0;
    f.GameFinished = false;
    f.GameFileName.clear();
    f.GameInProgress = true;
    mod.GameType = int16_t(std::clamp(choice.GameType, 0, 3));
    mod.Generation = 1;

    QStringList names;
    QList<int> colors;
    f.Computer = {};
    for (int i = 1; i <= n; ++i) {
        f.Computer[size_t(i)] = choice.Computer.value(i - 1, false);
        auto player = std::make_unique<CPlayer>();
        const QString name = i - 1 < choice.Names.size() ? choice.Names[i - 1] : QString();
        const int color = i - 1 < choice.Colors.size() ? choice.Colors[i - 1] : i - 1;
        player->SetName(name);
        player->SetColor(int16_t(color));
        names << player->Name();
        colors << color;
        mod.SetPlayers(i, std::move(player));
    }
    InitGame(flow);

    SkillDraw draw(mod.Random(), names, colors);
    table->DrawSkillCards(draw);
    while (!draw.Done()) // the dialog cannot be closed early; a table that stops short draws on
        draw.Draw();
    FoundFirstCities(mod, draw.Cards());

    flow.UpdateEverything();
    view.ShowInfoWindow(QStringLiteral("Skill Card Results"), 0, 0);
    BeginGeneration(flow);
    if (mod.GameType == vocab::MakingMoney || mod.GameType == vocab::Autonomy)
        view.OpenMoneyWindow();
    return true;
}
