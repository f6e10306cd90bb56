#pragma once

// "Cost of Education": the educated city pays the educating one with a unit of a resource it
// holds (Barter) or with money (Making Money). It shows an EducationCost and hands every choice
// to it; "&OK" is the only way out.

#include <QDialog>
#include <array>

class EducationCost;
class EvenTabs;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTabBar;

class frmEduCost : public QDialog {
    Q_OBJECT
public:
    explicit frmEduCost(QWidget* parent = nullptr);

    // Shows the choice modally until "&OK"; the cost then holds it.
    void Choose(EducationCost& cost);

    QLabel* lblChoose = nullptr;
    QLabel* lblPayer = nullptr;
    QLabel* lblCost = nullptr;
    EvenTabs* tabStrip = nullptr;
    QTabBar* tabResource = nullptr; // tab 0 "None" (the money in Making Money), tabs 1..5 the resources
    std::array<QLabel*, 5> lblRes{};
    QFrame* pnlMoney = nullptr;
    QSlider* sldCost = nullptr;
    QLabel* lblMoneyCost = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Setup();
    void Refresh();

    EducationCost* cost_ = nullptr;
};
