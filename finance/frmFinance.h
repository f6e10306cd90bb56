#pragma once

// The finance window: the bank's money on the left, the customer's on the right, loans of
// 20,000 passing one way and repayments the other. It shows a FinanceDeal and hands every
// click to it; the caller commits the values and holds the round.

#include <QDialog>
#include <array>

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

    // Shows the deal modally; true for "&OK", false for "&Cancel" or closing.
    bool Manage(FinanceDeal& deal);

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

    QWidget* middle_ = nullptr;
    FinanceDeal* deal_ = nullptr;
};
