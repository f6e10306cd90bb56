// Reading and writing a large map data file (a 40 x 40 board).
#include "board/CBoard.h"
#include "board/MapFile.h"

#include <benchmark/benchmark.h>

namespace {
// Builds the same 40 x 40 board on every call, with each cell's fields taken from x and y so they
// vary across the board.
CBoard LargeBoard()
{
    CBoard b;
    b.Reset(40, 40);
    b.SetSettings(1, 0, 0, 13, 2400);
    for (int x = 1; x <= 40; ++x)
        for (int y = 1; y <= 40; ++y) {
            CBoard::Cell c;
            // About a third of the cells are invalid: for x = 1, y = 2 the sum 3 gives 0, so that
            // cell is not valid.
            c.Valid = (x + y) % 3 != 0;
            c.Visible = true;
            // The bit index stays within 0 to 5: for x = 1, y = 1 it is 8 % 6 = 2, giving 4.
            c.Terrain = uint8_t(1 << ((x * 7 + y) % 6));
            c.Minerals = (x * 131 + y * 17) & 0xFFFFF;
            c.Energy = uint8_t((x + y * 3) & 0xFF);
            c.Sides = {int16_t(x % 6), 1, 2, 3, 4, 5};
            b.SetCell(x, y, c);
        }
    return b;
}
} // namespace

static void BM_LoadMapText(benchmark::State& state)
{
    // The text is made once, outside the loop, so only its parsing is timed.
    const QByteArray text = mapfile::MapFileText(LargeBoard());
    for (auto _ : state) {
        CBoard b;
        benchmark::DoNotOptimize(b.LoadText(text, "Large.txt"));
    }
}
BENCHMARK(BM_LoadMapText)->Unit(benchmark::kMillisecond);

static void BM_WriteMapText(benchmark::State& state)
{
    const CBoard b = LargeBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(mapfile::MapFileText(b));
}
BENCHMARK(BM_WriteMapText)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
