// Pictures for the players' guide, made by hand: late six-player games on each shipped map,
// played by computer seats, shown in the main window at every zoom entry.
//   QT_QPA_PLATFORM=offscreen mutuara-guide-shots OUT_DIR
#include "board/MapFolder.h"
#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "panels/HexPanel.h"
#include "ui/MainBoard.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "sim/Simulator.h"
#include "ui/GameApplication.h"

#include <QDir>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <tessellon/Tessellon.h>
#include <cstdio>

namespace {

// Runs the event loop for about ms milliseconds, each call taking at most 10 ms, so layout, zoom
// and scrolling have painted before a grab.
void Pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// One screenshot run: a shipped map's name and the game type to simulate on it.
struct Shot {
    const char* Map;
    int Type;
};

// The city with the most cities around it.
HexPanel* BusiestCity(frmMain& w)
{
    // Stays null when no visible panel shows labels, and callers then skip centring or labelling.
    HexPanel* best = nullptr;
    int most = -1;
    const QList<HexPanel*> panels = w.tsBoard->findChildren<HexPanel*>();
    for (HexPanel* p : panels) {
        // Only visible panels whose view shows labels are candidates; neighbours are counted among
        // all visible panels.
        if (!p->isVisible() || !p->View().Labels)
            continue;
        int near = 0;
        for (HexPanel* q : panels)
            if (q != p && q->isVisible() && (q->geometry().center() - p->geometry().center()).manhattanLength() < 4 * p->width())
                ++near;
        // A strict comparison keeps the first panel found when two have the same count.
        if (near > most) {
            most = near;
            best = p;
        }
    }
    return best;
}

// Scrolls the board so that the point of the board control shows in the middle of the view.
void CentreOn(frmMain& w, QPoint onBoard)
{
    // The goal is the middle of the board panel, expressed in window coordinates like the measured
    // positions.
    const QPoint target = w.pnlBoard->mapTo(&w, w.pnlBoard->rect().center());
    // Measures where the point lands at the bar's minimum and maximum and interpolates linearly
    // between them. For a minimum of 0, a maximum of 1000, a = 900, b = −300 and wanted = 700, the
    // value is (700 − 900) × 1000 / (−1200), which rounds to 167.
    auto centre = [&](QScrollBar* bar, auto coordinate, int wanted) {
        if (!bar->isEnabled() || bar->maximum() == bar->minimum())
            return;
        bar->setValue(bar->minimum());
        const double a = coordinate();
        bar->setValue(bar->maximum());
        const double b = coordinate();
        // Equal readings mean scrolling does not move the point, and this check also avoids a
        // division by zero.
        if (a != b)
            bar->setValue(qRound(bar->minimum() + (wanted - a) * (bar->maximum() - bar->minimum()) / (b - a)));
    };
    centre(w.Board()->hsbScroll, [&] { return double(w.tsBoard->mapTo(&w, onBoard).x()); }, target.x());
    centre(w.Board()->vsbScroll, [&] { return double(w.tsBoard->mapTo(&w, onBoard).y()); }, target.y());
}

// A city's hex panel and labels enlarged, each part named beside it.
bool LabelledCity(frmMain& w, const QString& file)
{
    HexPanel* panel = BusiestCity(w);
    if (!panel)
        return false;
    constexpr int kTimes = 3;
    // Grabs eight pixels beyond the panel on every side, then triples that area with smooth
    // scaling.
    const QRect around = panel->geometry().adjusted(-8, -8, 8, 8);
    const QImage city = w.tsBoard->grab(around).toImage().scaled(around.size() * kTimes, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation);
    // The 250-pixel margins on both sides hold the callout text, and the extra 40 pixels give 20
    // above and below the picture.
    const int margin = 250;
    QImage sheet(city.width() + 2 * margin, city.height() + 40, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(margin, 20, city);
    QFont font = p.font();
    font.setPixelSize(15);
    p.setFont(font);
    const QPoint origin(margin, 20);
    // Maps a point in panel coordinates to the sheet: the panel's position converts it to board
    // coordinates, the grab's corner is subtracted, and the result is tripled and offset by the
    // picture's origin.
    auto at = [&](QPoint inPanel) { return origin + (inPanel + panel->pos() - around.topLeft()) * kTimes; };
    const int W = panel->width(), H = panel->height();
    const QSize pic = panel->SkillPictureSize();
    // l is the left edge of the centred skill picture, and m lies one text line plus two pixels
    // below the panel top.
    const int l = (W - pic.width()) / 2, m = panel->fontMetrics().height() + 2;
    struct Callout {
        QPoint Part;
        bool Left;
        int Row; // of four, top to bottom
        const char* Text;
    };
    const Callout callouts[] = {
        {{W / 2, 3}, false, 0, "owner and city number"},
        {{l - pic.width() + 3, m + 3}, true, 0, "crews building lines"},
        {{l - pic.width() + 3, m + pic.height() - 4}, true, 1, "crews teaching"},
        {{W / 2, m + pic.height() / 2}, false, 1, "skill (click: build / educate)"},
        {{l + pic.width() + 6, m + pic.height() - 4}, false, 2, "people with free time"},
        {{W / 2, H - 4}, true, 4, "city wealth (taxes in Making Money)"},
    };
    for (const Callout& c : callouts) {
        const QPoint from = at(c.Part);
        const int row = c.Row;
        // The line ends just outside the picture on the chosen side, at a height spread evenly by
        // Row over the picture's height.
        const QPoint to(c.Left ? margin - 10 : sheet.width() - margin + 10, 40 + row * (city.height() - 40) / 4);
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.drawLine(from, to);
        p.drawEllipse(from, 3, 3);
        p.setPen(Qt::black);
        // The text box fills the margin on the callout's side and is 40 pixels tall, centred on
        // the line's end.
        const QRect box = c.Left ? QRect(4, to.y() - 20, margin - 18, 40) : QRect(to.x() + 4, to.y() - 20, margin - 18, 40);
        p.drawText(box, Qt::AlignVCenter | Qt::TextWordWrap | (c.Left ? Qt::AlignRight : Qt::AlignLeft),
                   QString::fromLatin1(c.Text));
    }
    // The resource labels below the picture: units held, plus signs for planned harvests.
    const QPoint labels = at(QPoint(W / 2, H / 2 + panel->height() / 8));
    const QPoint to(sheet.width() - margin + 10, 40 + 3 * (city.height() - 40) / 4);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(labels, to);
    p.drawEllipse(labels, 3, 3);
    p.setPen(Qt::black);
    p.drawText(QRect(to.x() + 4, to.y() - 30, margin - 18, 60), Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("resources: units held, + for each planned harvest (click to plan)"));
    p.end();
    // Reports whether the sheet could be written.
    return sheet.save(file);
}

// Simulates one six-seat computer game with a fixed seed, loads a saved late position into a real
// main window, and writes one PNG per zoom entry.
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
    // The simulation is expected to have saved this game file; without it or with a failure, there
    // is nothing to show.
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
    // The window is shown and given time to lay out before the game is loaded.
    Pump(100);
    mod.Flow.GameFileName = game;
    flow.RunCommand(QStringLiteral("Load Game File"));
    // Each pair gives the zoom command's argument and the name that ends the PNG file's name.
    for (const auto& [level, name] : {std::pair{2, "50"}, {4, "100"}, {8, "200"}, {99, "fit"}}) {
        flow.RunCommand(QStringLiteral("Zoom %1").arg(level));
        Pump(100);
        // Centring waits until after the zoom so that it uses the new panel positions.
        if (HexPanel* busiest = BusiestCity(w))
            CentreOn(w, busiest->geometry().center());
        Pump(200);
        const QString file = QDir(out).filePath(QStringLiteral("%1-%2.png").arg(o.MapName, QLatin1String(name)));
        // Grabs the whole main window, not only the board.
        if (!w.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
        std::printf("%s\n", qPrintable(file));
        // The labelled city sheet is made only once, from the Barter game at zoom level 8.
        if (level == 8 && shot.Type == vocab::Barter) {
            const QString labelled = QDir(out).filePath(QStringLiteral("city-panel.png"));
            if (!LabelledCity(w, labelled))
                std::fprintf(stderr, "no city to label\n");
            else
                std::printf("%s\n", qPrintable(labelled));
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    GameApplication app(argc, argv);
    // Exits with 2 on wrong usage and with 1 on any failed map or folder seeding.
    if (argc != 2) {
        std::fprintf(stderr, "usage: mutuara-guide-shots OUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // The simulation reads maps copied into this temporary folder, and the saved games are written
    // there too; the folder is removed on exit.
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
