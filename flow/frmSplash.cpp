/*
 * Builds the frameless, always-on-top startup window with a logo, the title and a status line,
 * centred on the primary screen. SetStatus writes the status text, repaints at once if the window
 * is visible, and emits StatusShown with the same text.
 */
#include "flow/frmSplash.h"

#include "ui/ArtIcons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Without WA_StyledBackground a plain QWidget would not paint the gradient background set in
    // its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#frmSplash { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #1f5a2a,"
        " stop:0.55 #2c7a3c, stop:1 #1d4e89); border: 1px solid #0f2d15; }"
        "#frmSplash QLabel { background: transparent; color: #fdfdfb; }"
        "#frmSplash #lblSubtitle { color: #ffe45c; }"
        "#frmSplash #lblStatus { color: #d5e8d4; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 26, 28, 16);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->setSpacing(22);
    auto* logo = new QLabel(this);
    logo->setPixmap(ArtPixmap(QStringLiteral("mutuara"), 96, devicePixelRatioF()));
    top->addWidget(logo, 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    lblTitle = new QLabel(QStringLiteral("Mutuara:"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont title = lblTitle->font();
    title.setPointSizeF(title.pointSizeF() * 2.6);
    title.setBold(true);
    lblTitle->setFont(title);
    lblSubtitle = new QLabel(QStringLiteral("Vellorum"), this);
    lblSubtitle->setObjectName(QStringLiteral("lblSubtitle"));
    QFont subtitle = lblSubtitle->font();
    subtitle.setPointSizeF(subtitle.pointSizeF() * 1.8);
    subtitle.setItalic(true);
    lblSubtitle->setFont(subtitle);
    names->addStretch();
    names->addWidget(lblTitle);
    names->addWidget(lblSubtitle);
    names->addStretch();
    top->addLayout(names);
    top->addStretch();
    layout->addLayout(top);
    layout->addSpacing(18);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    layout->addWidget(lblStatus);
    // The size is fixed before centring, so geometry() already has the final width and height.
    setFixedSize(440, 220);
    // Without a primary screen the window is simply left where it was created.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmSplash::SetStatus(const QString& text)
{
    lblStatus->setText(text);
    // repaint() paints synchronously, unlike update(), so the new text appears even while startup
    // work blocks the event loop; a hidden window skips it.
    if (isVisible())
        repaint();
    // Emitted whether or not the window is visible.
    emit StatusShown(text);
}
