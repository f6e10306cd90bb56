#pragma once

// What the terrain panel and the city panel beside the board show for the hovered cell: the
// cell's terrain, deposits and energy sources, and the city standing there (or the one being
// dragged). Worked out here; the panels only lay it out.

#include "panels/CityCardView.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <optional>

class MutuMod;

namespace cellpanel {

inline constexpr int Boxes = 5; // a row of the terrain panel

struct TerrainPanelView {
    QString Location;             // "H18"
    QList<int> Terrain;           // terrain kinds present, at most five
    QList<QString> Minerals;      // one symbol a deposit unit, at most five
    QList<int> Energy;            // one source a unit, at most five
    QList<QString> EnergyLetters; // "" for Water Power, which shows its picture instead
    int BoxCount() const { return int(Terrain.size() + Minerals.size() + Energy.size()); }
};

// Mineral 0 reads "M" on every map but USmap, whose Zinc reads "Zn".
TerrainPanelView TerrainPanel(const MutuMod& m, int x, int y);

struct CityPanelView {
    QString Name; // the owner's
    QColor NameBack;
    QColor NameText;
    int CityNum = 0;
    std::array<int, 5> BarTwips{};   // 60 a unit held, plus 30 when any
    std::array<bool, 5> Planned{};   // harvests set for the resource: highlighted
    bool FoodWarning = false;        // no Food held and none planned
    QString WealthCaption;           // "Wealth" or "Taxes"
    QString Wealth;
    QString Workers;                 // people with free time, "2,000"
    citycard::Picture Pic = citycard::Picture::Skill;
    int Skill = 0;
    QString SkillName;
    QString Upgrade;
};

// The city panel for cell (x, y), or for the dragged city when one hangs on the pointer; x <= 0
// is no cell. boxes: the terrain panel's box count for the cell, which bounds the slots whose
// harvests highlight a resource. Nothing when there is no city. The caller brings the scores
// up to date first.
std::optional<CityPanelView> CityPanel(const MutuMod& m, int x, int y, int boxes);

} // namespace cellpanel
