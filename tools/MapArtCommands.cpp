/*
 * Implements two map-art subcommands. make-map-art parses a MapSpecs file and saves one square BMP
 * per terrain type plus six sector masks next to the spec. build-map loads the specs through Map,
 * collects one picture per terrain kind, and passes them with a layout file to BuildMapFromLayout;
 * it then writes the built board as text and its picture as BMP. Both use Fail, so every error
 * prints one line to stderr and exits with 1.
 */
#include "tools/ToolCommands.h"

#include "board/BoardPicture.h"
#include "board/CellPictures.h"
#include "board/Map.h"
#include "board/MapFile.h"
#include "board/MapLayout.h"
#include "board/MapSpecs.h"
#include "board/TerrainArt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
// Width and height in pixels of every terrain picture.
constexpr int TerrainPictureSize = 96;

// Prints the message and returns 1, the exit code for bad input.
int Fail(const QString& text)
{
    QTextStream(stderr) << text << "\n";
    return 1;
}

} // namespace

// make-map-art SPECFILE: paints every terrain type's picture (by its terrain kind) and the six
// sector masks, sized for its cells, into the folder of MapSpecs.txt.
int RunMakeMapArt(const QStringList& args)
{
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: mutuara-tool make-map-art SPECFILE\n";
        return 2;
    }
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("%1: cannot open the file").arg(args[0]));
    MapSpecText spec;
    QString error;
    // The parser gets only the file name, not the full path given on the command line.
    if (!ParseMapSpecs(file.readAll(), QFileInfo(args[0]).fileName(), &spec, &error))
        return Fail(error);
    // The output goes into the absolute folder holding the spec file, replacing any picture files
    // of the same names.
    const QDir dir = QFileInfo(args[0]).absoluteDir();
    for (const TerrainTypeSpec& t : spec.Types) {
        // The picture is chosen by the terrain kind worked out from the type's code and name, and
        // the file is named after the type's Name.
        const QImage art = terrainart::TerrainTexture(TerrainKindOfType(t.Code, t.Name), TerrainPictureSize,
                                                      TerrainPictureSize);
        if (!SaveBmp(art, dir.filePath(t.Name + QStringLiteral(".bmp")), &error))
            return Fail(error);
    }
    // The board layout is rebuilt from the spec so the masks get the cell size that CellPixelSize
    // derives for this board.
    const BoardLayout layout{spec.Width, spec.Height, spec.Orientation, spec.FirstCell, double(spec.ImageWidth)};
    const QSize cell = CellPixelSize(layout);
    const auto masks = cellart::MakeSectorMasks(cell.width(), cell.height(), spec.Orientation == 1);
    // Masks are held at indexes 0 to 5 but numbered 1 to 6 in their file names.
    for (int i = 1; i <= 6; ++i)
        if (!SaveBmp(masks[size_t(i - 1)], dir.filePath(Map::SectorMaskFile(i)), &error))
            return Fail(error);
    return 0;
}

// build-map LAYOUT --spec SPECFILE --out DIR: turns a hand-made layout into NAME.txt and
// NAME.bmp (NAME the layout's file stem), painted with the terrain pictures of MapSpecs.txt.
int RunBuildMap(const QStringList& args)
{
    QString layoutPath, specPath, outDir;
    // The first argument that does not start with "--" is the layout. A second one, an unknown
    // flag, or a flag with no value clears layoutPath and ends the loop, which forces the usage
    // message.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--spec") && i + 1 < args.size())
            specPath = args[++i];
        else if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            outDir = args[++i];
        else if (layoutPath.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            layoutPath = args[i];
        else
            layoutPath.clear(), i = int(args.size());
    }
    if (layoutPath.isEmpty() || specPath.isEmpty() || outDir.isEmpty()) {
        QTextStream(stderr) << "usage: mutuara-tool build-map LAYOUT --spec SPECFILE --out DIR\n";
        return 2;
    }
    Map maps;
    QString error;
    if (!maps.LoadMapSpecs(specPath, &error))
        return Fail(error);
    // One slot per terrain kind, indexed by kind; a kind no type uses keeps a null image.
    std::array<QImage, 6> pictures;
    // Counting down means the lowest-numbered type of each kind is assigned last.
    for (int n = maps.TerrainTypeCount(); n >= 1; --n) {
        const int kind = maps.TerrainTypeKind(n);
        if (kind >= 0)
            pictures[size_t(kind)] = maps.TerrainTypePicture(n); // the first type of a kind wins
    }
    QFile file(layoutPath);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("%1: cannot open the file").arg(layoutPath));
    BuiltMap built;
    if (!BuildMapFromLayout(file.readAll(), pictures, &built, &error))
        return Fail(QFileInfo(layoutPath).fileName() + QStringLiteral(": ") + error);
    // completeBaseName drops only the last suffix, so "north.v2.txt" gives the stem "north.v2".
    const QString stem = QFileInfo(layoutPath).completeBaseName();
    const QDir dir(outDir);
    // The text file is written first, and the BMP is saved only if that write succeeded.
    if (!mapfile::WriteMapText(mapfile::MapFileText(built.Board, built.Order),
                               dir.filePath(stem + QStringLiteral(".txt")), &error)
        || !SaveBmp(built.Picture, dir.filePath(stem + QStringLiteral(".bmp")), &error))
        return Fail(error);
    return 0;
}
