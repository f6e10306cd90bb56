/*
 * Handles placing cities by dragging and picking a city for a pending bank or capitol. A pickup
 * takes a strip icon in step 0, or lifts a placed city of the current generation. It stores the
 * drag picture in DragTag and the player in DraggedStripIndex. CellClick then either drops the
 * city on a valid cell or starts a lift. PutBack and ForgetDrag end a drag without a drop. Once
 * every strip icon is hidden, the end-phase commands are enabled.
 */
#include "actions/Placement.h"

#include "actions/Permitters.h"
#include "flow/InitGame.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"

namespace placement {
namespace {

// BankLocation or CapitolLocation holds this marker while a cell is awaited. PickClick fills the
// bank first.
const QString kPicking = QStringLiteral("PICK1");

// Board coordinates are 1-based.
bool OnBoard(const MutuMod& mod, int x, int y)
{
    return x >= 1 && y >= 1 && x <= mod.Board.BoardWidth() && y <= mod.Board.BoardHeight();
}

bool HoldsCity(const MutuMod& mod, int x, int y)
{
    return OnBoard(mod, x, y) && mod.CityAt(mod.CellName(x, y)) != nullptr;
}

// The city hangs on the pointer no longer: the pointer, the status and the panels go back.
void EndDrag(MainFlow& flow)
{
    // Ends the drag only. It does not show the strip icon again.
    MutuMod& mod = flow.Mod();
    mod.Click.DragTag.clear();
    mod.View().ShowDragPointer(-1);
    flow.SetStatus(2);
    mod.Click.DraggedStripIndex = 0;
}

// Why a dragged city cannot be dropped on an empty board cell.
QString WhyNoCityHere(const MutuMod& mod, int x, int y)
{
    if (HoldsCity(mod, x, y))
        return QStringLiteral("Another city already stands on this cell.");
    // Only a cell whose terrain mask is exactly the Ocean bit counts as water.
    if (mod.Board.Terrain(x, y) == (1 << vocab::Ocean))
        return QStringLiteral("A city cannot stand on water.");
    return QStringLiteral("A city cannot stand on this cell.");
}

bool AnyIconLeft(const MainFlow& flow)
{
    for (bool visible : flow.Commands().CityIconVisible)
        if (visible)
            return true;
    return false;
}

} // namespace

int DragPicture(const MutuMod& mod, int player, int skill)
{
    const CPlayer* p = mod.Players(player);
    const int orientation = mod.Board.Orientation() == 1 ? 1 : 0;
    // Skill is clamped to 0..2 and color taken mod 6. Any orientation other than 1 counts as 0,
    // and a missing player uses color 0.
    return CityIconPicture(std::clamp(skill, 0, 2), orientation, p ? p->Color() % 6 : 0);
}

bool CanDrop(const MutuMod& mod, int x, int y)
{
    return OnBoard(mod, x, y) && mod.Board.CityValid(x, y) && !HoldsCity(mod, x, y);
}

bool PickUpStripIcon(MainFlow& flow, int k)
{
    MutuMod& mod = flow.Mod();
    // Strip index k is 0-based, so player numbers are k + 1.
    const int p = k + 1;
    const int g = mod.Generation;
    if (mod.Step != 0 || k < 0 || k >= vocab::MaxPlayers || !mod.Players(p) ||
        !flow.Commands().CityIconVisible[size_t(k)])
        return false;
    // The pickup also needs the player's turn, no drag already in progress and the mouse pressed
    // on the strip.
    if (!flow.PlayersTurn(p) || !mod.Click.DragTag.isEmpty() || mod.Click.StripMouseDown == 0)
        return false;
    const CCity* city = g >= 1 && g <= vocab::CitiesPerPlayer ? mod.Cities(p, g) : nullptr;
    if (!city)
        return false;

    flow.EditCommands().CityIconVisible[size_t(k)] = false;
    flow.Publish();
    const int t = DragPicture(mod, p, city->EducationLevel());
    mod.Click.DragTag = QString::number(t);
    mod.View().ShowDragPointer(t);
    flow.SetStatus(3);
    mod.Click.DraggedStripIndex = int16_t(p);
    mod.View().ShowCellPanels(0, 0);
    return true;
}

bool PutBack(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    if (mod.Click.DragTag.isEmpty())
        return false;
    // Read before EndDrag resets it to 0.
    const int p = mod.Click.DraggedStripIndex;
    EndDrag(flow);
    mod.View().RefreshCellPanels();
    mod.View().RefreshCityPanels();
    // The strip icon shows again even for a city lifted off the board, whose location stays
    // cleared.
    if (p >= 1 && p <= vocab::MaxPlayers) {
        flow.EditCommands().CityIconVisible[size_t(p - 1)] = true;
        flow.Publish();
    }
    return true;
}

bool CellClick(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    Presentation& view = mod.View();
    const int g = mod.Generation;
    if (g < 1 || g > vocab::CitiesPerPlayer)
        return false;

    if (!mod.Click.DragTag.isEmpty()) {
        const int p = mod.Click.DraggedStripIndex;
        // The dragged city is the player's city of the current generation.
        CCity* city = p >= 1 && p <= vocab::MaxPlayers ? mod.Cities(p, g) : nullptr;
        if (!city)
            return false;
        if (!CanDrop(mod, x, y)) {
            // Clicks off the board are ignored silently.
            if (OnBoard(mod, x, y))
                view.ExplainIgnoredClick(WhyNoCityHere(mod, x, y));
            return false;
        }
        // The turn passes before the location is set.
        flow.NextPlayer();
        city->SetLocation(mod.CellName(x, y));
        view.UpdateCityPic(x, y, p, city->EducationLevel());
        EndDrag(flow);
        view.HideCityInfoPanel();
        view.ShowCellPanels(x, y);
        view.RefreshCityPanels();
        // The end-phase commands are enabled only once every strip icon is hidden.
        if (!AnyIconLeft(flow)) {
            flow.EditCommands().EndPhaseEnabled = true;
            flow.EditCommands().EndPhaseMenuEnabled = true;
            flow.Publish();
        }
        return true;
    }

    if (!HoldsCity(mod, x, y))
        return false;
    const QString name = mod.CellName(x, y);
    const int p = mod.CityOwnerAt(name);
    // Only the owner, on their turn, may lift a city, and only one of the current generation.
    if (!flow.PlayersTurn(p) || mod.CityNumberAt(name) != g)
        return false;
    CCity* city = mod.Cities(p, g);
    const int t = DragPicture(mod, p, city->EducationLevel());
    view.RemoveCityPicture(x, y);
    mod.Click.DragTag = QString::number(t);
    // The lifted city is unplaced until it is dropped again.
    city->SetLocation(QString());
    view.ShowDragPointer(t);
    flow.SetStatus(3);
    mod.Click.DraggedStripIndex = int16_t(p);
    view.LockCityInfoPanel(p, g);
    return true;
}

void ForgetDrag(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    mod.Click.DragTag.clear();
    mod.Click.DraggedStripIndex = 0;
    mod.View().ShowDragPointer(-1);
    // The strip icon and the status stay as they are.
    mod.View().HideCityInfoPanel(); // the popup pinned to the dragged city
}

bool CanPick(const MutuMod& mod, int x, int y)
{
    if (!HoldsCity(mod, x, y))
        return false;
    const QString name = mod.CellName(x, y);
    if (mod.CityOwnerAt(name) != mod.Flow.ActingPlayer)
        return false;
    const QString& anchor = mod.Click.AnchorLocation;
    // With no anchor, any city of the acting player qualifies. Otherwise the cell must be the
    // anchor itself or joined to it by transport.
    return anchor.isEmpty() || name == anchor || mod.Transport.IsConnected(anchor, name);
}

bool PickClick(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    if (!CanPick(mod, x, y)) {
        const int picker = mod.Flow.ActingPlayer;
        const CPlayer* acting = picker >= 1 && picker <= vocab::MaxPlayers ? mod.Players(picker) : nullptr;
        // An own city that is not joined gets the not-joined text. Any other on-board cell gets
        // the "choose" text, shown only when the acting player exists.
        if (HoldsCity(mod, x, y) && mod.CityOwnerAt(mod.CellName(x, y)) == mod.Flow.ActingPlayer)
            mod.View().ExplainIgnoredClick(NotJoinedText(mod, mod.Click.AnchorLocation));
        else if (acting && OnBoard(mod, x, y))
            mod.View().ExplainIgnoredClick(QStringLiteral("Choose one of %1's cities.").arg(acting->Name()));
        return false;
    }
    // The bank's pending pick takes precedence over the capitol's. Without a pending marker, the
    // click does nothing.
    QString* pending = mod.BankLocation == kPicking      ? &mod.BankLocation
                       : mod.CapitolLocation == kPicking ? &mod.CapitolLocation
                                                         : nullptr;
    if (!pending)
        return false;
    *pending = mod.CellName(x, y);
    mod.View().ShowCellPanels(x, y);
    flow.UpdateEverything();
    return true;
}

} // namespace placement
