#pragma once

// Trading resources between two cities joined by transportation: two clicks, then the barter
// or the trade window, then the round at the table; a refused round undoes the exchange.

class MainFlow;

// The action's click while "&Trade Resources" is chosen.
void TradeClick(MainFlow& flow, int x, int y);
