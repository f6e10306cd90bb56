// Mouse and keyboard input: plain events in twips, cell events for visible cells on the board.
#include <tessellon/Tessellon.h>

#include <QKeyEvent>
#include <QMouseEvent>

namespace tessellon {

namespace {
// Works both for the single button of a press or release and for the set of buttons held during a
// move.
short ButtonMask(Qt::MouseButtons b)
{
    short m = 0;
    if (b & Qt::LeftButton)
        m |= tsLeftButton;
    if (b & Qt::RightButton)
        m |= tsRightButton;
    if (b & Qt::MiddleButton)
        m |= tsMiddleButton;
    return m;
}

short ShiftMask(Qt::KeyboardModifiers k)
{
    short m = 0;
    if (k & Qt::ShiftModifier)
        m |= tsShiftKey;
    if (k & Qt::ControlModifier)
        m |= tsCtrlKey;
    if (k & Qt::AltModifier)
        m |= tsAltKey;
    return m;
}
} // namespace

// Converts the pixel position to twips before asking the geometry; a geometry error gives {-1,-1}.
Cell Tessellon::CellUnder(QPointF pos) const
{
    try {
        return Geometry().CellAt(float(pos.x() * PixelTwips()), float(pos.y() * PixelTwips()));
    } catch (const RuntimeError&) {
        return Cell{-1, -1};   // far outside any cell
    }
}

bool Tessellon::Qualifies(Cell c) const
{
    try {
        // Accepts only a visible cell on the board, and any geometry error counts as not accepted.
        return OnBoard(c.X, c.Y) && CellVisible(c.X, c.Y);
    } catch (const RuntimeError&) {
        return false;
    }
}

void Tessellon::mousePressEvent(QMouseEvent* e)
{
    const short button = ButtonMask(e->button());
    const short shift = ShiftMask(e->modifiers());
    const QPointF pos = e->position();
    // The press cell and pressInside_ are kept for the click test at release.
    pressedCell_ = CellUnder(pos);
    pressInside_ = true;
    if (Qualifies(pressedCell_))
        emit CellMouseDown(button, shift, pressedCell_.X, pressedCell_.Y);
    // The cell event always comes before the plain event.
    emit MouseDown(button, shift, float(pos.x() * PixelTwips()), float(pos.y() * PixelTwips()));
}

void Tessellon::mouseMoveEvent(QMouseEvent* e)
{
    const short buttons = ButtonMask(e->buttons());
    const short shift = ShiftMask(e->modifiers());
    const QPointF pos = e->position();
    hoverCell_ = CellUnder(pos);
    if (Qualifies(hoverCell_))
        emit CellMouseMove(buttons, shift, hoverCell_.X, hoverCell_.Y);
    emit MouseMove(buttons, shift, float(pos.x() * PixelTwips()), float(pos.y() * PixelTwips()));
}

void Tessellon::mouseReleaseEvent(QMouseEvent* e)
{
    const short button = ButtonMask(e->button());
    const short shift = ShiftMask(e->modifiers());
    const QPointF pos = e->position();
    const Cell cell = CellUnder(pos);
    if (Qualifies(cell))
        emit CellMouseUp(button, shift, cell.X, cell.Y);
    // A release over a different cell sets pressedCell_ to {-1,-1}, the value CellUnder gives for
    // points that are not on a cell.
    if (!(cell == pressedCell_))
        pressedCell_ = Cell{-1, -1};
    // Kept for CellClick and CellDblClick, which report the button and shift state of the last
    // release.
    lastButton_ = button;
    lastShift_ = shift;
    emit MouseUp(button, shift, float(pos.x() * PixelTwips()), float(pos.y() * PixelTwips()));

    // The click: a left button pressed and released over the control. The release that ends a
    // double click is not another click.
    const bool click = e->button() == Qt::LeftButton && pressInside_ && rect().contains(pos.toPoint())
                       && !afterDoubleClick_;
    // Cleared on every release, so the next press starts a fresh click.
    afterDoubleClick_ = false;
    pressInside_ = false;
    if (click) {
        if (Qualifies(pressedCell_))
            emit CellClick(lastButton_, lastShift_, pressedCell_.X, pressedCell_.Y);
        emit Click();
    }
}

void Tessellon::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click with any other button is handled as one more press.
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    // Qt sends a double click instead of a second press, so pressedCell_ still holds the cell of
    // the first press. The flag makes the release that follows not count as a click.
    afterDoubleClick_ = true;
    pressInside_ = false;
    if (Qualifies(pressedCell_))
        emit CellDblClick(lastButton_, lastShift_, pressedCell_.X, pressedCell_.Y);
    emit DblClick();
}

void Tessellon::keyPressEvent(QKeyEvent* e)
{
    emit KeyDown(e->key(), ShiftMask(e->modifiers()));
    const QString text = e->text();
    // Only the first UTF-16 unit of the text is reported.
    if (!text.isEmpty())
        emit KeyPress(text.at(0).unicode());
}

void Tessellon::keyReleaseEvent(QKeyEvent* e)
{
    // Releases from auto-repeat are skipped, while KeyDown fires for each repeat.
    if (!e->isAutoRepeat())
        emit KeyUp(e->key(), ShiftMask(e->modifiers()));
}

// ---------------------------------------------------------------- mouse pointer

void Tessellon::SetMousePointer(int16_t v)
{
    // Accepts 0 to 15 and 99; anything else raises error 380.
    if (!((v >= 0 && v <= 15) || v == 99))
        throw RuntimeError::InvalidPropertyValue();
    mousePointer_ = v;
    UpdateCursor();
    emit PropertyChanged(QStringLiteral("MousePointer"));
}

void Tessellon::SetMouseIcon(const QImage& icon)
{
    mouseIcon_ = icon;
    UpdateCursor();
    emit PropertyChanged(QStringLiteral("MouseIcon"));
}

void Tessellon::UpdateCursor()
{
    // Indexed by the MousePointer value from 1 to 15; entry 0 is never used, because 0 clears the
    // cursor.
    static const Qt::CursorShape shapes[16] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,     Qt::CrossCursor,      Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor,   Qt::SizeBDiagCursor,  Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::UpArrowCursor,    Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,      Qt::WhatsThisCursor,  Qt::SizeAllCursor,
    };
    // 0 gives the default cursor. 99 uses MouseIcon, or the default cursor when no icon is set.
    if (mousePointer_ == 0) {
        unsetCursor();
    } else if (mousePointer_ == 99) {
        if (mouseIcon_.isNull())
            unsetCursor();
        else
            setCursor(QCursor(QPixmap::fromImage(mouseIcon_)));
    } else if (mousePointer_ > 0 && mousePointer_ < 16) {
        setCursor(shapes[mousePointer_]);
    }
}

} // namespace tessellon
