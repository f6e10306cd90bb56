#pragma once

// The main window: menus, toolbar, status bar, generation label and turn indicator around the
// board area. It shows what the flow's commands say, hands every command to the flow, and does
// the chores the rules ask of the screen.

#include "flow/CommandLine.h"
#include "game/Presentation.h"
#include "ui/GameApplication.h"
#include "ui/WindowSizeLimits.h"

#include <QByteArray>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

struct GameSnapshot;
class MainFlow;
class MapCommands;
class MutuMod;
class RecoveryFile;
class QtTable;
class frmAbout;
class frmElectionResults;
class frmEvents;
class frmInfo;
class frmScore;
class frmMoney;
class frmTimedNotice;
class frmPlayOrder;
class frmSplash;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class MainBoard;
class BoardPanels;
class ComputerTurns;
class frmMoveRecord;
namespace tessellon {
class Tessellon;
}

class frmMain : public QMainWindow, public Presentation, private GameApplication::Guard {
    Q_OBJECT
public:
    // Builds the window and starts up: the start map on the board, the secondary windows made,
    // no game. A splash, when given, shows what is being loaded meanwhile.
    frmMain(MutuMod& mod, MainFlow& flow, const CommandLine& commandLine = {},
            frmSplash* splash = nullptr);
    ~frmMain() override;

    MainFlow& Flow() const { return flow_; }
    QtTable& Table() const { return *table_; }
    const CommandLine& StartCommandLine() const { return commandLine_; }
    SetSizeSpec& SizeSpec() { return sizeSpec_; }

    // Shows the flow's commands.
    void ApplyCommands();
    // Registers the minimum size from the layout and, unless "/anysize", enforces it.
    void LimitSize();
    // Loads MapFolder & name & ".bmp" and ".txt" onto the board; on failure the board stays as
    // it was and *error says why.
    // progress, when set, hears what is being loaded.
    bool LoadBoardMap(const QString& name, QString* error = nullptr,
                      const std::function<void(const QString&)>& progress = {});
    // Shows the window once start-up is done; after a start without maps the toolbar is laid
    // out again.
    void ShowAtStart();
    // The settings key of the window's remembered size, place and maximised state.
    static inline const QString kGeometryKey = QStringLiteral("MainWindow/Geometry");

    // Menus ("&Game", "&View", "&Zoom", "&Action", "&Help") and their entries.
    QMenu* mnuGame = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuZoom = nullptr;
    QMenu* mnuAction = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuHCard = nullptr;
    QAction *mnuGNew, *mnuGLoad, *mnuGSave, *mnuGSaveAs, *mnuGSaveMap, *mnuGPrint, *mnuGExit;
    // The games saved or loaded in this run, the latest first, above "E&xit".
    QList<QAction*> mnuGRecent;
    QStringList RecentGames() const { return recentGames_; }
    QAction *mnuVToolbar, *mnuVLegend, *mnuVRight, *mnuVTerrainInfo, *mnuVCityInfo, *mnuVMoney,
        *mnuVEvents, *mnuVScores;
    // The computer players: their move record and the pace of their moves (slow .. instant).
    QAction* mnuVMoves = nullptr;
    QMenu* mnuVPace = nullptr;
    std::array<QAction*, 4> mnuVPaceEntry{};
    QAction *mnuZIn, *mnuZOut;
    QMap<int, QAction*> mnuZZoom; // 2 "50%", 4 "100%", 8 "200%", 99 "Fit to Window"
    std::array<QAction*, 4> mnuAMode{};
    QAction *mnuAFinanceSep, *mnuAFinance, *mnuAEnd;
    QAction* mnuEndPhase = nullptr; // the top-level "End &Phase"
    QAction *mnuHContents, *mnuHShowCards, *mnuHAbout;
    std::array<QAction*, 14> mnuHTutorial{};

    // Toolbar buttons by key.
    QToolBar* tbToolbar = nullptr;
    QMap<QString, QAction*> tbButton;
    QLabel* lblGeneration = nullptr;
    QFrame* pnlTurn = nullptr;
    QLabel* lblTurn = nullptr;
    QTimer* tmrBlink = nullptr;

    // The board area and what lies around it.
    QFrame* pnlBoard = nullptr;
    MainBoard* Board() const { return board_; }
    tessellon::Tessellon* tsBoard = nullptr;
    QFrame* pnlRight = nullptr;
    QFrame* pnlCity = nullptr;
    QFrame* pnlDragCity = nullptr;
    std::array<QLabel*, 6> picCity{};
    QLabel* lblStatus = nullptr;
    // Shown in the status bar while a computer player is moving.
    QLabel* lblThinking = nullptr;
    // The board's right-button popup, made when first shown.
    QMenu* mnuPopup = nullptr;
    QAction *mnuPCityInfo = nullptr, *mnuPTerrainInfo = nullptr;

    // ---- Presentation: the chores of the rules.
    void CommandsChanged() override { ApplyCommands(); }
    void BlinkTurn(int times) override;
    void LayoutMainWindow() override;
    void ReleaseSizeLimits() override;
    void ExplainIgnoredClick(const QString& why) override;
    // The running game counts as saved from now on (a game set up without New Game or Load).
    void RememberGameAsSaved();
    static constexpr int kIgnoredClickMs = 5000;
    void RedrawBoard() override;
    void UpdateAllPics() override;
    void RedrawCitiesAndMarkers() override;
    void UpdateCityPic(int x, int y, int player, int skill) override;
    void RemoveCityPicture(int x, int y) override;
    void ClearBoardPictures() override;
    bool LoadMapPicture(const QString& path, QString* error) override;
    void ApplyBoardSettings() override;
    void ResetBoardPointer() override;
    void ShowDragPointer(int picture) override;
    void MarkCell(int x, int y) override;
    void UnmarkCell(int x, int y) override;
    BoardView CurrentBoardView() const override;
    void RestoreBoardView(const BoardView& view) override;
    void DrawLine(int x1, int y1, int x2, int y2, const QColor& color, int width) override;
    void PopLine() override;
    void ShowCellMenu(bool cityInfoEnabled) override;
    void SetCityIcon(int player, int skill) override;
    void ShowCellPanels(int x, int y) override;
    void RefreshCellPanels() override;
    void LockCityInfoPanel(int player, int city) override;
    void HideCityInfoPanel() override;
    void RefreshCityPanels() override;
    void UpdateCityFloat(int player, int city) override;
    void CloseAllFloats() override;
    void UpdateMoneyWindow() override;
    void OpenMoneyWindow() override;
    void InfoHarvestCursor(bool on) override;
    void UpdateInfoWindow(int mode) override;
    bool InfoWindowVisible() const override;
    void ShowInfoWindow(const QString& caption, int page, int player) override;
    void ShowProducing() override;
    void ShowConsuming() override;
    void ShowEvents(int generation, const QStringList& events, bool modal) override;
    void ShowPlayOrder(const QStringList& lines, const QString& banker) override;
    void ShowElectionResults(const QString& winner, const QString& fund) override;
    void ShowScores() override;
    void PrintScores() override;

    frmAbout* About() const { return about_; }
    frmEvents* Events() const { return events_; }
    frmElectionResults* ElectionResults() const { return results_; }
    // "Producing Resources !" and "Consuming Resources !".
    frmTimedNotice* TimedNotice() const { return notice_; }
    frmInfo* Info() const { return info_; }
    frmScore* Score() const { return score_; }
    frmPlayOrder* PlayOrder() const { return playOrder_; }
    frmMoney* Money() const { return money_; }
    // The terrain and city panels, the city popup and cards, the hex panels.
    BoardPanels* Panels() const { return panels_; }
    // The map choice, "Save Map As...", the legend and the terrain window.
    MapCommands* Maps() const { return maps_; }
    // Keeps the game in progress in the recovery file at path while it is played, and offers at
    // start-up to continue a game found there. Called before the window is shown.
    void UseRecoveryFile(const QString& path);
    // The recovery file; a game that could not be put back after an error is saved there too, if
    // the player agrees.
    QString RecoveryPath() const;
    // The computer seats at the table, and the record of their moves.
    ComputerTurns* Computers() const { return computers_; }
    frmMoveRecord* MoveRecord() const { return moveRecord_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildBoardArea();
    void HookBoard();
    // Mouse activity on the city strip: picking an icon up, putting a dragged city back.
    bool StripEvent(QObject* watched, QEvent* event);
    void StartUp(frmSplash* splash);
    // The catalogue's first map; without one the player must generate or pick a map first.
    QString StartUpMapName();
    void LoadSecondaryWindows();
    // The information and score windows and their commands.
    void LoadInfoAndScoreWindows();
    void ShowZoomEntries();
    void FirstActivation();
    void RegisterGameFileCommands();
    // Runs a saved-game command, then shows its file among the recent games. True when done.
    bool GameFileCommand(const std::function<bool()>& command);
    // A game was loaded: its seats start afresh.
    bool Loaded(bool done);
    // Before the running game is replaced: true when it has no unsaved changes, or the player
    // saved or discarded them; false when he cancelled.
    bool ChangesSavedOrDiscarded();
    // The status bar says where a saved game went.
    void SayWhereSaved();
    void ShowRecentGames();
    void BlinkTick();
    void ToggleMoney();
    void SetMoneyShown(bool shown);
    void ShowTutorialFromHelp(int card);
    int ToolbarLineX() const;
    // While the Banker or the President picks a city, the windows over the board step aside
    // (hidden) and come back when the pick is over.
    void StepAsideForPick(bool picking);
    // The computer players: the View menu's entries, the busy sign and the record.
    void BuildComputerPlayers();
    // True, with the reason in the status bar, when a person's command must wait for a
    // computer move (or concerns a computer's seat).
    bool Refused(const QString& command);
    // Whether a seat is a computer's, said in the status bar when it is.
    bool ComputersCity(int seat);
    // Without a person at the table the windows that only inform do not wait for a click.
    bool Spectating() const;

    // ---- A command that fails is undone: the game as it was before each command is kept.
    void CommandStarts() override;
    void OtherEventStarts() override;
    void ErrorCaught(const QString& message) override;
    void CommandFailed() override;
    void CommandEnded() override { KeepForRecovery(); }

    // ---- The recovery file.
    // Writes the game in progress when it changed since the last write; a finished game is
    // removed. A failed write is only logged: play goes on.
    void KeepForRecovery();
    // The game is safe elsewhere (saved, or the window closed normally).
    void RecoveryNotNeeded();
    // At start-up: true when the player continued the game found in the recovery file.
    bool OfferRecoveredGame();

    MutuMod& mod_;
    MainFlow& flow_;
    CommandLine commandLine_;
    std::unique_ptr<QtTable> table_;
    SetSizeSpec sizeSpec_;
    MainBoard* board_ = nullptr;
    BoardPanels* panels_ = nullptr;
    frmAbout* about_ = nullptr;
    frmEvents* events_ = nullptr;
    frmElectionResults* results_ = nullptr;
    frmTimedNotice* notice_ = nullptr;
    frmInfo* info_ = nullptr;
    frmScore* score_ = nullptr;
    frmMoney* money_ = nullptr;
    bool moneyPlaced_ = false;
    frmPlayOrder* playOrder_ = nullptr;
    MapCommands* maps_ = nullptr;
    ComputerTurns* computers_ = nullptr;
    frmMoveRecord* moveRecord_ = nullptr;
    QTimer* tmrMoneyHide = nullptr;
    bool activated_ = false;
    bool startedWithoutMaps_ = false;
    bool closing_ = false;
    Qt::WindowStates lastWindowState_;
    bool moneyWasVisible_ = false;
    // The turn name's own blink state and the appearances still to come, kept apart from the
    // label's visibility, which is false whenever the toolbar is hidden.
    bool blinkNameShown_ = true;
    int blinksLeft_ = 0;
    QString startError_;
    QStringList recentGames_;
    // The game as last saved, loaded or begun (its saved-game bytes): what "unsaved" compares to.
    QByteArray savedGame_;
    QAction* mnuGRecentSep = nullptr;
    std::unique_ptr<GameSnapshot> snapshot_;
    bool picking_ = false;
    std::vector<QPointer<QWidget>> aside_;
    std::unique_ptr<::RecoveryFile> recovery_;
    // The game bytes (as GameBytes) the recovery file holds or need not hold.
    QByteArray recovered_;
    int recoveryStep_ = -1;
    // While a new game is being set up, and after the guard kept an untrusted game's earlier
    // state there, nothing is written.
    bool newGameRunning_ = false;
    bool recoveryHeld_ = false;
};
