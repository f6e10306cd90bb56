#include "ui/frmMoney.h"

#include <QCloseEvent>

frmMoney::frmMoney(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmMoney"));
    setWindowTitle(QStringLiteral("View Money"));
    resize(220, 140);
}

void frmMoney::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit CloseRefused();
}
