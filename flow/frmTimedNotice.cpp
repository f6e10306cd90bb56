/*
 * A modal dialog that shows a caption above a picture and accepts itself when a single-shot timer
 * runs out. ShowFor sets the content, sizes the window, starts the timer and blocks until the
 * dialog closes.
 */
#include "flow/frmTimedNotice.h"

#include "ui/Stacking.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

frmTimedNotice::frmTimedNotice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmTimedNotice"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: #1d3f6e;"));
    layout->addWidget(lblCaption);
    picScene = new QLabel(this);
    picScene->setObjectName(QStringLiteral("picScene"));
    layout->addWidget(picScene);
    tmrClose = new QTimer(this);
    tmrClose->setObjectName(QStringLiteral("tmrClose"));
    tmrClose->setSingleShot(true);
    connect(tmrClose, &QTimer::timeout, this, &QDialog::accept);
}

void frmTimedNotice::ShowFor(const QString& caption, const QPixmap& picture, int ms)
{
    setWindowTitle(caption);
    lblCaption->setText(caption);
    picScene->setPixmap(picture);
    adjustSize();
    // Started before the modal loop begins, so the countdown covers the whole time the window is
    // up; ms goes to QTimer unchecked.
    tmrClose->start(ms);
    ExecModal(this);
    // Stops the timer in case the dialog closed some other way first, so a leftover timeout cannot
    // cut the next showing short.
    tmrClose->stop();
}
