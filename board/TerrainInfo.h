#pragma once

// What the terrain window shows for a cell: its terrain kinds, one symbol per mineral deposit
// and one per energy source, five slots a row at most, with the names for the tooltips.

#include <QList>
#include <QString>

class CBoard;
struct CellNaming;

struct TerrainSlot {
    int Index = 0;  // terrain kind, mineral or energy source
    QString Symbol; // minerals and energy: the letters shown ("" for Water Power)
    QString Name;   // the tooltip
    bool operator==(const TerrainSlot&) const = default;
};

struct TerrainInfo {
    static constexpr int Slots = 5;
    QString Caption;
    QList<TerrainSlot> Terrain;
    QList<TerrainSlot> Minerals;
    QList<TerrainSlot> Energy;
};

// The window's content for board cell (x, y). On a generated map mineral 0 (its generic metal)
// reads "M".
TerrainInfo LoadTerrainInfo(const CBoard& board, const CellNaming& naming, int x, int y, bool generatedMap);
