// The floating city windows torn off the popup, the city hex panels over the cities of
// left-right boards, and refilling them all after a change of the game.
#include "panels/BoardPanels.h"

#include "actions/HarvestPlan.h"
#include "game/MutuMod.h"
#include "panels/CityCard.h"
#include "panels/Float.h"
#include "panels/HexPanel.h"
#include "scoring/UpdateScores.h"
#include "ui/MainBoard.h"
#include "ui/Stacking.h"

#include <QLabel>
#include <QPolygonF>
#include <tessellon/Tessellon.h>

// Keeps the floating city windows, the popup's card and the city hex panels in step with the game.
// TearOffPopup turns the popup's city into a Float, or returns null when a window for that key is
// already open; each window's harvest clicks run CycleHarvest and then refill that window. floats_
// holds QPointers, so windows deleted after closing turn null and RefreshCityPanels drops them,
// while Floats() also skips windows closed but not yet deleted. Hex panels live in hex_, one slot
// per seat and city, are created on their first update and reshaped only when their cell's shape
// changes.
Float* BoardPanels::TearOffPopup(bool startDrag, QPoint globalPos)
{
    const QString key = pnlCityInfo->Key();
    if (FloatOpen(key))
        return nullptr;
    auto* f = new Float(host_->window());
    f->move(pnlCityInfo->mapToGlobal(QPoint(0, 0)));
    f->setProperty("Tag", key);
    f->Card()->SetKey(key);
    connect(f, &Float::HarvestClicked, this, [this, f](const QString& k, int r) {
        CycleHarvest(k, r);
        // The window may already have left floats_, since CloseAllFloats clears it, so it is
        // refilled only while still listed.
        if (floats_.end() != std::find(floats_.begin(), floats_.end(), f))
            FillFloat(f);
    });
    floats_.push_back(f);
    FillFloat(f);
    f->show();
    // The popup hides because its city now has its own window, and FloatOpen stops a second
    // tear-off of the same key.
    pnlCityInfo->hide();
    if (startDrag)
        f->StartDrag(globalPos);
    SetTopmost(f, true);
    return f;
}

void BoardPanels::FillFloat(Float* f)
{
    int p = 0, c = 0;
    // A key that no longer parses closes the window; a null window is ignored.
    if (!f || !citycard::ParseKey(f->Key(), &p, &c)) {
        if (f)
            f->close();
        return;
    }
    // CityCard gives nothing for a city that is gone, and Fill then closes the window.
    f->Fill(citycard::CityCard(mod_, p, c));
}

void BoardPanels::CycleHarvest(const QString& key, int resource)
{
    int p = 0, c = 0;
    // Keys that do not parse are ignored, and so is a seat for which RefusesHarvest is set and
    // returns true.
    if (citycard::ParseKey(key, &p, &c) && !(RefusesHarvest && RefusesHarvest(p)))
        ::CycleHarvest(flow_, p, c, resource);
}

std::vector<Float*> BoardPanels::Floats() const
{
    std::vector<Float*> open;
    for (const QPointer<Float>& f : floats_)
        if (f && !f->Closed())
            open.push_back(f);
    return open;
}

bool BoardPanels::FloatOpen(const QString& key) const
{
    for (Float* f : Floats())
        if (f->Key() == key)
            return true;
    return false;
}

void BoardPanels::HighlightFloat(const QString& key)
{
    for (Float* f : Floats())
        f->Card()->SetTitleBold(f->Key() == key);
}

void BoardPanels::CloseAllFloats()
{
    for (const QPointer<Float>& f : floats_)
        if (f)
            f->close();
    floats_.clear();
    CloseHexPanels();
}

void BoardPanels::CloseHexPanels()
{
    for (QPointer<HexPanel>& panel : hex_) {
        // Deleting through an empty QPointer does nothing, so empty slots pass; resetting the slot
        // makes UpdateCityHexPanel build a new panel next time.
        delete panel.data();
        panel = nullptr;
    }
}

void BoardPanels::RefreshCityPanels()
{
    // Closed windows go away for good.
    std::erase_if(floats_, [](const QPointer<Float>& f) { return f.isNull(); });
    // Scores first, since every card built below reads them.
    UpdateScores(mod_);
    for (Float* f : Floats())
        FillFloat(f);
    // The popup is refreshed only while it is shown.
    if (pnlCityInfo->isVisible()) {
        int p = 0, c = 0;
        if (citycard::ParseKey(pnlCityInfo->Key(), &p, &c))
            UpdateCityFloat(p, c);
    }
    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        if (!mod_.Players(p))
            continue;
        // A seat has at most as many cities as the generation number, capped at CitiesPerPlayer:
        // in generation 2, cities 1 and 2.
        for (int c = 1; c <= mod_.Generation && c <= vocab::CitiesPerPlayer; ++c)
            UpdateCityHexPanel(p, c);
    }
}

void BoardPanels::RefreshCity(int p, int c)
{
    const QString key = citycard::Key(p, c);
    if (pnlCityInfo->isVisible() && pnlCityInfo->Key() == key)
        UpdateCityFloat(p, c);
    for (Float* f : Floats())
        if (f->Key() == key)
            FillFloat(f);
    UpdateCityHexPanel(p, c);
}

bool BoardPanels::PrepareHexPanel(HexPanel* panel, int x, int y)
{
    // The panel covers its cell, corner to corner, and the city picture on it, so that its
    // picture, counts and figures can be read at every zoom; its shape follows the cells' size.
    const tessellon::Tessellon* ts = board_.tsBoard;
    // The cell's corners come in twips and are divided by the board's twips per pixel.
    const double twips = ts->PixelTwips();
    QPolygonF corners;
    // Corners throws for a cell it cannot place; the caller then hides the panel.
    try {
        for (const QPointF& c : ts->Geometry().Corners(int16_t(x), int16_t(y)))
            corners << c / twips;
    } catch (const std::exception&) {
        return false;
    }
    // The outline is made relative to the box: corners spanning (100,50) to (160,102) give a box
    // at (100,50) and points starting from (0,0).
    const QRect box = corners.boundingRect().toAlignedRect();
    QPolygon outline;
    for (const QPointF& c : corners)
        outline << (c - box.topLeft()).toPoint();
    // Geometry and compact mode are set on every call; font, hex trim and picture size are redone
    // only when the size or outline changed or the panel was never prepared.
    const bool reshaped = panel->size() != box.size() || panel->property("outline").value<QPolygon>() != outline;
    panel->setGeometry(box);
    panel->SetCompact(!board_.LabelsShown());
    if (!reshaped && panel->property("prepared").toBool())
        return true;
    QFont font = panel->font();
    // A seventh of the panel's height, at least 6 px: a 70 px panel gets 10 px.
    font.setPixelSize(qMax(6, box.height() / 7));
    font.setBold(true);
    panel->setFont(font);
    panel->setProperty("outline", QVariant::fromValue(outline));
    board_.TrimPanelToHex(panel, outline);
    board_.SetHexSkillPictureSize(panel->SkillPictureSize() + QSize(4, 4));
    panel->setProperty("prepared", true);
    return true;
}

void BoardPanels::UpdateCityHexPanel(int p, int c)
{
    // Top-bottom boards, an unloaded board and seats or cities out of range get no panel.
    if (UpDown() || !mod_.Board.IsLoaded() || p < 1 || p > vocab::MaxPlayers || c < 1 || c > vocab::CitiesPerPlayer)
        return;
    // Three slots per seat: seat 2's city 1 is slot 3.
    const int i = (p - 1) * 3 + c - 1;
    if (!hex_[size_t(i)]) {
        hex_[size_t(i)] = new HexPanel(board_.tsBoard, i);
        board_.AttachHexPanel(hex_[size_t(i)], i);
    }
    HexPanel* panel = hex_[size_t(i)];
    UpdateScores(mod_);
    const hexpanel::HexPanelView view = hexpanel::HexPanel(mod_, p, c);
    if (!view.Shown) {
        panel->hide();
        return;
    }
    if (!PrepareHexPanel(panel, view.X, view.Y)) {
        panel->hide();
        return;
    }
    panel->Show(view);
    // Raised only when it first appears, with the cell's labels raised over it.
    if (!panel->isVisible()) {
        panel->show();
        panel->raise();
        board_.RaiseCellLabels(view.X, view.Y);
    }
    // Labels are written only past the placing step.
    if (!view.Labels)
        return;
    bool changed = false;
    for (int r = 0; r < vocab::ResourceCount; ++r) {
        const hexpanel::CellLabel& l = view.Res[size_t(r)];
        // An invalid colour stands for the button face; SetCellLabel reports a change, and the
        // labels are refit once if any changed.
        changed |= board_.SetCellLabel(view.X, view.Y, r, l.Text, l.Coloured ? l.Back : QColor(), l.Ink, l.Pointer,
                                       l.Tip);
    }
    if (changed)
        board_.FitCellLabels(view.X, view.Y);
}
