// A late six-player game on every shipped map, at every zoom entry: each cell label and city
// hex panel stays inside its own cell, and every transport line shows on the rendered board,
// also where it runs between neighbouring cities under their hex panels.

#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "sim/Simulator.h"
#include "ui/CellLabels.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPolygonF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <iostream>
#include <tessellon/Tessellon.h>
#include "SourcePaths.h"

namespace {

// Folder of the shipped maps, used both by the simulation and by the window that loads its save.
const QString kMaps = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/");

// Plays a whole game with six computer seats and the fixed seed 5, so every run gives the same
// board, and returns the path of the save the test then loads and expects at generation 3.
QString LateSixPlayerGame(const QTemporaryDir& dir, const QString& map, int type)
{
    SimOptions o;
    o.GameType = type;
    o.Players = 6;
    o.Seats = QStringList(6, QStringLiteral("cpu"));
    o.Seed = 5;
    o.MapName = map;
    o.MapFolder = kMaps;
    o.SaveDir = dir.filePath(map);
    // Each map gets its own save folder, so the three games never share a file name.
    QDir().mkpath(o.SaveDir);
    const SimResult r = SimulateGame(o, 0);
    // Only EXPECT works in a function that returns a value; on failure the path is still returned,
    // and the generation check after loading stops the test.
    EXPECT_TRUE(r.Failure.isEmpty()) << r.Failure.toStdString();
    return QDir(o.SaveDir).filePath(QStringLiteral("game0-g3-s1.svg"));
}

// The cell's outline in the control's pixels, grown by two pixels for rounding (a neighbour's
// figures lie further in).
QPolygonF CellOutline(const tessellon::Tessellon& t, int x, int y)
{
    // Corner positions are in twips; dividing by the control's twips per pixel gives pixels.
    QPolygonF cell;
    for (const QPointF& c : t.Geometry().Corners(int16_t(x), int16_t(y)))
        cell << c / t.PixelTwips();
    const QPointF centre = cell.boundingRect().center();
    for (QPointF& c : cell)
        c += (c - centre) * (2.5 / std::hypot((c - centre).x(), (c - centre).y()));
    return cell;
}

// Whether the centres of the rectangle's corner pixels lie inside the cell.
bool Inside(const QPolygonF& cell, const QRect& r)
{
    // Shrinking by half a pixel turns the edges into pixel centres: QRect(10,10,4,4) gives points
    // at 10.5 and 13.5, the centres of pixels 10 and 13.
    const QRectF c = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    for (const QPointF& p : {c.topLeft(), c.topRight(), c.bottomLeft(), c.bottomRight()})
        if (!cell.containsPoint(p, Qt::OddEvenFill))
            return false;
    return true;
}

bool Near(QColor a, QColor b)
{
    // Sums the red, green and blue differences and ignores alpha: (200,0,0) and (180,10,5) differ
    // by 35, so they count as near.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

} // namespace

TEST(ReadableBoard, LabelsPanelsAndLinesOnEveryMapAtEveryZoom)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const std::pair<QString, int> games[] = {
        {"USmap", vocab::Barter}, {"ISmap", vocab::Autonomy}, {"HLmap", vocab::MajorityRule}};
    for (const auto& [map, type] : games) {
        const QString file = LateSixPlayerGame(dir, map, type);
        MutuMod mod;
        MainFlow flow(mod);
        mod.Flow.MapFolder = kMaps;
        mod.Flow.ShowTutorialCards = false;
        frmMain w(mod, flow);
        w.resize(1200, 800);
        w.show();
        // Widget positions and the grabbed pixels below need a window that is shown and exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        mod.Flow.GameFileName = file;
        flow.RunCommand(QStringLiteral("Load Game File"));
        ASSERT_EQ(mod.Generation, 3) << map.toStdString();
        const tessellon::Tessellon& t = *w.tsBoard;
        for (const int zoom : {2, 4, 8, 99}) {
            const std::string where = map.toStdString() + " at zoom " + std::to_string(zoom);
            w.mnuZZoom[zoom]->trigger();
            // Gives the event loop time to lay out the board again for the new zoom before
            // positions are read.
            QTest::qWait(20);
            int panels = 0, labels = 0;
            // Only direct children of the board are checked: the hex panels and the cell labels.
            for (const QObject* child : t.children()) {
                const auto* widget = qobject_cast<const QWidget*>(child);
                if (!widget || !widget->isVisible())
                    continue;
                int x = 0, y = 0;
                if (const QVariant index = widget->property("hexIndex"); index.isValid()) {
                    // The property packs two indices: index 7 gives Cities(3, 2).
                    const CCity* city = mod.Cities(index.toInt() / 3 + 1, index.toInt() % 3 + 1);
                    ASSERT_TRUE(city && !city->Location().isEmpty()) << where;
                    mod.Naming().CellCoords(city->Location(), &x, &y);
                    ++panels;
                    // The panel's shape, not its box, is what covers the board.
                    const QPolygonF cell = CellOutline(t, x, y);
                    // An empty mask fails, since then the whole rectangular box would cover the
                    // board.
                    bool inside = !widget->mask().isEmpty();
                    // The mask is in the panel's own coordinates; moving it by the panel's
                    // position puts it in the board pixels of the outline.
                    for (const QRect& band : widget->mask().translated(widget->pos())) {
                        // Prints the failing band and the outline's corners, once, as inside is
                        // already false after the first failure.
                        if (inside && !Inside(cell, band)) { std::string pts; for (const QPointF& c : cell) pts += std::to_string(c.x()) + "," + std::to_string(c.y()) + " ";
                            std::cerr << "band " << band.x() << "," << band.y() << " " << band.width() << "x" << band.height() << " " << pts << "\n"; }
                        inside = inside && Inside(cell, band);
                    }
                    EXPECT_TRUE(inside) << where << ": the hex panel over " << x << "," << y << " reaches past its cell";
                } else if (const auto* label = qobject_cast<const QLabel*>(widget);
                           label && label->objectName().startsWith("CellRes")) {
                    // "CellRes" has seven characters, so "CellRes42" gives 42, which CellOf maps
                    // to a cell on a board of this height.
                    const int k = label->objectName().mid(7).toInt();
                    const celllabels::LabelCell cell = celllabels::CellOf(k, mod.Board.BoardHeight());
                    ++labels;
                    EXPECT_TRUE(Inside(CellOutline(t, cell.X, cell.Y), label->geometry()))
                        << where << ": a label of " << cell.X << "," << cell.Y << " reaches past its cell";
                }
            }
            if (map != "HLmap") {
                EXPECT_GT(panels, 6) << where;
            }
            // Every line shows along its middle stretch, across the side its two cells share.
            const QImage shown = w.tsBoard->grab().toImage();
            // Of two lines between the same cells, the later one is drawn on top.
            std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, tessellon::Tessellon::ShownLine> top;
            for (const auto& line : t.ShownLines()) {
                std::pair<int, int> a(qRound(line.Start.x()), qRound(line.Start.y()));
                std::pair<int, int> b(qRound(line.End.x()), qRound(line.End.y()));
                // minmax makes A to B and B to A one key, and assigning again keeps the line that
                // comes last in ShownLines.
                top[std::minmax(a, b)] = line;
            }
            int lines = 0;
            for (const auto& [ends, line] : top) {
                ++lines;
                // Samples between 40% and 60% along the line: from (0,0) to (100,0) they are x =
                // 40, 45, 50, 55 and 60.
                for (const double s : {0.4, 0.45, 0.5, 0.55, 0.6}) {
                    const QPoint p = (line.Start + (line.End - line.Start) * s).toPoint();
                    // pixelColor outside the image gives no usable colour, so the test stops
                    // there.
                    ASSERT_TRUE(shown.rect().contains(p)) << where;
                    EXPECT_TRUE(Near(shown.pixelColor(p), line.Color))
                        << where << ": the line from " << line.Start.x() << "," << line.Start.y() << " hides at "
                        << s << " (" << shown.pixelColor(p).name().toStdString() << " instead of "
                        << line.Color.name().toStdString() << ")";
                }
            }
            // Counts distinct pairs of ends, not every drawn line.
            EXPECT_GT(lines, 3) << where;
        }
    }
}
