#pragma once

// "Order of Game Play": the order in which the players take their turns this generation, and in
// the first generation who was drawn Banker.

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QPushButton;
class QWidget;

class frmPlayOrder : public QDialog {
    Q_OBJECT
public:
    explicit frmPlayOrder(QWidget* parent = nullptr);

    // lines: "1. Alex" and so on; banker: the Banker's name, "" when no Banker is announced.
    void SetOrder(const QStringList& lines, const QString& banker);

    QWidget* pnlBanker = nullptr;
    QLabel* lblBanker = nullptr;
    std::array<QLabel*, 2> picMoney{};
    QLabel* lblHeading = nullptr;
    QLabel* lblOrder = nullptr;
    QPushButton* cmdOK = nullptr;
};
