#pragma once

// "Elect a President": one row per seat with the voter's name, a candidate list hidden under a
// cover until its voter uncovers it, and in Making Money the campaign fund (workers and money
// committed, on scroll bars that run inverted: they show what is kept). It collects the ballot; the caller counts.

#include <QDialog>
#include <functional>
#include <array>

class ElectionBallot;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

class frmElection : public QDialog {
    Q_OBJECT
public:
    explicit frmElection(QWidget* parent = nullptr);

    // Shows the ballot modally until "&OK"; the ballot then holds every voter's choice.
    void Elect(ElectionBallot& ballot);
    // Rows of computer seats: they have voted; their vote stays covered and cannot be changed.
    std::function<bool(int row)> ComputerRow;

    QLabel* lblHint = nullptr;
    QLabel* lblVoterHead = nullptr;
    QLabel* lblCandidateHead = nullptr;
    QLabel* lblFundHead = nullptr;
    QLabel* picWorkersHead = nullptr;
    QLabel* picMoneyHead = nullptr;
    std::array<QLabel*, 6> lblColor{};
    std::array<QLabel*, 6> lblName{};
    std::array<QComboBox*, 6> cboCandidate{};
    std::array<QFrame*, 6> pnlCover{};
    // The committed amount is maximum - value: the bars show what each voter keeps.
    std::array<QScrollBar*, 6> hsbWorkers{};
    std::array<QLabel*, 6> lblWorkers{};
    std::array<QScrollBar*, 6> hsbMoney{};
    std::array<QLabel*, 6> lblMoney{};
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUp();
    void Refresh();

    ElectionBallot* ballot_ = nullptr;
};
