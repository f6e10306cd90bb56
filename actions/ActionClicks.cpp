#include "actions/ActionClicks.h"

// The actions themselves are not built yet; until each is, a click in its mode does nothing.
void ProductionClick(MainFlow&, int, int) {}
void TransportationClick(MainFlow&, int, int) {}
void EducationClick(MainFlow&, int, int) {}
void TradeClick(MainFlow&, int, int) {}
