#pragma once

#include <QDialog>

class QLabel;

// The About window: the game's name, picture and version.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    void SetVersion(const QString& versionText);

    QLabel* lblVersion = nullptr;
};
