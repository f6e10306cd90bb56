#pragma once

// Who must agree to an action: the owners of the lines a route uses (one group per route), or
// the voters. A group may be empty-handed: a way that needs nobody's permission.

#include "board/RouteGraph.h"

#include <QList>
#include <QStringList>
#include <optional>

class MutuMod;

// nullopt: a way that needs nobody's permission.
using PermitterGroup = std::optional<QStringList>;

struct Permitters {
    enum class Kind {
        NotConnected, // the locations are not joined: the action cannot go on
        Nobody,       // joined, nobody to ask: the acting player only confirms
        Groups,       // each group is one route (or one vote) to ask
    };
    Kind kind = Kind::Nobody;
    QList<PermitterGroup> Groups;

    static Permitters Nobody() { return {}; }
    static Permitters Of(QList<PermitterGroup> groups) { return {Kind::Groups, std::move(groups)}; }
    bool operator==(const Permitters&) const = default;
};

// Turns the routes' owners into names without the acting players (skipA, skipB) and empty
// seats. No routes: NotConnected. A route that keeps nobody: Nobody.
Permitters IndicesToNames(const MutuMod& mod, const std::optional<TransportRoutes>& routes,
                          int skipA = -1, int skipB = -1);

// The status bar's word when a click picks a city that no route joins to the city at location.
QString NotJoinedText(const MutuMod& mod, const QString& location);

// The voters of Majority Rule and Autonomy: a group that needs nobody, then every player.
Permitters VoterGroups(const MutuMod& mod);
