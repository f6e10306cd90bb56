/*
 * A production-mode click on a board cell opens that cell's harvest plan.
 */
#include "actions/ActionClicks.h"

#include "actions/HarvestPlan.h"

void ProductionClick(MainFlow& flow, int x, int y) { OpenHarvestPlan(flow, x, y); }
