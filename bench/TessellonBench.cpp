// The board control's drawing and hit test on a large board: 40 x 40 (40 columns of 40 half-rows,
// 800 cells, a 3509 x 2038 pixel surface), each cell with a colour and a masked picture, at the
// cell width of a 58-pixel city picture zoomed to 200 %. The redraw is also measured with twice
// as many half-rows (1,600 cells).
#include <tessellon/HexCanvas.h>

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace tessellon;

namespace {
// Both the figures' width and, times the 15 the canvas is built with, the cell width handed to the
// canvas.
constexpr int kPicture = 116;   // 58 px at 200 %

// A city-like figure: a filled circle, black outside it; the mask is its silhouette.
std::pair<QImage, QImage> Figure(QColor colour)
{
    // Picture and mask have the same size and the circle is drawn at the same rectangle in both,
    // so the mask's black silhouette lines up pixel for pixel with the coloured circle.
    QImage pic(kPicture, 100, QImage::Format_RGB32);
    pic.fill(Qt::black);
    QImage mask(kPicture, 100, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter p(&pic), m(&mask);
    p.setPen(Qt::NoPen);
    m.setPen(Qt::NoPen);
    p.setBrush(colour);
    m.setBrush(Qt::black);
    p.drawEllipse(28, 20, 60, 60);
    m.drawEllipse(28, 20, 60, 60);
    return {pic, mask};
}

struct LargeBoard {
    HexCanvas canvas{15};
    std::pair<QImage, QImage> figures[3] = {Figure(Qt::red), Figure(Qt::yellow), Figure(Qt::cyan)};

    explicit LargeBoard(int16_t halfRows)
    {
        canvas.SetBoardWidth(40);
        canvas.SetBoardHeight(halfRows);
        canvas.SetCellWidth(float(kPicture * 15));
        // Comes after the width, height and cell width are set, since the surface is fitted to
        // them.
        canvas.FitSurfaceToBoard();
        QImage back(800, 500, QImage::Format_RGB32);
        back.fill(QColor(40, 90, 160));
        canvas.SetPicture(back);
        // Half-rows may differ in length, so each one is walked to its own RowWidth. The figures
        // cycle by (X + Y) % 3: (1, 1) gets cyan and (2, 1) red. Colours run from (45, 120, 45) up
        // to (140, 120, 240) at cell (20, 40).
        for (int16_t Y = 1; Y <= halfRows; ++Y)
            for (int16_t X = 1; X <= canvas.Geometry().RowWidth(Y); ++X) {
                const auto& f = figures[(X + Y) % 3];
                canvas.SetCellColor(X, Y, RGB(40 + X * 5, 120, 40 + Y * 5));
                canvas.SetCellMask(X, Y, f.second);
                canvas.SetCellPicture(X, Y, f.first);
            }
        // Drawn once here, so the single-cell benchmarks start from a finished board.
        canvas.RedrawBoard();
    }
};

// Each board is built on first use and kept. The 80 half-row board is built only if asked for, and
// any size other than 40 returns it.
LargeBoard& Board(int16_t halfRows = 40)
{
    static LargeBoard board40(40);
    if (halfRows == 40)
        return board40;
    static LargeBoard board80(80);
    return board80;
}
} // namespace

static void BM_RedrawBoard(benchmark::State& state)
{
    const auto halfRows = int16_t(state.range(0));
    HexCanvas& c = Board(halfRows).canvas;
    for (auto _ : state)
        c.RedrawBoard();
    // 20 cells per half-row: 800 for Arg(40), 1,600 for Arg(80).
    state.counters["cells"] = 20 * halfRows;
}
BENCHMARK(BM_RedrawBoard)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_DrawCell(benchmark::State& state)
{
    HexCanvas& c = Board().canvas;
    int16_t i = 0;
    for (auto _ : state) {
        // X runs 1..20 and Y runs 1..40 together, so the pairs repeat every 40 iterations. For
        // example i = 25 draws cell (6, 26).
        c.DrawCell(int16_t(1 + i % 20), int16_t(1 + i % 40));
        ++i;
    }
}
BENCHMARK(BM_DrawCell)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_ClearCell(benchmark::State& state)
{
    HexCanvas& c = Board().canvas;
    int16_t i = 0;
    for (auto _ : state) {
        c.ClearCell(int16_t(1 + i % 20), int16_t(1 + i % 40));
        ++i;
    }
}
BENCHMARK(BM_ClearCell)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_GetCoord(benchmark::State& state)
{
    const HexGeometry& g = Board().canvas.Geometry();
    float x = 0, y = 0;
    int16_t xc = 0, yc = 0;
    for (auto _ : state) {
        // The point moves by 137.5 and 91.25 and wraps to 0 past 50000 and 29000, so successive
        // calls resolve different cells instead of one cached answer.
        g.GetCoord(x, y, xc, yc);
        benchmark::DoNotOptimize(xc);
        benchmark::DoNotOptimize(yc);
        x = x > 50000 ? 0 : x + 137.5f;
        y = y > 29000 ? 0 : y + 91.25f;
    }
}
BENCHMARK(BM_GetCoord)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Without a display the offscreen platform is used. The application exists before the boards,
    // which are built lazily inside the benchmarks.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
