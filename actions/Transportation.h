#pragma once

// Building transportation lines, one cell edge at a time, in three clicks: the building city,
// a start cell joined to it, and a neighbouring finish cell across a side the city's skill can
// build on. The permission round decides; the builder's people do the work.

#include <QString>

class MainFlow;
class MutuMod;

// The action's click while "&Build Transportation" is chosen.
void TransportationClick(MainFlow& flow, int x, int y);

// Whether people of a skill level can build across a side of that value (-1: a side the map
// does not give).
bool CanBuildAcross(int sideValue, int skill);

// A built line drawn on the board from its finish (loc2) back to its start: white where the
// players vote on lines, the owner's colour otherwise.
void DrawLink(MutuMod& mod, const QString& loc1, const QString& loc2, int player);
