/*
 * Records each seat's cash points at a generation's end and, in Autonomy, moves money between
 * players for the work each city used. Both functions walk seats 1..MaxPlayers, skip empty seats
 * and change only player fields reached through MutuMod.
 */
#include "game/Settlement.h"

#include "game/MutuMod.h"
#include "game/Numeric.h"
#include "game/Vocabulary.h"

void RecordCashPoints(MutuMod& m)
{
    if (m.GameType != vocab::MakingMoney && m.GameType != vocab::Autonomy)
        return;
    const int g = m.Generation;
    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        CPlayer* player = m.Players(p);
        if (!player)
            continue;
        const int32_t cash = m.GameType == vocab::MakingMoney ? player->Money()
                                                              : num::CLng(player->Money() / 10.0);
        player->SetCashPoints(g, cash);
        // Writing the next generation as well gives it a starting value; after the last generation
        // there is no slot to write.
        if (g + 1 <= vocab::Generations)
            player->SetCashPoints(g + 1, cash);
    }
}

void SettleWorkTime(MutuMod& m)
{
    if (m.GameType != vocab::Autonomy)
        return;
    int n = 0;
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        if (m.Players(p))
            ++n;
    if (n == 0)
        return;
    for (int owner = 1; owner <= vocab::MaxPlayers; ++owner) {
        CPlayer* receiver = m.Players(owner);
        if (!receiver)
            continue;
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c) {
            const CCity* city = m.Cities(owner, c);
            if (!city)
                continue;
            // Example: u = 6 and n = 3 give a share of 20; each of the three players, the owner
            // included, pays 20, and the owner gets 60, a net gain of 40.
            const int32_t share = num::CLng(double(city->WorkersUsed()) / n * 10.0);
            for (int p = 1; p <= vocab::MaxPlayers; ++p)
                if (CPlayer* payer = m.Players(p))
                    payer->SetMoney(num::ToInt32(payer->Money() - (long long)share));
            receiver->SetMoney(num::ToInt32(receiver->Money() + (long long)share * n));
        }
    }
}
