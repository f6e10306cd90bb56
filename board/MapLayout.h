#pragma once

// Hand-made maps: a text layout drawn as a hex grid of terrain letters, with a second grid of
// deposit letters, turned into a map data file and its board picture. The picture is rendered
// from the same cell data the file holds, so the two always agree.
//
// Layout text (";" starts a comment):
//   size W H                    board size in cells
//   settings B O F C            border, orientation, first cell, coordinate offset
//   cellwidth P                 cell width in pixels (gives the picture's width)
//   seed N                      varies the mixing of coasts and borders
//   deposit a Fe Fe Au O        letter a stands for these deposits (minerals Zn W U Pb P Hg Fe Cu
//                               Au Al, energy Hy (water power) O G C)
//   terrain                     then one text line per grid row:
//   deposits                    the same grid with deposit letters ("." none)
// Grid letters: "~" Ocean, "d" Desert, "f" Farmland, "F" Forest, "p" Prairie, "M" Mountains,
// "." or blank: no cell. Left-right boards: line Y - 1 holds half-row Y, cell X at column
// 2(X - 1) + shift; up-down boards: line 2(Y - 1) + shift holds cell (X, Y) at column X - 1,
// where shift is (first cell + the other coordinate) mod 2.

#include "board/CBoard.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <array>

struct BuiltMap {
    CBoard Board;
    QImage Picture;
    QList<QPoint> Order; // the board's cells in board order
};

// Builds the map; terrainPictures holds one picture per terrain kind (board bit 0..5).
// Returns false with *error naming the line on a malformed layout.
bool BuildMapFromLayout(const QByteArray& layout, const std::array<QImage, 6>& terrainPictures,
                        BuiltMap* out, QString* error = nullptr);
