// The random map generator on the shipped MapSpecs.txt, off screen: wedges, markers, cell
// pictures, the board picture and the sides (the file is not written).
#include "board/Map.h"
#include "board/MapGenerator.h"
#include "game/Random.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include "SourcePaths.h"

// state.range(0): 1 yields to the event loop after every cell, as the map choice window does.
static void BM_GenerateShippedMap(benchmark::State& state)
{
    Map maps;
    if (!maps.LoadMapSpecs(MUTUARA_SOURCE_DIR "/data/maps/MapSpecs.txt")) {
        state.SkipWithError("MapSpecs.txt not found");
        return;
    }
    QList<double> weights;
    for (int n = 1; n <= maps.TerrainTypeCount(); ++n)
        weights.append(0.5);
    weights << 0.25 << 0.25;
    SeededRandom random(1);
    std::function<void()> yield;
    if (state.range(0))
        yield = [] { QCoreApplication::processEvents(); };
    for (auto _ : state) {
        GeneratedMap map;
        GenerateRandomMap(maps, random, weights, QString(), &map, nullptr, yield);
        benchmark::DoNotOptimize(map.Picture.constBits());
    }
}
BENCHMARK(BM_GenerateShippedMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
