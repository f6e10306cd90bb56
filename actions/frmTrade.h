#pragma once

// The trade window: each city's stock under its resource tabs (and, in Making Money, a money
// tab), the price of the selected resource and the arrow that sells it to the other side. It
// shows a TradeDeal and hands every click to it; the caller makes the exchange.

#include <QDialog>
#include <array>

class EvenTabs;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTabBar;
class QToolButton;
class TradeDeal;

class frmTrade : public QDialog {
    Q_OBJECT
public:
    explicit frmTrade(QWidget* parent = nullptr);

    // Shows the deal modally; true for "&OK", false for "&Cancel" or closing. With an offer (a
    // computer player's, in words) the deal is shown fixed: the person accepts or refuses it.
    bool Exchange(TradeDeal& deal, const QString& offer = {});

    QLabel* lblOffer = nullptr; // shown with an offer only
    std::array<QFrame*, 2> fraSide{};
    std::array<QLabel*, 2> lblCity{};
    std::array<EvenTabs*, 2> tabStrip{};
    std::array<QTabBar*, 2> TabStrip1{}; // tabs 0..4 the resources, 5 money (Making Money)
    // lblRes[0..4] the first city's counts, lblRes[5] its owner's money; lblRes[6..11] the second's.
    std::array<QLabel*, 12> lblRes{};
    std::array<QLabel*, 2> picMoney{};
    std::array<QLabel*, 2> lblResName{};
    std::array<QSlider*, 2> Slider1{};
    std::array<QLabel*, 2> lblSetPrice{};
    std::array<QPushButton*, 2> cmdPrice{};
    std::array<QToolButton*, 2> cmdArrow{}; // side s sells or gives to the other side
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    QFrame* BuildSide(int s);
    void SetUpTabs();
    void Refresh();

    TradeDeal* deal_ = nullptr;
    bool fixed_ = false;
};
