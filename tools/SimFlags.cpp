/*
 * Handles the command-line options shared by the simulate and tournament subcommands. TypeFromKey
 * and TypeKey map game-type keys to numbers and back. TakeSharedFlag checks one flag and value and
 * stores them in SimOptions or SimFlags. MapFolderOf turns the chosen folder into an absolute
 * path.
 */
#include "tools/SimFlags.h"

#include "sim/Simulator.h"
#include "tools/ToolCommands.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The list's order gives the type numbers: barter 0, majority 1, money 2, autonomy 3.
const QStringList& TypeKeys()
{
    static const QStringList keys{"barter", "majority", "money", "autonomy"};
    return keys;
}
} // namespace

std::optional<int> TypeFromKey(const QString& key)
{
    // The match is exact and case-sensitive, so "Money" gives nullopt.
    const int i = int(TypeKeys().indexOf(key));
    return i >= 0 ? std::optional<int>(i) : std::nullopt;
}

// A number outside 0 to 3 gives an empty string.
QString TypeKey(int type) { return TypeKeys().value(type); }

std::optional<QString> TakeSharedFlag(const QString& flag, const QString& value, SimOptions& o, SimFlags& flags)
{
    bool ok = true;
    // A field is filled even when its value is bad; the caller stops on the returned message.
    if (flag == QLatin1String("--seats")) {
        if (QString why = ParseSeats(value, &o.Seats); !why.isEmpty())
            return why;
        flags.HaveSeats = true;
    } else if (flag == QLatin1String("--games")) {
        o.Games = value.toInt(&ok);
        ok = ok && o.Games >= 1;
        flags.HaveGames = true;
    } else if (flag == QLatin1String("--seed")) {
        o.Seed = value.toULongLong(&ok);
        flags.HaveSeed = true;
    } else if (flag == QLatin1String("--jobs")) {
        flags.Jobs = value.toInt(&ok);
        // --jobs must be a whole number from 1 to 64.
        ok = ok && flags.Jobs >= 1 && flags.Jobs <= 64;
    } else if (flag == QLatin1String("--map")) {
        // A map is a name inside the map folder, never a path.
        o.MapName = value;
        ok = !value.isEmpty() && !value.contains(QLatin1Char('/')) && !value.contains(QLatin1Char('\\')) &&
             value != QLatin1String("..");
    } else if (flag == QLatin1String("--map-folder")) {
        flags.Folder = value;
        ok = QFileInfo(value).isDir();
    } else {
        // nullopt tells the caller the flag is not shared, so it can try its own flags.
        return std::nullopt;
    }
    if (!ok)
        return QStringLiteral("bad value for %1: \"%2\"").arg(flag, value);
    return QString();
}

QString MapFolderOf(const SimFlags& flags)
{
    // A relative folder is resolved against the current directory, and the trailing slash lets
    // callers append a file name directly.
    return QDir(flags.Folder.isEmpty() ? DefaultMapFolder() : flags.Folder).absolutePath() + QLatin1Char('/');
}
