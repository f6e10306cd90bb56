#pragma once

// The auction's winner carries the goods home: the lot still to hand out on the left, arrows,
// and the stock the chosen city will have on the right.

#include <QDialog>
#include <array>

class Collection;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class frmCollections : public QDialog {
    Q_OBJECT
public:
    explicit frmCollections(QWidget* parent = nullptr);

    // Shows the collection modally; true for "&OK", false for "&Cancel" or Escape.
    bool Collect(Collection& collection);

    QLabel* lblLoser = nullptr;
    // lblRes[r] the lot still to hand out, lblRes[r + 5] the selected city's stock to be.
    std::array<QLabel*, 10> lblRes{};
    std::array<QToolButton*, 5> cmdRight{};
    QComboBox* cboWin = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void Refresh();

    Collection* collection_ = nullptr;
};
