#pragma once

// The production window: one tab per production slot of a city, the harvests of each resource
// on the selected slot with up and down buttons, and the city's summary. It shows a HarvestPlan
// and hands every click to it.

#include <QDialog>
#include <array>

class HarvestPlan;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class QToolButton;

class frmWork : public QDialog {
    Q_OBJECT
public:
    explicit frmWork(QWidget* parent = nullptr);

    // Shows the plan modally; true when closed with "&OK" (the plan then holds the choices).
    bool Plan(HarvestPlan& plan);

    QGroupBox* Frame1 = nullptr;
    QTabBar* tabLocations = nullptr;
    QGroupBox* fraRes = nullptr;
    QLabel* picSlot = nullptr; // the selected slot's picture, large
    std::array<QLabel*, 5> lblHarvests{};
    std::array<QToolButton*, 5> cmdHarvestUp{};
    std::array<QToolButton*, 5> cmdHarvestDown{};
    std::array<QLabel*, 5> picRes{};
    std::array<QLabel*, 5> lblResName{};
    // Covers column r when r cannot be produced on the slot; "tag" -1 when the skill forbids r.
    std::array<QFrame*, 5> pnlHideRes{};
    QFrame* pnlNone = nullptr;
    QGroupBox* fraSummary = nullptr;
    std::array<QLabel*, 5> lblSumHead{}; // the summary's column headings
    std::array<QLabel*, 5> lblRes{};
    std::array<QLabel*, 5> lblTotHarv{};
    std::array<QLabel*, 5> lblWorkers{};
    QLabel* lblTotalText = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblAvailText = nullptr;
    QLabel* lblAvail = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The selected slot, 1-based.
    int SelectedSlot() const;

private:
    void BuildHarvests();
    void BuildSummary();
    void SetUpWindow();
    void ShowSlot(int t);
    void UpdateWork();
    void Change(int r, int delta);

    HarvestPlan* plan_ = nullptr;
};
