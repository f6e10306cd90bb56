/*
 * Implements the generate-map subcommand, which writes a random map into a folder and prints
 * problems to stderr. The arguments are parsed first, then a map spec is loaded from --spec or
 * from DefaultSpec, and one weight per terrain type is built. A SeededRandom is seeded from
 * --seed, GenerateRandomMap fills a GeneratedMap, and WriteGeneratedMap writes it as Random.txt
 * and Random.bmp. Each step returns early with its exit code, so nothing is written unless every
 * earlier step succeeded.
 */
#include "tools/ToolCommands.h"

#include "board/Map.h"
#include "board/MapFolder.h"
#include "board/MapGenerator.h"
#include "game/Random.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace {
// MapSpecs.txt of the player's map folder, or the shipped one before the first start.
QString DefaultSpec()
{
    // AppDataLocation's path depends on the application name, so the name is set before the path
    // is asked for.
    QCoreApplication::setApplicationName(QStringLiteral("mutuara"));
    const QString own = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                            .filePath(QStringLiteral("MapSpecs.txt"));
    if (QFileInfo(own).isFile())
        return own;
    // An empty shipped folder gives an empty path, which the caller reports as "MapSpecs.txt: not
    // found".
    const QString shipped = ShippedMapsFolder();
    return shipped.isEmpty() ? QString() : QDir(shipped).filePath(QStringLiteral("MapSpecs.txt"));
}
} // namespace

// generate-map --seed N --out DIR [--spec FILE]: writes Random.txt and Random.bmp into DIR, with
// every slider of the settings window at 50. The same seed gives the same files.
int RunGenerateMap(const QStringList& args)
{
    QString seedText, outDir, specPath;
    bool usage = false;
    // An unknown argument, or a flag with no value after it, makes the whole call a usage error; a
    // repeated flag keeps its last value.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--seed") && hasValue)
            seedText = args[++i];
        else if (a == QLatin1String("--out") && hasValue)
            outDir = args[++i];
        else if (a == QLatin1String("--spec") && hasValue)
            specPath = args[++i];
        else
            usage = true;
    }
    bool seedOk = false;
    // toULongLong fails on empty or negative text, so a missing --seed also ends as a usage error
    // with exit code 2.
    const qulonglong seed = seedText.toULongLong(&seedOk);
    if (usage || !seedOk || outDir.isEmpty()) {
        QTextStream(stderr) << "usage: mutuara-tool generate-map --seed N --out DIR [--spec FILE]\n";
        return 2;
    }
    if (specPath.isEmpty())
        specPath = DefaultSpec();
    Map maps;
    QString error;
    // A failed load that set no error message is reported the same way as a missing spec file.
    if (specPath.isEmpty() || !maps.LoadMapSpecs(specPath, &error)) {
        QTextStream(stderr) << (error.isEmpty() ? QStringLiteral("MapSpecs.txt: not found") : error)
                            << "\n";
        return 1;
    }
    // One weight per terrain type at 50/100 = 0.5, then two more at 50*0.5/100 = 0.25; with 4
    // terrain types the list is 0.5, 0.5, 0.5, 0.5, 0.25, 0.25.
    QList<double> weights;
    for (int n = 1; n <= maps.TerrainTypeCount(); ++n)
        weights.append(50 * 1.0 / 100);
    weights << 50 * 0.5 / 100 << 50 * 0.5 / 100;

    // The output folder must already exist; it is not created.
    const QDir dir(outDir);
    if (!dir.exists()) {
        QTextStream(stderr) << outDir << ": no such folder\n";
        return 1;
    }
    SeededRandom random(seed);
    GeneratedMap map;
    // WriteGeneratedMap runs only if generation succeeded, and both calls report through the same
    // error string.
    if (!GenerateRandomMap(maps, random, weights, QString(), &map, &error)
        || !WriteGeneratedMap(map, dir.path(), QStringLiteral("Random"), &error)) {
        QTextStream(stderr) << error << "\n";
        return 1;
    }
    return 0;
}
