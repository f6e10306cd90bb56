#include "actions/ActionClicks.h"

#include "actions/HarvestPlan.h"

void ProductionClick(MainFlow& flow, int x, int y) { OpenHarvestPlan(flow, x, y); }

// The actions themselves are not built yet; until each is, a click in its mode does nothing.
void TradeClick(MainFlow&, int, int) {}
