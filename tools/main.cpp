/*
 * Entry point of mutuara-tool. It turns argv into a QStringList, takes the first item as the
 * command name, and looks it up in kCommands. The matching command runs with the remaining
 * arguments and returns its exit code. Before the run, a QGuiApplication (on the offscreen
 * platform unless one is set) or a QCoreApplication is created according to the NeedsGui flag, and
 * it lives for the whole run. A missing or unknown command prints every command's usage line and
 * exits with 2, while "help" or "--help" prints it and exits with 0.
 */
#include "tools/ToolCommands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {
// One row of the command table: the exact name typed, its help line, its handler, and whether it
// needs the GUI application.
struct Command {
    const char* Name;
    const char* Usage;
    int (*Run)(const QStringList&);
    bool NeedsGui; // renders pictures (fonts need the GUI application)
};

// The table's order is the order of the help lines.
const Command kCommands[] = {
    {"map-check", "map-check FILE          validate a map data file", RunMapCheck, false},
    {"routes", "routes LINKS FROM TO    list the routes joining two locations", RunRoutes, false},
    {"save-dump", "save-dump FILE          print a saved game as JSON", RunSaveDump, false},
    {"simulate", "simulate --type T (--players N | --seats LIST) --seed S [--games K] [--jobs N] [--steps N] [--map NAME] [--map-folder DIR] [--save-dir DIR] [--load FILE]  play games with random or computer players", RunSimulate, false},
    {"tournament", "tournament --seats LIST --games K [--types T,...] [--seed S] [--jobs N] [--map NAME] [--map-folder DIR]  compare seat kinds over many games", RunTournament, false},
    {"score-sheet", "score-sheet FILE --pdf OUT.pdf  write the score sheet of a saved game as PDF", RunScoreSheet, true},
    {"generate-map", "generate-map --seed N --out DIR [--spec FILE]  write Random.txt and Random.bmp", RunGenerateMap, true},
    {"make-map-art", "make-map-art SPECFILE   paint the terrain pictures and sector masks", RunMakeMapArt, true},
    {"build-map", "build-map LAYOUT --spec SPECFILE --out DIR  build a map from a layout", RunBuildMap, true},
};

int Usage()
{
    QTextStream err(stderr);
    err << "usage: mutuara-tool COMMAND [ARGS]\n\ncommands:\n";
    for (const Command& c : kCommands)
        err << "  " << c.Usage << "\n";
    // 2 is the wrong-usage exit code.
    return 2;
}
} // namespace

int main(int argc, char* argv[])
{
    QStringList args;
    // argv[0] is skipped, and each argument is decoded with the local 8-bit encoding.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        return Usage();
    // The command name is removed, so each handler sees only its own arguments.
    const QString name = args.takeFirst();
    for (const Command& c : kCommands) {
        if (name != QLatin1String(c.Name))
            continue;
        if (c.NeedsGui) {
            // Pictures are rendered without a window, so no display is needed.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // The application object is created before the handler runs and stays alive until it
            // returns.
            QGuiApplication app(argc, argv);
            return c.Run(args);
        }
        QCoreApplication app(argc, argv);
        return c.Run(args);
    }
    // Help is checked only after the table, and it exits with 0 although Usage returns 2.
    if (name == QLatin1String("--help") || name == QLatin1String("help")) {
        Usage();
        return 0;
    }
    // An unknown name gets its own message before the usage text, and the exit code is 2.
    QTextStream(stderr) << "mutuara-tool: unknown command \"" << name << "\"\n";
    return Usage();
}
