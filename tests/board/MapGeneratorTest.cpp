/*
 * Checks the random map generator. GenerateRandomMap fills a GeneratedMap with the cell order,
 * per-cell sector types, sides, markers, mineral counts and a picture, and writes the map file
 * when given a path. WriteGeneratedMap saves the text and picture pair. MakeMaps builds the Map
 * specs the generator reads, and CellLines extracts the cell lines so that their comma fields can
 * be compared with the generated cells. SeededRandom gives repeatable runs, and ScriptedRandom
 * replays a fixed list of draws to pin one exact outcome.
 */
#include "board/BoardPicture.h"
#include "board/CellPictures.h"
#include "board/CellSectors.h"
#include "board/Map.h"
#include "board/MapGenerator.h"
#include "game/Random.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <tessellon/HexGeometry.h>

namespace {

QImage Plain(QColor c)
{
    QImage img(24, 24, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Map specs with the given types (code, name), plain-coloured pictures and drawn masks.
Map MakeMaps(int w, int h, int orientation, std::vector<std::pair<int, QString>> types)
{
    // The spec has border 1 and first cell 1, as the written header line "1,0,1,13,..." shows.
    MapSpecText spec;
    spec.Width = int16_t(w);
    spec.Height = int16_t(h);
    spec.Border = 1;
    spec.Orientation = int16_t(orientation);
    spec.FirstCell = 1;
    std::vector<QImage> pictures;
    int hue = 0;
    for (auto& [code, name] : types) {
        spec.Types.append({int16_t(code), name, name + " land"});
        // Each type gets its code, its name and "<name> land", plus a picture whose hue steps 60
        // degrees so that neighbouring types differ in colour.
        pictures.push_back(Plain(QColor::fromHsv((hue += 60) % 360, 200, 200)));
    }
    BoardLayout layout{spec.Width, spec.Height, spec.Orientation, spec.FirstCell, 0};
    // The image width is derived from a cell width of 70 for left-right boards and 60 for up-down
    // ones.
    spec.ImageWidth = int32_t(ImageWidthForCells(layout, orientation ? 60 : 70));
    layout.ImageWidthPixels = spec.ImageWidth;
    // The masks must match the pixel size of one cell at that image width.
    const QSize cell = CellPixelSize(layout);
    Map maps;
    maps.SetSpecs(spec, pictures, cellart::MakeSectorMasks(cell.width(), cell.height(), orientation == 1));
    return maps;
}

// Splits on '\n', drops empty and ';' comment lines, and trims the '\r'. It then skips the size
// and settings lines, leaving one line per cell in Order's order.
QStringList CellLines(const QByteArray& file)
{
    QStringList lines;
    for (const QByteArray& l : file.split('\n'))
        if (!l.isEmpty() && !l.startsWith(';'))
            lines << QString::fromLatin1(l).trimmed();
    return lines.mid(2);
}

} // namespace

TEST(MapGenerator, OneWaterTypeMakesAllOcean)
{
    Map maps = MakeMaps(6, 8, 0, {{5, "Water"}});
    SeededRandom random(7);
    GeneratedMap map;
    ASSERT_TRUE(GenerateRandomMap(maps, random, {1.0, 0.0, 0.0}, "", &map));
    // Board geometry of the same size, used to tell which neighbours lie on the board.
    tessellon::HexGeometry geo;
    geo.SetFirstCell(1);
    geo.SetBoardWidth(6);
    geo.SetBoardHeight(8);
    const QStringList lines = CellLines(map.MapFileText());
    ASSERT_EQ(lines.size(), map.Order.size());
    for (int i = 0; i < map.Order.size(); ++i) {
        const QStringList f = lines[i].split(',');
        EXPECT_EQ(f[2], "0") << "no city on water";
        EXPECT_EQ(f[4], "\"000001\"");
        EXPECT_EQ(f[5], "\"00000000000000000000\"");
        for (int k = 0; k < 6; ++k) {
            int16_t x = int16_t(map.Order[i].x()), y = int16_t(map.Order[i].y());
            geo.MoveCoord(x, y, k);
            // Fields 7 to 12 are the six sides: 5 where a neighbour exists, -1 where the move
            // leaves the board.
            EXPECT_EQ(f[7 + k].toInt(), geo.OnBoard(x, y) ? 5 : -1) << lines[i].toStdString();
        }
        // With no minerals, every marker slot stays zero.
        EXPECT_EQ(map.Cells[size_t(i)].Marker, (std::array<char, 6>{}));
    }
    EXPECT_EQ(maps.GenerationProgress(), 100.0f);
}

TEST(MapGenerator, ThreeWedgesOfForestForestOceanGiveBothBits)
{
    Map maps = MakeMaps(2, 2, 0, {{5, "Water"}, {2, "Forest"}});
    // Two cells; each: the wedge start, three picks (0.75 x 2 = 1.5 -> Forest, 0.1 x 2 -> Water),
    // then three rounds of a metal and an energy roll that never hit.
    ScriptedRandom* script = new ScriptedRandom;
    for (int c = 0; c < 2; ++c) {
        for (double v : {0.0, 0.75, 0.75, 0.1})
            script->Append(v);
        for (int r = 0; r < 6; ++r)
            script->Append(0.9);
    }
    std::unique_ptr<ScriptedRandom> owner(script);
    GeneratedMap map;
    ASSERT_TRUE(GenerateRandomMap(maps, *script, {1.0, 1.0, 0.0, 0.0}, "", &map));
    // No draws left over means the generator made exactly the 20 scripted draws.
    EXPECT_EQ(script->Remaining(), 0);
    ASSERT_EQ(map.Order.size(), 2);
    // Three wedges of two sectors each, picked Forest, Forest, Water, give the sector types 1, 1,
    // 1, 1, 0, 0.
    EXPECT_EQ(map.Cells[0].SectorType, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
    const QStringList f = CellLines(map.MapFileText())[0].split(',');
    EXPECT_EQ(f[2], "-1") << "forest is land";
    // The terrain field holds both types' bits because the cell has sectors of both.
    EXPECT_EQ(f[4], "\"001001\"");
}

TEST(MapGenerator, MetalMarkersSitInDifferentSectorsAndCountTheMines)
{
    Map maps = MakeMaps(8, 10, 0, {{1, "Grassland"}});
    SeededRandom random(3);
    GeneratedMap map;
    ASSERT_TRUE(GenerateRandomMap(maps, random, {1.0, 0.5, 0.0}, "", &map));
    const QStringList lines = CellLines(map.MapFileText());
    // Sector 1's mask has the size of one cell picture.
    const QSize cell = maps.SectorMask(1).size();
    tessellon::HexGeometry geo(15);
    geo.SetFirstCell(1);
    geo.SetBoardWidth(8);
    geo.SetBoardHeight(10);
    // The geometry works in units fifteen times the spec's image width, the same factor that turns
    // 640 into 9600 when a map file is loaded.
    geo.SetCellWidth(geo.FitCellWidth(maps.SpecImageWidth() * 15.0));
    std::set<int> seen;
    for (int i = 0; i < map.Order.size(); ++i) {
        const GeneratedCell& c = map.Cells[size_t(i)];
        // Each 'M' marker is one mine, and the count must equal the cell's first mineral value.
        const int markers = int(std::count(c.Marker.begin(), c.Marker.end(), 'M'));
        EXPECT_EQ(markers, c.Mineral[0]);
        seen.insert(markers);
        static const char* amounts[] = {"00", "01", "10", "11"};
        // The last two digits of the minerals field hold the mine count in binary: 0 as "00", 1 as
        // "01", 2 as "10", 3 as "11".
        EXPECT_TRUE(lines[i].split(',')[5].endsWith(QString(amounts[markers]) + "\""));
        // Each mine cart is drawn in red where its sector's marker goes.
        const QPoint origin = CellPictureOrigin(geo, int16_t(map.Order[i].x()), int16_t(map.Order[i].y()), cell);
        for (int s = 0; s < 6; ++s) {
            if (c.Marker[size_t(s)] != 'M')
                continue;
            const QPoint at = origin + cellart::MarkerCentre(cell.width(), cell.height(), s + 1, false);
            // Pure red must be drawn at the marker centre of each sector that holds a mine.
            EXPECT_EQ(map.Picture.pixelColor(at), QColor(255, 0, 0)) << i << " sector " << s;
        }
    }
    // Across the whole board, both empty cells and cells with two mines occur.
    EXPECT_TRUE(seen.count(0) && seen.count(2)) << "0 to 3 mines per cell";
}

TEST(MapGenerator, SideValuesByTheKindsThatMeet)
{
    using cellsectors::SideValue;
    // Each check gives the kinds of the terrain on the two sides of an edge and the side value
    // expected for that edge.
    EXPECT_EQ(SideValue(5, 0), 0);
    EXPECT_EQ(SideValue(3, 5), 0);
    EXPECT_EQ(SideValue(0, 3), 5);
    EXPECT_EQ(SideValue(2, 4), 3);
    EXPECT_EQ(SideValue(4, 1), 1);
    EXPECT_EQ(SideValue(1, 3), 4);
    EXPECT_EQ(SideValue(3, 3), 2);
    EXPECT_EQ(SideValue(-1, 3), 4) << "a type without a kind counts as desert";
    EXPECT_EQ(SideValue(-1, -1), 4);
}

TEST(MapGenerator, WritesTheHeaderWithTheCoordinateOffset)
{
    Map maps = MakeMaps(20, 15, 0, {{1, "Flatlands"}});
    SeededRandom random(1);
    GeneratedMap map;
    QTemporaryDir dir;
    const QString path = dir.filePath("Random.txt");
    ASSERT_TRUE(GenerateRandomMap(maps, random, {1.0, 0.0, 0.0}, path, &map));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Lines keep their '\r' because the CRLF text is split on '\n' only.
    EXPECT_EQ(lines[0], ";width and height\r");
    EXPECT_EQ(lines[1], "20,15\r");
    // The header carries border 1, orientation 0, first cell 1, offset 13 and the spec's image
    // width.
    EXPECT_EQ(lines[3], QStringLiteral("1,0,1,13,%1\r").arg(maps.SpecImageWidth()).toLatin1());
    EXPECT_EQ(lines[4], ";x,y,Valid,Visible,Terrain,Mineral,Energy,NorthEast,East,SouthEast,SouthWest,West,NorthWest\r");
    EXPECT_EQ(lines[5].split(',')[4], "\"000100\"") << "Flatlands is farmland";
}

// An up-down map read back by the board model has every side where it was generated: each
// side, found through the reader's column for its direction, equals the neighbour's opposite side.
TEST(MapGenerator, UpDownSidesReadBackOnTheirOwnSides)
{
    Map maps = MakeMaps(9, 8, 1, {{5, "Water"}, {0, "Mountains"}, {1, "Farmland"}, {2, "Forest"}});
    SeededRandom random(11);
    GeneratedMap map;
    QTemporaryDir dir;
    const QString path = dir.filePath("Random.txt");
    ASSERT_TRUE(GenerateRandomMap(maps, random, {1, 1, 1, 1, 0, 0}, path, &map));
    CBoard board;
    QString error;
    ASSERT_TRUE(board.Load(path, &error)) << error.toStdString();
    tessellon::HexGeometry geo;
    geo.SetOrientation(1);
    geo.SetFirstCell(1);
    geo.SetBoardWidth(9);
    geo.SetBoardHeight(8);
    // Maps a direction to the reader's side column: 6 to 5, 7 to 6, 8 to 1, 9 to 2, 10 to 3 and 11
    // to 4.
    auto column = [](int d) { return (d - 1) % 6 == 0 ? 6 : (d - 1) % 6; };
    int inner = 0;
    for (int i = 0; i < map.Order.size(); ++i) {
        const int16_t x = int16_t(map.Order[i].x()), y = int16_t(map.Order[i].y());
        for (int k = 0; k < 6; ++k) {
            // Up-down directions are numbered 6 to 11 here, one for each k.
            const int d = 6 + k;
            EXPECT_EQ(board.PassTerrain(x, y, column(d)), map.Cells[size_t(i)].Side[size_t(k)]);
            int16_t nx = x, ny = y;
            geo.MoveCoord(nx, ny, d);
            if (!geo.OnBoard(nx, ny)) {
                EXPECT_EQ(board.PassTerrain(x, y, column(d)), -1);
                continue;
            }
            // The opposite direction is three steps round; for example, 6 pairs with 9.
            const int back = 6 + (k + 3) % 6;
            EXPECT_EQ(board.PassTerrain(x, y, column(d)), board.PassTerrain(nx, ny, column(back)))
                << x << "," << y << " direction " << d;
            ++inner;
        }
    }
    // More than 100 inner sides compared shows the check was not passed trivially.
    EXPECT_GT(inner, 100);
}

TEST(MapGenerator, ReportsProgressAndNeedsTerrainTypes)
{
    Map maps = MakeMaps(4, 6, 0, {{2, "Forest"}});
    SeededRandom random(2);
    GeneratedMap map;
    std::vector<float> progress;
    ASSERT_TRUE(GenerateRandomMap(maps, random, {1, 0, 0}, "", &map, nullptr,
                                  [&] { progress.push_back(maps.GenerationProgress()); }));
    // The generator calls the callback twice per cell and once more at the end.
    ASSERT_EQ(progress.size(), size_t(2 * map.Order.size() + 1));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The first report is 65 / N for N cells, and the last is 100.
    EXPECT_FLOAT_EQ(progress.front(), 65.0f / float(map.Order.size()));
    EXPECT_FLOAT_EQ(progress.back(), 100.0f);

    Map empty = MakeMaps(4, 6, 0, {});
    QString error;
    // With no terrain types, generation fails with a message.
    EXPECT_FALSE(GenerateRandomMap(empty, random, {}, "", &map, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(MapGenerator, RefusesAPictureTooLargeToHold)
{
    Map maps = MakeMaps(4, 6, 0, {{2, "Forest"}});
    MapSpecText spec = maps.Specs();
    spec.ImageWidth = 900000;
    // A width of 900000 pixels is too large for the picture, so generation must refuse it.
    maps.SetSpecs(spec, {QImage(8, 8, QImage::Format_RGB32)}, maps.SectorMasks());
    SeededRandom random(2);
    GeneratedMap map;
    QString error;
    QTemporaryDir dir;
    EXPECT_FALSE(GenerateRandomMap(maps, random, {1, 0, 0}, dir.filePath("Random.txt"), &map, &error));
    EXPECT_TRUE(error.contains("900000")) << error.toStdString();
    // Nothing is written when the map is refused.
    EXPECT_FALSE(QFile::exists(dir.filePath("Random.txt")));
}

TEST(MapGenerator, RefusesABoardTooWideToName)
{
    // The letters run along the width of a left-right board and down an up-down one.
    for (const auto& [w, h, orientation] : {std::array{191, 6, 0}, std::array{6, 191, 1}}) {
        Map maps = MakeMaps(w, h, orientation, {{2, "Forest"}});
        SeededRandom random(2);
        GeneratedMap map;
        QString error;
        QTemporaryDir dir;
        EXPECT_FALSE(GenerateRandomMap(maps, random, {1, 0, 0}, dir.filePath("Random.txt"), &map, &error));
        // The error names the spec file and gives the refused size and the 190-cell limit.
        EXPECT_TRUE(error.startsWith("MapSpecs.txt: the board is 191 cells")) << error.toStdString();
        EXPECT_TRUE(error.contains("up to 190 cells")) << error.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("Random.txt")));
    }
}

TEST(MapGenerator, AFailedWriteKeepsTheOldPair)
{
    Map maps = MakeMaps(4, 6, 0, {{2, "Forest"}});
    SeededRandom random(2);
    GeneratedMap map;
    // An empty path only generates and writes nothing.
    ASSERT_TRUE(GenerateRandomMap(maps, random, {1, 0, 0}, "", &map));
    QTemporaryDir dir;
    // Writes Random.txt and Random.bmp into the folder.
    ASSERT_TRUE(WriteGeneratedMap(map, dir.path(), "Random"));
    CBoard board;
    ASSERT_TRUE(board.Load(dir.filePath("Random.txt")));
    EXPECT_EQ(QImage(dir.filePath("Random.bmp")).size(), map.Picture.size());

    // A picture that cannot be written leaves both old files untouched.
    QFile txt(dir.filePath("Random.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QByteArray before = txt.readAll();
    txt.close();
    GeneratedMap broken = map;
    // A null picture cannot be saved, so the pair write fails at the picture.
    broken.Picture = QImage();
    QString error;
    EXPECT_FALSE(WriteGeneratedMap(broken, dir.path(), "Random", &error));
    EXPECT_TRUE(error.startsWith("Random.bmp")) << error.toStdString();
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // The text file is byte for byte as before, so the failed picture stopped the text file from
    // being replaced.
    EXPECT_EQ(txt.readAll(), before);
    // The old picture still loads.
    EXPECT_FALSE(QImage(dir.filePath("Random.bmp")).isNull());
}
