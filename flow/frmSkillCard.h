#pragma once

// "City's Skill Card": a city's skill card this generation beside the one it will hold next
// generation. "&Close" hides it.

#include <QDialog>
#include <array>

class CCity;
class MutuMod;
class QPushButton;
class QStackedWidget;
class SkillCardPanel;

class frmSkillCard : public QDialog {
    Q_OBJECT
public:
    explicit frmSkillCard(QWidget* parent = nullptr);

    // Caption and the two cards of the city.
    void SetCity(const MutuMod& mod, const CCity& city);
    // The level whose card is in front in each column.
    int CurrentLevel() const;
    int NextLevel() const;

    std::array<SkillCardPanel*, 3> pnlSkillCurrent{};
    std::array<SkillCardPanel*, 3> pnlSkillNext{};
    QPushButton* cmdClose = nullptr;

private:
    QStackedWidget* current_ = nullptr;
    QStackedWidget* next_ = nullptr;
};
