#include "game/CapitolRoute.h"

#include "game/MutuMod.h"

bool RouteToCapitol(const MutuMod& m, const QString& location)
{
    // The Capitol city is joined to itself even when no line touches its cell.
    if (MutuMod::IsLocationSet(location) && location == m.CapitolLocation)
        return true;
    // Only whether GetPath would find a route matters, not the routes themselves.
    return m.Transport.IsConnected(location, m.CapitolLocation);
}
