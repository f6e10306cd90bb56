#pragma once

// The permission window: the proposal, the players asked (line owners or voters) with their
// "Yes"/"No" tabs, the tie-breaker's star, and the road-use prices. It shows a PermissionRound
// and hands every click to it; "&OK" stays open, with a beep, while a price cannot be paid.

#include "ai/Seat.h"

#include <QDialog>
#include <functional>
#include <vector>

class MainFlow;
class PermissionRound;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabBar;
class QTimer;

class frmAccept : public QDialog {
    Q_OBJECT
public:
    explicit frmAccept(QWidget* parent = nullptr);

    // Holds the round modally until it is accepted or cancelled.
    void Ask(MainFlow& flow, PermissionRound& round);

    QGroupBox* fraAction = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* lblPermit = nullptr;
    // One entry per row shown; row 0 always exists.
    std::vector<QLabel*> lblColor;
    std::vector<QLabel*> lblPlayerName;
    std::vector<QTabBar*> tabAccept; // tab 0 "Yes", tab 1 "No"
    std::vector<QComboBox*> cboCost;
    std::vector<QSlider*> sldCost;
    std::vector<QLabel*> lblMoneyCost;
    QLabel* picStar = nullptr;
    QPushButton* cmdStar = nullptr;
    QFrame* pnlCost = nullptr;
    QLabel* lblCost = nullptr;
    QLabel* lblPayer = nullptr;
    QFrame* pnlToolTip = nullptr;
    QLabel* lblToolTip = nullptr;
    QTimer* tmrHideToolTip = nullptr;
    QPushButton* cmdRetry = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;

    // How a refused "&OK" is announced; tests listen here.
    std::function<void()> Beep;
    // Rows answered by computer seats, shown but not editable (unset: none), and who answers
    // them whenever the window shows a new group.
    std::function<bool(int row)> ComputerRow;
    std::function<void()> AnswerComputers;
    // A round a computer seat started: its name, and its buttons. The person only answers his
    // own rows (closing the window says No to those left); once each of them is answered, and
    // again whenever an answer changes, the computer moves (ActorDelayMs later), and its
    // Accept or Cancel closes the window.
    QString ActorName;
    std::function<ai::RoundMove()> ActorMoves;
    int ActorDelayMs = 0;
    QLabel* lblDecides = nullptr;

    void reject() override;

private:
    void AddRow();
    void RemoveRowsFrom(int first);
    void Refresh();
    void Place();
    void Accept();
    void NextGroup();
    bool BarterPrices() const;
    void ShowPriceTip(int row);
    bool ComputerActs() const { return !ActorName.isEmpty() && ActorMoves; }
    bool EveryoneAnswered() const;
    void PersonAnswered(int row);
    void ActorTurn();
    void ActorMove();

    MainFlow* flow_ = nullptr;
    PermissionRound* round_ = nullptr;
    std::vector<bool> answered_; // the person rows of the group shown that were answered
    QTimer* actorTimer_ = nullptr;
    bool actorCloses_ = false;
};
