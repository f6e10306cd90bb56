// Mouse activity on the board: the board control's events and the resource labels lying on top
// of it, which pass their activity on as if it happened on their cell.

#include "ui/MainBoard.h"

#include "game/MutuMod.h"
#include "ui/CellLabels.h"

#include <QLabel>
#include <QMouseEvent>
#include <tessellon/Tessellon.h>

namespace {
constexpr int32_t kLightCyan = tessellon::RGB(0, 255, 255); // QBColor 11

// Packs Qt buttons into a bit code of left 1, right 2 and middle 4, so left plus right gives 3;
// any other button adds nothing.
short ButtonCode(Qt::MouseButtons b)
{
    return short((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
                 (b & Qt::MiddleButton ? 4 : 0));
}
} // namespace

// Passes the click on only when a handler is set; without one the click is dropped.
void MainBoard::OnCellClick(int button, int shift, int x, int y)
{
    if (callbacks_.CellClick)
        callbacks_.CellClick(button, shift, x, y);
}

void MainBoard::OnCellMouseDown(int button, int shift, int x, int y)
{
    if (callbacks_.CellMouseDown)
        callbacks_.CellMouseDown(button, shift, x, y);
}

// The button and shift are ignored. boardhover::OnCellMove decides what happens from the model,
// the shared hover_ state, the board geometry, whether the board's Tag is set, and a test for
// whether a cell holds a picture; the rest of the method carries out that outcome.
void MainBoard::OnCellMouseMove(int, int, int x, int y)
{
    const int16_t X = int16_t(x), Y = int16_t(y);
    const boardhover::Outcome out = boardhover::OnCellMove(
        mod_, hover_, tsBoard->Geometry(), X, Y, !tsBoard->Tag().isEmpty(),
        [this](int cx, int cy) { return !tsBoard->CellPicture(int16_t(cx), int16_t(cy)).isNull(); });
    // A repeated outcome stops here, so moving within the same result shows, draws and changes
    // nothing.
    if (out.Repeated)
        return;
    if (out.ShowInfo && callbacks_.ShowCellInfo)
        callbacks_.ShowCellInfo(x, y);
    if (out.PlacingLabels) {
        ShowCellLabels(false, true);
        if (out.ShowCellLabels) {
            const int h = mod_.Board.BoardHeight();
            // Each of the cell's PerCell labels is made the first time it is needed. Index 0 is
            // the fixed label cellRes0_, which CellRes always returns, so it is prepared again
            // rather than made.
            for (int r = 0; r < celllabels::PerCell; ++r) {
                const int k = celllabels::IndexOf(x, y, r, h);
                QLabel* label = CellRes(k);
                if (!label)
                    label = cellRes_[k] = MakeLabel(k);
                else if (k == 0)
                    PrepareLabel(0, label);
                ShowLabel(label);
            }
        }
    }
    // Errors from the control are swallowed so a failed draw cannot end the handler. PopLine runs
    // before DrawLine, so the line taken away is the earlier stroke and not the new one.
    try {
        if (out.PopLine)
            tsBoard->PopLine();
        if (out.Draw) {
            const boardhover::Stroke& s = *out.Draw;
            tsBoard->DrawLine(s.X1, s.Y1, s.X2, s.Y2, kLightCyan, s.Percent, s.Percent, s.Width);
        }
        if (out.Pointer)
            tsBoard->SetMousePointer(int16_t(*out.Pointer));
    } catch (const std::exception&) {
    }
}

void MainBoard::OnMouseMove()
{
    // A set CellMoveSeen uses up this one plain move and is cleared. Otherwise the terrain panel
    // is hidden, and the city panel too while no strip is dragged.
    if (hover_.CellMoveSeen) {
        hover_.CellMoveSeen = false;
        return;
    }
    if (callbacks_.HideTerrainPanel)
        callbacks_.HideTerrainPanel();
    if (mod_.Click.DraggedStripIndex == 0 && callbacks_.HideCityPanel)
        callbacks_.HideCityPanel();
    if (!tsBoard->Tag().isEmpty())
        tsBoard->SetMousePointer(boardhover::PointerNoDrop);
}

// Returns true when it consumes the event. Only labels named CellRes<k> are handled, and only
// while a board is loaded; "CellRes42" gives k 42 once the 7-character prefix is dropped.
bool MainBoard::LabelEvent(QLabel* label, QEvent* event)
{
    const QString name = label->objectName();
    if (!name.startsWith(QLatin1String("CellRes")) || !mod_.Board.IsLoaded())
        return false;
    const int k = name.mid(7).toInt();
    const celllabels::LabelCell cell = celllabels::CellOf(k, mod_.Board.BoardHeight());
    // A left button in the production step belongs to the label itself.
    auto ownButton = [this](int button) { return button == 1 && mod_.Step == 1; };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const short button = ButtonCode(static_cast<QMouseEvent*>(event)->button());
        // The pressed button is stored so the release reports the same button as the click.
        mod_.Click.StripMouseDown = button;
        if (!ownButton(button))
            OnCellMouseDown(button, 0, cell.X, cell.Y);
        return true;
    }
    case QEvent::MouseMove: {
        const short button = ButtonCode(static_cast<QMouseEvent*>(event)->buttons());
        if (!ownButton(button)) {
            OnCellMouseMove(button, 0, cell.X, cell.Y);
            // The board's plain move does not follow: the panels stay as the cell left them.
            hover_.CellMoveSeen = false;
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // A release outside the label is consumed without a click.
        if (!label->rect().contains(me->position().toPoint()))
            return true;
        const short button = ButtonCode(me->button());
        if (ownButton(button)) {
            if (callbacks_.CycleHarvest)
                callbacks_.CycleHarvest(cell.X, cell.Y, cell.Resource);
        } else {
            OnCellClick(mod_.Click.StripMouseDown, 0, cell.X, cell.Y);
        }
        return true;
    }
    default:
        return false;
    }
}

void MainBoard::AttachHexPanel(QWidget* panel, int index)
{
    // The stored index lets HexPanelEvent find the panel's city. Mouse tracking sends moves with
    // no button held.
    panel->setProperty("hexIndex", index);
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
}

bool MainBoard::HexPanelEvent(QWidget* panel, QEvent* event)
{
    const int i = panel->property("hexIndex").toInt();
    // The index picks player and city, so index 4 gives player 2, city 2.
    const CCity* city = mod_.Cities(i / 3 + 1, i % 3 + 1);
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                       event->type() == QEvent::MouseButtonRelease;
    if (!mouse)
        return false;
    // A panel without its city takes no part.
    if (!city || !MutuMod::IsLocationSet(city->Location()))
        return true;
    int x = 0, y = 0;
    mod_.Naming().CellCoords(city->Location(), &x, &y);
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint at = me->position().toPoint();
    // A hit of 0 or more names the action under the pointer; a negative hit means none.
    const int hit = celllabels::HexPanelHit(panel->size(), hexSkillPicture_,
                                            panel->fontMetrics().height(), at);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const short button = ButtonCode(me->button());
        mod_.Click.StripMouseDown = button;
        // The action is selected before the cell's mouse-down, and only if it is enabled.
        if (hit >= 0 && callbacks_.ActionEnabled && callbacks_.ActionEnabled(hit) && callbacks_.SelectAction)
            callbacks_.SelectAction(hit);
        OnCellMouseDown(button, 0, x, y);
        break;
    }
    case QEvent::MouseMove:
        if (hit >= 0)
            panel->setCursor(Qt::PointingHandCursor);
        else
            panel->unsetCursor();
        OnCellMouseMove(ButtonCode(me->buttons()), 0, x, y);
        hover_.CellMoveSeen = false;
        break;
    // Only a release reaches here, because other events returned earlier; it counts as a click
    // only inside the panel.
    default:
        if (panel->rect().contains(at))
            OnCellClick(mod_.Click.StripMouseDown, 0, x, y);
        break;
    }
    return true;
}
