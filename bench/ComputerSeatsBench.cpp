// The main window's responsiveness while computer players move: a hover step over the board
// and the Game menu opening, each asked for through the event queue as the window system asks
// for it, timed from the request to the end of its handling (so the time spent waiting behind
// a computer's move counts). The game is the benchmarks' shared Making Money game on USmap
// (bench/LateGame.h), loaded at the second generation's production: once with its six seats
// played by the computer at the normal pace (the person watching: a seated person would be
// asked things no benchmark answers), once with six people, where nothing moves by itself.
// Each run collects a fixed number of samples; the figures are their median, 95th percentile
// and worst, and the share of them taken while a computer's move was under way.
#include "bench/LateGame.h"
#include "flow/ComputerTurns.h"
#include "flow/GameFiles.h"
#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <tessellon/Tessellon.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSamples = 150;
constexpr int kWarmUp = 10;
constexpr int kSpacingMs = 16; // a request about every frame, as a moving pointer makes them

struct Window {
    QTemporaryDir saves;
    QString game;
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;
    QTimer closer; // a window that would wait for someone (the end of the game) is closed

    Window()
    {
        const QString late = bench::SimulateLateGame(saves.path());
        game = QFileInfo(late).dir().filePath(QStringLiteral("game0-g2-s1.svg"));
        if (!QFileInfo::exists(game))
            game = late;
        mod.Flow.MapFolder = bench::kMaps;
        mod.Flow.ShowTutorialCards = false;
        w = std::make_unique<frmMain>(mod, flow);
        w->resize(1280, 900);
        w->show();
        QCoreApplication::processEvents();
        closer.setInterval(50);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start();
    }

    // The game loaded afresh, its seats the computer's or the people's.
    void Seat(bool computers)
    {
        gamefiles::LoadGameFile(flow, game);
        for (int seat = 1; seat <= 6; ++seat)
            mod.Flow.Computer[size_t(seat)] = computers && mod.Players(seat) != nullptr;
        w->Computers()->SetPace(ComputerTurns::Pace::Normal, false);
        w->Computers()->NewGameStarted();
        QCoreApplication::processEvents();
    }
};

// Made on first use and destroyed by main while the application object still exists.
std::unique_ptr<Window> theWindow;

Window& TheWindow()
{
    if (!theWindow)
        theWindow = std::make_unique<Window>();
    return *theWindow;
}

// Posts one request at a time and times it from posting to the end of its handling and the
// painting of what it changed: the request is caught on its way in and handled right there,
// inside the timing.
class Probe : public QObject {
public:
    Probe(QObject* target, std::function<QEvent*()> make, std::function<void()> after = {})
        : target_(target), make_(std::move(make)), after_(std::move(after))
    {
        target_->installEventFilter(this);
    }
    ~Probe() override { target_->removeEventFilter(this); }

    // Runs the event loop until enough samples are in; returns them in milliseconds.
    std::vector<double> Collect(ComputerTurns& computers, int* busy)
    {
        QEventLoop loop;
        QTimer post;
        post.setInterval(kSpacingMs);
        QObject::connect(&post, &QTimer::timeout, [&] {
            if (pending_)
                return;
            if (int(samples_.size()) >= kSamples + kWarmUp) {
                post.stop();
                loop.quit(); // returns once a computer's move under way is over
                return;
            }
            busyNow_ = computers.Busy();
            pending_ = make_();
            clock_.start();
            QCoreApplication::postEvent(target_, pending_);
        });
        post.start();
        loop.exec();
        std::vector<double> kept(samples_.begin() + std::min<size_t>(kWarmUp, samples_.size()), samples_.end());
        *busy = busyCount_;
        return kept;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event != pending_ || handling_)
            return false;
        handling_ = true;
        QCoreApplication::sendEvent(watched, event);
        // What the request changed is painted, as the window system would have it painted next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (after_)
            after_();
        handling_ = false;
        pending_ = nullptr;
        samples_.push_back(double(clock_.nsecsElapsed()) / 1e6);
        if (int(samples_.size()) > kWarmUp && busyNow_)
            ++busyCount_;
        return true;
    }

private:
    QObject* target_;
    std::function<QEvent*()> make_;
    std::function<void()> after_;
    QEvent* pending_ = nullptr;
    bool handling_ = false;
    bool busyNow_ = false;
    int busyCount_ = 0;
    QElapsedTimer clock_;
    std::vector<double> samples_;
};

void Report(benchmark::State& state, std::vector<double> samples, int busy, int moves)
{
    if (samples.empty())
        return state.SkipWithError("no samples");
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) { return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))]; };
    double sum = 0;
    for (double s : samples)
        sum += s;
    state.SetIterationTime(sum / double(samples.size()) / 1000.0);
    state.counters["p50_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    state.counters["max_ms"] = samples.back();
    state.counters["busy"] = double(busy) / double(samples.size());
    state.counters["moves"] = moves;
}

void Measure(benchmark::State& state, Window& win, Probe& probe)
{
    ComputerTurns& computers = *win.w->Computers();
    const int before = int(computers.Record().size());
    for (auto _ : state) {
        int busy = 0;
        std::vector<double> samples = probe.Collect(computers, &busy);
        Report(state, std::move(samples), busy, int(computers.Record().size()) - before);
    }
}

// Argument: 1 the computer players move, 0 six people.
void BM_HoverStepWhileMoving(benchmark::State& state)
{
    Window& win = TheWindow();
    win.Seat(state.range(0) == 1);
    tessellon::Tessellon* board = win.w->tsBoard;
    const QPoint centre = board->visibleRegion().boundingRect().center();
    const QPoint points[3] = {centre, centre + QPoint(40, 0), centre + QPoint(0, 40)};
    int i = 0;
    Probe probe(board, [&]() -> QEvent* {
        const QPointF at(points[i++ % 3]);
        return new QMouseEvent(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                               Qt::NoModifier);
    });
    Measure(state, win, probe);
}
BENCHMARK(BM_HoverStepWhileMoving)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The Game menu popped up and painted, then closed.
void BM_MenuOpensWhileMoving(benchmark::State& state)
{
    Window& win = TheWindow();
    win.Seat(state.range(0) == 1);
    QMenu* menu = win.w->mnuGame;
    const QPoint at = win.w->mapToGlobal(QPoint(10, 30));
    // The request itself opens the menu when it is handled.
    class Opener : public QObject {
    public:
        Opener(QMenu* m, QPoint p) : menu(m), where(p) {}
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            menu->popup(where);
            menu->repaint();
            return true;
        }
        QMenu* menu;
        QPoint where;
    } target(menu, at);
    Probe probe(&target, [] { return new QEvent(QEvent::User); }, [menu] { menu->hide(); });
    Measure(state, win, probe);
}
BENCHMARK(BM_MenuOpensWhileMoving)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWindow.reset();
    return 0;
}
