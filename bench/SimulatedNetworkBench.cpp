// The transport network of a simulated late game on the largest shipped map: the route search
// and the connectivity question between its most richly joined cities, and the clicks that
// choose a line's builder and start (the start is where the allowed finishes are worked out).
#include "actions/Dispatcher.h"
#include "bench/LateGame.h"
#include "flow/MainFlow.h"
#include "flow/ScriptedTable.h"
#include "game/MutuMod.h"
#include "savegame/SaveGameFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using bench::kMaps;

struct SimulatedGame {
    MutuMod Mod;
    QString From, To;
    int Routes = 0;

    SimulatedGame()
    {
        // A six-player Making Money game played to its end; the network as the last production left it.
        QTemporaryDir saves;
        const QString late = bench::SimulateLateGame(saves.path());
        Mod.Flow.MapFolder = kMaps;
        QString error;
        if (!savegame::LoadGame(late, Mod, nullptr, &error))
            std::fprintf(stderr, "cannot load the simulated game: %s\n", qPrintable(error));
        // Random players starve many cities, so every place a city ever stood and every line's
        // end count as endpoints.
        QStringList ends;
        for (int p = 1; p <= 6; ++p)
            if (const CPlayer* player = Mod.Players(p))
                for (int c = 1; c <= 3; ++c)
                    for (int g = 1; g <= 3; ++g)
                        if (MutuMod::IsLocationSet(player->CityLocation(c, g)))
                            ends << player->CityLocation(c, g);
        for (const auto& link : Mod.Transport.Links())
            ends << link.Loc1 << link.Loc2;
        ends.removeDuplicates();
        for (const QString& a : ends)
            for (const QString& b : ends) {
                const auto routes = Mod.Transport.GetPath(a, b);
                if (a != b && routes && routes->size() > Routes) {
                    Routes = int(routes->size());
                    From = a;
                    To = b;
                }
            }
    }
};

SimulatedGame& Game()
{
    static SimulatedGame g;
    return g;
}

} // namespace

static void BM_SimulatedLateGame_GetPath(benchmark::State& state)
{
    SimulatedGame& g = Game();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.Mod.Transport.GetPath(g.From, g.To));
    state.counters["links"] = g.Mod.Transport.NumItems();
    state.counters["routes"] = g.Routes;
}

static void BM_SimulatedLateGame_IsConnected(benchmark::State& state)
{
    SimulatedGame& g = Game();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.Mod.Transport.IsConnected(g.From, g.To));
    state.counters["links"] = g.Mod.Transport.NumItems();
}

// The builder's click and the start click on the far city joined to it: the start's routes to
// the builder are searched and the six sides tested.
static void BM_SimulatedLateGame_ChooseStart(benchmark::State& state)
{
    SimulatedGame& g = Game();
    MutuMod& mod = g.Mod;
    ScriptedTable table;
    mod.SetAsk(&table);
    MainFlow flow(mod);
    mod.Step = 1;
    mod.Flow.ShowTutorialCards = false;
    // A surviving city and the farthest line end joined to it, by the number of routes.
    QString builder, start;
    int most = -1;
    for (int p = 1; p <= 6; ++p)
        for (int c = 1; c <= 3; ++c)
            if (const CCity* city = mod.Cities(p, c); city && MutuMod::IsLocationSet(city->Location()))
                for (const auto& link : mod.Transport.Links())
                    for (const QString& end : {link.Loc1, link.Loc2})
                        if (const auto routes = mod.Transport.GetPath(city->Location(), end);
                            end != city->Location() && routes && int(routes->size()) > most) {
                            most = int(routes->size());
                            builder = city->Location();
                            start = end;
                        }
    if (builder.isEmpty()) {
        state.SkipWithError("no surviving city is joined to a line");
        return;
    }
    int bx = 0, by = 0, sx = 0, sy = 0;
    mod.Naming().CellCoords(builder, &bx, &by);
    mod.Naming().CellCoords(start, &sx, &sy);
    CCity* city = mod.CityAt(builder);
    for (auto _ : state) {
        flow.mnuAMode(1);
        city->SetWorkersUsed(0);
        city->SetWorkersAllocated(0);
        dispatch::CellClick(flow, bx, by);
        dispatch::CellClick(flow, sx, sy);
        benchmark::DoNotOptimize(mod.Click.AllowedSides);
    }
    state.counters["routes"] = most;
    mod.SetAsk(nullptr);
}

BENCHMARK(BM_SimulatedLateGame_GetPath)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SimulatedLateGame_IsConnected)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SimulatedLateGame_ChooseStart)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
