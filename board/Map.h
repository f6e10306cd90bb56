#pragma once

// The Map module: the settings of generated maps (MapSpecs.txt) with their terrain pictures and sector
// masks, read once and kept for the run, and the progress of the random map generator.

#include "board/MapSpecs.h"

#include <QImage>
#include <QString>
#include <array>
#include <vector>

class Map {
public:
    // Reads MapSpecs.txt; each terrain type's picture (name + ".bmp") and the masks
    // "Mask1.bmp".."Mask6.bmp" are loaded from the file's folder. On failure the tables stay as
    // they were and *error says which file or line is at fault.
    bool LoadMapSpecs(const QString& path, QString* error = nullptr);
    // Installs map specs whose pictures are already in memory (generator tests).
    void SetSpecs(const MapSpecText& spec, std::vector<QImage> pictures, std::array<QImage, 6> masks);

    int16_t SpecWidth() const { return spec_.Width; }
    int16_t SpecHeight() const { return spec_.Height; }
    int16_t SpecBorder() const { return spec_.Border; }
    int16_t SpecOrientation() const { return spec_.Orientation; }
    int16_t SpecFirstCell() const { return spec_.FirstCell; }
    int32_t SpecImageWidth() const { return spec_.ImageWidth; }
    const MapSpecText& Specs() const { return spec_; }

    // Terrain types are numbered 1..TerrainTypeCount(); outside that range the queries answer
    // an empty text, 0 or a null picture.
    int TerrainTypeCount() const { return int(spec_.Types.size()); }
    QString TerrainTypeName(int n) const;
    QString TerrainTypeDescription(int n) const;
    int16_t TerrainTypeCode(int n) const;
    QString TerrainTypePictureFile(int n) const;
    QImage TerrainTypePicture(int n) const;
    // The board bit type n stands for (-1 none).
    int TerrainTypeKind(int n) const;

    // "Mask1.bmp".."Mask6.bmp" for n = 1..6, "" otherwise.
    static QString SectorMaskFile(int n);
    // Black inside sector n (1..6), white outside; null outside 1..6 or before loading.
    QImage SectorMask(int n) const;
    const std::array<QImage, 6>& SectorMasks() const { return masks_; }

    // 0..100 while the generator runs; read by the choice window's timer.
    float GenerationProgress() const { return progress_; }
    void SetGenerationProgress(float p) { progress_ = p; }

private:
    bool InRange(int n) const { return n >= 1 && n <= TerrainTypeCount(); }

    MapSpecText spec_;
    std::vector<QImage> pictures_;
    std::array<QImage, 6> masks_;
    float progress_ = 0;
};
