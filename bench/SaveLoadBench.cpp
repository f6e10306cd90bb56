// Saving and loading a simulated late Making Money game on USmap: the file alone (headless), and
// the commands of the main window, where loading also redraws the board, its lines and cities.
#include "bench/LateGame.h"
#include "flow/GameFiles.h"
#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "savegame/SaveGameFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <tessellon/Tessellon.h>

#include <cstdio>
#include <memory>

namespace {

using bench::kMaps;

struct LateGame {
    QTemporaryDir saves;
    QString path;

    LateGame()
    {
        path = bench::SimulateLateGame(saves.path());
    }
};

LateGame& Late()
{
    static LateGame g;
    return g;
}

void BM_SaveGameFile(benchmark::State& state)
{
    MutuMod mod;
    mod.Flow.MapFolder = kMaps;
    QString error;
    if (!savegame::LoadGame(Late().path, mod, nullptr, &error))
        return state.SkipWithError(qPrintable(error));
    const QString out = Late().saves.filePath(QStringLiteral("bench-save.svg"));
    for (auto _ : state)
        if (!savegame::SaveGame(out, mod, {}, &error))
            return state.SkipWithError(qPrintable(error));
    state.counters["links"] = mod.Transport.NumItems();
}

void BM_LoadGameFile(benchmark::State& state)
{
    MutuMod mod;
    mod.Flow.MapFolder = kMaps;
    QString error;
    for (auto _ : state)
        if (!savegame::LoadGame(Late().path, mod, nullptr, &error))
            return state.SkipWithError(qPrintable(error));
}

// The main window with the late game loaded into it.
struct Window {
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;

    Window()
    {
        mod.Flow.MapFolder = kMaps;
        mod.Flow.ShowTutorialCards = false;
        w = std::make_unique<frmMain>(mod, flow);
        w->resize(1280, 900);
        w->show();
        QCoreApplication::processEvents();
        gamefiles::LoadGameFile(flow, Late().path);
        QCoreApplication::processEvents();
    }
};

Window& TheWindow()
{
    static Window w;
    return w;
}

void BM_SaveGameCommand(benchmark::State& state)
{
    Window& win = TheWindow();
    win.mod.Flow.GameFileName = Late().saves.filePath(QStringLiteral("bench-window.svg"));
    for (auto _ : state)
        gamefiles::SaveGameCommand(win.flow);
}

// Apart, so that a profiler can be told to count only this (valgrind --toggle-collect).
[[gnu::noinline]] void LoadAndRedraw(Window& win)
{
    gamefiles::LoadGameFile(win.flow, Late().path);
    win.w->tsBoard->repaint(); // the board shown, lines and cities included
}

void BM_LoadGameCommandAndRedraw(benchmark::State& state)
{
    Window& win = TheWindow();
    for (auto _ : state)
        LoadAndRedraw(win);
    state.counters["lines"] = double(win.w->tsBoard->LineRecords().size());
}

BENCHMARK(BM_SaveGameFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGameFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGameCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGameCommandAndRedraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheWindow().w.reset();
    return 0;
}
