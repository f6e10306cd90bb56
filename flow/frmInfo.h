#pragma once

// The player information window. Page 0 shows the skill cards drawn at the start (a summary and
// one card per player), page 1 every city's production or stock (the all-players table and each
// player's city panels). Each page has a "Summary" tab and one tab per player; the page stays
// what the last ShowInfoWindow chose. It does not block the main window; "&OK" hides it.

#include <QCursor>
#include <QDialog>
#include <array>
#include <vector>

class MutuMod;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class SkillCardPanel;
class frmSkillCard;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(const MutuMod& mod, QWidget* parent = nullptr);

    // Selects the tab of player (0 the "Summary"), shows panel player + 8 x page alone, sizes the
    // window around it and shows it, captioned caption, above the other windows.
    void ShowInfoWindow(const QString& caption, int page, int player);
    // Fills page 1 in a mode: 1 new production, 2 current resources. The new production, once
    // shown, stays through the refreshes that follow (which ask for current resources) until the
    // players hide the window, a caller shows it for current resources, or the generation is
    // settled; otherwise it would be replaced before anyone saw it.
    void UpdateInfoWindow(int mode);

    // The pointer of the table's value labels: 99 the harvest icon (the labels take clicks),
    // 0 the ordinary arrow.
    int ResMousePointer() const { return resPointer_; }
    void SetResMousePointer(int pointer);
    QCursor ResMouseIcon() const { return resIcon_; }
    void SetResMouseIcon(const QCursor& icon);

    int Offset() const { return offset_; }
    // The panel shown: selected tab's player + offset.
    int CurrentPanel() const;
    frmSkillCard* SkillCard() const { return skillCard_; }

    QTabBar* tabPlayer = nullptr;
    // Panels 0..6 of page 0 and 8..14 of page 1; there is no panel 7.
    std::array<QFrame*, 15> pnlPanel{};
    // Page 0: the summary lines and each player's card.
    std::array<QLabel*, 6> lblPlayer{};
    std::array<QLabel*, 6> lblEducation{};
    std::array<SkillCardPanel*, 6> pnlSkill{};
    // Page 1, the all-players table.
    QLabel* lblMode = nullptr;
    std::array<QLabel*, 6> lblPlayer1{};
    std::array<QLabel*, 18> lblCity{};
    std::array<QLabel*, 90> lblRes{};
    // Page 1, the city panels (index 3 (player - 1) + city - 1) and their values.
    std::array<QFrame*, 18> pnlCity{};
    std::array<QLabel*, 18> lblResProd{};
    std::array<QLabel*, 90> lblResDetail{};
    std::array<QLabel*, 18> lblAvailCaption{};
    std::array<QLabel*, 18> lblAvail{};
    std::array<QPushButton*, 18> cmdSkill{};
    std::array<QLabel*, 18> lblWarning{};
    QPushButton* cmdOK = nullptr;

signals:
    // A value label of the table was clicked while it had the harvest pointer.
    void ValueClicked(int index);

public slots:
    // The close box and Escape: hidden, as "&OK" hides it.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* BuildSkillSummary();
    QFrame* BuildSkillCard(int player);
    QFrame* BuildTable();
    QFrame* BuildCityPanels(int player);
    void FillSkillCards();
    void ShowPanel();
    void ShowSkillCard(int i);
    QCursor ValueCursor(const QLabel* label) const;
    void Fill(int mode);
    // Whether the production shown is still this generation's, before its settlement.
    bool ProductionCurrent() const;
    void HideByPlayers();

    const MutuMod& mod_;
    int offset_ = 0;
    int resPointer_ = 0;
    QCursor resIcon_;
    int requestedMode_ = 0;
    // The production is held on show; the generation, game and load it belongs to.
    bool holdProduction_ = false;
    int heldGeneration_ = 0, heldGame_ = 0, heldLoad_ = 0;
    QFrame* pnlFrame_ = nullptr;
    std::array<std::vector<QWidget*>, 6> seatLines_; // the table's lines of each seat
    frmSkillCard* skillCard_ = nullptr;
};
