#pragma once

// The money side of a generation's end: the cash points recorded after the government steps,
// and the Autonomy work-time settlement that follows the upkeep.

class MutuMod;

// Making Money: CashPoints(Generation) = Money, and the same for the next generation while there
// is one. Autonomy: the same with Money / 10 rounded half to even. Other types record nothing.
void RecordCashPoints(MutuMod& m);

// Autonomy only: for every city, every player pays R(u / n x 10) of its WorkersUsed u and the n
// players, and the owner receives that amount n times. It runs after the upkeep, which has
// already set every surviving city's WorkersUsed to 0, so as things stand it moves no money.
void SettleWorkTime(MutuMod& m);
