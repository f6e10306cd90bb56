#pragma once

// A skill card as the players see it: the title on a band in the card's colour, what its people
// can do, and how many people a harvest employs.

#include <QFrame>

class QLabel;

class SkillCardPanel : public QFrame {
    Q_OBJECT
public:
    explicit SkillCardPanel(QWidget* parent = nullptr);

    // skill 0..2; drawCard: the wording of the card drawn at the start of a game.
    void SetSkill(int skill, bool drawCard);
    int Skill() const { return skill_; }

    QLabel* lblTitle = nullptr;
    QLabel* lblSkills = nullptr;
    QLabel* lblEmploy = nullptr;
    QLabel* lblOneHarvest = nullptr;
    QLabel* lblTwoHarvests = nullptr;

private:
    int skill_ = -1;
};
