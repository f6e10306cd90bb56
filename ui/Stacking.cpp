#include "ui/Stacking.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

bool IsFloatingWindow(const QWidget* window)
{
    return window && window->objectName() == QLatin1String("Float");
}

void SetTopmost(QWidget* window, bool onTop)
{
    if (!window)
        return;
    // Disabling the window takes the focus from its controls: the one chosen comes back after.
    QWidget* focus = window->focusWidget();
    window->setEnabled(false);
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        const bool visible = window->isVisible();
        const QRect geometry = window->geometry();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (visible) { // changing the flags hides a window: put it back where it was
            window->setGeometry(geometry);
            window->show();
        }
    }
    if (!IsFloatingWindow(window) && !onTop)
        ShowFloats(true);
    window->setEnabled(true);
    if (focus)
        focus->setFocus();
}

void ShowFloats(bool visible)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A window stepped aside for a pick on the board stays away until the pick is over.
        if (!IsFloatingWindow(w) || (visible && w->property(kSteppedAside).toBool()))
            continue;
        w->setVisible(visible);
        if (visible)
            SetTopmost(w, true);
    }
}

int ExecModal(QDialog* dialog)
{
    // A command that asks for a window already waiting further down (one stepped aside for a
    // pick, say) is given up: one dialog cannot wait twice, and the first wait still holds it.
    static const char* const kWaiting = "execModalWaiting";
    if (dialog->property(kWaiting).toBool()) {
        dialog->raise();
        return QDialog::Rejected;
    }
    dialog->setProperty(kWaiting, true);
    // A window already shown on its own (the scores beside a game that plays itself) would
    // run without blocking the others: it is shown again as the modal window it now is.
    if (dialog->isVisible())
        dialog->hide();
    SetTopmost(dialog, true);
    const int result = dialog->exec();
    SetTopmost(dialog, false);
    dialog->setProperty(kWaiting, false);
    return result;
}
