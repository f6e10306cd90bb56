/*
 * Implements the simulate subcommand, which plays games with cpu or random seats and prints one
 * JSON line per game. Each flag and its value go first to TakeSharedFlag and then to the
 * simulate-only options. After that, the seat and player counts are reconciled and the required
 * options are checked for new games or for --load. The map folder and the optional map name are
 * resolved, and RunGames is handed a callback that prints each SimResult. ParseSeats and
 * DefaultMapFolder are also declared for the tournament code.
 */
#include "tools/ToolCommands.h"
#include "tools/SimFlags.h"

#include "board/MapFolder.h"
#include "sim/GameRunner.h"
#include "sim/Simulator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <optional>

namespace {

const char* const kUsage =
    "usage: mutuara-tool simulate --type barter|majority|money|autonomy (--players N | --seats LIST)\n"
    "         --seed S [--games K] [--jobs N] [--steps N] [--map NAME] [--map-folder DIR] [--save-dir DIR]\n"
    "       mutuara-tool simulate --load FILE --seed S [--seats LIST] [--games K] [--jobs N] [--steps N]\n"
    "         [--map-folder DIR] [--save-dir DIR]\n"
    "  LIST: the kind of each seat, cpu or random, separated by commas (cpu,cpu,random,random);\n"
    "  its length sets the number of players.\n";

// Prints the reason and the full usage text, then returns exit code 2.
int BadUsage(const QString& why)
{
    QTextStream(stderr) << "mutuara-tool simulate: " << why << "\n" << kUsage;
    return 2;
}

} // namespace

QString DefaultMapFolder()
{
    // The user's data folder is chosen only if it already holds a Maps.txt.
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/mutuara");
    if (QFileInfo::exists(user + QStringLiteral("/Maps.txt")))
        return user;
    return ShippedMapsFolder();
}

QString ParseSeats(const QString& list, QStringList* seats)
{
    const QStringList kinds = list.split(QLatin1Char(','));
    // Splitting "" still gives one empty item, so the check is done on the whole list; text made
    // only of spaces is rejected too.
    if (list.trimmed().isEmpty())
        return QStringLiteral("--seats needs at least one seat");
    if (kinds.size() > 6)
        return QStringLiteral("--seats lists %1 seats; a game has at most 6").arg(kinds.size());
    // Items are not trimmed, so "cpu, random" fails on " random".
    for (const QString& kind : kinds)
        if (!IsSeatKind(kind))
            return QStringLiteral("unknown seat kind \"%1\" in --seats (kinds: cpu, random)").arg(kind);
    *seats = kinds;
    return {};
}

int RunSimulate(const QStringList& args)
{
    SimOptions o;
    SimFlags flags;
    std::optional<int> type;
    bool havePlayers = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& flag = args[i];
        // Every option takes a value, so a flag at the end of the arguments is an error.
        if (i + 1 >= args.size())
            return BadUsage(QStringLiteral("%1 needs a value").arg(flag));
        const QString value = args[++i];
        if (const std::optional<QString> why = TakeSharedFlag(flag, value, o, flags)) {
            if (!why->isEmpty())
                return BadUsage(*why);
            continue;
        }
        bool ok = true;
        if (flag == QLatin1String("--type")) {
            type = TypeFromKey(value);
            ok = type.has_value();
        } else if (flag == QLatin1String("--players")) {
            o.Players = value.toInt(&ok);
            ok = ok && o.Players >= 1 && o.Players <= 6;
            havePlayers = true;
        } else if (flag == QLatin1String("--steps")) {
            o.MaxSteps = value.toInt(&ok);
            ok = ok && o.MaxSteps >= 1;
        } else if (flag == QLatin1String("--load")) {
            o.LoadFile = value;
            ok = QFileInfo(value).isFile();
        } else if (flag == QLatin1String("--save-dir")) {
            o.SaveDir = value;
            // mkpath also succeeds when the folder already exists.
            ok = QDir().mkpath(value);
        } else {
            return BadUsage(QStringLiteral("unknown option %1").arg(flag));
        }
        if (!ok)
            return BadUsage(QStringLiteral("bad value for %1: \"%2\"").arg(flag, value));
    }
    // The counts are compared only when both --players and --seats are given.
    if (flags.HaveSeats && havePlayers && o.Players != o.Seats.size())
        return BadUsage(QStringLiteral("--players %1 does not match the %2 seats of --seats").arg(o.Players).arg(o.Seats.size()));
    // Seats given through --seats decide the player count.
    if (flags.HaveSeats) {
        o.Players = int(o.Seats.size());
        havePlayers = true;
    }
    // With --load, the type and the player count may be left out, but --seed is still required.
    if (o.LoadFile.isEmpty() && (!type || !havePlayers || !flags.HaveSeed))
        return BadUsage(QStringLiteral("--type, --players (or --seats) and --seed are required"));
    if (!o.LoadFile.isEmpty() && !flags.HaveSeed)
        return BadUsage(QStringLiteral("--seed is required"));
    // With no --type, GameType is 0 (barter).
    o.GameType = type.value_or(0);
    o.MapFolder = MapFolderOf(flags);
    // MapFolder already ends in a slash, so the map file is found as folder + name + ".txt".
    if (!o.MapName.isEmpty() && !QFileInfo::exists(o.MapFolder + o.MapName + QStringLiteral(".txt")))
        return BadUsage(QStringLiteral("no map \"%1\" in %2").arg(o.MapName, o.MapFolder));

    QTextStream out(stdout);
    int status = 0;
    // A failed result still gets its JSON line, and the flush makes each line appear as soon as
    // its game ends. A failure is then reported on stderr, sets the exit status to 1, and the
    // callback returns false to RunGames.
    RunGames(o, o.Games, flags.Jobs, [&](int, const SimResult& r) {
        out << ResultJson(r) << "\n";
        out.flush();
        if (r.Failure.isEmpty())
            return true;
        QTextStream(stderr) << "mutuara-tool simulate: " << r.Failure << "\n";
        status = 1;
        return false;
    });
    return status;
}
