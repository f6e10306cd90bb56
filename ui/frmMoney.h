#pragma once

// "View Money": every player's cash beside the board, and in Making Money the national debt
// and the estimated government fund. Its close box never closes it: the main window unchecks
// "&Money" instead, which hides it.

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
namespace money {
struct MoneyView;
}

class frmMoney : public QWidget {
    Q_OBJECT
public:
    explicit frmMoney(QWidget* owner);

    // Lays the view out; the window's height follows the last row shown.
    void Fill(const money::MoneyView& view);

    std::array<QLabel*, 6> lblColor{};
    std::array<QLabel*, 6> lblPlayer{};
    std::array<QLabel*, 6> lblCash{};
    QFrame* pnlGovernment = nullptr;
    QLabel* lblDebt = nullptr;
    QLabel* lblGovFund = nullptr;

signals:
    void CloseRefused();

protected:
    void closeEvent(QCloseEvent* event) override;
};
