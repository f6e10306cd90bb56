#pragma once

#include <QDialog>

class QListWidget;

// The events of the last production: a list and "&Close".
class frmEvents : public QDialog {
    Q_OBJECT
public:
    explicit frmEvents(QWidget* parent = nullptr);
    // Caption "Events for Generation " & generation; every entry, blank ones included.
    void SetEvents(int generation, const QStringList& entries);

    QListWidget* lstEvents = nullptr;
};
