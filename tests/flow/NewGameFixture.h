#pragma once

// A flow fixture with a map folder holding one small map, "Tiny": a board of w x h valid
// farmland cells, so placement has room and the small-map warning can be reached.

#include "board/MapFile.h"
#include "flow/NewGameChoice.h"
#include "game/Random.h"
#include "tests/flow/FlowFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct NewGameFixture : FlowFixture {
    QTemporaryDir folder;
    ScriptedRandom* dice = nullptr;

    // sideValue: what every cell side holds (-1, the default, lets no line cross).
    explicit NewGameFixture(int width = 6, int height = 6, int orientation = 0, int sideValue = -1)
    {
        CBoard board;
        board.Reset(width, height);
        board.SetSettings(0, orientation, 0, 5, 100);
        for (int x = 1; x <= width; ++x)
            for (int y = 1; y <= height; ++y) {
                CBoard::Cell cell;
                cell.Valid = cell.Visible = true;
                cell.Terrain = 1 << 2; // farmland
                cell.Sides.fill(int16_t(sideValue));
                board.SetCell(x, y, cell);
            }
        EXPECT_TRUE(mapfile::WriteMapFile(board, folder.filePath("Tiny.txt")));
        QFile picture(folder.filePath("Tiny.bmp"));
        EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
        mod.Flow.MapFolder = folder.path() + '/';
        mod.Flow.MapName = QStringLiteral("Tiny");
        auto scripted = std::make_unique<ScriptedRandom>();
        dice = scripted.get();
        mod.SetRandom(std::move(scripted));
    }

    static NewGameChoice Choice(int type, int players)
    {
        NewGameChoice c = newgame::Prefilled();
        c.GameType = type;
        c.Players = players;
        c.Names = c.Names.mid(0, players);
        c.Colors = c.Colors.mid(0, players);
        return c;
    }

    // Queues a New Game of that type keeping the current map, with the skill draws given as
    // Rnd values, then the Making Money Banker and play-order rolls when asked.
    void QueueGame(int type, int players, const QList<double>& skillRolls)
    {
        table.newGames.push_back(Choice(type, players));
        table.maps.push_back(QString());
        for (double r : skillRolls)
            dice->Append(r);
    }
};
