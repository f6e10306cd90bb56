#pragma once

// "Election Results": the new President's name, and in Making Money the campaign fund
// collected.

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class frmElectionResults : public QDialog {
    Q_OBJECT
public:
    explicit frmElectionResults(QWidget* parent = nullptr);

    // Fills the window; the fund line only shows when fund is not empty.
    void SetResults(const QString& winner, const QString& fund);

    QLabel* lblWinner = nullptr;
    QLabel* lblElected = nullptr;
    QWidget* pnlFund = nullptr;
    QLabel* lblFund = nullptr;
    QPushButton* cmdClose = nullptr;
};
