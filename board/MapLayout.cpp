/*
 * Builds a map from a text layout. The layout has keyword lines for size, settings, cell width,
 * seed and deposit legends, then a terrain grid of kind letters and an optional deposits grid of
 * legend letters. Each grid letter is placed by its cell's coordinates. A seeded hash mixes the
 * cells' sectors with neighbouring kinds, so the same layout and seed always give the same map.
 * The cells go into a CBoard, together with a rendered board picture that has shores and deposit
 * markers. Each problem is thrown as a LayoutError and caught once at the end.
 */
#include "board/MapLayout.h"

#include "board/BoardPicture.h"
#include "board/CellPictures.h"
#include "board/CellSectors.h"
#include "game/CellNames.h"
#include "game/Vocabulary.h"

#include <QHash>
#include <QStringList>
#include <tessellon/HexCanvas.h>

namespace {

// Thrown at the first problem. Line is 1-based, or 0 when no single line is at fault.
struct LayoutError {
    int Line;
    QString Text;
};

// Holds counts per mineral and per energy source, each capped at 3 by AddDeposit.
struct Deposits {
    std::array<int, 10> Minerals{};
    std::array<int, 4> Energy{};
};

int KindOfLetter(QChar c)
{
    // Any other character, including '.', means there is no cell there.
    switch (c.unicode()) {
    case '~': return 0;
    case 'd': return 1;
    case 'f': return 2;
    case 'F': return 3;
    case 'p': return 4;
    case 'M': return 5;
    default: return -1;
    }
}

// A small deterministic hash for the mixing choices.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c)
{
    // The result depends only on the three inputs. Callers pass seed, seed + 5 and seed + 17 for
    // the wedge start, the first marker sector and the mixing chance.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

int ParseInt(const QString& s, int line, int low, int high)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    // Non-numbers and values outside low..high both throw; for example, "size 1 10" fails on the
    // width.
    if (!ok || v < low || v > high)
        throw LayoutError{line, QStringLiteral("\"%1\" must be a number from %2 to %3").arg(s).arg(low).arg(high)};
    return v;
}

void AddDeposit(Deposits& d, const QString& symbol, int line)
{
    for (int m = 0; m < 10; ++m)
        if (symbol == QLatin1String(vocab::Minerals[size_t(m)].Symbol)) {
            // Each repeat of a symbol adds one, up to 3, the most that two bits hold. For example,
            // "deposit a Hy Hy" gives energy source 0 a count of 2.
            d.Minerals[size_t(m)] = std::min(3, d.Minerals[size_t(m)] + 1);
            return;
        }
    static const char* energy[4] = {"Hy", "O", "G", "C"};
    for (int e = 0; e < 4; ++e)
        if (symbol == QLatin1String(energy[e])) {
            d.Energy[size_t(e)] = std::min(3, d.Energy[size_t(e)] + 1);
            return;
        }
    // A symbol that matches neither list stops the build.
    throw LayoutError{line, QStringLiteral("unknown deposit \"%1\"").arg(symbol)};
}

} // namespace

bool BuildMapFromLayout(const QByteArray& layout, const std::array<QImage, 6>& terrainPictures,
                        BuiltMap* out, QString* error)
{
    try {
        int w = 0, h = 0, border = 0, orientation = 0, firstCell = 0, offset = 0, cellPx = 0;
        uint32_t seed = 1;
        QHash<QChar, Deposits> legend;
        QStringList terrain, deposits;
        QStringList* grid = nullptr;
        // Errors number lines from 1. A CR before each newline is dropped so that CRLF layouts
        // read the same.
        const QList<QByteArray> lines = layout.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            QString line = QString::fromUtf8(lines[i]);
            if (line.endsWith(u'\r'))
                line.chop(1);
            const int n = i + 1;
            if (line.startsWith(u';'))
                continue;
            // Once "terrain" has been read, every later line belongs to a grid, so all keyword
            // lines must come before it. A "deposits" line switches to the second grid.
            if (grid) {
                if (line.trimmed() == QLatin1String("deposits")) {
                    grid = &deposits;
                    continue;
                }
                // Blank lines are kept only while the grid is short of its rows (2h for
                // orientation 1, h otherwise). Trailing blank lines are dropped, while blank rows
                // inside a grid still count.
                if (!line.trimmed().isEmpty() || grid->size() < (orientation ? 2 * h : h))
                    grid->append(line);
                continue;
            }
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            const QString key = words[0];
            // A key with the wrong number of words falls through to the final else and is an
            // error.
            if (key == QLatin1String("size") && words.size() == 3) {
                w = ParseInt(words[1], n, 2, CBoard::MaxBoardSize);
                h = ParseInt(words[2], n, 2, CBoard::MaxBoardSize);
            } else if (key == QLatin1String("settings") && words.size() == 5) {
                border = ParseInt(words[1], n, 0, 1);
                orientation = ParseInt(words[2], n, 0, 1);
                firstCell = ParseInt(words[3], n, 0, 1);
                offset = ParseInt(words[4], n, -1000, 1000);
            } else if (key == QLatin1String("cellwidth") && words.size() == 2) {
                cellPx = ParseInt(words[1], n, 6, 400);
            } else if (key == QLatin1String("seed") && words.size() == 2) {
                seed = uint32_t(ParseInt(words[1], n, 0, 1 << 30));
            } else if (key == QLatin1String("deposit") && words.size() >= 3 && words[1].size() == 1) {
                Deposits d;
                for (int k = 2; k < words.size(); ++k)
                    AddDeposit(d, words[k], n);
                // The legend letter is the single character of the second word. A later line for
                // the same letter replaces the earlier one.
                legend.insert(words[1][0], d);
            } else if (key == QLatin1String("terrain") && words.size() == 1) {
                grid = &terrain;
            } else {
                throw LayoutError{n, QStringLiteral("cannot read \"%1\"").arg(line.trimmed())};
            }
        }
        // w is set together with h, so checking w also covers the size line. These errors point to
        // the line after the last one.
        if (w == 0 || cellPx == 0 || terrain.isEmpty())
            throw LayoutError{int(lines.size()), QStringLiteral("size, cellwidth and terrain are needed")};

        if (const QString problem = CellNaming::SizeProblem(orientation, w, h); !problem.isEmpty())
            throw LayoutError{0, problem};
        BoardLayout bl{int16_t(w), int16_t(h), int16_t(orientation), int16_t(firstCell), 0};
        // The picture width is worked out from the requested cell width.
        bl.ImageWidthPixels = ImageWidthForCells(bl, cellPx);
        if (!BoardPictureFits(BoardPictureSize(bl)))
            throw LayoutError{0, QStringLiteral("the board picture would be too large")};
        tessellon::HexCanvas canvas(TwipsPerPixel);
        LayOutBoardCanvas(canvas, bl);
        const tessellon::HexGeometry& geo = canvas.Geometry();
        const bool upDown = orientation == 1;

        // Maps a cell to its grid character. Orientation 1 uses two text rows per board row and
        // one column per x. The other orientation uses one row per y and two columns per x,
        // shifted by one column according to firstCell. With orientation 0 and firstCell 0, cell
        // (3, 1) reads column 5 of row 0, and cell (3, 2) reads column 4 of row 1.
        auto position = [&](int x, int y) -> QPoint {
            if (upDown)
                return {x - 1, 2 * (y - 1) + (firstCell + x) % 2};
            return {2 * (x - 1) + (firstCell + y) % 2, y - 1};
        };
        auto letter = [&](const QStringList& g, int x, int y) -> QChar {
            const QPoint p = position(x, y);
            // Characters past the end of a short row, or in missing rows, read as '.', which is an
            // empty cell.
            if (p.y() >= g.size() || p.x() >= g[p.y()].size())
                return u'.';
            return g[p.y()][p.x()];
        };
        auto kindAt = [&](int x, int y) {
            // Off-board positions read as -1, the same as an empty cell.
            return geo.OnBoard(int16_t(x), int16_t(y)) ? KindOfLetter(letter(terrain, x, y)) : -1;
        };

        canvas.SetSuspended(true);
        const QList<QPoint> order = BoardOrder(geo);

        // Sectors: each cell is three wedges of two sectors; a wedge whose two neighbours share
        // another kind may take it, so coasts and borders run through cells as well as between.
        QHash<QPoint, cellsectors::Kinds> sectors;
        const int base = geo.Base();
        for (const QPoint& c : order) {
            const int own = kindAt(c.x(), c.y());
            if (own < 0)
                continue;
            cellsectors::Kinds kinds;
            kinds.fill(own);
            // start sets whether wedges pair sectors (0,1) or (1,2) first. Wedge w then covers k1
            // = start + 2w and the next sector, wrapping at 6; with start 1, wedge 2 covers
            // sectors 5 and 0.
            const int start = int(Hash(uint32_t(c.x()), uint32_t(c.y()), seed) & 1u);
            int flipped = 0;
            for (int wedge = 0; wedge < 3; ++wedge) {
                const int k1 = (start + 2 * wedge) % 6, k2 = (k1 + 1) % 6;
                int16_t x1 = int16_t(c.x()), y1 = int16_t(c.y()), x2 = x1, y2 = y1;
                geo.MoveCoord(x1, y1, base + k1);
                geo.MoveCoord(x2, y2, base + k2);
                const int n1 = kindAt(x1, y1), n2 = kindAt(x2, y2);
                // A wedge is mixed only when both neighbours it faces are cells of the same kind,
                // and that kind differs from this cell's. At most two wedges flip, so the cell's
                // own kind always keeps at least one wedge.
                if (n1 < 0 || n1 != n2 || n1 == own || flipped == 2)
                    continue;
                // A 60-in-100 chance taken from the hash, so the choice repeats for the same seed.
                if (Hash(uint32_t(c.x() * 7 + wedge), uint32_t(c.y()), seed + 17u) % 100u < 60u) {
                    kinds[size_t(k1)] = kinds[size_t(k2)] = n1;
                    ++flipped;
                }
            }
            sectors.insert(c, kinds);
        }

        out->Board.Reset(w, h);
        out->Board.SetSettings(border, orientation, firstCell, offset, bl.ImageWidthPixels);
        const QSize cellSize = CellPixelSize(bl);
        const std::array<QImage, 6> masks = cellart::MakeSectorMasks(cellSize.width(), cellSize.height(), upDown);
        const QImage hexMask = cellart::ComposeHexMask(masks);
        const std::vector<QImage> pictures(terrainPictures.begin(), terrainPictures.end());
        struct Mark {
            QString Label;
            QPoint Centre;
            QColor Colour;
        };
        std::vector<Mark> marks;
        // A second board of the same cells shows only where water lies, for the shores.
        tessellon::HexCanvas water(TwipsPerPixel);
        LayOutBoardCanvas(water, bl);
        // The white background, with white only for the kind 0 picture, makes this board white
        // where kind 0 sectors lie or no cell is drawn, and black in all other sectors.
        water.StoreBackColor(tessellon::RGB(255, 255, 255));
        water.SetSuspended(true);
        std::vector<QImage> waterPictures;
        for (int k = 0; k < 6; ++k) {
            QImage plain(8, 8, QImage::Format_RGB32);
            plain.fill(k == 0 ? Qt::white : Qt::black);
            waterPictures.push_back(plain);
        }
        for (const QPoint& c : order) {
            // Cells without terrain are hidden on the canvas and stay on the board as Reset left
            // them.
            canvas.SetCellVisible(int16_t(c.x()), int16_t(c.y()), sectors.contains(c));
            if (!sectors.contains(c))
                continue;
            const cellsectors::Kinds& kinds = sectors[c];
            CBoard::Cell cell;
            cell.Visible = true;
            cell.Valid = cellsectors::CityValid(kinds);
            cell.Terrain = cellsectors::TerrainBits(kinds);
            for (int k = 0; k < 6; ++k) {
                int16_t nx = int16_t(c.x()), ny = int16_t(c.y());
                geo.MoveCoord(nx, ny, base + k);
                const QPoint np(nx, ny);
                // The side pairs sector k with the neighbour's opposite sector. A neighbour
                // without terrain, or off the board, gives -1.
                const int16_t side = sectors.contains(np)
                                         ? cellsectors::SideValue(kinds[size_t(k)], sectors[np][size_t((k + 3) % 6)])
                                         : int16_t(-1);
                cell.Sides[size_t(cellsectors::SideColumn(orientation, k))] = side;
            }
            QImage pic = cellart::ComposeCellPicture(
                masks, pictures, std::vector<int>(kinds.begin(), kinds.end()),
                CellPictureOrigin(geo, int16_t(c.x()), int16_t(c.y()), cellSize));
            const QChar d = letter(deposits, c.x(), c.y());
            // '.' and ' ' in the deposits grid mean no deposit. Any other letter needs a deposit
            // line.
            if (d != u'.' && d != u' ') {
                if (!legend.contains(d))
                    throw LayoutError{0, QStringLiteral("deposit letter \"%1\" has no deposit line").arg(d)};
                const Deposits& dep = legend[d];
                // Markers start at a hashed sector and move one sector on per marker, so up to six
                // land in different sectors. Deposits beyond six still set their bits but are not
                // drawn.
                int sector = int(Hash(uint32_t(c.x()), uint32_t(c.y()), seed + 5u) % 6u);
                int markers = 0;
                const QPoint origin = CellPictureOrigin(geo, int16_t(c.x()), int16_t(c.y()), cellSize);
                auto mark = [&](const char* label, const QColor& colour) {
                    if (markers++ >= 6)
                        return;
                    marks.push_back({QLatin1String(label),
                                     origin + cellart::MarkerCentre(cellSize.width(), cellSize.height(), sector + 1, upDown),
                                     colour});
                    sector = (sector + 1) % 6;
                };
                for (int m = 0; m < 10; ++m) {
                    // Counts are at most 3, so each fits its 2-bit slot: mineral m at bits 2m and
                    // 2m+1, energy source e at bits 2e and 2e+1.
                    cell.Minerals |= dep.Minerals[size_t(m)] << (2 * m);
                    for (int u = 0; u < dep.Minerals[size_t(m)]; ++u)
                        mark("*METAL*", QColor(220, 30, 30));
                }
                for (int e = 0; e < 4; ++e) {
                    cell.Energy |= uint8_t(dep.Energy[size_t(e)] << (2 * e));
                    for (int u = 0; u < dep.Energy[size_t(e)]; ++u)
                        mark("*ENERGY*", Qt::black);
                }
            }
            out->Board.SetCell(c.x(), c.y(), cell);
            canvas.SetCellMask(int16_t(c.x()), int16_t(c.y()), hexMask);
            canvas.SetCellPicture(int16_t(c.x()), int16_t(c.y()), pic);
            water.SetCellMask(int16_t(c.x()), int16_t(c.y()), hexMask);
            water.SetCellPicture(int16_t(c.x()), int16_t(c.y()),
                                 cellart::ComposeCellPicture(masks, waterPictures, std::vector<int>(kinds.begin(), kinds.end())));
        }
        canvas.SetSuspended(false);
        canvas.RedrawBoard();
        water.SetSuspended(false);
        water.RedrawBoard();
        // copy detaches the picture from the local canvas before the shores are drawn onto it.
        out->Picture = canvas.Image().copy();
        cellart::DrawShores(out->Picture, water.Image());
        // Markers are drawn last so that they lie over the shores.
        for (const Mark& m : marks)
            cellart::DrawMarkerAt(out->Picture, m.Label, m.Centre, m.Colour);
        // Order lists every board cell, including the hidden ones without terrain.
        out->Order = order;
    } catch (const LayoutError& e) {
        // When the problem is found after the board was reset, *out may already be partly filled.
        if (error)
            *error = QStringLiteral("line %1: %2").arg(e.Line).arg(e.Text);
        return false;
    }
    return true;
}
