/*
 * Builds the View Money window's contents from the game. Each seat gets a row with the player's
 * name, colour and formatted cash. In Making Money the window also shows the seated players'
 * summed debt, and the government fund plus the tax that each city up to the current generation
 * owes.
 */
#include "panels/MoneyView.h"

#include "game/MoneyText.h"
#include "game/MutuMod.h"
#include "panels/CityTaxDue.h"

namespace money {

MoneyView MoneyWindow(const MutuMod& m)
{
    MoneyView v;
    const bool makingMoney = m.GameType == vocab::MakingMoney;
    const int g = m.Generation;
    const bool inGeneration = g >= 1 && g <= vocab::Generations;
    qint64 fund = m.GovernmentFund;
    qint64 debt = 0;
    for (int i = 1; i <= vocab::MaxPlayers; ++i) {
        const CPlayer* player = m.Players(i);
        // Rows are indexed by seat minus one, and rows of empty seats keep their defaults, so they
        // stay hidden.
        Row& row = v.Rows[size_t(i - 1)];
        if (!player)
            continue;
        row.Visible = true;
        row.Name = player->Name();
        row.Color = m.PlayerColorByName(row.Name);
        row.Cash = MoneyText(m.CurrencySymbol, player->Money());
        // Ends as the index of the highest seated seat, since seats are visited in rising order.
        v.LastRow = i - 1;
        // Outside generations 1 to vocab::Generations, the fund stays the stored one and the debt
        // stays zero.
        if (!makingMoney || !inGeneration)
            continue;
        // Only cities 1 through the current generation are taxed; in generation 3, for example,
        // cities 1, 2 and 3 of each player add their tax.
        for (int c = 1; c <= g; ++c)
            if (const CCity* city = m.Cities(i, c))
                fund += CityTaxDue(m, *city);
        debt += player->Debt(g);
    }
    v.Government = makingMoney;
    if (makingMoney) {
        v.Debt = MoneyText(m.CurrencySymbol, debt);
        v.GovFund = MoneyText(m.CurrencySymbol, fund);
    }
    return v;
}

} // namespace money
