// The main window's board: the board area, its hooks into the flow, and the maps it shows.
#include "flow/frmMain.h"

#include "board/MapCatalogue.h"
#include "board/MapCommands.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "ui/MainBoard.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>
#include <tessellon/Tessellon.h>

namespace {
const QColor kBoardBack(128, 128, 128); // dark grey, palette colour 8
} // namespace

void frmMain::BuildBoardArea()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    auto* grid = new QGridLayout(central);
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
    pnlBoard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(pnlBoard, 0, 0);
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
    grid->addWidget(pnlRight, 0, 1, 2, 1);

    // The strip of new cities waiting to be placed.
    pnlDragCity = new QFrame(central);
    pnlDragCity->setObjectName(QStringLiteral("pnlDragCity"));
    pnlDragCity->setFrameShape(QFrame::StyledPanel);
    pnlDragCity->setFixedHeight(64);
    auto* strip = new QHBoxLayout(pnlDragCity);
    strip->setContentsMargins(8, 4, 8, 4);
    for (int k = 0; k < 6; ++k) {
        picCity[k] = new QLabel(pnlDragCity);
        picCity[k]->setObjectName(QStringLiteral("picCity%1").arg(k));
        picCity[k]->setFixedSize(58, 50);
        picCity[k]->hide();
        strip->addWidget(picCity[k]);
    }
    strip->addStretch();
    pnlDragCity->hide();
    grid->addWidget(pnlDragCity, 1, 0);
    setCentralWidget(central);
}

void frmMain::HookBoard()
{
    BoardCallbacks& cb = board_->Callbacks();
    cb.ZoomChanged = [this](const boardzoom::Entries&) { ShowZoomEntries(); };
    cb.ActionEnabled = [this](int a) { return a >= 0 && a < 4 && mnuAMode[a]->isEnabled(); };
    cb.SelectAction = [this](int a) {
        flow_.mnuAMode(a);
        ApplyCommands();
    };
    for (int level : {2, 4, 8, boardzoom::Fit})
        flow_.RegisterCommand(QStringLiteral("Zoom %1").arg(level), [this, level] { board_->Zoom(level); });
    flow_.RegisterCommand(QStringLiteral("Fit To Window"), [this] { board_->Zoom(boardzoom::Fit); });
    flow_.RegisterCommand(QStringLiteral("Zoom In"), [this] { board_->ZoomIn(); });
    flow_.RegisterCommand(QStringLiteral("Zoom Out"), [this] { board_->ZoomOut(); });
    // The map choice shows a map it made once the map's files are written and read back.
    maps_->ShowBoardPicture = [this](const QImage& picture) { board_->tsBoard->SetPicture(picture); };
    ShowZoomEntries();
}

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

bool frmMain::EnsureStartMap()
{
    if (!mod_.Flow.MapName.isEmpty() || mod_.Flow.MapFolder.isEmpty())
        return true;
    // An empty catalogue: the player generates or picks a map before anything else.
    const QString name = maps_->StartUpMapName();
    if (name.isEmpty() || name == QLatin1String("*"))
        return false;
    if (!ShowStartMap(name)) {
        lblStatus->setText(startError_);
        return false;
    }
    flow_.SetStatus(1);
    ApplyCommands();
    return true;
}

void frmMain::LoadStartMap()
{
    const auto first = mod_.Flow.MapFolder.isEmpty() ? std::nullopt : FirstCatalogueMap(mod_.Flow.MapFolder);
    ShowStartMap(first ? first->Name : QString());
}

bool frmMain::ShowStartMap(const QString& name)
{
    // The map (none: the board as it is) shown whole at 100 %.
    startError_.clear();
    const bool loaded = name.isEmpty() || LoadBoardMap(name, &startError_);
    board_->Zoom(4);
    board_->ScrollHome();
    return loaded;
}

bool frmMain::LoadBoardMap(const QString& name, QString* error)
{
    const QString base = mod_.Flow.MapFolder + name;
    if (!board_->LoadMap(base + QStringLiteral(".bmp"), base + QStringLiteral(".txt"), error))
        return false;
    mod_.Flow.MapName = name;
    mnuGSaveMap->setEnabled(name == QLatin1String("Saved") || name == QLatin1String("Random"));
    return true;
}
