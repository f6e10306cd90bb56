#pragma once

// "Draw Skill Cards": each player in turn draws a card from the deck (a click on the deck, or
// Space or Enter); the card drawn and the result line show, then the next name comes up. When
// everyone has drawn, "&OK" closes the window. There is no close box.

#include <QDialog>
#include <QFont>

class SkillCardPanel;
class SkillDraw;
class QFrame;
class QLabel;
class QPushButton;

class frmSkillDraw : public QDialog {
    Q_OBJECT
public:
    explicit frmSkillDraw(QWidget* parent = nullptr);

    // Prepares the window for draw and shows it modally until every player has drawn and "&OK"
    // was pressed.
    void Run(SkillDraw& draw);

    // The draw panel: whose turn it is and the deck.
    QFrame* pnlDraw = nullptr;
    QLabel* lblName = nullptr;
    QLabel* picDeck = nullptr;
    QLabel* lblDeck = nullptr;
    QLabel* lblHint = nullptr; // how to draw, under the deck
    QFrame* pnlSlot = nullptr;
    SkillCardPanel* pnlCard = nullptr;
    QLabel* lblResult = nullptr;
    QPushButton* cmdOK = nullptr;

    bool DeckEnabled() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Prepare(SkillDraw& draw);
    void ShowName();
    void DrawCard();

    SkillDraw* draw_ = nullptr;
    QFont nameFont_;
};
