#pragma once

// Whether a city is joined to the Capitol, the condition of the Making Money tax bases.

#include <QString>

class MutuMod;

// True when the location is the Capitol's own cell or a transport route joins it to the
// Capitol (CapitolLocation).
bool RouteToCapitol(const MutuMod& m, const QString& location);
