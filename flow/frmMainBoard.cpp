// The main window's board: the board area, its hooks into the flow, and the maps it shows.
#include "flow/frmMain.h"
#include "flow/ComputerTurns.h"

#include "actions/Dispatcher.h"
#include "actions/HarvestPlan.h"
#include "actions/Placement.h"
#include "board/MapCatalogue.h"
#include "board/MapCommands.h"
#include "board/SaveMapAs.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "ui/MainBoard.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <tessellon/Tessellon.h>

namespace {
// Fills pnlBoard's window role because autoFillBackground is on, so this grey shows wherever the
// board control does not cover the panel.
const QColor kBoardBack(128, 128, 128); // dark grey, palette colour 8
} // namespace

// Lays out the central grid: the board panel in row 0, column 0, the drag strip under it in row 1,
// and the right panel beside both. The strip and its six city labels send their mouse events
// through this window's event filter. The strip starts hidden.
void frmMain::BuildBoardArea()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    auto* grid = new QGridLayout(central);
    // With no margins and no spacing, the panels meet edge to edge.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    // The board control goes into pnlBoard, which clips it and carries its scroll bars.
    pnlBoard = new QFrame(central);
    pnlBoard->setObjectName(QStringLiteral("pnlBoard"));
    pnlBoard->setFrameShape(QFrame::NoFrame);
    pnlBoard->setAutoFillBackground(true);
    QPalette board = pnlBoard->palette();
    board.setColor(QPalette::Window, kBoardBack);
    pnlBoard->setPalette(board);
    // Expanding lets the board take whatever room is left once the right panel's fixed width of
    // 200 is taken.
    pnlBoard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(pnlBoard, 0, 0);
    // The board control is parented to pnlBoard. tsBoard is copied out so the other methods here
    // can reach the tiled control directly.
    board_ = new MainBoard(mod_, pnlBoard);
    tsBoard = board_->tsBoard;

    // The terrain and city panels live on the right.
    pnlRight = new QFrame(central);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    pnlRight->setFrameShape(QFrame::StyledPanel);
    pnlRight->setFixedWidth(200);
    auto* right = new QVBoxLayout(pnlRight);
    right->setContentsMargins(0, 0, 0, 0);
    pnlCity = new QFrame(pnlRight);
    pnlCity->setObjectName(QStringLiteral("pnlCity"));
    pnlCity->setMinimumHeight(300);
    right->addWidget(pnlCity);
    right->addStretch();
    // Spanning two rows puts the right panel alongside both the board and the drag strip.
    grid->addWidget(pnlRight, 0, 1, 2, 1);

    // The strip of new cities waiting to be placed.
    pnlDragCity = new QFrame(central);
    pnlDragCity->setObjectName(QStringLiteral("pnlDragCity"));
    pnlDragCity->setFrameShape(QFrame::StyledPanel);
    pnlDragCity->setFixedHeight(64);
    auto* strip = new QHBoxLayout(pnlDragCity);
    strip->setContentsMargins(8, 4, 8, 4);
    // Label k stands for seat k+1. StripEvent checks seat k+1, and SetCityIcon fills label
    // player-1.
    for (int k = 0; k < 6; ++k) {
        picCity[k] = new QLabel(pnlDragCity);
        picCity[k]->setObjectName(QStringLiteral("picCity%1").arg(k));
        picCity[k]->setFixedSize(58, 50);
        picCity[k]->hide();
        picCity[k]->installEventFilter(this);
        strip->addWidget(picCity[k]);
    }
    strip->addStretch();
    // The strip itself is filtered too, so a release on its empty space can put a picked-up city
    // back.
    pnlDragCity->installEventFilter(this);
    pnlDragCity->hide();
    grid->addWidget(pnlDragCity, 1, 0);
    setCentralWidget(central);
}

// Wires the board's callbacks to the flow and registers the zoom commands. It needs board_, maps_,
// the zoom menu entries and the toolbar buttons to exist already, because ShowZoomEntries at the
// end reads them.
void frmMain::HookBoard()
{
    BoardCallbacks& cb = board_->Callbacks();
    // The first two arguments are ignored. The click is dropped when "Board" is refused, or when
    // the seat that acts for cell x,y is a computer's. Otherwise it is dispatched, then
    // ApplyCommands runs.
    cb.CellClick = [this](int, int, int x, int y) {
        if (Refused(QStringLiteral("Board")) || ComputersCity(dispatch::ActsFor(flow_, x, y)))
            return;
        dispatch::CellClick(flow_, x, y);
        ApplyCommands();
    };
    cb.CycleHarvest = [this](int x, int y, int resource) {
        if (Refused(QStringLiteral("Board")))
            return;
        const QString cell = mod_.CellName(x, y);
        // A cell with no city does nothing. A computer's city is refused here with a status
        // message.
        if (mod_.CityAt(cell) && ComputersCity(mod_.CityOwnerAt(cell)))
            return;
        if (mod_.CityAt(cell))
            CycleHarvest(flow_, mod_.CityOwnerAt(cell), mod_.CityNumberAt(cell), resource);
    };
    // Unlike CellClick, no refusal or computer check is made. The button and the cell go straight
    // to the dispatcher.
    cb.CellMouseDown = [this](int button, int, int x, int y) {
        dispatch::CellMouseDown(flow_, button, x, y);
    };
    cb.ZoomChanged = [this](const boardzoom::Entries&) { ShowZoomEntries(); };
    // Only indices 0 to 3 can be enabled. For example, a=4 returns false before mnuAMode is
    // indexed.
    cb.ActionEnabled = [this](int a) { return a >= 0 && a < 4 && mnuAMode[a]->isEnabled(); };
    cb.SelectAction = [this](int a) {
        if (Refused(QStringLiteral("Action")))
            return;
        flow_.mnuAMode(a);
        ApplyCommands();
    };
    // The level is captured by value, so each "Zoom n" command zooms to its own level. The Fit
    // entry does the same as "Fit To Window".
    for (int level : {2, 4, 8, boardzoom::Fit})
        flow_.RegisterCommand(QStringLiteral("Zoom %1").arg(level), [this, level] { board_->Zoom(level); });
    flow_.RegisterCommand(QStringLiteral("Fit To Window"), [this] { board_->Zoom(boardzoom::Fit); });
    flow_.RegisterCommand(QStringLiteral("Zoom In"), [this] { board_->ZoomIn(); });
    flow_.RegisterCommand(QStringLiteral("Zoom Out"), [this] { board_->ZoomOut(); });
    // The map choice shows a map it made once the map's files are written and read back.
    maps_->ShowBoardPicture = [this](const QImage& picture) { board_->tsBoard->SetPicture(picture); };
    // Called once here so the menus and buttons match the board's starting zoom.
    ShowZoomEntries();
}

// Copies the board's current zoom state into the menu and the toolbar. mnuZZoom is keyed by the
// level value itself, not by the position i in Levels, the same key the Fit entry uses.
void frmMain::ShowZoomEntries()
{
    const boardzoom::Entries& e = board_->ZoomSetting().Current();
    for (size_t i = 0; i < boardzoom::Levels.size(); ++i)
        mnuZZoom[boardzoom::Levels[i]]->setChecked(e.Checked[i]);
    mnuZZoom[boardzoom::Fit]->setChecked(e.Fit);
    mnuZIn->setEnabled(e.ZoomInEnabled);
    mnuZOut->setEnabled(e.ZoomOutEnabled);
    tbButton[QStringLiteral("Zoom In")]->setEnabled(e.ZoomInEnabled);
    tbButton[QStringLiteral("Zoom Out")]->setEnabled(e.ZoomOutEnabled);
    tbButton[QStringLiteral("Fit To Window")]->setChecked(e.Fit);
}

// Returns an empty name when no map folder is set. Otherwise it returns the first catalogue map.
// With an empty catalogue it marks startedWithoutMaps_ and asks the map choice, turning its "*"
// answer into an empty name.
QString frmMain::StartUpMapName()
{
    if (mod_.Flow.MapFolder.isEmpty())
        return {};
    if (const auto first = FirstCatalogueMap(mod_.Flow.MapFolder))
        return first->Name;
    // An empty catalogue: the player generates or picks a map before anything else.
    startedWithoutMaps_ = true;
    const QString name = maps_->StartUpMapName();
    return name == QLatin1String("*") ? QString() : name;
}

// Loads the picture and the cell text side by side. For example, folder "maps/" and name "Isle"
// give "maps/Isle.bmp" and "maps/Isle.txt". Save Map is enabled for a generated name before the
// load. On failure it goes back to match the map still held, since MapName is only set on success.
bool frmMain::LoadBoardMap(const QString& name, QString* error,
                           const std::function<void(const QString&)>& progress)
{
    const QString base = mod_.Flow.MapFolder + name;
    mnuGSaveMap->setEnabled(IsGeneratedMapName(name));
    if (!board_->LoadMap(base + QStringLiteral(".bmp"), base + QStringLiteral(".txt"), error, progress)) {
        mnuGSaveMap->setEnabled(IsGeneratedMapName(mod_.Flow.MapName));
        return false;
    }
    mod_.Flow.MapName = name;
    return true;
}

// A person acts for his own cities only where a computer sits: the computer's cities are its
// to use (they may still be a partner or a target, and be looked at).
bool frmMain::ComputersCity(int seat)
{
    // Returns false before the computer players exist or for a person's seat. A true result also
    // writes the reason to the status label.
    if (!computers_ || !computers_->IsComputer(seat))
        return false;
    lblStatus->setText(QStringLiteral("%1 is played by the computer.").arg(mod_.Players(seat)->Name()));
    return true;
}

// Handles only presses and releases. Every event on a strip label is consumed, even a refused one.
// A press records in StripMouseDown whether it was the left button (1) or not (0). A release picks
// the city up only if the pointer is still over that label.
bool frmMain::StripEvent(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (int k = 0; k < 6; ++k) {
        if (watched != picCity[k])
            continue;
        // A computer's city is its own to place.
        if (ComputersCity(k + 1))
            return true;
        if (Refused(QStringLiteral("Strip")))
            return true;
        if (type == QEvent::MouseButtonPress)
            mod_.Click.StripMouseDown = mouse->button() == Qt::LeftButton ? 1 : 0;
        else if (picCity[k]->rect().contains(mouse->position().toPoint()))
            placement::PickUpStripIcon(flow_, k);
        return true;
    }
    // A release anywhere else on the strip returns a picked-up city.
    if (watched == pnlDragCity && type == QEvent::MouseButtonRelease) {
        placement::PutBack(flow_);
        return true;
    }
    return false;
}

// The menu is built on the first call and reused after that. Each call only sets City Info's
// enabled state, then pops the menu up at the pointer without blocking. Terrain Info reads
// ClickedLocation when it is chosen.
void frmMain::ShowCellMenu(bool cityInfoEnabled)
{
    if (!mnuPopup) {
        mnuPopup = new QMenu(this);
        mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
        mnuPCityInfo = mnuPopup->addAction(QStringLiteral("Show &City Info"));
        connect(mnuPCityInfo, &QAction::triggered, this,
                [this] { flow_.RunCommand(QStringLiteral("Show Clicked City Info")); });
        mnuPTerrainInfo = mnuPopup->addAction(QStringLiteral("Show &Terrain Info"));
        connect(mnuPTerrainInfo, &QAction::triggered, this,
                [this] { maps_->ShowTerrainInfo(mod_.Click.ClickedLocation); });
    }
    mnuPCityInfo->setEnabled(cityInfoEnabled);
    mnuPopup->popup(QCursor::pos());
}
