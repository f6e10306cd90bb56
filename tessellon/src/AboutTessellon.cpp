/*
 * Shows a modal About box for the control: its icon, a larger bold title and the running library's
 * version, with a default OK button that accepts the dialog.
 */
#include <tessellon/Tessellon.h>
#include <tessellon/TessellonVersion.h>

#include "TessellonIcon.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessellon {

void Tessellon::About()
{
    // The dialog lives on the stack with the control as parent; every label and layout is its
    // child and is deleted with it.
    QDialog box(this);
    box.setObjectName("frmAbout");
    box.setWindowTitle("About Tessellon");
    box.setWindowIcon(TessellonIcon());
    auto* icon = new QLabel(&box);
    icon->setObjectName("imgIcon");
    icon->setPixmap(TessellonIcon().pixmap(48, 48));
    auto* title = new QLabel("Tessellon", &box);
    title->setObjectName("lblTitle");
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    title->setFont(f);
    auto* version = new QLabel(QString("Version %1").arg(QString::fromLatin1(tessellon::Version())), &box);
    version->setObjectName("lblVersion");
    auto* ok = new QPushButton("&OK", &box);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* all = new QVBoxLayout(&box);
    all->addLayout(top);
    all->addSpacing(12);
    all->addLayout(buttons);
    // Blocks in a modal loop until OK or closing ends it; the box and its children are destroyed
    // on return.
    box.exec();
}

} // namespace tessellon
