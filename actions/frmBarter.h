#pragma once

// The barter window: the two cities' stocks side by side with arrows that move one unit at a
// time, and the balance that Barter between players must keep. It shows a BarterDeal and hands
// every click to it; the caller makes the exchange.

#include <QDialog>
#include <array>

class BarterDeal;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

class frmBarter : public QDialog {
    Q_OBJECT
public:
    explicit frmBarter(QWidget* parent = nullptr);

    // Shows the deal modally; true for "&OK", false for "&Cancel" or closing. With an offer (a
    // computer player's, in words) the deal is shown fixed: the person accepts or refuses it.
    bool Exchange(BarterDeal& deal, const QString& offer = {});

    QLabel* lblOffer = nullptr; // shown with an offer only
    std::array<QFrame*, 2> fraCity{};
    std::array<QLabel*, 2> lblCity{};
    // lblRes[r] the first city's count, lblRes[r + 7] the second's.
    std::array<QLabel*, 12> lblRes{};
    // lblResName[r] on the first city's side, lblResName[r + 7] on the second's.
    std::array<QLabel*, 12> lblResName{};
    std::array<QLabel*, 12> picRes{};
    std::array<QToolButton*, 5> cmdRight{};
    std::array<QToolButton*, 5> cmdLeft{};
    QLabel* imgLeft = nullptr;
    QLabel* lblBalance = nullptr;
    QLabel* imgRight = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void BuildSides(QVBoxLayout* layout);
    void Refresh();

    BarterDeal* deal_ = nullptr;
    bool fixed_ = false;
};
