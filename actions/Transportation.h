#pragma once

// Building transportation lines, one cell edge at a time, in three clicks: the building city,
// a start cell joined to it, and a neighbouring finish cell across a side the city's skill can
// build on. The permission round decides; the builder's people do the work.

class MainFlow;

// The action's click while "&Build Transportation" is chosen.
void TransportationClick(MainFlow& flow, int x, int y);

// Whether people of a skill level can build across a side of that value (-1: a side the map
// does not give).
bool CanBuildAcross(int sideValue, int skill);
