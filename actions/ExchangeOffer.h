#pragma once

// What a computer player offers a person in the barter or trade window, in words: the window
// then shows the offer fixed, and the person only accepts or refuses it.

#include <QString>

class BarterDeal;
class MutuMod;
class TradeDeal;

namespace exchangeoffer {

// "Betty offers this trade." and, on the next lines, what each city gives, the money that
// changes hands, and how to answer.
QString Text(const MutuMod& mod, const QString& proposer, const BarterDeal& deal);
QString Text(const MutuMod& mod, const QString& proposer, const TradeDeal& deal);

} // namespace exchangeoffer
