#include "flow/GameFiles.h"

#include "actions/Placement.h"
#include "actions/Transportation.h"
#include "flow/InitGame.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"
#include "savegame/SaveGameFile.h"

#include <QFileInfo>
#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("App.Title");
const QString kPicking = QStringLiteral("PICK1");

void Notice(MutuMod& mod, const QString& text, int icon = 0)
{
    if (mod.Ask())
        mod.Ask()->ShowMessage(text, int(msg::OKOnly) | icon, kTitle);
}

QString WithExtension(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + gamefiles::DefaultExtension;
}

// The field keeps its padding (blanks, or code 0 where nothing was written).
QString FieldText(QString text)
{
    while (!text.isEmpty() && (text.back() == QLatin1Char(' ') || text.back() == QChar(0)))
        text.chop(1);
    return text;
}

bool Save(MainFlow& flow, const QString& path)
{
    MutuMod& mod = flow.Mod();
    QString error;
    if (savegame::SaveGame(path, mod, gamefiles::WindowToSave(flow), &error))
        return true;
    Notice(mod, QStringLiteral("The game could not be saved.\n") + error, msg::Exclamation);
    return false;
}

QString AskSaveFile(MutuMod& mod, const QString& current)
{
    if (!mod.Ask())
        return {};
    // Saved games are kept apart from the maps: without a current file the dialog offers the
    // player's saved-games folder.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    return WithExtension(mod.Ask()->ChooseSaveFile(folder, QFileInfo(current).fileName()));
}

// The Banker or the President is asked again for the pick the save interrupted.
bool ResumePick(MainFlow& flow, QString& location, int picker, const QString& anchor, int status,
                const QString& what)
{
    MutuMod& mod = flow.Mod();
    // The step and the action mode set before have put up their own status texts.
    flow.SetStatus(status);
    mod.Flow.ActingPlayer = int16_t(picker);
    mod.Click.AnchorLocation = anchor;
    flow.ShowTurn(picker, true);
    const CPlayer* p = picker >= 1 && picker <= vocab::MaxPlayers ? mod.Players(picker) : nullptr;
    Notice(mod, (p ? p->Name() : QString()) +
                    QStringLiteral(", please choose one of your cities to become the ") + what +
                    QLatin1Char('.'));
    return flow.PickWait(location);
}

// Everything the file does not hold is derived again, as when the game was played. A game put
// back after a failed command goes on with its placement as it was; a loaded one places again.
void Continue(MainFlow& flow, const SavedGame& saved, bool undo)
{
    MutuMod& mod = flow.Mod();
    Presentation& view = mod.View();

    MainCommands& commands = flow.EditCommands();
    commands.StatusText = FieldText(saved.Window.StatusText);
    flow.Publish();
    view.RestoreBoardView({saved.Window.ZoomEntry, saved.Window.HScroll, saved.Window.VScroll});

    for (const CTransportation::Link& link : mod.Transport.Links())
        DrawLink(mod, link.Loc1, link.Loc2, link.Player);
    // The board drawn here holds the permanent lines only: a line whose finish was being
    // chosen when the game was saved left no stroke to take away.
    mod.Click.TempLinePopped = true;

    InitGame(flow);
    flow.SetStep(saved.Step);
    flow.mnuAMode(saved.Window.ActionMode);
    const int g = mod.Generation;
    if (mod.Step == 0) {
        mod.Click.DraggedStripIndex = 0;
        view.ShowDragPointer(-1);
        mod.Click.DragTag.clear();
        bool iconLeft = false;
        for (int p = 1; p <= vocab::MaxPlayers; ++p) {
            CCity* city = g >= 1 && g <= vocab::CitiesPerPlayer ? mod.Cities(p, g) : nullptr;
            if (city && !(undo && MutuMod::IsLocationSet(city->Location()))) {
                view.SetCityIcon(p, city->EducationLevel());
                city->SetLocation(QString());
            }
            if (undo) {
                const bool left = city && city->Location().isEmpty();
                commands.CityIconVisible[size_t(p - 1)] = left;
                iconLeft = iconLeft || left;
            }
        }
        if (undo) {
            commands.EndPhaseEnabled = commands.EndPhaseMenuEnabled = !iconLeft;
            mod.Flow.TurnPosition = saved.TurnPosition;
            if (mod.GameType == vocab::MakingMoney)
                flow.ShowTurn(mod.Flow.PlayerOrder[std::clamp<int>(saved.TurnPosition, 0, 6)], false);
            flow.Publish();
        }
    } else if (mod.GameType == vocab::MakingMoney) {
        mod.Flow.TurnPosition = int16_t(saved.TurnPosition - 1);
        flow.NextPlayer();
        flow.mnuAMode(saved.Window.ActionMode);
    }

    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            if (const CCity* city = mod.Cities(p, c); city && !city->Location().isEmpty()) {
                int x = 0, y = 0;
                mod.Naming().CellCoords(city->Location(), &x, &y);
                view.UpdateCityPic(x, y, p, city->EducationLevel());
            }
    view.ShowCellPanels(0, 0);
    flow.UpdateEverything();
    if (mod.GameType == vocab::MakingMoney || mod.GameType == vocab::Autonomy)
        view.OpenMoneyWindow();

    if (mod.BankLocation == kPicking && mod.Step == 3) {
        if (!ResumePick(flow, mod.BankLocation, mod.Flow.Banker, QString(), 13, QStringLiteral("Bank")))
            return;
        flow.mnuAMode(-1);
        flow.SetStep(1);
        flow.UpdateEverything(); // as after the pick in play: the scores of the new step
    }
    if (mod.CapitolLocation == kPicking && mod.Step == 3) {
        if (!ResumePick(flow, mod.CapitolLocation, mod.Flow.President, mod.BankLocation, 14,
                        QStringLiteral("Capitol")))
            return;
        flow.mnuAMode(-1);
        flow.SetStep(2);
        flow.UpdateEverything();
    }
}

} // namespace

namespace gamefiles {

SavedWindow WindowToSave(const MainFlow& flow)
{
    const Presentation::BoardView board = flow.Mod().View().CurrentBoardView();
    SavedWindow window;
    window.StatusText = flow.Commands().StatusText;
    window.ActionMode = int16_t(flow.Commands().CheckedMode);
    window.ZoomEntry = int16_t(board.ZoomEntry);
    window.HScroll = int16_t(board.HScroll);
    window.VScroll = int16_t(board.VScroll);
    return window;
}

bool SaveGameCommand(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    QString path = mod.Flow.GameFileName;
    if (path.isEmpty())
        path = AskSaveFile(mod, path);
    return !path.isEmpty() && Save(flow, path);
}

bool SaveAsCommand(MainFlow& flow)
{
    // The dialog starts without a name; the current file is kept until another is written.
    const QString path = AskSaveFile(flow.Mod(), QString());
    return !path.isEmpty() && Save(flow, path);
}

bool LoadGameCommand(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    if (!mod.Ask())
        return false;
    const QString current = mod.Flow.GameFileName;
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString path = mod.Ask()->ChooseLoadFile(folder, QFileInfo(current).fileName());
    return !path.isEmpty() && LoadGameFile(flow, path);
}

bool LoadGameFile(MainFlow& flow, const QString& path)
{
    MutuMod& mod = flow.Mod();
    if (!QFileInfo(path).isFile()) {
        Notice(mod, QStringLiteral("Saved game not found"));
        return false;
    }
    // The file is checked whole before anything of the running game is touched.
    savegame::LoadOutcome outcome;
    QString error;
    if (!savegame::LoadGame(path, mod, &outcome, &error)) {
        Notice(mod, error, msg::Exclamation);
        return false;
    }
    flow.GameReplaced();
    ShowReplacedGame(flow, outcome.Saved, outcome.Warnings);
    return true;
}

void ShowReplacedGame(MainFlow& flow, const SavedGame& saved, QStringList warnings, bool undo)
{
    MutuMod& mod = flow.Mod();
    Presentation& view = mod.View();
    view.CloseAllFloats();
    placement::ForgetDrag(flow);
    view.ClearBoardPictures();
    QString why;
    if (!view.LoadMapPicture(mod.Flow.MapFolder + mod.Flow.MapName + QStringLiteral(".bmp"), &why))
        warnings << why;
    view.ApplyBoardSettings();
    if (!warnings.isEmpty())
        Notice(mod, warnings.join(QLatin1Char('\n')), msg::Exclamation);
    Continue(flow, saved, undo);
}

} // namespace gamefiles
