#pragma once

// The player information window, for now its skill card summary: each player's name and the
// skill card drawn at the start. It does not block the main window; "&OK" hides it.

#include <QDialog>
#include <array>

class MutuMod;
class QLabel;
class QPushButton;
class QTabBar;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    // Fills the summary from the seats and shows the window, captioned caption, above the others.
    void ShowInfo(const MutuMod& mod, const QString& caption);

    QTabBar* tabPlayer = nullptr;
    std::array<QLabel*, 6> lblPlayer{};
    std::array<QLabel*, 6> lblEducation{};
    QPushButton* cmdOK = nullptr;

private:
    void Fill(const MutuMod& mod);
};
