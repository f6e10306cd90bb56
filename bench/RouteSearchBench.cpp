// The route search against the plain enumeration on the same networks: a typical late game
// (six players, about 60 links, a few loops) and a fully linked 4 x 5 patch (43 links, 81,570
// routes between opposite corners).
#include "board/CTransportation.h"
#include "tests/support/LiteralRouteSearch.h"
#include "tests/support/RouteNetworks.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {
// Holds the generated late game and the pair of its cities that have the most routes between them.
struct LateGameCase {
    routenets::LateGame Game = routenets::MakeLateGame(1, 56, 5);
    QString From, To;
    int Routes = 0;

    LateGameCase()
    {
        // The pair of cities joined by the most routes: the hardest question of that game.
        for (const QString& a : Game.Cities)
            for (const QString& b : Game.Cities) {
                const auto routes = Game.Transport.GetPath(a, b);
                // A pair replaces the best so far only if its cities differ, a result came back
                // and it holds strictly more routes, so on a tie the first pair found is kept.
                if (a != b && routes && routes->size() > Routes) {
                    Routes = int(routes->size());
                    From = a;
                    To = b;
                }
            }
    }
};

const LateGameCase& LateGame()
{
    // The search over every pair of cities runs once, on first use, and the result is shared by
    // the three late-game benchmarks.
    static const LateGameCase c;
    return c;
}

const CTransportation& Dense()
{
    // Built once, on first use, and shared by the three dense-patch benchmarks.
    static const CTransportation t = routenets::DensePatch(4, 5);
    return t;
}
} // namespace

static void BM_LateGame_Literal(benchmark::State& state)
{
    const LateGameCase& c = LateGame();
    // The enumeration is built from the same links before the loop, so only its GetPath is timed.
    LiteralRouteSearch literal(c.Game.Transport.Links());
    for (auto _ : state)
        benchmark::DoNotOptimize(literal.GetPath(c.From, c.To));
    // Set after the loop, so the counters report the network's size and the route count beside the
    // time.
    state.counters["links"] = c.Game.Transport.NumItems();
    state.counters["routes"] = c.Routes;
}

static void BM_LateGame_Fast(benchmark::State& state)
{
    const LateGameCase& c = LateGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.Game.Transport.GetPath(c.From, c.To));
    state.counters["links"] = c.Game.Transport.NumItems();
    state.counters["routes"] = c.Routes;
}

static void BM_LateGame_IsConnected(benchmark::State& state)
{
    const LateGameCase& c = LateGame();
    // Times the yes-or-no connection question for the same pair, beside the full route listings
    // above.
    for (auto _ : state)
        benchmark::DoNotOptimize(c.Game.Transport.IsConnected(c.From, c.To));
}

static void BM_Dense_Literal(benchmark::State& state)
{
    LiteralRouteSearch literal(Dense().Links());
    for (auto _ : state)
        benchmark::DoNotOptimize(literal.GetPath("A1", "D5"));
    // The route count is the fixed figure for this patch, not counted from the result.
    state.counters["routes"] = 81570;
}

static void BM_Dense_Fast(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Dense().GetPath("A1", "D5"));
    state.counters["routes"] = 81570;
}

static void BM_Dense_IsConnected(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Dense().IsConnected("A1", "D5"));
}

BENCHMARK(BM_LateGame_Literal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LateGame_Fast)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LateGame_IsConnected)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Each repetition of the dense enumeration runs exactly one iteration.
BENCHMARK(BM_Dense_Literal)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Dense_Fast)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Dense_IsConnected)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
