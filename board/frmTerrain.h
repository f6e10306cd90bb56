#pragma once

// "Terrain": the terrain kinds, mineral deposits and energy sources of one cell, five slots a
// row.

#include <QDialog>
#include <QPixmap>
#include <array>

class MutuMod;
class QLabel;
class QPushButton;

class frmTerrain : public QDialog {
    Q_OBJECT
public:
    explicit frmTerrain(QWidget* parent = nullptr);

    // Fills the window for board cell (x, y); x below 1 leaves it unchanged.
    void LoadTerrainInfo(const MutuMod& mod, int x, int y);

    std::array<QLabel*, 5> picTerrain{};
    std::array<QLabel*, 6> Terrain{}; // hidden: one picture per terrain kind
    std::array<QLabel*, 5> picMineral{};
    std::array<QLabel*, 5> lblMineral{};
    std::array<QLabel*, 5> picEnergy{};
    std::array<QLabel*, 5> lblEnergy{};
    QPushButton* cmdClose = nullptr;

private:
    QPixmap energyPlain_;
    QPixmap energyLettered_;
};
