/*
 * Turns route owner lists and voter lists into the permitter groups of a round, and gives the
 * status-bar text for a city that is not joined.
 */
#include "actions/Permitters.h"

#include "game/MutuMod.h"

Permitters IndicesToNames(const MutuMod& mod, const std::optional<TransportRoutes>& routes,
                          int skipA, int skipB)
{
    // A missing or empty route list is NotConnected.
    if (!routes || routes->isEmpty())
        return {Permitters::Kind::NotConnected, {}};
    QList<PermitterGroup> groups;
    for (const TransportRoute& route : *routes) {
        QStringList names;
        // Seat 0, the skipped players, seats outside 1..6 and empty seats are dropped. An owner
        // repeated along a route stays repeated.
        for (int16_t owner : route)
            if (owner != 0 && owner != skipA && owner != skipB && owner >= 1 && owner <= 6 &&
                mod.Players(owner))
                names << mod.Players(owner)->Name();
        // One route left with nobody returns Nobody at once, so all other groups are dropped.
        if (names.isEmpty())
            return Permitters::Nobody(); // one way needs nobody's permission
        groups << names;
    }
    return Permitters::Of(groups);
}

Permitters VoterGroups(const MutuMod& mod)
{
    const QList<QStringList>& voters = mod.Flow.Voters;
    if (voters.isEmpty())
        return Permitters::Nobody();
    QList<PermitterGroup> groups;
    for (int i = 0; i < voters.size(); ++i)
        groups << (i == 0 && voters[i].isEmpty() ? PermitterGroup() : PermitterGroup(voters[i]));
    return Permitters::Of(groups);
}

QString NotJoinedText(const MutuMod& mod, const QString& location)
{
    return QStringLiteral("Not joined by transportation to %1.").arg(mod.CityDisplayName(location));
}
