/*
 * Builds a fixed-size About dialog in the constructor: the picture on the left, the title, version
 * and description stacked on the right, and one OK button below. The version label starts empty
 * until SetVersion fills it.
 */
#include "flow/frmAbout.h"

#include "ui/ArtIcons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Mutuara"));
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 20, 20, 14);
    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    auto* picture = new QLabel(this);
    // The art is requested with this widget's device pixel ratio as known at construction.
    picture->setPixmap(ArtPixmap(QStringLiteral("mutuara"), 72, devicePixelRatioF()));
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("Mutuara: Vellorum"), this);
    QFont big = title->font();
    // The title uses 1.6 times the label's default point size, in bold; e.g. 9 pt becomes 14.4 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    texts->addWidget(title);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    texts->addWidget(lblVersion);
    auto* blurb = new QLabel(
        QStringLiteral("An economics board game for one to six players on a hexagonal map.\n"
                       "Found cities, employ their people, build transportation,\n"
                       "educate, trade, and see whose nation grows richest."),
        this);
    blurb->setContentsMargins(0, 8, 0, 0);
    texts->addWidget(blurb);
    top->addLayout(texts);
    layout->addLayout(top);
    auto* buttons = new QDialogButtonBox(this);
    // The one button has the accept role, so a click reaches accept through the box's accepted
    // signal; as the default button, Enter presses it too.
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

// lblVersion is created in the constructor, so SetVersion can be called at any time after it.
void frmAbout::SetVersion(const QString& versionText) { lblVersion->setText(versionText); }
