#pragma once

// The late game the benchmarks share: six players of Making Money on USmap, seed 21, played by
// the random players with a saved game at every step.

#include "sim/Simulator.h"

#include <QDir>
#include <QString>
#include <cstdio>
#include "SourcePaths.h"

namespace bench {

inline const QString kMaps = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/");

// Plays the game into dir; returns its saved game of the third generation after production,
// the fullest board of the game.
inline QString SimulateLateGame(const QString& dir)
{
    SimOptions o;
    o.GameType = 2;
    o.Players = 6;
    o.Seed = 21;
    o.MapName = QStringLiteral("USmap");
    o.MapFolder = kMaps;
    o.SaveDir = dir;
    const SimResult r = SimulateGame(o, 0);
    if (!r.Failure.isEmpty())
        std::fprintf(stderr, "simulated game failed: %s\n", qPrintable(r.Failure));
    return QDir(dir).filePath(QStringLiteral("game0-g3-s2.svg"));
}

} // namespace bench
