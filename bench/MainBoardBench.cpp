// The main window's board: a zoom from 100 % to 200 % (re-fit, lines re-placed, the board
// redrawn and painted) and one hover step over a city while a transportation line's end is
// chosen (route check, stroke taken off and drawn, pointer, the changed part painted), with 60
// transport links drawn on the board. The board is MUTUARA_BENCH_MAP (a map
// data file with its ".bmp" beside it) when set, else the largest shipped map (USmap), else a
// 40 x 40 board with a 1,000-pixel picture.
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "ui/MainBoard.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <benchmark/benchmark.h>
#include <memory>
#include <tessellon/Tessellon.h>

namespace {

struct Scene {
    MutuMod mod;
    QFrame panel;
    std::unique_ptr<MainBoard> board;

    Scene()
    {
        panel.resize(1000, 700);
        board = std::make_unique<MainBoard>(mod, &panel);
        panel.show();
        QString map = qEnvironmentVariable("MUTUARA_BENCH_MAP");
        if (map.isEmpty() && QFileInfo::exists(MUTUARA_SOURCE_DIR "/data/maps/USmap.txt"))
            map = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/USmap.txt");
        QString error;
        if (map.isEmpty() ||
            !board->LoadMap(QFileInfo(map).path() + "/" + QFileInfo(map).completeBaseName() + ".bmp", map, &error)) {
            if (!map.isEmpty())
                fprintf(stderr, "%s\n", qPrintable(error));
            mod.Board.Reset(40, 40);
            mod.Board.SetSettings(1, 0, 1, 5, 1000);
            CBoard::Cell cell;
            cell.Valid = cell.Visible = true;
            cell.Terrain = uint8_t(1 << vocab::Farmland);
            for (int x = 0; x <= 40; ++x)
                for (int y = 0; y <= 40; ++y)
                    mod.Board.SetCell(x, y, cell);
            QImage picture(1000, 640, QImage::Format_RGB32);
            picture.fill(QColor(40, 120, 40));
            board->tsBoard->SetPicture(picture);
            board->ApplyBoardSettings();
        }
        board->Zoom(4);
        QCoreApplication::processEvents();

        // A city in the middle with 60 links around it, each drawn as a line.
        auto* ts = board->tsBoard;
        const int cx = ts->RowWidth(10) / 2, cy = 10;
        auto player = std::make_unique<CPlayer>();
        player->SetName(QStringLiteral("Ann"));
        mod.SetPlayers(1, std::move(player));
        auto city = std::make_unique<CCity>();
        city->SetLocation(mod.CellName(cx, cy));
        mod.SetCities(1, 1, std::move(city));
        mod.Generation = 1;
        mod.Step = 1;
        board->UpdateCityPic(cx, cy, 1, vocab::Pioneer);
        int links = 0;
        for (int16_t y = 2; links < 60; ++y)
            for (int16_t x = 1; x < ts->RowWidth(y) && links < 60; ++x) {
                int16_t nx = x, ny = y;
                ts->MoveCoord(nx, ny, tessellon::tslrSouthEast);
                if (!ts->OnBoard(nx, ny))
                    continue;
                mod.Transport.Add(mod.CellName(x, y), mod.CellName(nx, ny), 1);
                ts->DrawLine(x, y, nx, ny, tessellon::RGB(255, 0, 0), 1, 1, 3);
                ++links;
            }
        QCoreApplication::processEvents();
    }
};

// Made on first use and destroyed by main while the application object still exists: widgets
// that outlive it crash on their way out.
std::unique_ptr<Scene> theScene;

Scene& TheScene()
{
    if (!theScene)
        theScene = std::make_unique<Scene>();
    return *theScene;
}

void BM_Zoom100To200(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state) {
        state.PauseTiming();
        s.board->Zoom(4);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        s.board->Zoom(8);
        s.board->tsBoard->repaint();
    }
}
BENCHMARK(BM_Zoom100To200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first zoom to a size with a new board picture (as after a map is loaded): nothing has
// been zoomed to that size for it yet. The board has been shown before the player zooms, so the
// preparation of the neighbouring sizes that showing it starts has had its time.
void BM_Zoom100To200FirstTime(benchmark::State& state)
{
    Scene& s = TheScene();
    const QImage picture = s.board->tsBoard->Picture();
    for (auto _ : state) {
        state.PauseTiming();
        s.board->Zoom(4);
        s.board->tsBoard->SetPicture(picture.copy());
        QCoreApplication::processEvents();
        s.board->tsBoard->WaitForPreparedSizes();
        state.ResumeTiming();
        s.board->Zoom(8);
        s.board->tsBoard->repaint();
    }
}
BENCHMARK(BM_Zoom100To200FirstTime)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same when the player zooms at once: the zoom waits for the preparation still under way.
void BM_Zoom100To200FirstTimeAtOnce(benchmark::State& state)
{
    Scene& s = TheScene();
    const QImage picture = s.board->tsBoard->Picture();
    for (auto _ : state) {
        state.PauseTiming();
        s.board->Zoom(4);
        s.board->tsBoard->SetPicture(picture.copy());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        s.board->Zoom(8);
        s.board->tsBoard->repaint();
    }
}
BENCHMARK(BM_Zoom100To200FirstTimeAtOnce)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Hovering in turn over the city's north neighbour, the city and its south neighbour while a
// line from the city is being placed; fullRepaint paints the whole visible board each step
// instead of only what changed.
void HoverSteps(benchmark::State& state, bool fullRepaint)
{
    Scene& s = TheScene();
    s.board->Zoom(4);
    QCoreApplication::processEvents();
    auto* ts = s.board->tsBoard;
    const QString home = s.mod.Cities(1, 1)->Location();
    int hx = 0, hy = 0;
    s.mod.Naming().CellCoords(home, &hx, &hy);
    s.mod.Click.AnchorLocation = s.mod.CellName(1, 2);
    s.mod.Click.LineStartLocation = home;
    s.mod.Click.AllowedSides = int16_t(1 << 14 | 0x3F);
    s.mod.Flow.ActingPlayer = 1;
    const int16_t cells[3][2] = {{int16_t(hx), int16_t(hy - 2)}, {int16_t(hx), int16_t(hy)}, {int16_t(hx), int16_t(hy + 2)}};
    int i = 0;
    for (auto _ : state) {
        const auto& c = cells[i++ % 3];
        s.board->OnCellMouseMove(0, 0, c[0], c[1]);
        s.board->OnMouseMove();
        if (fullRepaint)
            ts->repaint();
        else
            QCoreApplication::processEvents(); // paints what changed, as the window system would
    }
}
void BM_HoverStep(benchmark::State& state) { HoverSteps(state, false); }
void BM_HoverStepFullRepaint(benchmark::State& state) { HoverSteps(state, true); }
BENCHMARK(BM_HoverStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HoverStepFullRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theScene.reset();
    return 0;
}
