#pragma once

// The board model: what the game knows of every cell of the current map (terrain, city
// validity, visibility, deposits, side values) and the board settings the board control needs.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Twips per logical pixel at the standard 96 dpi; the game's lengths are twips.
inline constexpr int TwipsPerPixel = 15;

class CBoard {
public:
    // One cell's values, as a map data file line gives them. Sides hold the file's values
    // (-1 for a side the file never gave).
    struct Cell {
        bool Valid = false;
        bool Visible = false;
        uint8_t Terrain = 0;
        int32_t Minerals = 0;
        uint8_t Energy = 0;
        std::array<int16_t, 6> Sides{-1, -1, -1, -1, -1, -1};
        bool operator==(const Cell&) const = default;
    };

    // Reads a map data file. On failure the board is left exactly as it was and *error names the
    // file and the line, e.g. "Random.txt:7: the Terrain field must be 6 digits 0 or 1".
    bool Load(const QString& path, QString* error = nullptr);
    // The same from bytes already in memory; sourceName stands for the file in messages.
    bool LoadText(const QByteArray& data, const QString& sourceName, QString* error = nullptr);

    uint8_t Terrain(int x, int y) const;
    // Side 1..6 in the file's column order; -1 when the file never gave it.
    int16_t PassTerrain(int x, int y, int dir) const;
    bool CityValid(int x, int y) const;
    bool CellVisible(int x, int y) const;
    int32_t Minerals(int x, int y) const;
    uint8_t Energy(int x, int y) const;

    int16_t BoardWidth() const { return width_; }
    int16_t BoardHeight() const { return height_; }
    int16_t Border() const { return border_; }
    int16_t Orientation() const { return orientation_; }
    int16_t FirstCell() const { return firstCell_; }
    int16_t CoordOffset() const { return coordOffset_; }
    // Width of the board picture in twips.
    float ImageWidth() const { return float(imageWidthPixels_ * TwipsPerPixel); }
    double ImageWidthPixels() const { return imageWidthPixels_; }
    int16_t PossibleCities() const { return possibleCities_; }
    // Cell lines the last Load applied (lines beyond the board size are not counted).
    int CellLinesApplied() const { return cellLines_; }
    // True once a map has been loaded or built.
    bool IsLoaded() const { return width_ > 0; }

    // A mine or energy source loses one unit, never going below 0.
    void DepleteMine(int x, int y, int mineral);
    void DepleteEnergy(int x, int y, int source);

    // Building a board in memory (map generator, tests). Reset makes empty tables for
    // x 0..width and y 0..height.
    void Reset(int width, int height);
    void SetSettings(int border, int orientation, int firstCell, int coordOffset,
                     double imageWidthPixels);
    Cell CellAt(int x, int y) const;
    void SetCell(int x, int y, const Cell& cell);

    bool operator==(const CBoard&) const = default;

    // Limits a map file may not exceed.
    static constexpr int MaxBoardSize = 1000;
    static constexpr double MaxImageWidthPixels = 1000000.0;

private:
    int Index(int x, int y) const;

    int16_t width_ = 0;
    int16_t height_ = 0;
    int16_t border_ = 0;
    int16_t orientation_ = 0;
    int16_t firstCell_ = 0;
    int16_t coordOffset_ = 0;
    double imageWidthPixels_ = 0;
    int16_t possibleCities_ = 0;
    int cellLines_ = 0;
    std::vector<Cell> cells_; // (width + 1) x (height + 1), x fastest
};
