#pragma once

// A map folder whose catalogue holds one small map "Tiny": a 12 x 16 board of forest on a
// 600-pixel picture, every cell valid for a city.

#include "board/CBoard.h"
#include "board/MapFile.h"
#include "game/Vocabulary.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct TinyMapFolder {
    QTemporaryDir dir;
    // sideValue: every cell side's value (-1 leaves them out of the file, so no line can be built).
    explicit TinyMapFolder(int orientation = 0, int sideValue = -1)
    {
        CBoard b;
        b.Reset(12, 16);
        b.SetSettings(1, orientation, 1, 5, 600);
        CBoard::Cell cell;
        cell.Valid = cell.Visible = true;
        cell.Terrain = uint8_t(1 << vocab::Forest);
        cell.Sides.fill(int16_t(sideValue));
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 16; ++y)
                b.SetCell(x, y, cell);
        EXPECT_TRUE(mapfile::WriteMapFile(b, dir.filePath("Tiny.txt")));
        QImage picture(600, 420, QImage::Format_RGB32);
        picture.fill(QColor(30, 110, 60));
        EXPECT_TRUE(picture.save(dir.filePath("Tiny.bmp")));
        QFile catalogue(dir.filePath("Maps.txt"));
        EXPECT_TRUE(catalogue.open(QIODevice::WriteOnly));
        catalogue.write("A tiny map\tTiny\r\n");
    }
    QString Path() const { return dir.path() + "/"; }
};
