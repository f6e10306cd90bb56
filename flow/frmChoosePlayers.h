#pragma once

// "Choose Players": a name and a colour for each of the n players, each a person or a computer
// player. "&Begin" checks that the colours and the names are all different.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>

struct NewGameChoice;
class Table;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmChoosePlayers : public QDialog {
    Q_OBJECT
public:
    // table: where the notices about duplicate colours and names are shown.
    explicit frmChoosePlayers(Table& table, QWidget* parent = nullptr);

    // Shows the first n rows modally; returns n on "&Begin", 0 when cancelled.
    int Ask(int n);
    // Puts the names and colours of choice into the rows (all six, shown or not).
    void Prefill(const NewGameChoice& choice);

    // The rows as they stand: names as typed, colours 0..5 (-1 none chosen).
    QStringList Names() const;
    QList<int> Colors() const;
    // Per row: played by the computer.
    QList<bool> Computer() const;
    // Makes a row a person's or a computer's; a computer row without a name or a colour gets
    // the first free ones, which the players may change.
    void SetComputer(int row, bool computer);
    int Players() const { return players_; }

    std::array<QLabel*, 6> lblPlayer{};
    std::array<QLineEdit*, 6> txtName{};
    std::array<QComboBox*, 6> cboColor{};
    std::array<QFrame*, 6> picColor{};
    // "Person" or "Computer".
    std::array<QComboBox*, 6> cboKind{};
    QPushButton* cmdBegin = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void ShowRows(int n);
    void CheckBegin();
    void PaintSwatch(int row);
    void Begin();
    void KindChanged(int row);

    Table& table_;
    int players_ = 1;
};
