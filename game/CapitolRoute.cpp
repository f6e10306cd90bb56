#include "game/CapitolRoute.h"

#include "game/MutuMod.h"

bool RouteToCapitol(const MutuMod& m, const QString& location)
{
    // The Capitol city is joined to itself even when no line touches its cell.
    if (MutuMod::IsLocationSet(location) && location == m.CapitolLocation)
        return true;
    // Routes over the transport network: not available in this build yet.
    return false;
}
