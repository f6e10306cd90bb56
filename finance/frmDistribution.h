#pragma once

// The President's distribution of the government fund: the remaining fund and the next gift on
// the left, the chosen player and his money on the right, an arrow between. There is no close
// box: the window is left only by "&OK", once the whole fund is given; Escape starts over.

#include <QDialog>
#include <array>

class FundDistribution;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

class frmDistribution : public QDialog {
    Q_OBJECT
public:
    explicit frmDistribution(QWidget* parent = nullptr);

    // Shows the distribution modally until the whole fund is given.
    void Distribute(FundDistribution& distribution);

    QLabel* lblHeading = nullptr;
    std::array<QLabel*, 2> picMoney{};
    std::array<QFrame*, 2> fraSide{};
    QComboBox* cboNames = nullptr;
    QLabel* lblGovFund = nullptr;
    QLabel* lblPlayerMoney = nullptr;
    QSlider* sldGovFund = nullptr;
    QLabel* lblSlider = nullptr;
    QToolButton* cmdRight = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    // Escape starts over instead of closing.
    void reject() override;

private:
    void Refresh();

    FundDistribution* distribution_ = nullptr;
};
