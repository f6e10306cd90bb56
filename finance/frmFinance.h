#pragma once

// The finance window: the bank's money on the left, the customer's on the right, loans of
// 20,000 passing one way and repayments the other. It shows a FinanceDeal and hands every
// click to it; the caller commits the values and holds the round.

#include <QDialog>
#include <array>
#include <functional>

class FinanceDeal;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

class frmFinance : public QDialog {
    Q_OBJECT
public:
    explicit frmFinance(QWidget* parent = nullptr);

    // Shows the deal modally; true for "&OK", false for "&Cancel" or closing. note: a line on
    // what the computer does at the window (empty: nothing shown).
    bool Manage(FinanceDeal& deal, const QString& note = {});

    // The sides played by the computer (0 the Banker, 1 the customer): marked by the name, their
    // controls fixed. A computer customer's part, done on the deal as the Banker has left it:
    // done again after each issue, so that money issued can be borrowed at once.
    std::function<bool(int side)> ComputerSide;
    std::function<void(FinanceDeal&)> ComputerCustomer;

    QLabel* lblNote = nullptr;
    std::array<QLabel*, 2> lblPlayer{};
    std::array<QLabel*, 2> picDollar{};
    std::array<QFrame*, 2> fraSide{};
    QLabel* lblBanker = nullptr;
    QLabel* lblBankMoney = nullptr;
    QToolButton* cmdUp = nullptr;
    QLabel* lblCustMoney = nullptr;
    QToolButton* cmdRight = nullptr;
    QLabel* lbl20K = nullptr;
    QToolButton* cmdLeft = nullptr;
    QSlider* sldCustPay = nullptr;
    QLabel* lblCustPay = nullptr;
    QLabel* lblBalance = nullptr;
    QLabel* lblCustBalance = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    QFrame* BankSide();
    QFrame* CustomerSide();
    QWidget* Middle();
    void Refresh();
    bool Computer(int side) const { return ComputerSide && ComputerSide(side); }
    // The deal from the records, the issues clicked so far, then the computer customer's part.
    void Restart();

    int issues_ = 0;
    QWidget* middle_ = nullptr;
    FinanceDeal* deal_ = nullptr;
};
