#pragma once

// The invitation to an auction: whose goods are sold, the lot, and a Yes/No strip for every
// player who may bid. There is no close box; "&OK" hands the answers to the notice.

#include <QDialog>
#include <functional>
#include <array>

class AuctionNotice;
class EvenTabs;
class QLabel;
class QPushButton;

class frmAuctionNotice : public QDialog {
    Q_OBJECT
public:
    explicit frmAuctionNotice(QWidget* parent = nullptr);

    void Ask(AuctionNotice& notice);

    QLabel* lblTitle = nullptr;
    QLabel* lblAsk = nullptr;
    std::array<QLabel*, 5> lblRes{};
    // Row i is seat i + 1.
    std::array<QLabel*, 6> lblPlayer{};
    std::array<EvenTabs*, 6> tabResponse{};
    // Seats 1..6 played by the computer: their answers, given before, are shown and fixed.
    std::function<bool(int seat)> ComputerSeat;
    QPushButton* cmdOK = nullptr;

public slots:
    // "&OK" is the only way out.
    void reject() override {}
};
