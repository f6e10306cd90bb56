#pragma once

// Off-screen rendering of a board picture: a canvas laid out like the map, cell pictures drawn
// through the hexagon mask, the result taken as one image. No window is involved.

#include <tessellon/HexCanvas.h>

#include <QImage>
#include <QList>
#include <QPoint>
#include <cstdint>

struct BoardLayout {
    int16_t Width = 0;
    int16_t Height = 0;
    int16_t Orientation = 0;
    int16_t FirstCell = 0;
    double ImageWidthPixels = 0; // the picture's width; the cell size follows from it
};

// Lays the canvas out for the board: size, orientation, first cell, the cell width that fits
// the picture's width, no borders, cell pictures at their own size, a surface as wide as the picture.
void LayOutBoardCanvas(tessellon::HexCanvas& canvas, const BoardLayout& layout);

// The cell width in pixels a picture of the given width gives the board (cells and masks of
// that size tile the picture).
double CellWidthPixels(const BoardLayout& layout);
// The picture width that gives cells cellWidthPixels wide.
double ImageWidthForCells(const BoardLayout& layout, double cellWidthPixels);
// The size of the board picture the layout gives, in whole pixels.
QSize BoardPictureSize(const BoardLayout& layout);
// Whether a picture of that size can be held (a quarter of a gigabyte at most).
bool BoardPictureFits(QSize size);

// Cell pictures' size in whole pixels for the layout.
QSize CellPixelSize(const BoardLayout& layout);

// The board's cells in board order: half-column by half-column on up-down boards, half-row by
// half-row on left-right ones.
QList<QPoint> BoardOrder(const tessellon::HexGeometry& geo);

// Where the top-left pixel of cell (X, Y)'s picture of the given size lands on the board.
QPoint CellPictureOrigin(const tessellon::HexGeometry& geo, int16_t X, int16_t Y, QSize pictureSize);

// Saves a board or terrain picture as a 24-bit BMP, atomically: the old file stays intact until
// the new one is complete.
bool SaveBmp(const QImage& image, const QString& path, QString* error = nullptr);

// The ground shown where no cell is drawn (deep water).
inline constexpr int32_t BoardGroundColor = tessellon::RGB(18, 52, 98);
