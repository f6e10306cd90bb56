#pragma once

// Game initialisation: the strip icons, the per-type settings (voters and the majority, the
// currency, the finance and money entries, the turn indicator, the tutorial cards' lines) and
// the strip icon of the next city to place.

class MainFlow;
class MutuMod;

void InitGame(MainFlow& flow);

// Votes needed for a majority: n \ 2 in Majority Rule, (n - 1) \ 2 in Autonomy, 0 under three
// players and in the other types.
int VotesNeededFor(int gameType, int players);

// Picture index of a city icon: 24 - 12 x skill + 6 x orientation + colour.
int CityIconPicture(int skill, int orientation, int color);
