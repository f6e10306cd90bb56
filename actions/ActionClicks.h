#pragma once

// What a board click does in each action mode during steps 1 and 2: the next pick of that
// action. Each action fills in its own entry point.

#include "actions/Education.h"
#include "actions/Trade.h"
#include "actions/Transportation.h"

class MainFlow;

void ProductionClick(MainFlow& flow, int x, int y);     // "&Set Resource Production"
