/*
 * Reads the program's arguments one at a time into a CommandLine and stops at the first argument
 * that cannot be understood, leaving the reason in Error and the fields read so far in place.
 * Usage produces the matching help text.
 */
#include "flow/CommandLine.h"

CommandLine CommandLine::Parse(const QStringList& args)
{
    CommandLine line;
    // The loop stops as soon as Error is set, so only the first problem is reported.
    for (qsizetype i = 0; i < args.size() && line.Error.isEmpty(); ++i) {
        const QString& arg = args[i];
        // Whole arguments only: a path such as "/home/me/fillpots.svg" is no switch.
        if (arg == QLatin1String("/fillp") || arg == QLatin1String("--fillp"))
            line.FillPlayers = true;
        else if (arg.compare(QLatin1String("/anysize"), Qt::CaseInsensitive) == 0 ||
                 arg == QLatin1String("--anysize"))
            line.AnySize = true;
        else if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            line.Help = true;
        else if (arg == QLatin1String("--version"))
            line.Version = true;
        else if (arg == QLatin1String("--map-folder")) {
            // "--map-folder" as the last argument, or followed by an empty argument, is an error;
            // otherwise the next argument is consumed as the folder.
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                line.Error = QStringLiteral("--map-folder needs a folder");
            else
                line.MapFolder = args[++i];
        } else if (arg.startsWith(QLatin1String("--map-folder="))) {
            // 13 is the length of "--map-folder=", so "--map-folder=maps" gives "maps".
            line.MapFolder = arg.mid(13);
            if (line.MapFolder.isEmpty())
                line.Error = QStringLiteral("--map-folder needs a folder");
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1)
            line.Error = QStringLiteral("unknown option: %1").arg(arg);
        else if (!line.GamePath.isEmpty())
            line.Error = QStringLiteral("only one saved game can be opened: %1").arg(arg);
        else
            line.GamePath = arg;
    }
    // A line with an error can still have some fields set, from the arguments read before it.
    return line;
}

QString CommandLine::Usage(const QString& program)
{
    // %1 is replaced with the program name, for example "Usage: mutuara [options] [saved-game]".
    return QStringLiteral(
               "Usage: %1 [options] [saved-game]\n"
               "\n"
               "Mutuara, an economics board game on a hexagonal map.\n"
               "\n"
               "  saved-game          open this saved game at start\n"
               "  /fillp, --fillp     pre-fill the Choose Players dialog\n"
               "  /anysize, --anysize let the main window become smaller than its layout\n"
               "  --map-folder DIR    read and write maps in DIR\n"
               "  --help              show this help\n"
               "  --version           show the version\n")
        .arg(program);
}
