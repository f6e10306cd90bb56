/*
 * Implements map-check, which loads a map data file through CBoard and prints its board settings
 * to stdout as one compact JSON object.
 */
#include "tools/ToolCommands.h"

#include "board/CBoard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

// map-check FILE: reads a map data file and prints its settings as one JSON object.
int RunMapCheck(const QStringList& args)
{
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: mutuara-tool map-check FILE\n";
        return 2;
    }
    CBoard board;
    QString error;
    // A file that cannot be loaded prints the loader's message and exits with 1.
    if (!board.Load(args[0], &error)) {
        QTextStream(stderr) << error << "\n";
        return 1;
    }
    // CellLines reports CellLinesApplied().
    QJsonObject json{
        {"BoardWidth", board.BoardWidth()},
        {"BoardHeight", board.BoardHeight()},
        {"Border", board.Border()},
        {"Orientation", board.Orientation()},
        {"FirstCell", board.FirstCell()},
        {"CoordOffset", board.CoordOffset()},
        {"ImageWidthPixels", board.ImageWidthPixels()},
        {"CellLines", board.CellLinesApplied()},
        {"PossibleCities", board.PossibleCities()},
    };
    // The Compact format keeps the whole object on a single output line.
    QTextStream(stdout) << QJsonDocument(json).toJson(QJsonDocument::Compact) << "\n";
    return 0;
}
