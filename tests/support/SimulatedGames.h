#pragma once

// Saved games of whole games played by the simulator on the shipped maps, for tests that need
// the records of a real game: the finished game, or the state at a generation and step.

#include "sim/Simulator.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "SourcePaths.h"

// Plays one game of the type for the players (fixed seed) and returns the path of its saved
// game "end" (finished) or "g<generation>-s<step>".
inline QString SimulatedGame(const QTemporaryDir& dir, int gameType, int players, const QString& at = "end")
{
    SimOptions o;
    o.GameType = gameType;
    o.Players = players;
    o.Seed = 11;
    o.MapFolder = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/");
    o.SaveDir = dir.filePath(QStringLiteral("type%1").arg(gameType));
    QDir().mkpath(o.SaveDir);
    const QString path = QDir(o.SaveDir).filePath(QStringLiteral("game0-%1.svg").arg(at));
    if (!QFile::exists(path)) {
        const SimResult r = SimulateGame(o, 0);
        EXPECT_TRUE(r.Failure.isEmpty()) << r.Failure.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
    return path;
}
