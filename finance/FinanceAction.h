#pragma once

// Making Money's finance action: the player on turn borrows from or repays the bank, or, being
// the Banker, has the bank issue money; a customer must reach the Bank by transportation and the
// line owners are asked.

class MainFlow;

void FinanceAction(MainFlow& flow);
