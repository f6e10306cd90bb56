#pragma once

// "Draw Skill Cards": each player in turn draws a card from the deck (a click on the deck, or
// Space or Enter); the card drawn and the result line show, then the next name comes up. When
// everyone has drawn, "&OK" closes the window. There is no close box.

#include <QDialog>
#include <QFont>

#include <functional>

class SkillCardPanel;
class SkillDraw;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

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

    // Whether the person may draw now: the deck is shown and the draw is not a computer's.
    bool DeckEnabled() const;

    // Players played by the computer (unset: none) draw by themselves, drawMs after their name
    // comes up; meanwhile the deck is theirs and the person only watches.
    std::function<bool(const QString& name)> ComputerDraws;
    int ComputerDrawMs = 600;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Prepare(SkillDraw& draw);
    void ShowName();
    void DrawCard();
    void Draw();
    bool ComputersDraw() const;

    SkillDraw* draw_ = nullptr;
    QTimer* computerDraw_ = nullptr;
    QFont nameFont_;
};
