#pragma once

// The moves a random player makes during the city actions, each through the same board clicks
// a player would make, with the checks that only the move itself can make: what a refused round
// must leave untouched, and where a new line may lie.

#include <QString>
#include <functional>
#include <map>
#include <stdexcept>

class MainFlow;
class MutuMod;
class RandomTable;

namespace randommoves {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Context {
    MainFlow& Flow;
    RandomTable& Table;
    std::map<QString, int>& Counts;
    std::function<void()> Observe; // after every click that changes something
};

// A line from one of the player's cities, from its cell or a cell joined to it, to a random
// allowed neighbour on the board.
void BuildLine(Context& c, int player);
// Making Money: lines that make seats reach the Bank over another seat's lines, which may ask a
// price for the finance visit. One seat builds towards the Bank and then towards the cities of
// the seats not joined to it; those seats build towards its cities.
void BuildToBank(Context& c, int player);
// Whether the player's every way to the Bank uses lines of seats other than his and the
// Banker's, whose owners must be asked.
bool ReachesBankOverOthersLines(const MutuMod& mod, int player);
// One of the player's cities educates a random city.
void Educate(Context& c, int player);
// The player on turn visits the bank (Making Money); returns the money the bank issued, the
// only money a move may create.
int Finance(Context& c);
// One of the player's cities trades with another city.
void Trade(Context& c, int player);

} // namespace randommoves
