#pragma once

// Saved-game files assembled byte by byte from the format's tables, next to the structure the
// reader should give for them. Nothing here uses the writer.

#include "savegame/SavedGame.h"

#include <QByteArray>

namespace golden {

QByteArray I16(int v);
QByteArray I32(qint64 v);
// Left-aligned, blank-padded text of the given width.
QByteArray Text(const QByteArray& text, int width);
QByteArray EmptyMarker();
QByteArray CityMarker();

struct Sample {
    QByteArray Bytes;
    SavedGame Expected;
    // Offsets (from 0) of a few places the damage tests aim at.
    qsizetype FirstColor = 0;      // seat 1's Color
    qsizetype FirstCityMarker = 0; // seat 1, city 1
    qsizetype FirstStockCount = 0; // seat 1, city 1, Food count
    qsizetype ThirdSeat = 0;
    qsizetype EventCount = 0;
    qsizetype FirstDepletion = 0;
    qsizetype FirstLink = 0;
};

// Map "Random" with its map embedded: seat 1 with cities 1 and 2, seat 2 with city 1, seat 3
// empty, seat 4 with no city, seats 5 and 6 empty; two events, two depletions, two links.
Sample Current();
// Flags 0: no map name, 9 slots per city; one player with one city.
Sample OldFormat();

// The small map embedded in Current(): 4 x 3 cells, coordinate offset 10.
QByteArray MapText();

} // namespace golden
