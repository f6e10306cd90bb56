/*
 * Builds the button row: Reset on the left, a stretch, then OK and an optional Cancel on the
 * right. The buttons are parented to parent; the layout has no parent and goes back to the caller.
 */
#include "ui/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

DialogButtons MakeDialogButtons(QWidget* parent, bool withCancel)
{
    DialogButtons b;
    b.Row = new QHBoxLayout;
    auto make = [parent](const char* caption, const char* name) {
        auto* button = new QPushButton(QString::fromLatin1(caption), parent);
        button->setObjectName(QString::fromLatin1(name));
        // No button becomes the default just by taking focus, so Enter stays with OK.
        button->setAutoDefault(false);
        button->setMinimumWidth(84);
        return button;
    };
    b.Reset = make("&Reset", "cmdReset");
    b.OK = make("&OK", "cmdOK");
    b.OK->setDefault(true);
    b.Row->addWidget(b.Reset);
    b.Row->addStretch();
    b.Row->addWidget(b.OK);
    if (withCancel) {
        b.Cancel = make("&Cancel", "cmdCancel");
        b.Row->addWidget(b.Cancel);
    }
    return b;
}
