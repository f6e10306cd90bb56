// The board control's drawing and hit test on a large board: 40 x 40 cells, each with a colour
// and a masked picture, at the cell width of a 58-pixel city picture zoomed to 200 %.
#include <tessellon/HexCanvas.h>

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace tessellon;

namespace {
constexpr int kPicture = 116;   // 58 px at 200 %

// A city-like figure: a filled circle, black outside it; the mask is its silhouette.
std::pair<QImage, QImage> Figure(QColor colour)
{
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

    LargeBoard()
    {
        canvas.SetBoardWidth(40);
        canvas.SetBoardHeight(40);
        canvas.SetCellWidth(float(kPicture * 15));
        canvas.FitSurfaceToBoard();
        QImage back(800, 500, QImage::Format_RGB32);
        back.fill(QColor(40, 90, 160));
        canvas.SetPicture(back);
        for (int16_t Y = 1; Y <= 40; ++Y)
            for (int16_t X = 1; X <= canvas.Geometry().RowWidth(Y); ++X) {
                const auto& f = figures[(X + Y) % 3];
                canvas.SetCellColor(X, Y, RGB(40 + X * 5, 120, 40 + Y * 5));
                canvas.SetCellMask(X, Y, f.second);
                canvas.SetCellPicture(X, Y, f.first);
            }
        canvas.RedrawBoard();
    }
};

LargeBoard& Board()
{
    static LargeBoard board;
    return board;
}
} // namespace

static void BM_RedrawBoard(benchmark::State& state)
{
    HexCanvas& c = Board().canvas;
    for (auto _ : state)
        c.RedrawBoard();
    state.counters["cells"] = 40 * 20;
}
BENCHMARK(BM_RedrawBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_DrawCell(benchmark::State& state)
{
    HexCanvas& c = Board().canvas;
    int16_t i = 0;
    for (auto _ : state) {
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
