// The main window's board: a zoom from 100 % to 200 % (re-fit, lines re-placed, the board
// redrawn and painted) and one hover step over a city while a transportation line's end is
// chosen (route check, stroke taken off and drawn, pointer, the changed part painted), with 60
// transport links drawn on the board; and a hover step over a city with the terrain and city
// panels, every city hex panel and three floating city windows refilled. The board is MUTUARA_BENCH_MAP (a map
// data file with its ".bmp" beside it) when set, else the largest shipped map (USmap), else a
// 40 x 40 board with a 1,000-pixel picture.
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "panels/BoardPanels.h"
#include "panels/Float.h"
#include "game/Vocabulary.h"
#include "ui/MainBoard.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <memory>
#include <tessellon/Tessellon.h>
#include "SourcePaths.h"

namespace {

struct Scene {
    MutuMod mod;
    MainFlow flow{mod};
    QWidget host;
    QFrame& panel = *new QFrame(&host);
    QFrame& right = *new QFrame(&host);
    QFrame& cityPanel = *new QFrame(&right);
    std::unique_ptr<MainBoard> board;
    BoardPanels* panels = nullptr;

    Scene()
    {
        host.resize(1200, 700);
        panel.resize(1000, 700);
        right.setGeometry(1000, 0, 200, 700);
        auto* column = new QVBoxLayout(&right);
        column->addWidget(&cityPanel);
        cityPanel.setMinimumHeight(300);
        board = std::make_unique<MainBoard>(mod, &panel);
        host.show();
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
        // Two more players with a city each beside it.
        for (int seat = 2; seat <= 3; ++seat) {
            auto other = std::make_unique<CPlayer>();
            other->SetName(QStringLiteral("Player %1").arg(seat));
            other->SetColor(int16_t(seat));
            mod.SetPlayers(seat, std::move(other));
            auto c = std::make_unique<CCity>();
            c->SetPopulation(20);
            c->SetLocation(mod.CellName(cx + seat, cy));
            mod.SetCities(seat, 1, std::move(c));
            board->UpdateCityPic(cx + seat, cy, seat, vocab::Privileged);
        }
        mod.Cities(1, 1)->SetPopulation(20);
        panels = new BoardPanels(mod, flow, *board, &host, &right, &cityPanel);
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

// Hovering in turn over the city, its north neighbour and the city of player 2 with three
// floating city windows open: the terrain and city panels show the cell, and every floating
// window and hex panel is refilled, as after a change of the game; the changed parts are painted.
// Argument 1: the game changes at every step (a unit of Wood comes and goes in every city), so
// every card, hex panel and label is laid out and painted again.
void BM_HoverStepWithPanels(benchmark::State& state)
{
    const bool changing = state.range(0) == 1;
    Scene& s = TheScene();
    s.board->Zoom(4);
    s.mod.Click = ClickState{};
    s.mod.Flow.ActingPlayer = 0;
    QCoreApplication::processEvents();
    if (s.panels->Floats().size() < 3)
        for (int seat = 1; seat <= 3; ++seat) {
            s.panels->UpdateCityFloat(seat, 1);
            s.panels->TearOffPopup(false);
        }
    int hx = 0, hy = 0;
    s.mod.Naming().CellCoords(s.mod.Cities(1, 1)->Location(), &hx, &hy);
    const int cells[3][2] = {{hx, hy}, {hx, hy - 2}, {hx + 2, hy}};
    int i = 0;
    for (auto _ : state) {
        const auto& c = cells[i++ % 3];
        if (changing)
            for (int seat = 1; seat <= 3; ++seat) {
                CCity* city = s.mod.Cities(seat, 1);
                if (i % 2)
                    city->AddRes(vocab::Wood, 1000);
                else
                    city->PopRes(vocab::Wood);
            }
        s.board->OnCellMouseMove(0, 0, c[0], c[1]);
        s.panels->RefreshCityPanels();
        QCoreApplication::processEvents();
    }
    state.counters["floats"] = double(s.panels->Floats().size());
}
BENCHMARK(BM_HoverStepWithPanels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
