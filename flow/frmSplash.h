#pragma once

// The window shown while the program starts: the game's name and what is being loaded.

#include <QWidget>

class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Shows the text at once, without waiting for the event loop.
    void SetStatus(const QString& text);

    QLabel* lblTitle = nullptr;
    QLabel* lblSubtitle = nullptr;
    QLabel* lblStatus = nullptr;

signals:
    void StatusShown(const QString& text);
};
