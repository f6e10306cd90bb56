#pragma once

// The options that simulate and tournament share: the seats, the games and their seed, the
// threads, and the map with its folder.

#include <QString>
#include <QStringList>

#include <optional>

struct SimOptions;

struct SimFlags {
    int Jobs = 1;
    QString Folder;
    bool HaveSeats = false, HaveGames = false, HaveSeed = false;
};

// The game type of "barter", "majority", "money" or "autonomy".
std::optional<int> TypeFromKey(const QString& key);
QString TypeKey(int type);

// Takes a shared option's value into o and flags. Nothing when flag is not a shared option;
// otherwise "" when the value is good, or why it is bad.
std::optional<QString> TakeSharedFlag(const QString& flag, const QString& value, SimOptions& o, SimFlags& flags);

// The absolute map folder the options name, or the default one, ending in a slash.
QString MapFolderOf(const SimFlags& flags);
