#pragma once

// The random map generator: every cell gets three wedges of terrain picked by weight, up to three
// metal mines and three energy sources, and a picture composed from the terrain pictures; the
// board picture is rendered off screen and the map data file written for the map "Random".

#include "board/CBoard.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

class Map;
class RandomSource;

// One generated cell. Sector k and side k face direction 6 x orientation + k.
struct GeneratedCell {
    std::array<int, 6> SectorType{};     // 0-based terrain type per sector
    std::array<int16_t, 6> Side{-1, -1, -1, -1, -1, -1};
    std::array<int, 10> Mineral{};       // generated maps use only mineral 0
    std::array<int, 4> Energy{};         // and only energy source 0
    std::array<char, 6> Marker{};        // per sector: 0, 'M' metal or 'E' energy
    bool Valid = false;
    bool Visible = true;
};

struct GeneratedMap {
    int16_t Width = 0, Height = 0, Border = 0, Orientation = 0, FirstCell = 0, CoordOffset = 0;
    int32_t ImageWidth = 0;
    QList<QPoint> Order;              // the board's cells in board order
    std::vector<GeneratedCell> Cells; // in the same order
    std::vector<int> TypeKinds;       // terrain kind of each type (-1 none)
    QImage Picture;                   // the board picture

    const GeneratedCell& At(int x, int y) const;
    // The cell as the board model holds it: terrain bits, deposits, and the sides in the map
    // file's columns.
    CBoard::Cell BoardCell(const GeneratedCell& cell) const;
    // The map data file: the three comment lines, the two header lines, one line per cell.
    QByteArray MapFileText() const;
};

// Generates a map from the map specs in `maps` with the given weights: one per terrain type
// (0..1), then Metal and Energy (0..0.5); missing weights count as 0. Publishes its progress
// in maps.GenerationProgress() and calls yield (if any) after every cell. Writes the map data
// file to path unless it is empty. Returns false with *error when the map specs have no
// terrain types or the file cannot be written.
// Writes the map's data file and board picture as stem + ".txt" and ".bmp" in folder. Both are
// written in full before either replaces an older file, so a failure leaves the old pair as it
// was.
bool WriteGeneratedMap(const GeneratedMap& map, const QString& folder, const QString& stem, QString* error = nullptr);

bool GenerateRandomMap(Map& maps, RandomSource& random, const QList<double>& weights, const QString& path,
                       GeneratedMap* out, QString* error = nullptr, const std::function<void()>& yield = {});
