#pragma once

// The auction: the lot under "Available Resources", a bid slider for each participant, and the
// highest bidder. Bids only rise; a bidder who offers all his money is done.

#include <QDialog>
#include <functional>
#include <array>

class AuctionBids;
class QLabel;
class QPushButton;
class QSlider;

class frmAuction : public QDialog {
    Q_OBJECT
public:
    explicit frmAuction(QWidget* parent = nullptr);

    // The lot of the notice that opened this auction.
    void ShowLot(const std::array<int, 5>& lot);
    void Run(AuctionBids& bids);

    std::array<QLabel*, 5> lblRes{};
    // Row i is seat i + 1.
    std::array<QLabel*, 6> lblPlayer{};
    std::array<QSlider*, 6> sldPlayer{};
    std::array<QLabel*, 6> lblMoney{};
    // Seats 1..6 played by the computer: their bids are shown and fixed. AnswerComputers lets
    // them answer a person's bid once it is placed (not while its slider is dragged).
    std::function<bool(int seat)> ComputerSeat;
    std::function<void()> AnswerComputers;
    QLabel* lblWin = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    // "&OK" is the only way out.
    void reject() override {}

private:
    void Refresh();
    void Answered();

    AuctionBids* bids_ = nullptr;
};
