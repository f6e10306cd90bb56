#pragma once

// The tutorial card window: one card at a time, the "do not show" box below it and "&OK".

#include <QDialog>

struct TutorialCard;
class QCheckBox;
class QFrame;
class QPushButton;

class frmTutorial : public QDialog {
    Q_OBJECT
public:
    explicit frmTutorial(QWidget* parent = nullptr);

    // Shows the card modally, titled title, with the box ticked in advance when asked; returns
    // whether the box was ticked when the window closed. The box is cleared afterwards.
    bool ShowCard(const QString& title, const TutorialCard& card, bool boxTicked);

    QFrame* pnlCard = nullptr; // the card shown; its "card" property holds its number
    QCheckBox* chkNoShow = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    void Fill(const TutorialCard& card);
};
