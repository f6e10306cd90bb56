// The computer seat: one decision of each family on the late game of the largest shipped map
// (a simulated Making Money game of six on USmap, in its third generation after production),
// and whole games with four computer seats.
#include "actions/BarterDeal.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "actions/Placement.h"
#include "ai/ComputerSeat.h"
#include "ai/Decisions.h"
#include "bench/LateGame.h"
#include "board/BoardGeometry.h"
#include "finance/FinanceDeal.h"
#include "flow/Election.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "savegame/SaveGameFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using bench::kMaps;

// A saved late game loaded once and shared by the benchmarks; the temporary folder that holds its
// save lives as long as the struct does.
struct LateGame {
    QTemporaryDir saves;
    MutuMod mod;
    bool loaded = false;
    QList<ai::CityRef> cities;

    // When loading fails, the error is printed and loaded stays false, so every benchmark that
    // needs the game skips with an error instead of running on an empty board.
    LateGame()
    {
        mod.Flow.MapFolder = kMaps;
        QString error;
        loaded = savegame::LoadGame(bench::SimulateLateGame(saves.path()), mod, nullptr, &error);
        if (!loaded)
            std::fprintf(stderr, "late game: %s\n", qPrintable(error));
        cities = ai::PlacedCities(mod, 0);
    }
    // Two cities of different seats joined by the network, if any.
    std::pair<ai::CityRef, ai::CityRef> JoinedPair() const
    {
        for (const ai::CityRef& a : cities)
            for (const ai::CityRef& b : cities)
                if (a.Seat != b.Seat && ai::Joined(mod, a.Location, b.Location))
                    return {a, b};
        // With no joined pair, the first two cities stand in; NEED_LATE_GAME has made sure there
        // are at least two.
        return {cities.value(0), cities.value(1)};
    }
};

// Function-local static: the simulation and the load run on the first call, which each benchmark
// makes through NEED_LATE_GAME before its timed loop, so that cost is never timed.
LateGame& Late()
{
    static LateGame g;
    return g;
}

// Skips a benchmark when the game did not load or has fewer than two cities, since several of them
// take the first and last city or a pair.
#define NEED_LATE_GAME()                                                                           \
    if (!Late().loaded || Late().cities.size() < 2)                                                 \
        return state.SkipWithError("no late game");

// The free cells are every board cell where placement allows a drop, gathered once outside the
// timed loop; the sites counter records how many the seat chose among.
void BM_CitySite(benchmark::State& state)
{
    NEED_LATE_GAME();
    MutuMod& mod = Late().mod;
    QList<ai::Cell> free;
    for (int x = 1; x <= mod.Board.BoardWidth(); ++x)
        for (int y = 1; y <= mod.Board.BoardHeight(); ++y)
            if (placement::CanDrop(mod, x, y))
                free.append({x, y});
    ai::ComputerSeat seat(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(seat.CitySite(mod, 1, free, false));
    state.counters["sites"] = double(free.size());
}

// A fresh plan is built in each iteration, so every timed PlanHarvests starts from the same
// window, and the plan's construction is timed with it.
void BM_HarvestPlan(benchmark::State& state)
{
    NEED_LATE_GAME();
    const ai::CityRef city = Late().cities.first();
    ai::ComputerSeat seat(1);
    for (auto _ : state) {
        HarvestPlan plan(Late().mod, city.Seat, city.Number);
        benchmark::DoNotOptimize(seat.PlanHarvests(Late().mod, plan));
    }
}

// Skill 0 with at most 4 edges, the same edge limit BuildLines uses between two of a seat's
// cities.
void BM_LineWay(benchmark::State& state)
{
    NEED_LATE_GAME();
    const auto& cities = Late().cities;
    const ai::CityRef a = cities.first(), b = cities.last();
    for (auto _ : state)
        benchmark::DoNotOptimize(ai::LineWay(Late().mod, a.Location, b.Location, 0, 4));
}

// Each of the five kinds is moved once with Right before timing; only the answer of the second
// city's seat is timed, and it leaves the deal unchanged.
void BM_AgreeToBarter(benchmark::State& state)
{
    NEED_LATE_GAME();
    const auto [a, b] = Late().JoinedPair();
    ai::ComputerSeat seat(1);
    BarterDeal deal(Late().mod, a.Location, b.Location);
    for (int r = 0; r < 5; ++r)
        deal.Right(r);
    for (auto _ : state)
        benchmark::DoNotOptimize(seat.AgreesToBarter(Late().mod, b.Seat, deal));
}

// The message begins with the builder's display name; when the first voter group has no rows,
// NextGroup moves on so that row 0 exists.
void BM_PermissionRow(benchmark::State& state)
{
    NEED_LATE_GAME();
    MutuMod& mod = Late().mod;
    const ai::CityRef builder = Late().cities.first();
    const QString message = mod.CityDisplayName(builder.Location) +
                            QStringLiteral(" proposes to build a transportation line with the work of 3,000 people.");
    PermissionRound round(mod, message, VoterGroups(mod), 2, 0);
    round.SetUp();
    if (round.Rows().isEmpty())
        round.NextGroup();
    ai::ComputerSeat seat(2);
    for (auto _ : state)
        seat.AnswerRow(mod, 2, round, 0);
}

// The first visible of the five rows is voted, with row + 1 as the seat's number.
void BM_ElectionVote(benchmark::State& state)
{
    NEED_LATE_GAME();
    MutuMod& mod = Late().mod;
    ElectionBallot ballot(mod, true, mod.BankLocation);
    int row = 0;
    while (row < 5 && !ballot.RowAt(row).Visible)
        ++row;
    ai::ComputerSeat seat{uint64_t(row + 1)};
    for (auto _ : state)
        seat.Vote(mod, row + 1, ballot, row);
}

// Flow.Banker may be 0, so seat 1 stands as banker then, and the customer is whichever of seats 1
// and 2 is not the banker; a new deal each iteration gives every Issue the same start.
void BM_BankIssue(benchmark::State& state)
{
    NEED_LATE_GAME();
    MutuMod& mod = Late().mod;
    const int banker = std::max<int>(1, mod.Flow.Banker);
    const int customer = banker == 1 ? 2 : 1;
    ai::ComputerSeat seat{uint64_t(banker)};
    for (auto _ : state) {
        FinanceDeal deal(mod, banker, customer);
        seat.Issue(mod, banker, deal, 2);
        benchmark::DoNotOptimize(deal.BankMoney());
    }
}

// Whole games of one type with four computer seats on USmap, one game per iteration.
void BM_WholeGameFourComputers(benchmark::State& state)
{
    // The game type comes from the benchmark's argument; with the seed fixed, k numbers the games,
    // so each iteration plays a different game and a failed one ends the benchmark.
    SimOptions o;
    o.GameType = int(state.range(0));
    o.Players = 4;
    o.Seats = {"cpu", "cpu", "cpu", "cpu"};
    o.MapName = QStringLiteral("USmap");
    o.MapFolder = kMaps;
    o.Seed = 1;
    int k = 0;
    long long decisions = 0;
    double seconds = 0;
    for (auto _ : state) {
        const SimResult r = SimulateGame(o, k++);
        if (!r.Failure.isEmpty())
            return state.SkipWithError(qPrintable(r.Failure));
        for (const SimScore& s : r.Scores) {
            decisions += s.Decisions;
            seconds += s.DecisionSeconds;
        }
    }
    state.SetItemsProcessed(k);
    state.counters["games/s"] = benchmark::Counter(double(k), benchmark::Counter::kIsRate);
    // Mean milliseconds per decision over all seats of all games, 0 when none were counted.
    state.counters["decision_ms"] = decisions ? 1000.0 * seconds / double(decisions) : 0.0;
}

} // namespace

BENCHMARK(BM_CitySite);
BENCHMARK(BM_HarvestPlan);
BENCHMARK(BM_LineWay);
BENCHMARK(BM_AgreeToBarter);
BENCHMARK(BM_PermissionRow);
BENCHMARK(BM_ElectionVote);
BENCHMARK(BM_BankIssue);
// DenseRange runs the whole-game benchmark once for each game type from 0 to 3.
BENCHMARK(BM_WholeGameFourComputers)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
