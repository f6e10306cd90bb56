/*
 * Generates a random map in two passes over the board's cells in board order. The first pass picks
 * each cell's three wedges by weight, places metal and energy markers, and composes the cell
 * picture on a suspended hex canvas; the canvas is then drawn once into the board picture. The
 * second pass works out every side from the facing sectors of neighbouring cells. GeneratedMap
 * turns its cells into a CBoard for the map file writer, and WriteGeneratedMap stores the text and
 * the picture as a pair. Progress runs from 0 to 65 in pass one, 65 to 67 for the picture, and 67
 * to 100 in pass two.
 */
#include "board/MapGenerator.h"

#include "board/BoardPicture.h"
#include "board/CellPictures.h"
#include "board/CellSectors.h"
#include "board/Map.h"
#include "board/MapFile.h"
#include "game/CellNames.h"
#include "game/Random.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QSaveFile>
#include <cmath>
#include <tessellon/HexCanvas.h>

namespace {

int PickType(RandomSource& random, const QList<double>& weights, int n, double total)
{
    // Makes a weighted choice by walking the running total of the weights. With weights 0.2, 0.5
    // and 0.3 and a draw of 0.6: v is 0.6, drops to 0.4 after type 0, and 0.4 is below 0.5, so the
    // result is type 1. If no weight catches v, for example when all weights are 0, the last type
    // is returned.
    double v = random.Rnd() * total;
    for (int t = 0; t < n; ++t) {
        if (v < weights[t])
            return t;
        v -= weights[t];
    }
    return n - 1;
}

int FreeSector(RandomSource& random, const std::array<char, 6>& markers)
{
    for (;;) {
        // The factor keeps s within 0..5, and draws repeat until an unmarked sector comes up. A
        // cell gets at most six markers in six sectors, so each call still finds a free one.
        const int s = int(std::floor(random.Rnd() * 5.99999));
        if (markers[size_t(s)] == 0)
            return s;
    }
}

} // namespace

const GeneratedCell& GeneratedMap::At(int x, int y) const
{
    // This is a linear search of Order, and (x, y) must be one of the board's cells.
    return Cells[size_t(Order.indexOf(QPoint(x, y)))];
}

CBoard::Cell GeneratedMap::BoardCell(const GeneratedCell& g) const
{
    CBoard::Cell c;
    c.Valid = g.Valid;
    c.Visible = g.Visible;
    cellsectors::Kinds kinds;
    for (int k = 0; k < 6; ++k)
        kinds[size_t(k)] = TypeKinds[size_t(g.SectorType[size_t(k)])];
    c.Terrain = cellsectors::TerrainBits(kinds);
    for (int m = 0; m < 10; ++m)
        c.Minerals |= int32_t(g.Mineral[size_t(m)] & 3) << (2 * m);
    for (int e = 0; e < 4; ++e)
        c.Energy |= uint8_t((g.Energy[size_t(e)] & 3) << (2 * e));
    for (int k = 0; k < 6; ++k)
        c.Sides[size_t(cellsectors::SideColumn(Orientation, k))] = g.Side[size_t(k)];
    return c;
}

QByteArray GeneratedMap::MapFileText() const
{
    CBoard board;
    // A temporary board holds only the listed cells, and writing with Order limits the file to
    // those cells in board order.
    board.Reset(Width, Height);
    board.SetSettings(Border, Orientation, FirstCell, CoordOffset, ImageWidth);
    for (int i = 0; i < Order.size(); ++i)
        board.SetCell(Order[i].x(), Order[i].y(), BoardCell(Cells[size_t(i)]));
    return mapfile::MapFileText(board, Order);
}

bool WriteGeneratedMap(const GeneratedMap& map, const QString& folder, const QString& stem, QString* error)
{
    const QDir dir(folder);
    QSaveFile text(dir.filePath(stem + QStringLiteral(".txt")));
    QSaveFile picture(dir.filePath(stem + QStringLiteral(".bmp")));
    QImageWriter writer(&picture, "BMP");
    // Reports the file's own error when it has one, and otherwise the image writer's error, such
    // as a failed BMP encoding.
    auto fail = [&](QSaveFile& file) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        if (error)
            *error = QStringLiteral("%1: cannot write the file (%2)").arg(QFileInfo(file.fileName()).fileName(), why);
        return false;
    };
    // The text is written but not yet committed, so a failure while writing the picture leaves the
    // old text file untouched.
    if (!text.open(QIODevice::WriteOnly) || text.write(map.MapFileText()) < 0)
        return fail(text);
    // The picture is written from a 24-bit RGB copy.
    if (!picture.open(QIODevice::WriteOnly) || !writer.write(map.Picture.convertToFormat(QImage::Format_RGB888)))
        return fail(picture);
    if (!picture.commit())
        return fail(picture);
    if (!text.commit())
        return fail(text);
    return true;
}

bool GenerateRandomMap(Map& maps, RandomSource& random, const QList<double>& weightsIn, const QString& path,
                       GeneratedMap* out, QString* error, const std::function<void()>& yield)
{
    const int n = maps.TerrainTypeCount();
    if (n == 0) {
        if (error)
            *error = QStringLiteral("MapSpecs.txt holds no terrain types.");
        return false;
    }
    QList<double> weights = weightsIn;
    // Padding the list to n + 2 entries lets missing Metal and Energy weights read as 0.
    while (weights.size() < n + 2)
        weights.append(0.0);
    const double metal = weights[n], energy = weights[n + 1];
    double total = 0;
    for (int t = 0; t < n; ++t)
        total += weights[t];

    maps.SetGenerationProgress(0);
    GeneratedMap map;
    map.Width = maps.SpecWidth();
    map.Height = maps.SpecHeight();
    map.Border = maps.SpecBorder();
    map.Orientation = maps.SpecOrientation();
    map.FirstCell = maps.SpecFirstCell();
    // This uses integer division: a 20 x 15 spec gives 20 - 7 = 13.
    map.CoordOffset = int16_t(maps.SpecWidth() - maps.SpecHeight() / 2);
    map.ImageWidth = maps.SpecImageWidth();
    for (int t = 1; t <= n; ++t)
        map.TypeKinds.push_back(maps.TerrainTypeKind(t));

    if (const QString problem = CellNaming::SizeProblem(map.Orientation, map.Width, map.Height); !problem.isEmpty()) {
        if (error)
            *error = QStringLiteral("MapSpecs.txt: %1.").arg(problem);
        return false;
    }
    const BoardLayout layout{map.Width, map.Height, map.Orientation, map.FirstCell, double(map.ImageWidth)};
    const QSize surface = BoardPictureSize(layout);
    // Stops before any drawing when the spec asks for a picture that is too large.
    if (!BoardPictureFits(surface)) {
        if (error)
            *error = QStringLiteral("MapSpecs.txt asks for a board picture of %1 x %2 pixels, "
                                    "larger than a map picture can be.")
                         .arg(surface.width())
                         .arg(surface.height());
        return false;
    }
    tessellon::HexCanvas canvas(TwipsPerPixel);
    LayOutBoardCanvas(canvas, layout);
    // Cell pictures are set while the canvas is suspended, and the board is drawn once after pass
    // 1.
    canvas.SetSuspended(true);
    const tessellon::HexGeometry& geo = canvas.Geometry();
    const bool upDown = geo.UpDown();
    const QImage hexMask = cellart::ComposeHexMask(maps.SectorMasks());
    std::vector<QImage> pictures;
    for (int t = 1; t <= n; ++t)
        pictures.push_back(maps.TerrainTypePicture(t));

    map.Order = BoardOrder(geo);
    const double cells = double(map.Order.size());
    map.Cells.resize(size_t(map.Order.size()));

    // Pass 1: wedges, markers and the cell pictures.
    int done = 0;
    for (int i = 0; i < map.Order.size(); ++i) {
        const int16_t x = int16_t(map.Order[i].x()), y = int16_t(map.Order[i].y());
        GeneratedCell& cell = map.Cells[size_t(i)];
        // start is 0 or 1 and decides how sectors pair into wedges. Start 0 gives (0,1), (2,3),
        // (4,5); start 1 gives (1,2), (3,4), (5,0).
        const int start = int(std::floor(random.Rnd() * 1.999));
        for (int k = start; k <= 5; ++k) {
            const int t = PickType(random, weights, n, total);
            cell.SectorType[size_t(k)] = t;
            const int kind = map.TypeKinds[size_t(t)];
            // A cell becomes valid as soon as any of its picked types has a kind other than 0 or
            // 5.
            if (kind != 0 && kind != 5)
                cell.Valid = true;
            // On the first sector of a wedge, the same type goes to the next sector and k skips
            // past it. This makes exactly three picks per cell.
            if (k % 2 == start) {
                cell.SectorType[size_t(k == 5 ? 0 : k + 1)] = t;
                ++k;
            }
        }
        QImage pic = cellart::ComposeCellPicture(
            maps.SectorMasks(), pictures, std::vector<int>(cell.SectorType.begin(), cell.SectorType.end()),
            CellPictureOrigin(geo, x, y, hexMask.size()));
        // There are three rounds, each with one metal chance and one energy chance, so a cell gets
        // at most three of each. These counts fit in the two bits that BoardCell keeps.
        for (int r = 0; r < 3; ++r) {
            if (random.Rnd() < metal) {
                const int s = FreeSector(random, cell.Marker);
                cell.Marker[size_t(s)] = 'M';
                // DrawCellMarker takes a 1-based sector number.
                cellart::DrawCellMarker(pic, QStringLiteral("*METAL*"), s + 1, upDown, QColor(255, 0, 0));
                ++cell.Mineral[0];
            }
            if (random.Rnd() < energy) {
                const int s = FreeSector(random, cell.Marker);
                cell.Marker[size_t(s)] = 'E';
                cellart::DrawCellMarker(pic, QStringLiteral("*ENERGY*"), s + 1, upDown, QColor(0, 0, 0));
                ++cell.Energy[0];
            }
        }
        canvas.SetCellMask(x, y, hexMask);
        canvas.SetCellPicture(x, y, pic);
        ++done;
        // Pass 1 fills 0 to 65; after 50 of 100 cells the progress is 32.5.
        maps.SetGenerationProgress(float(done / cells * 65));
        if (yield)
            yield();
    }

    // The board picture, rendered off screen.
    maps.SetGenerationProgress(65);
    canvas.SetSuspended(false);
    canvas.RedrawBoard();
    // copy gives the map its own pixels, independent of the canvas, which ends with this function.
    map.Picture = canvas.Image().copy();
    maps.SetGenerationProgress(67);
    if (yield)
        yield();

    // Pass 2: the sides, from the kinds of the sectors that face each other.
    QHash<QPoint, int> index;
    for (int i = 0; i < map.Order.size(); ++i)
        index.insert(map.Order[i], i);
    const int base = geo.Base();
    auto kindOf = [&](int i, int k) { return map.TypeKinds[size_t(map.Cells[size_t(i)].SectorType[size_t(k)])]; };
    for (int i = 0; i < map.Order.size(); ++i) {
        for (int k = 0; k < 6; ++k) {
            int16_t nx = int16_t(map.Order[i].x()), ny = int16_t(map.Order[i].y());
            geo.MoveCoord(nx, ny, base + k);
            map.Cells[size_t(i)].Side[size_t(k)] =
                geo.OnBoard(nx, ny) ? cellsectors::SideValue(kindOf(i, k), kindOf(index.value(QPoint(nx, ny)), (k + 3) % 6))
                                    : int16_t(-1);
        }
        ++done;
        // done keeps counting from pass 1, so this runs from 67 to 100. At 50 of 100 cells in pass
        // 2, done is 150 and the progress is 83.5.
        maps.SetGenerationProgress(float((done / cells - 1) * 33 + 67));
        if (yield)
            yield();
    }
    maps.SetGenerationProgress(100);

    // The file is written before *out is set, so a write failure leaves *out unchanged.
    if (!path.isEmpty() && !mapfile::WriteMapText(map.MapFileText(), path, error))
        return false;
    *out = std::move(map);
    return true;
}
