#pragma once

// The settings of generated maps ("MapSpecs.txt"): board size and settings, then one
// terrain type per line with its class code, name (also its picture's file stem) and
// description. Only the text is read here; the Map module loads the pictures.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

struct TerrainTypeSpec {
    int16_t Code = 0;
    QString Name;
    QString Description;
    bool operator==(const TerrainTypeSpec&) const = default;
};

struct MapSpecText {
    int16_t Width = 0;
    int16_t Height = 0;
    int16_t Border = 0;
    int16_t Orientation = 0;
    int16_t FirstCell = 0;
    int32_t ImageWidth = 0;
    QList<TerrainTypeSpec> Types;
    bool operator==(const MapSpecText&) const = default;
};

// Reads the text. Comments run from ";" to the end of a line; lines left empty do not count.
// Returns false with *error naming the source and the line when a number does not read or lies
// outside what a board can hold; *out is then unchanged.
bool ParseMapSpecs(const QByteArray& data, const QString& sourceName, MapSpecText* out,
                   QString* error = nullptr);

// The board bit (0..5) a terrain type stands for, or -1 for none: class 0 is Mountains when the
// name holds "HILL" or "MOUNT" and Desert otherwise; class 1 Farmland for "FARM" or "FLAT" and
// Prairie otherwise; 2 Forest; 3 and 4 nothing; 5 and anything else Ocean.
int TerrainKindOfType(int16_t code, const QString& name);
