#pragma once

// The score sheet window: a "Summary" tab with every player's city wealth and final entry, and
// a tab per player with the people employed, the resources produced, the prices and the points
// of each generation. "&Print Scores" prints the summary and every player's page, the same
// drawings the window shows.

#include "scoring/ScoreSheet.h"

#include <QDialog>
#include <array>
#include <memory>

class MutuMod;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QTabBar;
class ScorePageView;

class frmScore : public QDialog {
    Q_OBJECT
public:
    explicit frmScore(const MutuMod& mod, QWidget* parent = nullptr);
    ~frmScore() override;

    // Fills the summary and selects the "Summary" tab; called before every showing.
    void Setup();
    void LoadSummary();
    void LoadScore(int seat);

    // The platform's print dialog (its PDF printer among the printers), then the summary and
    // every player's page once per copy chosen. False when cancelled or when printing failed.
    bool PrintScores();
    // The pages of the sheet on a device, copies times.
    bool PrintScore(QPagedPaintDevice& device, int copies);
    // The printer the dialog sets up; it keeps its settings between printouts.
    QPrinter* Printer() const { return printer_.get(); }

    const ScoreSummaryPage& Summary() const { return summary_; }
    const ScorePlayerPage& PlayerPage() const { return player_; }

    QTabBar* tabPlayers = nullptr;
    std::array<ScorePageView*, 2> pnlScore{}; // the summary page, the player page
    QPushButton* cmdOK = nullptr;

    void done(int result) override;

private:
    void ShowTab();

    const MutuMod& mod_;
    ScoreSummaryPage summary_;
    ScorePlayerPage player_;
    std::unique_ptr<QPrinter> printer_;
};
