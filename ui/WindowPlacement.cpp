/*
 * Places top-level windows within the screen's free area. CentredWithin does the geometry,
 * centring a frame on a rectangle and clamping it into the screen; the other functions choose the
 * rectangle: a main window, the window's own frame or the whole screen. RestoreMainWindow reads
 * what RememberMainWindow writes to QSettings under the same key, and KeepOnScreen repeats the
 * fitting once the real frame is known.
 */
#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

// Share of the screen's free area a main window takes when no size was remembered.
constexpr double kFirstShare = 0.9;

// The window's own screen, else the primary screen; with no screen at all an empty rectangle,
// which the callers take as no limit.
QRect FreeArea(const QWidget* window)
{
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame's extra size around the client area; before the first show, a typical one.
QSize FrameExtra(const QWidget* window)
{
    const QSize extra = window->frameGeometry().size() - window->geometry().size();
    // On a window not yet shown, an extra with a zero or negative side counts as none.
    return extra.isEmpty() && !window->isVisible() ? QSize(0, 0) : extra;
}

} // namespace

namespace windowplace {

QRect CentredWithin(const QSize& frameSize, const QRect& over, const QRect& screen)
{
    QRect frame(QPoint(0, 0), frameSize);
    frame.moveCenter(over.center());
    if (screen.isEmpty())
        return frame;
    // Right and bottom are pulled in before left and top, so a frame larger than the screen ends
    // with its top left on it: a 2000-wide frame centred on a 0..1919 screen starts at -40, is
    // moved to end at 1919, then to start at 0.
    if (frame.right() > screen.right())
        frame.moveRight(screen.right());
    if (frame.bottom() > screen.bottom())
        frame.moveBottom(screen.bottom());
    if (frame.left() < screen.left())
        frame.moveLeft(screen.left());
    if (frame.top() < screen.top())
        frame.moveTop(screen.top());
    return frame;
}

QWidget* MainWindow(const QWidget* besides)
{
    // Only visible plain windows count, skipping dialogs, "Float" windows and besides; the first
    // in Qt's top-level list wins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != besides && w->isVisible() && !qobject_cast<QDialog*>(w) && w->windowType() == Qt::Window &&
            w->objectName() != QLatin1String("Float"))
            return w;
    return nullptr;
}

void CentreOnMainWindow(QWidget* window)
{
    if (!window)
        return;
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    // A visible owner window is preferred; otherwise another main window, never the window itself.
    const QWidget* main = parent && parent->isVisible() ? parent : MainWindow(window);
    const QRect screen = FreeArea(main ? main : window);
    const QRect over = main ? main->frameGeometry() : screen;
    window->move(CentredWithin(window->frameGeometry().size(), over, screen).topLeft());
}

void RestoreMainWindow(QWidget* window, const QString& key)
{
    const QByteArray saved = QSettings().value(key).toByteArray();
    const QRect area = FreeArea(window);
    if (saved.isEmpty() || !window->restoreGeometry(saved)) {
        // The first size is 90 percent of the free area, e.g. 1728 by 936 on a 1920 by 1040 area,
        // never below the window's minimum.
        const QSize size = (QSizeF(area.size()) * kFirstShare).toSize();
        window->resize(size.expandedTo(window->minimumSize()));
    }
    if (area.isEmpty() || window->isMaximized())
        return;
    // A size remembered on a larger screen, or a first size below a large minimum, still fits.
    const QSize fits = area.size() - FrameExtra(window);
    if (window->width() > fits.width() || window->height() > fits.height())
        window->resize(window->size().boundedTo(fits));
    const QRect frame(window->pos(), window->size() + FrameExtra(window));
    // Only with nothing saved is the window centred on the screen; otherwise it is centred on its
    // own frame, so it moves only as far as needed to lie on the screen.
    const QRect over = saved.isEmpty() ? area : frame;
    window->move(CentredWithin(frame.size(), over, area).topLeft());
}

void KeepOnScreen(QWidget* window)
{
    const QRect area = FreeArea(window);
    if (area.isEmpty() || window->isMaximized() || window->isFullScreen())
        return;
    const QSize extra = window->frameGeometry().size() - window->geometry().size();
    const QSize fits = area.size() - extra;
    if (window->width() > fits.width() || window->height() > fits.height())
        window->resize(window->size().boundedTo(fits));
    const QRect frame = window->frameGeometry();
    const QRect placed = CentredWithin(frame.size(), frame, area);
    // Moves only when fitting changed the position, leaving a window already wholly on screen
    // untouched.
    if (placed.topLeft() != frame.topLeft())
        window->move(placed.topLeft());
}

void RememberMainWindow(const QWidget* window, const QString& key)
{
    QSettings().setValue(key, window->saveGeometry());
}

} // namespace windowplace
