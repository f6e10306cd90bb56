#pragma once

// The two panels beside the board that show the hovered cell: the terrain panel (location,
// terrain, deposits, energy sources) and the city panel (the city standing there, or the one
// being dragged). They lay out the views of cellpanel.

#include "panels/CellPanelView.h"

#include <QFrame>
#include <array>

class QLabel;

class TerrainPanel : public QFrame {
    Q_OBJECT
public:
    explicit TerrainPanel(QWidget* parent);
    void Fill(const cellpanel::TerrainPanelView& view);

    QLabel* lblLocation = nullptr;
    std::array<QLabel*, 5> picTerrain{};
    std::array<QLabel*, 5> picMineral{};
    std::array<QLabel*, 5> lblMineral{};
    std::array<QLabel*, 5> picEnergy{};
    std::array<QLabel*, 5> lblEnergy{};

private:
    std::array<QPixmap, 6> terrain_;
    QPixmap mineral_, waterPower_, source_;
};

// Builds its controls into the frame it is given (the main window's pnlCity).
class CityPanel : public QObject {
    Q_OBJECT
public:
    explicit CityPanel(QFrame* pnlCity);
    void Fill(const cellpanel::CityPanelView& view);

    QFrame* pnlCity;
    QLabel* lblName = nullptr;
    QLabel* lblCityNum = nullptr;
    QLabel* lblWealthText = nullptr;
    QLabel* lblWealth = nullptr;
    QLabel* lblWorkers = nullptr;
    std::array<QLabel*, 5> lblRes{};
    std::array<QFrame*, 5> shpRes{};
    QLabel* picCityLevel = nullptr;
    QLabel* lblCityLevel = nullptr;
    QLabel* lblUpgrade = nullptr;
};
