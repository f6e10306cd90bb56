/*
 * A resizable list of one generation's event lines with a Close button that rejects the dialog;
 * SetEvents replaces the caption and all entries on each call.
 */
#include "flow/frmEvents.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmEvents::frmEvents(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmEvents"));
    setWindowTitle(QStringLiteral("Events"));
    auto* layout = new QVBoxLayout(this);
    lstEvents = new QListWidget(this);
    lstEvents->setObjectName(QStringLiteral("lstEvents"));
    lstEvents->setMinimumSize(560, 220);
    // Entries are for reading only, so nothing can be selected.
    lstEvents->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(lstEvents);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void frmEvents::SetEvents(int generation, const QStringList& entries)
{
    // For example, generation 7 gives "Events for Generation 7".
    setWindowTitle(QStringLiteral("Events for Generation %1").arg(generation));
    // Clearing first makes each call replace the entries instead of appending to them.
    lstEvents->clear();
    lstEvents->addItems(entries);
}
