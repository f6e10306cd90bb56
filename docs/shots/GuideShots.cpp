// Pictures for the players' guide, made by hand: late six-player games on each shipped map,
// played by computer seats, shown in the main window at every zoom entry.
//   QT_QPA_PLATFORM=offscreen mutuara-guide-shots OUT_DIR
#include "board/MapFolder.h"
#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "sim/Simulator.h"
#include "ui/GameApplication.h"

#include <QDir>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

void Pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Shot {
    const char* Map;
    int Type;
};

bool Take(const Shot& shot, const QString& maps, const QString& out, QTemporaryDir& work)
{
    SimOptions o;
    o.GameType = shot.Type;
    o.Seats = QStringList(6, QStringLiteral("cpu"));
    o.Players = 6;
    o.Seed = 5;
    o.MapName = QString::fromLatin1(shot.Map);
    o.MapFolder = maps;
    o.SaveDir = work.filePath(o.MapName);
    QDir().mkpath(o.SaveDir);
    const SimResult r = SimulateGame(o, 0);
    const QString game = QDir(o.SaveDir).filePath(QStringLiteral("game0-g3-s1.svg"));
    if (!r.Failure.isEmpty() || !QFile::exists(game)) {
        std::fprintf(stderr, "%s: no late game (%s)\n", shot.Map, qPrintable(r.Failure));
        return false;
    }
    MutuMod mod;
    mod.Flow.MapFolder = maps;
    mod.Flow.ShowTutorialCards = false;
    MainFlow flow(mod);
    frmMain w(mod, flow);
    w.resize(1400, 900);
    w.show();
    Pump(100);
    mod.Flow.GameFileName = game;
    flow.RunCommand(QStringLiteral("Load Game File"));
    for (const auto& [level, name] : {std::pair{2, "50"}, {4, "100"}, {8, "200"}, {99, "fit"}}) {
        flow.RunCommand(QStringLiteral("Zoom %1").arg(level));
        Pump(200);
        const QString file = QDir(out).filePath(QStringLiteral("%1-%2.png").arg(o.MapName, QLatin1String(name)));
        if (!w.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    GameApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mutuara-guide-shots OUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir work;
    const QString maps = work.filePath(QStringLiteral("maps/"));
    QString error;
    if (!SeedMapFolder(maps, ShippedMapsFolder(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    bool ok = true;
    for (const Shot& shot : {Shot{"USmap", vocab::Barter}, Shot{"ISmap", vocab::Autonomy},
                             Shot{"HLmap", vocab::MajorityRule}})
        ok &= Take(shot, maps, out, work);
    return ok ? 0 : 1;
}
