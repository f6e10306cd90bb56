// The panels of the hovered cell, the city popup beside it and the rules that show and hide
// them as the pointer moves over the board and around it.
#include "panels/BoardPanels.h"

#include "game/MutuMod.h"
#include "panels/CellPanels.h"
#include "panels/CityCard.h"
#include "panels/Float.h"
#include "panels/HexPanel.h"
#include "panels/PopupPlacement.h"
#include "scoring/UpdateScores.h"
#include "ui/MainBoard.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <tessellon/Tessellon.h>

BoardPanels::BoardPanels(MutuMod& mod, MainFlow& flow, MainBoard& board, QWidget* host, QFrame* pnlRight,
                         QFrame* pnlCity)
    : QObject(host), mod_(mod), flow_(flow), board_(board), host_(host), pnlRight_(pnlRight)
{
    // Retaining size when hidden keeps the panel's space in the right-hand layout, so hiding it
    // does not shift pnlCity; inserting at 0 puts it on top.
    pnlTerrain = new TerrainPanel(pnlRight);
    QSizePolicy keep = pnlTerrain->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    pnlTerrain->setSizePolicy(keep);
    if (auto* layout = qobject_cast<QVBoxLayout*>(pnlRight->layout()))
        layout->insertWidget(0, pnlTerrain);
    pnlTerrain->hide();
    city_ = new CityPanel(pnlCity);
    QSizePolicy keepCity = pnlCity->sizePolicy();
    keepCity.setRetainSizeWhenHidden(true);
    pnlCity->setSizePolicy(keepCity);
    pnlCity->hide();

    // The popup is a child of host, not of the board, so it can sit anywhere over the board area.
    pnlCityInfo = new CityCard(host);
    pnlCityInfo->hide();
    // Entering the popup stops the hide timer, so the pointer can move from its cell onto the
    // popup without losing it.
    connect(pnlCityInfo, &CityCard::Entered, this, &BoardPanels::KeepCityPopup);
    connect(pnlCityInfo, &CityCard::TitleClicked, this, [this] {
        if (PopupIsFree())
            TearOffPopup(false);
    });
    // The popup is torn off only while free: not showing a dragged city and not pinned at the
    // board's left edge.
    connect(pnlCityInfo, &CityCard::TitlePressed, this, [this](QPoint at) {
        if (PopupIsFree())
            dragged_ = TearOffPopup(true, at);
    });
    // The pointer stays with the popup's title until released: the new window follows it.
    connect(pnlCityInfo, &CityCard::TitleDragged, this, [this](QPoint at) {
        if (dragged_)
            dragged_->DragTo(at);
    });
    connect(pnlCityInfo, &CityCard::HarvestClicked, this,
            [this](int r) { CycleHarvest(pnlCityInfo->Key(), r); });

    // Leaving a city starts this 500 ms delay instead of hiding at once; the timeout hides the
    // popup and stops the otherwise repeating timer.
    tmrHideCityInfo = new QTimer(this);
    tmrHideCityInfo->setObjectName(QStringLiteral("tmrHideCityInfo"));
    tmrHideCityInfo->setInterval(500);
    connect(tmrHideCityInfo, &QTimer::timeout, this, [this] {
        pnlCityInfo->hide();
        tmrHideCityInfo->stop();
    });

    BoardCallbacks& cb = board_.Callbacks();
    cb.ShowCellInfo = [this](int x, int y) {
        // A cell the board model does not know shows what can be shown; the pointer moves on.
        try {
            ShowCellInfo(x, y);
            ShowCityPopup(x, y);
        } catch (const std::exception&) {
        }
    };
    cb.HideTerrainPanel = [this] { HideTerrainPanel(); };
    cb.HideCityPanel = [this] { HideCityPanels(); };
    // The hex panels follow their cities to their new places and sizes.
    cb.Resized = [this] {
        for (const QPointer<HexPanel>& panel : hex_)
            if (panel && panel->isVisible())
                UpdateCityHexPanel(panel->Index() / 3 + 1, panel->Index() % 3 + 1);
    };
}

BoardPanels::~BoardPanels() { CloseAllFloats(); }

bool BoardPanels::UpDown() const { return mod_.Board.Orientation() == tessellon::tsUpDown; }

// With x = 0, as the strip previews pass, the terrain panel is left as it is; OnHover has already
// hidden it.
void BoardPanels::ShowCellInfo(int x, int y)
{
    ShownCellX = x;
    ShownCellY = y;
    int boxes = 0;
    if (x > 0 && mod_.Board.IsLoaded()) {
        const cellpanel::TerrainPanelView terrain = cellpanel::TerrainPanel(mod_, x, y);
        pnlTerrain->Fill(terrain);
        pnlTerrain->show();
        boxes = terrain.BoxCount();
    }
    // Scores are refreshed before each view is built, so the panels show current figures.
    UpdateScores(mod_);
    const std::optional<cellpanel::CityPanelView> city = cellpanel::CityPanel(mod_, x, y, boxes);
    city_->pnlCity->setVisible(city.has_value());
    if (city)
        city_->Fill(*city);
}

void BoardPanels::ShowCityPopup(int x, int y)
{
    if (!UpDown())
        return;
    const int dragged = mod_.Click.DraggedStripIndex;
    if (dragged != 0) {
        // The dragged city as if it were founded on this cell, in the pinned popup.
        UpdateScores(mod_);
        if (auto card = citycard::PreviewCard(mod_, dragged, mod_.Generation, mod_.CellName(x, y)))
            pnlCityInfo->Fill(*card);
        return;
    }
    // Another move within the same cell while the popup shows leaves it where it is.
    if (QPoint(x, y) == LastPopupCell && pnlCityInfo->isVisible())
        return;
    const QString here = mod_.CellName(x, y);
    QString key;
    // Cities are searched only while a game runs (Step >= 0); the search stops at the first city
    // on the cell.
    for (int p = 1; p <= vocab::MaxPlayers && key.isEmpty() && mod_.Step >= 0; ++p)
        for (int n = 1; n <= vocab::CitiesPerPlayer && key.isEmpty(); ++n)
            if (const CCity* c = mod_.Cities(p, n); c && c->Location() == here)
                key = citycard::Key(p, n);
    HighlightFloat(key);
    // With no city here, or one already shown in a floating window, the popup hides after the
    // timer's delay rather than at once.
    if (key.isEmpty() || FloatOpen(key)) {
        tmrHideCityInfo->start();
        return;
    }
    tmrHideCityInfo->stop();

    const tessellon::Tessellon* ts = board_.tsBoard;
    const double twips = ts->PixelTwips();
    // Board centres and cell sizes come in twips; dividing by PixelTwips gives pixels.
    const QPoint onBoard(int(ts->CenterX(int16_t(x), int16_t(y)) / twips), int(ts->CenterY(int16_t(y), int16_t(x)) / twips));
    QFrame* pnlBoard = board_.pnlBoard;
    popupplace::Frame frame;
    frame.Centre = ts->mapTo(host_, onBoard);
    frame.Board = QRect(pnlBoard->mapTo(host_, QPoint(0, 0)), pnlBoard->size());
    frame.Cell = QSize(int(ts->CellWidth() / twips), int(ts->CellHeight() / twips));
    frame.Popup = pnlCityInfo->size();
    frame.WindowWidth = host_->width();
    frame.WindowHeight = host_->height();
    // The popup is hidden while it is moved and refilled, then raised over the board.
    pnlCityInfo->hide();
    pnlCityInfo->move(popupplace::PopupPosition(frame));
    int p = 0, n = 0;
    citycard::ParseKey(key, &p, &n);
    UpdateCityFloat(p, n);
    pnlCityInfo->show();
    pnlCityInfo->raise();
    LastPopupCell = QPoint(x, y);
}

void BoardPanels::LockCityInfoPanel()
{
    if (!UpDown())
        return;
    if (mod_.Click.DraggedStripIndex == 0) {
        pnlCityInfo->hide();
        return;
    }
    const QRect board(board_.pnlBoard->mapTo(host_, QPoint(0, 0)), board_.pnlBoard->size());
    // Pins the popup to the board's bottom-left corner; PopupIsFree recognises this pinned state
    // by the popup's x matching the board's left edge.
    pnlCityInfo->move(board.left(), board.bottom() + 1 - pnlCityInfo->height());
    pnlCityInfo->show();
    pnlCityInfo->raise();
}

void BoardPanels::KeepCityPopup() { tmrHideCityInfo->stop(); }

bool BoardPanels::PopupIsFree() const
{
    return mod_.Click.DraggedStripIndex == 0 && pnlCityInfo->x() != board_.pnlBoard->mapTo(host_, QPoint(0, 0)).x();
}

void BoardPanels::HideTerrainPanel() { pnlTerrain->hide(); }

void BoardPanels::HideCityPanels()
{
    city_->pnlCity->hide();
    pnlCityInfo->hide();
}

void BoardPanels::HideCityInfoPanel() { pnlCityInfo->hide(); }

void BoardPanels::UpdateCityFloat(int p, int c)
{
    const bool dragging = mod_.Click.DraggedStripIndex != 0;
    // A popup that shows a dragged city cannot be torn off.
    pnlCityInfo->SetTitleTearable(!dragging);
    UpdateScores(mod_);
    const std::optional<citycard::CityCardView> card = citycard::CityCard(mod_, p, c, dragging);
    if (!card) {
        pnlCityInfo->hide();
        return;
    }
    pnlCityInfo->Fill(*card);
}

void BoardPanels::WatchHover(QWidget* widget, Zone zone)
{
    if (!widget)
        return;
    widget->setProperty("hoverZone", int(zone));
    // Mouse tracking makes MouseMove arrive with no button held, so hovering alone is seen.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void BoardPanels::WatchStripIcon(QLabel* icon, int k)
{
    icon->setProperty("stripIcon", k);
    icon->setMouseTracking(true);
    icon->installEventFilter(this);
}

bool BoardPanels::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Enter && event->type() != QEvent::MouseMove)
        return false;
    const QVariant icon = watched->property("stripIcon");
    const QVariant zone = watched->property("hoverZone");
    try {
        // A strip icon property wins over a zone; returning false lets the widget still handle
        // every event.
        if (icon.isValid())
            OnHover(Zone::Strip, icon.toInt());
        else if (zone.isValid())
            OnHover(Zone(zone.toInt()), -1);
    } catch (const std::exception&) {
        // The panels show what they can; the pointer moves on.
    }
    return false;
}

void BoardPanels::OnHover(Zone zone, int k)
{
    const int dragged = mod_.Click.DraggedStripIndex;
    HideTerrainPanel();
    switch (zone) {
    // Around the board, the city panels stay while a city is dragged; over the side panels they
    // always hide.
    case Zone::Around:
        if (dragged == 0)
            HideCityPanels();
        break;
    case Zone::Panels:
        HideCityPanels();
        break;
    case Zone::Strip:
        if (k >= 0) {
            if (dragged != 0)
                break;
            // A preview of the player's new city, as if it were being dragged; no city is
            // dragged afterwards, whatever the preview met.
            struct Undrag {
                // Undrag resets the index on leaving the block, also when a call throws up to
                // eventFilter's catch. Strip icon k stands for player k + 1, since 0 means no city
                // is dragged.
                int16_t& index;
                ~Undrag() { index = 0; }
            } undrag{mod_.Click.DraggedStripIndex};
            undrag.index = int16_t(k + 1);
            ShowCellInfo(0, 0);
            UpdateCityFloat(k + 1, mod_.Generation);
            LockCityInfoPanel();
        } else if (dragged != 0) {
            ShowCellInfo(0, 0);
            UpdateCityFloat(dragged, mod_.Generation);
        } else {
            HideCityPanels();
        }
        break;
    }
}
