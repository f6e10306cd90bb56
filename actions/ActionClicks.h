#pragma once

// What a board click does in each action mode during steps 1 and 2: the next pick of that
// action. Each action fills in its own entry point.

class MainFlow;

void ProductionClick(MainFlow& flow, int x, int y);     // "&Set Resource Production"
void TransportationClick(MainFlow& flow, int x, int y); // "&Build Transportation"
void EducationClick(MainFlow& flow, int x, int y);      // "&Educate a City"
void TradeClick(MainFlow& flow, int x, int y);          // "&Trade Resources"
