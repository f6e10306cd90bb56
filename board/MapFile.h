#pragma once

// The map data file writer: three comment lines, value lines without spaces, texts in double
// quotes, booleans -1/0. The reader is CBoard::Load.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

class CBoard;

namespace mapfile {

// The whole file; every cell x 1..width, y 1..height is written, column by column.
QByteArray MapFileText(const CBoard& board);
// Only the given cells, in the given order (generated and built maps list their board's cells).
QByteArray MapFileText(const CBoard& board, const QList<QPoint>& cells);
// Writes atomically: the old file stays intact until the new one is complete.
bool WriteMapFile(const CBoard& board, const QString& path, QString* error = nullptr);
bool WriteMapText(const QByteArray& text, const QString& path, QString* error = nullptr);

// The bit strings of the Terrain, Mineral and Energy fields, most significant bit first.
QString BitString(quint32 value, int width);

} // namespace mapfile
