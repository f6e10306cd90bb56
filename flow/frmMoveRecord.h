#pragma once

// "Computer Moves": the record of the computer players' moves in this game, one line each, the
// latest at the foot. A dock at the main window's side that the players open from the View menu.

#include <QDockWidget>

class QListWidget;

class frmMoveRecord : public QDockWidget {
    Q_OBJECT
public:
    explicit frmMoveRecord(QWidget* parent = nullptr);

    void Add(const QString& line);
    void Clear();

    QListWidget* lstMoves = nullptr;
};
