#pragma once

// The main window: menus, toolbar, status bar, generation label and turn indicator around the
// board area. It shows what the flow's commands say and hands every command to the flow.

#include "flow/CommandLine.h"
#include "ui/WindowSizeLimits.h"

#include <QMainWindow>
#include <QMap>
#include <array>
#include <memory>

class MainFlow;
class MapCommands;
class MutuMod;
class QtTable;
class frmAbout;
class frmEvents;
class frmMoney;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class MainBoard;
class BoardPresentation;
namespace tessellon {
class Tessellon;
}

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(MutuMod& mod, MainFlow& flow, const CommandLine& commandLine = {},
            QWidget* parent = nullptr);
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
    bool LoadBoardMap(const QString& name, QString* error = nullptr);
    // When the catalogue held no map at start-up, asks for one (generate or pick) and shows it.
    // False when no map could be had.
    bool EnsureStartMap();

    // Menus ("&Game", "&View", "&Zoom", "&Action", "&Help") and their entries.
    QMenu* mnuGame = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuZoom = nullptr;
    QMenu* mnuAction = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuHCard = nullptr;
    QAction *mnuGNew, *mnuGLoad, *mnuGSave, *mnuGSaveAs, *mnuGSaveMap, *mnuGPrint, *mnuGExit;
    QAction *mnuVToolbar, *mnuVLegend, *mnuVRight, *mnuVTerrainInfo, *mnuVCityInfo, *mnuVMoney,
        *mnuVEvents, *mnuVScores;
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

    frmAbout* About() const { return about_; }
    frmEvents* Events() const { return events_; }
    frmMoney* Money() const { return money_; }
    // The map choice, "Save Map As...", the legend and the terrain window.
    MapCommands* Maps() const { return maps_; }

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
    void LoadStartMap();
    bool ShowStartMap(const QString& name);
    void ShowZoomEntries();
    void HookFlow();
    void FirstActivation();
    void StartBlink(int times);
    void BlinkTick();
    void ToggleMoney();
    void ShowTutorialFromHelp(int card);
    int ToolbarLineX() const;

    MutuMod& mod_;
    MainFlow& flow_;
    CommandLine commandLine_;
    std::unique_ptr<QtTable> table_;
    SetSizeSpec sizeSpec_;
    MainBoard* board_ = nullptr;
    std::unique_ptr<BoardPresentation> presentation_;
    frmAbout* about_ = nullptr;
    frmEvents* events_ = nullptr;
    frmMoney* money_ = nullptr;
    MapCommands* maps_ = nullptr;
    QTimer* tmrMoneyHide = nullptr;
    bool activated_ = false;
    bool closing_ = false;
    Qt::WindowStates lastWindowState_;
    bool moneyWasVisible_ = false;
    QString startError_;
};
