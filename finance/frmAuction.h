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
    // Seats 1..6 played by the computer: their bids, placed before, are shown and fixed.
    std::function<bool(int seat)> ComputerSeat;
    QLabel* lblWin = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    // "&OK" is the only way out.
    void reject() override {}

private:
    void Refresh();

    AuctionBids* bids_ = nullptr;
};
