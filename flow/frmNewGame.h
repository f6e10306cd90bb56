#pragma once

// "New Game": the game type and the number of players. "&OK" goes on to Choose Players; the
// result is the number of players as text, "" when cancelled on the way.

#include <QDialog>

class frmChoosePlayers;
class frmGameInfo;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

class frmNewGame : public QDialog {
    Q_OBJECT
public:
    frmNewGame(frmChoosePlayers& choosePlayers, frmGameInfo& gameInfo, QWidget* parent = nullptr);

    // Shows the dialog modally; returns its tag.
    QString Ask();
    QString Tag() const { return tag_; }
    int GameType() const;
    // The number shown beside the scroll bar.
    int Players() const;

    QListWidget* lstGameType = nullptr;
    QLabel* lblSubtitle = nullptr;
    QScrollBar* vsbPlayers = nullptr;
    QLabel* lblPlayers = nullptr;
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowInfo();
    void OK();
    bool DigitKey(const QKeyEvent* event);

    frmChoosePlayers& choosePlayers_;
    frmGameInfo& gameInfo_;
    QString tag_;
};
