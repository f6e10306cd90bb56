/*
 * Runs the game's main window: menus, toolbar, board area, status bar and secondary windows. Named
 * commands are registered with MainFlow, and each menu or toolbar action first asks Refused(key)
 * before reaching the flow. ApplyCommands then copies flow_.Commands() into enabled, checked and
 * visible states and texts. The window tracks the saved game's bytes so unsaved changes are asked
 * about, writes a recovery file whenever the step changes, keeps a recent-games list, and hides
 * overlapping floating windows during step 3. The first showEvent sets size limits and queues
 * FirstActivation, which may offer the recovered game or load one named on the command line.
 */
#include "flow/frmMain.h"
#include "flow/ComputerTurns.h"
#include "flow/frmMoveRecord.h"

#include "board/MapCommands.h"
#include "board/SaveMapAs.h"
#include "flow/GameFiles.h"
#include "flow/GameSnapshot.h"
#include "flow/MainFlow.h"
#include "finance/FinanceAction.h"
#include "flow/EndPhase.h"
#include "flow/NewGame.h"
#include "flow/NewGameChoice.h"
#include "flow/RecoveryFile.h"
#include "flow/TutorialCards.h"
#include "flow/frmAbout.h"
#include "flow/frmElectionResults.h"
#include "flow/frmEvents.h"
#include "flow/frmTimedNotice.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmEvents.h"
#include "flow/frmInfo.h"
#include "flow/frmPlayOrder.h"
#include "flow/frmSplash.h"
#include "game/MutuMod.h"
#include "panels/BoardPanels.h"
#include "panels/CellPanels.h"
#include "panels/Float.h"
#include "savegame/SaveCapture.h"
#include "savegame/SaveWriter.h"
#include "ui/ArtIcons.h"
#include "ui/MainBoard.h"
#include "ui/QtTable.h"
#include "ui/Stacking.h"
#include "ui/WindowPlacement.h"
#include "ui/frmMoney.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <tessellon/Tessellon.h>

namespace {

// Converts between twips and pixels: 60 twips is 4 pixels.
constexpr int kTwips = 15; // per pixel

// key is the command name, the action's object name and data, and the tbButton key; an empty
// themeIcon means the art icon alone is used.
struct ToolbarButton {
    const char* key;
    const char* tooltip;
    const char* themeIcon; // "" for our own only
    const char* art;
    bool separatorBefore;
};
// The toolbar is built in this order; separatorBefore starts a new group.
const ToolbarButton kButtons[] = {
    {"New Game", "New Game", "document-new", "toolbar/document-new", false},
    {"Load Game", "Load Game", "document-open", "toolbar/document-open", false},
    {"Save Game", "Save Game", "document-save", "toolbar/document-save", false},
    {"Zoom In", "Zoom In", "zoom-in", "toolbar/zoom-in", true},
    {"Zoom Out", "Zoom Out", "zoom-out", "toolbar/zoom-out", false},
    {"Fit To Window", "Fit To Window", "zoom-fit-best", "toolbar/zoom-fit-best", false},
    {"Score", "View Scores", "", "toolbar/score", true},
    {"Produce Resources", "Set Resource Production", "", "toolbar/produce", true},
    {"Transportation", "Build Transportation", "", "toolbar/transportation", false},
    {"Educate", "Educate a City", "", "toolbar/educate", false},
    {"Barter", "Trade Resources", "", "toolbar/barter", false},
    {"Finance", "Manage Finances", "", "toolbar/finance", false},
    {"End Phase", "End Step", "", "toolbar/end-phase", true},
};

QString AppVersionText()
{
    // The major and minor parts of MUTUARA_VERSION go to VersionText: "3.1.4" gives 3 and 1, and
    // the rest is dropped.
    const QString version = QStringLiteral(MUTUARA_VERSION);
    return MainFlow::VersionText(version.section('.', 0, 0).toInt(),
                                 version.section('.', 1, 1).toInt());
}

// Text that stays readable on a player's colour.
QColor TextOn(const QColor& back)
{
    // Weighted brightness: pure yellow (255, 255, 0) gives about 226, above 140, so black text;
    // pure blue gives about 29, so white.
    const double luma = 0.299 * back.red() + 0.587 * back.green() + 0.114 * back.blue();
    return luma > 140 ? Qt::black : Qt::white;
}

} // namespace

frmMain::frmMain(MutuMod& mod, MainFlow& flow, const CommandLine& commandLine, frmSplash* splash)
    : QMainWindow(nullptr), mod_(mod), flow_(flow), commandLine_(commandLine),
      table_(std::make_unique<QtTable>(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(ArtIcon(QStringLiteral("mutuara")));
    // table_ answers the model's questions; the destructor removes it only if it is still the one
    // registered.
    mod_.SetAsk(table_.get());

    BuildMenus();
    BuildToolbar();
    BuildBoardArea();

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setContentsMargins(4, 0, 4, 0);
    statusBar()->addWidget(lblStatus, 1);
    statusBar()->setSizeGripEnabled(true);

    events_ = new frmEvents(this);
    results_ = new frmElectionResults(this);
    notice_ = new frmTimedNotice(this);
    money_ = new frmMoney(this);
    maps_ = new MapCommands(mod_, flow_, *this);
    tmrMoneyHide = new QTimer(this);
    // The one-millisecond single shot defers the hide to the event loop, after frmMoney's
    // CloseRefused signal has returned.
    tmrMoneyHide->setInterval(1);
    tmrMoneyHide->setSingleShot(true);
    // A disabled "&Money" entry ignores trigger(), so the window is hidden directly.
    connect(tmrMoneyHide, &QTimer::timeout, this, [this] { SetMoneyShown(false); });
    connect(money_, &frmMoney::CloseRefused, tmrMoneyHide, qOverload<>(&QTimer::start));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // Escape reaches the flow as key code 27.
    connect(escape, &QShortcut::activated, this, [this] { flow_.KeyPress(27); });

    mod_.SetView(this);
    table_->chooseMap = [this](bool cancelAllowed) { return maps_->AskForMap(cancelAllowed); };
    flow_.RegisterCommand(QStringLiteral("New Game"), [this] {
        if (!ChangesSavedOrDiscarded())
            return;
        // The game number before the command tells whether a new game actually began.
        const int game = mod_.Flow.GameNumber;
        // The game kept for recovery stays until the new one has something to lose.
        struct SettingUp {
            bool& on;
            explicit SettingUp(bool& flag) : on(flag) { on = true; }
            ~SettingUp() { on = false; }
        } settingUp(newGameRunning_);
        // The move record and the computer players are reset only when a game was started.
        if (NewGame(flow_)) {
            moveRecord_->Clear();
            computers_->NewGameStarted();
        }
        ApplyCommands();
        if (mod_.Flow.GameNumber != game) {
            RememberGameAsSaved(); // nothing of the new game is lost yet
            // Recording the new game's bytes as both saved and recovered means neither the
            // unsaved-changes question nor a recovery write happens until it changes.
            recovered_ = savedGame_;
        }
    });
    flow_.RegisterCommand(QStringLiteral("Finance"), [this] {
        FinanceAction(flow_);
        ApplyCommands();
    });
    flow_.RegisterCommand(QStringLiteral("End Phase"), [this] {
        EndPhase(flow_);
        ApplyCommands();
    });
    RegisterGameFileCommands();
    HookBoard();
    BuildComputerPlayers();
    panels_ = new BoardPanels(mod_, flow_, *board_, centralWidget(), pnlRight, pnlCity);
    // A harvest is refused while "Board" commands are refused or the city belongs to a computer
    // player.
    panels_->RefusesHarvest = [this](int player) { return Refused(QStringLiteral("Board")) || ComputersCity(player); };
    for (QWidget* around : {static_cast<QWidget*>(pnlRight), static_cast<QWidget*>(statusBar()),
                            static_cast<QWidget*>(tbToolbar)})
        panels_->WatchHover(around, BoardPanels::Zone::Around);
    panels_->WatchHover(pnlCity, BoardPanels::Zone::Panels);
    panels_->WatchHover(panels_->pnlTerrain, BoardPanels::Zone::Panels);
    panels_->WatchHover(pnlDragCity, BoardPanels::Zone::Strip);
    for (int k = 0; k < 6; ++k)
        panels_->WatchStripIcon(picCity[size_t(k)], k);
    // The size is set before StartUp; ShowAtStart may replace it with the remembered geometry.
    resize(1024, 720);
    StartUp(splash);
    GameApplication::SetGuard(this);
}

void frmMain::StartUp(frmSplash* splash)
{
    // Status texts are dropped when there is no splash.
    auto status = [splash](const QString& text) {
        if (splash)
            splash->SetStatus(text);
    };
    setWindowTitle(QStringLiteral("Mutuara: Vellorum (%1)").arg(AppVersionText()));
    const QString mapName = StartUpMapName();
    if (splash) {
        splash->show();
        status(QStringLiteral("Loading"));
        QCoreApplication::processEvents(); // the splash is painted before the work begins
    }
    mod_.InitSkillNames();
    // Every run plays differently; tests that need fixed rolls install their own generator.
    if (auto* seeded = dynamic_cast<SeededRandom*>(&mod_.Random()))
        seeded->Seed(uint64_t(QTime::currentTime().msecsSinceStartOfDay()));

    // Map loading errors are collected in startError_ and shown in the status bar once setup ends.
    startError_.clear();
    if (!mapName.isEmpty())
        LoadBoardMap(mapName, &startError_, status);

    status(QStringLiteral("Initializing Secondary Windows"));
    LoadSecondaryWindows();

    status(QStringLiteral("Initializing Main Window"));
    board_->Zoom(4); // the map shown whole at 100 %, from its top left corner
    board_->ScrollHome();
    flow_.SetStep(-1);
    flow_.SetStatus(1);
    // The first ApplyCommands brings menus and toolbar in line with the step and status just set.
    ApplyCommands();
    if (!startError_.isEmpty())
        lblStatus->setText(startError_);
    if (splash)
        splash->hide();
}

// The secondary windows are created once, in this order, before the main window is first shown.
void frmMain::LoadSecondaryWindows()
{
    about_ = new frmAbout(this);
    about_->SetVersion(AppVersionText());
    table_->Accept();
    table_->Tutorial();
    table_->SkillDrawWindow();
    table_->Election();
    LoadInfoAndScoreWindows();
    table_->NewGameWindow(); // with Choose Players and the game description
    playOrder_ = new frmPlayOrder(this);
    maps_->Terrain();
    table_->Work();
}

void frmMain::ShowAtStart()
{
    windowplace::RestoreMainWindow(this, kGeometryKey);
    show();
    // The window is kept on screen after show, once its frame geometry exists.
    windowplace::KeepOnScreen(this);
    if (!startedWithoutMaps_)
        return;
    // The window was shown once for the map choice: lay the toolbar out afresh.
    QCoreApplication::processEvents();
    // Two triggers leave the box checked but run the toggled handler twice, hiding and reshowing
    // the toolbar with a layout pass each time.
    mnuVToolbar->trigger();
    mnuVToolbar->trigger();
}

frmMain::~frmMain()
{
    // Each registration is cleared only if it still points at this window, leaving any newer one
    // in place.
    if (GameApplication::CurrentGuard() == this)
        GameApplication::SetGuard(nullptr);
    if (mod_.Ask() == table_.get())
        mod_.SetAsk(nullptr);
    if (&mod_.View() == this)
        mod_.SetView(nullptr);
}

void frmMain::BuildMenus()
{
    QMenuBar* bar = menuBar();
    // Each wired action runs its named command only when Refused(key) lets it through.
    auto command = [this](QAction* a, const QString& key) {
        connect(a, &QAction::triggered, this, [this, key] {
            if (!Refused(key))
                flow_.RunCommand(key);
        });
    };

    mnuGame = bar->addMenu(QStringLiteral("&Game"));
    mnuGNew = mnuGame->addAction(ThemeIcon("document-new", "toolbar/document-new"),
                                 QStringLiteral("&New"));
    mnuGNew->setShortcut(Qt::Key_F2);
    command(mnuGNew, QStringLiteral("New Game"));
    mnuGLoad = mnuGame->addAction(ThemeIcon("document-open", "toolbar/document-open"),
                                  QStringLiteral("&Load"));
    mnuGLoad->setShortcut(Qt::Key_F3);
    command(mnuGLoad, QStringLiteral("Load Game"));
    mnuGSave = mnuGame->addAction(ThemeIcon("document-save", "toolbar/document-save"),
                                  QStringLiteral("&Save"));
    mnuGSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    command(mnuGSave, QStringLiteral("Save Game"));
    mnuGSaveAs = mnuGame->addAction(QStringLiteral("Save &As..."));
    mnuGSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    command(mnuGSaveAs, QStringLiteral("Save As"));
    mnuGSaveMap = mnuGame->addAction(QStringLiteral("Save &Map As..."));
    // Disabled until ApplyCommands finds a generated map name.
    mnuGSaveMap->setEnabled(false);
    command(mnuGSaveMap, QStringLiteral("Save Map As"));
    mnuGame->addSeparator();
    mnuGPrint = mnuGame->addAction(QStringLiteral("&Print Scores"));
    command(mnuGPrint, QStringLiteral("Print Scores"));
    mnuGame->addSeparator();
    // Recent-game entries are inserted before this separator, which stays hidden while the list is
    // empty.
    mnuGRecentSep = mnuGame->addSeparator();
    mnuGRecentSep->setVisible(false);
    mnuGExit = mnuGame->addAction(QStringLiteral("E&xit"));
    mnuGExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuGExit, &QAction::triggered, this, &QWidget::close);

    mnuView = bar->addMenu(QStringLiteral("&View"));
    mnuVToolbar = mnuView->addAction(QStringLiteral("&Toolbar"));
    mnuVToolbar->setCheckable(true);
    mnuVToolbar->setChecked(true);
    connect(mnuVToolbar, &QAction::toggled, this, [this](bool on) {
        tbToolbar->setVisible(on);
        LayoutMainWindow();
    });
    mnuVLegend = mnuView->addAction(QStringLiteral("&Legend"));
    command(mnuVLegend, QStringLiteral("Legend"));
    mnuVRight = mnuView->addAction(QStringLiteral("Terrain && City Panel"));
    mnuVRight->setCheckable(true);
    mnuVRight->setChecked(true);
    connect(mnuVRight, &QAction::toggled, this, [this](bool on) {
        pnlRight->setVisible(on);
        LayoutMainWindow();
    });
    mnuVTerrainInfo = mnuView->addAction(QStringLiteral("Show Terrain &Info"));
    command(mnuVTerrainInfo, QStringLiteral("Show Terrain Info"));
    mnuVCityInfo = mnuView->addAction(QStringLiteral("Show &City Info"));
    command(mnuVCityInfo, QStringLiteral("Show City Info"));
    mnuView->addSeparator();
    mnuVMoney = mnuView->addAction(QStringLiteral("&Money"));
    mnuVMoney->setCheckable(true);
    // Money bypasses the command table: ToggleMoney flips the flow's MoneyChecked flag directly.
    connect(mnuVMoney, &QAction::triggered, this, [this] { ToggleMoney(); });
    mnuVEvents = mnuView->addAction(QStringLiteral("&Events"));
    connect(mnuVEvents, &QAction::triggered, this, [this] { ExecModal(events_); });
    mnuVScores = mnuView->addAction(QStringLiteral("&Scores"));
    command(mnuVScores, QStringLiteral("Score"));

    // The zoom commands are reached through the toolbar; the menu itself stays hidden.
    mnuZoom = bar->addMenu(QStringLiteral("&Zoom"));
    mnuZoom->menuAction()->setVisible(false);
    mnuZIn = mnuZoom->addAction(QStringLiteral("Zoom &In"));
    mnuZIn->setEnabled(false);
    command(mnuZIn, QStringLiteral("Zoom In"));
    mnuZOut = mnuZoom->addAction(QStringLiteral("Zoom &Out"));
    command(mnuZOut, QStringLiteral("Zoom Out"));
    mnuZoom->addSeparator();
    // Levels 2, 4 and 8 give captions 50 %, 100 % and 200 % (level × 25); 99 is fit to window.
    // Each runs the command "Zoom level" and is stored in mnuZZoom under its level.
    for (int level : {2, 4, 8, 99}) {
        const QString caption = level == 99 ? QStringLiteral("Fit to Window")
                                            : QStringLiteral("%1%").arg(level * 25);
        QAction* a = mnuZoom->addAction(caption);
        a->setCheckable(true);
        a->setChecked(level == 4);
        a->setData(level);
        command(a, QStringLiteral("Zoom %1").arg(level));
        mnuZZoom[level] = a;
    }

    mnuAction = bar->addMenu(QStringLiteral("&Action"));
    for (int m = 0; m < 4; ++m) {
        QAction* a = mnuAction->addAction(QString::fromLatin1(vocab::ActionModes[m].Caption));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, m] {
            // A refused click has already toggled the checkable action; ApplyCommands puts the
            // check back where the flow has it.
            if (Refused(QStringLiteral("Action"))) {
                ApplyCommands();
                return;
            }
            flow_.mnuAMode(m);
            ApplyCommands();
        });
        mnuAMode[m] = a;
    }
    mnuAFinanceSep = mnuAction->addSeparator();
    mnuAFinance = mnuAction->addAction(QStringLiteral("&Finance..."));
    command(mnuAFinance, QStringLiteral("Finance"));
    mnuAction->addSeparator();
    mnuAEnd = mnuAction->addAction(QStringLiteral("End &Generation"));
    command(mnuAEnd, QStringLiteral("End Phase"));

    // End Phase sits directly on the menu bar as an action of its own.
    mnuEndPhase = bar->addAction(QStringLiteral("End &Phase"));
    command(mnuEndPhase, QStringLiteral("End Phase"));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHContents = mnuHelp->addAction(QStringLiteral("&Contents"));
    mnuHContents->setShortcut(Qt::Key_F1);
    mnuHContents->setEnabled(false);
    mnuHShowCards = mnuHelp->addAction(QStringLiteral("&Show Tutorial Cards"));
    mnuHShowCards->setCheckable(true);
    mnuHShowCards->setChecked(mod_.Flow.ShowTutorialCards);
    connect(mnuHShowCards, &QAction::toggled, this,
            [this](bool on) { mod_.Flow.ShowTutorialCards = on; });
    mnuHCard = mnuHelp->addMenu(QStringLiteral("&Tutorial Card"));
    for (int card = 0; card < vocab::TutorialCardCount; ++card) {
        QAction* a = mnuHCard->addAction(vocab::TutorialCardTitle(card));
        connect(a, &QAction::triggered, this, [this, card] { ShowTutorialFromHelp(card); });
        mnuHTutorial[card] = a;
    }
    mnuHelp->addSeparator();
    mnuHAbout = mnuHelp->addAction(QStringLiteral("&About"));
    connect(mnuHAbout, &QAction::triggered, this, [this] { ExecModal(about_); });
    // The check is reread on every opening because the flag can change outside this menu.
    connect(mnuHelp, &QMenu::aboutToShow, this,
            [this] { mnuHShowCards->setChecked(mod_.Flow.ShowTutorialCards); });
}

void frmMain::BuildToolbar()
{
    tbToolbar = addToolBar(QStringLiteral("Toolbar"));
    tbToolbar->setObjectName(QStringLiteral("tbToolbar"));
    tbToolbar->setMovable(false);
    tbToolbar->setFloatable(false);
    tbToolbar->setIconSize(QSize(24, 24));
    // With its view action disabled, the toolbar cannot be hidden from the context menu; only View
    // > Toolbar hides it.
    tbToolbar->toggleViewAction()->setEnabled(false);
    for (const ToolbarButton& b : kButtons) {
        if (b.separatorBefore)
            tbToolbar->addSeparator();
        const QString key = QString::fromLatin1(b.key);
        const QIcon icon = *b.themeIcon ? ThemeIcon(b.themeIcon, b.art) : ArtIcon(b.art);
        QAction* a = tbToolbar->addAction(icon, key);
        a->setObjectName(key);
        a->setData(key);
        a->setToolTip(QString::fromLatin1(b.tooltip));
        tbButton[key] = a;
        connect(a, &QAction::triggered, this, [this, key] {
            // After a refusal ApplyCommands undoes the toggle that a checkable button has already
            // made.
            if (Refused(key)) {
                ApplyCommands();
                return;
            }
            flow_.ToolbarClick(key);
            ApplyCommands();
            // Pressed exactly while fitting to the window, whatever the click did.
            tbButton[QStringLiteral("Fit To Window")]->setChecked(mnuZZoom[99]->isChecked());
        });
    }
    // The four action mode buttons and Fit To Window are the only checkable buttons; ApplyCommands
    // keeps the mode checks in line with the flow.
    for (int m = 0; m < 4; ++m)
        tbButton[QString::fromLatin1(vocab::ActionModes[m].ToolbarKey)]->setCheckable(true);
    tbButton[QStringLiteral("Fit To Window")]->setCheckable(true);

    // Making Money's turn indicator, then the generation at the far end.
    tbToolbar->addSeparator();
    pnlTurn = new QFrame(tbToolbar);
    pnlTurn->setObjectName(QStringLiteral("pnlTurn"));
    pnlTurn->setMinimumWidth(120);
    pnlTurn->setCursor(Qt::PointingHandCursor);
    pnlTurn->setToolTip(QStringLiteral("Click to pass the turn to the next player"));
    auto* turnLayout = new QHBoxLayout(pnlTurn);
    turnLayout->setContentsMargins(10, 2, 10, 2);
    lblTurn = new QLabel(pnlTurn);
    lblTurn->setObjectName(QStringLiteral("lblTurn"));
    lblTurn->setAlignment(Qt::AlignCenter);
    QFont bold = lblTurn->font();
    bold.setBold(true);
    lblTurn->setFont(bold);
    turnLayout->addWidget(lblTurn);
    // Both the panel and its label are watched, so a release on either passes the turn.
    pnlTurn->installEventFilter(this);
    lblTurn->installEventFilter(this);
    QAction* turnAction = tbToolbar->addWidget(pnlTurn);
    turnAction->setObjectName(QStringLiteral("pnlTurnAction"));
    tmrBlink = new QTimer(this);
    tmrBlink->setInterval(250);
    connect(tmrBlink, &QTimer::timeout, this, &frmMain::BlinkTick);

    // The expanding spacer pushes the generation label to the right end of the toolbar.
    auto* spacer = new QWidget(tbToolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tbToolbar->addWidget(spacer);
    lblGeneration = new QLabel(tbToolbar);
    lblGeneration->setObjectName(QStringLiteral("lblGeneration"));
    lblGeneration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblGeneration->setContentsMargins(8, 0, 10, 0);
    lblGeneration->setFont(bold);
    lblGeneration->setStyleSheet(QStringLiteral("color: #1d4e89;"));
    tbToolbar->addWidget(lblGeneration);
}

// Every flow-driven widget state is set here from flow_.Commands(); callers run it after any
// command, refusal or flow change.
void frmMain::ApplyCommands()
{
    const MainCommands& c = flow_.Commands();
    lblGeneration->setText(c.GenerationLabel);
    // A new status text means the game moved on: a passing word on an ignored click is stale.
    if (lblStatus->text() != c.StatusText)
        statusBar()->clearMessage();
    lblStatus->setText(c.StatusText);

    pnlDragCity->setVisible(c.DragPanelVisible);
    for (int k = 0; k < 6; ++k)
        picCity[k]->setVisible(c.CityIconVisible[k]);

    tbButton[QStringLiteral("Load Game")]->setEnabled(c.LoadGameEnabled);
    mnuGLoad->setEnabled(c.LoadGameEnabled);
    for (QAction* a : {tbButton[QStringLiteral("Save Game")], mnuGSave, mnuGSaveAs})
        a->setEnabled(c.SaveEnabled);
    for (QAction* a : {tbButton[QStringLiteral("Score")], mnuGPrint, mnuVScores, mnuVMoney})
        a->setEnabled(c.ScoresEnabled);
    mnuGSaveMap->setEnabled(IsGeneratedMapName(mod_.Flow.MapName));
    mnuVTerrainInfo->setEnabled(c.TerrainInfoEnabled);
    mnuVCityInfo->setEnabled(c.CityInfoEnabled);
    mnuVEvents->setEnabled(c.EventsEnabled);

    mnuAction->menuAction()->setEnabled(c.ActionMenuEnabled);
    for (int m = 0; m < 4; ++m) {
        QAction* button = tbButton[QString::fromLatin1(vocab::ActionModes[m].ToolbarKey)];
        button->setEnabled(c.ModeEnabled[m]);
        button->setChecked(c.CheckedMode == m);
        mnuAMode[m]->setEnabled(c.ModeEnabled[m]);
        mnuAMode[m]->setChecked(c.CheckedMode == m);
    }
    QAction* finance = tbButton[QStringLiteral("Finance")];
    finance->setVisible(c.FinanceVisible);
    finance->setEnabled(c.FinanceEnabled);
    mnuAFinance->setVisible(c.FinanceVisible);
    mnuAFinance->setEnabled(c.FinanceEnabled);
    mnuAFinanceSep->setVisible(c.FinanceVisible);

    QAction* endPhase = tbButton[QStringLiteral("End Phase")];
    endPhase->setEnabled(c.EndPhaseEnabled);
    endPhase->setToolTip(c.EndPhaseTooltip);
    mnuEndPhase->setVisible(c.EndPhaseMenuVisible);
    mnuEndPhase->setEnabled(c.EndPhaseMenuEnabled);
    mnuEndPhase->setText(c.EndPhaseMenuCaption);
    mnuAEnd->setText(c.ActionEndCaption);

    mnuVMoney->setVisible(c.MoneyMenuVisible);
    mnuVMoney->setChecked(c.MoneyChecked);
    // Unchecking money in the flow also hides the window if it is showing.
    if (!c.MoneyChecked && money_->isVisible())
        money_->hide();
    mnuHShowCards->setChecked(mod_.Flow.ShowTutorialCards);

    tbToolbar->findChild<QAction*>(QStringLiteral("pnlTurnAction"))->setVisible(c.TurnVisible);
    // A negative TurnColor means no player, and the panel takes the palette's button colour.
    const QColor back = c.TurnColor >= 0 ? vocab::PlayerColor(c.TurnColor)
                                         : palette().color(QPalette::Button);
    const QString turnStyle = QStringLiteral("#pnlTurn { background: %1; border: 1px solid %2;"
                                             " border-radius: 4px; } #lblTurn { color: %3; }")
                                  .arg(back.name(), back.darker(160).name(), TextOn(back).name());
    // Setting a style sheet restyles the panel even when it is the same one.
    if (pnlTurn->styleSheet() != turnStyle)
        pnlTurn->setStyleSheet(turnStyle);
    lblTurn->setText(c.TurnName);
    // Step 3 hides the windows over the board; any other step brings them back.
    StepAsideForPick(mod_.Step == 3);
    // A step's end is kept even when the command that ended it goes on in a modal window.
    if (mod_.Step != recoveryStep_) {
        recoveryStep_ = mod_.Step;
        KeepForRecovery();
    }
}

void frmMain::StepAsideForPick(bool picking)
{
    // Only a change of state acts, so repeated calls from ApplyCommands do nothing.
    if (picking == picking_)
        return;
    picking_ = picking;
    if (picking) {
        // Only visible, non-modal windows, dialogs or tools whose frames overlap the board's
        // screen area are hidden and marked with kSteppedAside.
        const QRect board(pnlBoard->mapToGlobal(QPoint(0, 0)), pnlBoard->size());
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = top->windowType();
            if (top == this || !top->isVisible() || top->isModal() ||
                (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) ||
                !top->frameGeometry().intersects(board))
                continue;
            aside_.emplace_back(top);
            top->setProperty(kSteppedAside, true);
            top->hide();
        }
        return;
    }
    // QPointer drops windows deleted in the meantime. A float closed during the pick, or the money
    // window once unchecked, stays hidden.
    for (const QPointer<QWidget>& top : aside_) {
        if (!top)
            continue;
        top->setProperty(kSteppedAside, false);
        if (auto* card = qobject_cast<Float*>(top.data()); card && card->Closed())
            continue;
        if (top == money_ && !flow_.Commands().MoneyChecked)
            continue;
        top->show();
    }
    aside_.clear();
}

// Each blink hides and reshows the name, so times 3 gives six ticks of 250 ms, 1.5 seconds, ending
// with the name shown; times 0 still gives one blink.
void frmMain::BlinkTurn(int times)
{
    pnlTurn->raise();
    blinksLeft_ = times;
    blinkNameShown_ = true;
    lblTurn->setVisible(true);
    tmrBlink->start();
}

void frmMain::BlinkTick()
{
    blinkNameShown_ = !blinkNameShown_;
    lblTurn->setVisible(blinkNameShown_);
    if (!blinkNameShown_)
        return;
    if (--blinksLeft_ <= 0)
        tmrBlink->stop();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // A release on the turn panel is consumed even when refused, so nothing beneath it reacts.
    if ((watched == pnlTurn || watched == lblTurn) &&
        event->type() == QEvent::MouseButtonRelease) {
        if (Refused(QStringLiteral("Turn")))
            return true;
        flow_.TurnIndicatorClick();
        ApplyCommands();
        return true;
    }
    if (StripEvent(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::ToggleMoney() { SetMoneyShown(!flow_.Commands().MoneyChecked); }

void frmMain::SetMoneyShown(bool shown)
{
    // The flag is written straight into the flow's command state; the ApplyCommands below then
    // syncs the menu check.
    flow_.EditCommands().MoneyChecked = shown;
    if (shown) {
        UpdateMoneyWindow();
        if (!moneyPlaced_ && pnlRight->isVisible()) {
            // First shown at the foot of the side panel, clear of the menu and the board; the
            // players may move it anywhere afterwards.
            const QPoint foot = pnlRight->mapToGlobal(QPoint(0, pnlRight->height()));
            money_->adjustSize();
            // The window's bottom sits 4 pixels above the panel's foot: a foot at y 700 and a
            // 200-pixel frame give y 496, never below 0.
            money_->move(foot.x() + 4, std::max(0, foot.y() - money_->frameGeometry().height() - 4));
            // Placement happens only once, and only when the side panel is visible.
            moneyPlaced_ = true;
        }
        money_->show();
        SetTopmost(money_, true);
    } else {
        money_->hide();
    }
    ApplyCommands();
}

void frmMain::ShowTutorialFromHelp(int card)
{
    ShowTutorialCard(mod_, vocab::TutorialCardTitle(card), card, true);
    ApplyCommands();
}

int frmMain::ToolbarLineX() const
{
    // The separator line starts right of the turn panel when it shows, else after the buttons.
    const QWidget* last = pnlTurn->isVisibleTo(tbToolbar)
                              ? static_cast<const QWidget*>(pnlTurn)
                              : tbToolbar->widgetForAction(tbButton.value(QStringLiteral("End Phase")));
    // The line sits 60 twips (4 pixels) right of the turn panel or the End Phase button; with
    // neither widget found, 0.
    return last ? last->mapTo(this, QPoint(last->width(), 0)).x() + 60 / kTwips : 0;
}

void frmMain::LimitSize()
{
    // The frame's extra size is the window frame's thickness, added to both minimums.
    const QSize frame = frameGeometry().size() - geometry().size();
    const int minHeight = statusBar()->sizeHint().height() + tbToolbar->sizeHint().height() +
                          menuBar()->sizeHint().height() + frame.height() + pnlCity->y() +
                          pnlCity->minimumHeight() + pnlDragCity->height();
    const int minWidth = frame.width() + ToolbarLineX() + pnlRight->width();
    // sizeSpec_ takes twips, so the pixel minimums are multiplied by 15.
    sizeSpec_.SetMinHeight(this, minHeight * kTwips);
    sizeSpec_.SetMinWidth(this, minWidth * kTwips);
    // The AnySize command-line option leaves the window without size limits.
    if (!commandLine_.AnySize)
        sizeSpec_.StartSizeLimits(this);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The limits are enforced again after every resize while the window is limited.
    if (sizeSpec_.IsSizeLimited(this))
        sizeSpec_.ApplySizeLimits(this);
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The money window goes away with the minimised main window and comes back with it.
    if (windowState() & Qt::WindowMinimized) {
        // Whether the money window was visible is recorded at minimising, so it is reshown only if
        // it was.
        moneyWasVisible_ = money_->isVisible();
        ShowFloats(false);
    } else {
        ShowFloats(true);
        if ((lastWindowState_ & Qt::WindowMinimized) && moneyWasVisible_)
            money_->show();
    }
    lastWindowState_ = windowState();
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show sets limits and queues FirstActivation; the zero-delay timer runs it
    // after the window has appeared.
    if (!activated_) {
        activated_ = true;
        LimitSize();
        QTimer::singleShot(0, this, [this] { FirstActivation(); });
    }
}

namespace {

// The running game as a saved file would hold it, leaving out how the board is looked at.
QByteArray GameBytes(const MutuMod& mod)
{
    // Any exception while capturing or writing gives empty bytes, which never equal the saved
    // bytes and are never written for recovery.
    try {
        return savegame::SaveGameBytes(savegame::CaptureGame(mod));
    } catch (...) {
        return {}; // a game that cannot be written counts as changed
    }
}

} // namespace

void frmMain::RememberGameAsSaved() { savedGame_ = GameBytes(mod_); }

void frmMain::UseRecoveryFile(const QString& path) { recovery_ = std::make_unique<RecoveryFile>(path); }

void frmMain::KeepForRecovery()
{
    // Nothing is written without a recovery file, while closing, during a new game's setup, or
    // once the file has become the player's own save.
    if (!recovery_ || closing_ || newGameRunning_ || recoveryHeld_)
        return;
    if (mod_.Flow.GameFinished) { // nothing left to lose
        // A finished game removes the file; recovered_ is cleared only if removal succeeded, so a
        // failed removal is not retried at each step.
        if (!recovered_.isEmpty() && recovery_->Remove())
            recovered_.clear();
        return;
    }
    if (!mod_.Flow.GameInProgress)
        return;
    const QByteArray now = GameBytes(mod_);
    // Identical bytes mean nothing changed since the last write.
    if (now.isEmpty() || now == recovered_)
        return;
    // A failed write is tried again at the next change, not at every event.
    recovered_ = now;
    QString error;
    if (!recovery_->Write(mod_, gamefiles::WindowToSave(flow_), &error))
        qWarning("mutuara: the game could not be kept for recovery: %s", qPrintable(error));
}

void frmMain::RecoveryNotNeeded()
{
    // Called after each save and at exit.
    if (!recovery_ || recoveryHeld_)
        return;
    // A game the player saved over the recovery file itself is his.
    if (QFileInfo(mod_.Flow.GameFileName) == QFileInfo(recovery_->Path())) {
        // From here on the recovery file is neither written nor removed.
        recoveryHeld_ = true;
        return;
    }
    if (!recovery_->Remove())
        qWarning("mutuara: the recovery file %s could not be removed", qPrintable(recovery_->Path()));
    // The current bytes count as recovered, so an unchanged game is not written again.
    recovered_ = GameBytes(mod_);
}

bool frmMain::OfferRecoveredGame()
{
    if (!recovery_ || !recovery_->Exists())
        return false;
    if (table_->AskMessage(QStringLiteral("The last game was not ended properly.\r\n"
                                          "Do you want to continue it?"),
                           int(msg::YesNo) | int(msg::Question), QStringLiteral("App.Title")) != msg::Yes) {
        // Declining removes the recovery file, so the offer is not repeated.
        recovery_->Remove();
        return false;
    }
    // A file that cannot be loaded now is left for a later start (its map may come back).
    if (!gamefiles::LoadGameFile(flow_, recovery_->Path())) {
        ApplyCommands();
        return false;
    }
    // "&Save" asks where: the recovery file is not one of the player's saved games.
    mod_.Flow.GameFileName.clear();
    recovered_ = GameBytes(mod_);
    ApplyCommands();
    return true;
}

// Returns true when the game may be dropped: no game in progress, bytes equal to the saved ones,
// the player saved successfully, or the player answered No. A failed or cancelled save, or Cancel,
// returns false.
bool frmMain::ChangesSavedOrDiscarded()
{
    if (!mod_.Flow.GameInProgress)
        return true;
    const QByteArray now = GameBytes(mod_);
    if (!now.isEmpty() && now == savedGame_)
        return true;
    switch (table_->AskMessage(QStringLiteral("The game has changes that are not saved.\r\n"
                                              "Do you want to save them first?"),
                               int(msg::YesNoCancel) | int(msg::Exclamation), QStringLiteral("App.Title"))) {
    case msg::Yes:
        if (!GameFileCommand([this] { return gamefiles::SaveGameCommand(flow_); }))
            return false;
        SayWhereSaved();
        RecoveryNotNeeded();
        return true;
    case msg::No: return true;
    default: return false;
    }
}

void frmMain::SayWhereSaved()
{
    // The message stays for 8000 ms unless ApplyCommands clears it on a new status text.
    statusBar()->showMessage(
        QStringLiteral("Game saved to %1").arg(QDir::toNativeSeparators(mod_.Flow.GameFileName)), 8000);
}

void frmMain::RegisterGameFileCommands()
{
    flow_.RegisterCommand(QStringLiteral("Save Game"), [this] {
        if (!GameFileCommand([this] { return gamefiles::SaveGameCommand(flow_); }))
            return;
        SayWhereSaved();
        RecoveryNotNeeded();
    });
    flow_.RegisterCommand(QStringLiteral("Save As"), [this] {
        if (!GameFileCommand([this] { return gamefiles::SaveAsCommand(flow_); }))
            return;
        SayWhereSaved();
        RecoveryNotNeeded();
    });
    flow_.RegisterCommand(QStringLiteral("Load Game"), [this] {
        if (ChangesSavedOrDiscarded())
            GameFileCommand([this] { return Loaded(gamefiles::LoadGameCommand(flow_)); });
    });
    // Loads the file named in mod_.Flow.GameFileName without asking about changes; FirstActivation
    // sets that name first.
    flow_.RegisterCommand(QStringLiteral("Load Game File"), [this] {
        GameFileCommand([this] { return Loaded(gamefiles::LoadGameFile(flow_, mod_.Flow.GameFileName)); });
    });
}

bool frmMain::GameFileCommand(const std::function<bool()>& command)
{
    const bool done = command();
    // The command state is refreshed whether or not the command succeeded.
    ApplyCommands();
    // Success needs both a finished command and a file name; only then are the bytes remembered
    // and the recent list updated.
    if (!done || mod_.Flow.GameFileName.isEmpty())
        return false;
    RememberGameAsSaved();
    constexpr int kRecentGames = 4;
    // Most recent first, at most four, without duplicates: [A, B, C, D] after loading C becomes
    // [C, A, B, D], and a new E then gives [E, C, A, B].
    recentGames_.removeAll(mod_.Flow.GameFileName);
    recentGames_.prepend(mod_.Flow.GameFileName);
    while (recentGames_.size() > kRecentGames)
        recentGames_.removeLast();
    ShowRecentGames();
    return true;
}

void frmMain::ShowRecentGames()
{
    // The entries are deleted and rebuilt from recentGames_ each time, numbered from &1 with the
    // full path in the tooltip.
    qDeleteAll(mnuGRecent);
    mnuGRecent.clear();
    for (int i = 0; i < recentGames_.size(); ++i) {
        const QString path = recentGames_[i];
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), mnuGame);
        entry->setToolTip(path);
        mnuGame->insertAction(mnuGRecentSep, entry);
        // path is captured by value, so each entry loads its own file even after the list changes.
        connect(entry, &QAction::triggered, this, [this, path] {
            if (!Refused(QStringLiteral("Load Game")) && ChangesSavedOrDiscarded())
                GameFileCommand([this, path] { return Loaded(gamefiles::LoadGameFile(flow_, path)); });
        });
        mnuGRecent << entry;
    }
    mnuGRecentSep->setVisible(!mnuGRecent.isEmpty());
}

void frmMain::FirstActivation()
{
    // The command-line game is loaded only when no recovered game was taken up.
    if (!OfferRecoveredGame() && !commandLine_.GamePath.isEmpty()) {
        mod_.Flow.GameFileName = commandLine_.GamePath;
        flow_.RunCommand(QStringLiteral("Load Game File"));
    }
    if (commandLine_.FillPlayers)
        table_->ChoosePlayers()->Prefill(newgame::Prefilled());
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The close box is "E&xit": it asks while a game runs, and waits for a computer move.
    if (!closing_ && Refused(QStringLiteral("Exit"))) {
        event->ignore();
        return;
    }
    if (closing_ || flow_.Exit()) {
        // Geometry is remembered and the recovery file dropped only on the first accepted close.
        if (!closing_) {
            windowplace::RememberMainWindow(this, kGeometryKey);
            RecoveryNotNeeded();
        }
        closing_ = true;
        event->accept();
        money_->hide();
        ShowFloats(false);
        return;
    }
    event->ignore();
}
