/*
 * Keeps the "Computer Moves" dock: a word-wrapping list that grows by one line per Add, drops its
 * oldest lines past kMostLines, scrolls to the latest, and empties on Clear.
 */
#include "flow/frmMoveRecord.h"

#include <QListWidget>

namespace {
// The record keeps a whole game; a very long one drops its oldest lines.
constexpr int kMostLines = 5000;
} // namespace

frmMoveRecord::frmMoveRecord(QWidget* parent) : QDockWidget(QStringLiteral("Computer Moves"), parent)
{
    setObjectName(QStringLiteral("frmMoveRecord"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    lstMoves = new QListWidget(this);
    lstMoves->setObjectName(QStringLiteral("lstMoves"));
    lstMoves->setWordWrap(true);
    lstMoves->setUniformItemSizes(false);
    lstMoves->setMinimumWidth(220);
    setWidget(lstMoves);
}

void frmMoveRecord::Add(const QString& line)
{
    lstMoves->addItem(line);
    while (lstMoves->count() > kMostLines)
        delete lstMoves->takeItem(0);
    lstMoves->scrollToBottom();
}

void frmMoveRecord::Clear() { lstMoves->clear(); }
