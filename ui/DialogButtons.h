#pragma once

// The button row of the exchange and money windows: "&Reset" on the left, "&OK" (the default)
// and, when asked for, "&Cancel" on the right.

class QHBoxLayout;
class QPushButton;
class QWidget;

struct DialogButtons {
    QHBoxLayout* Row = nullptr;
    QPushButton* Reset = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr; // nullptr without one
};

DialogButtons MakeDialogButtons(QWidget* parent, bool withCancel = true);
