/*
 * Rewrites the current generation's score fields for every player: cash points, debt, then each
 * city's wealth and resource score. It asks the view to redraw placed cities whose wealth changed.
 * Once ScoredGeneration equals Generation, the settled values are left alone.
 */
#include "scoring/UpdateScores.h"

#include "game/MutuMod.h"
#include "game/Numeric.h"
#include "game/Presentation.h"
#include "game/Vocabulary.h"

void UpdateScores(MutuMod& m)
{
    if (m.ScoredGeneration == m.Generation)
        return;
    const int g = m.Generation;
    const bool makingMoney = m.GameType == vocab::MakingMoney;
    // Between production and the generation's end a city without food is already starving.
    const bool afterProduction = m.Step % 3 == 2;
    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        CPlayer* player = m.Players(p);
        if (!player)
            continue;
        // Making Money stores the full money; other types store it in tenths through CLng.
        player->SetCashPoints(g, makingMoney ? player->Money() : num::CLng(player->Money() / 10.0));
        player->SetDebt(g, player->Balance());
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c) {
            const CCity* city = m.Cities(p, c);
            if (!city)
                continue;
            int kinds = 0;
            for (int k = 0; k < vocab::ResourceCount; ++k)
                if (city->Resources(k) >= 1)
                    ++kinds;
            const bool starving = afterProduction && city->Resources(vocab::Food) == 0;
            // Example: a city of 25 with 3 free people and 2 resource kinds scores 23. Against the
            // new city's base of 20, its wealth is 25 + 23 - 20 = 28.
            const int value = starving ? -city->Population() : city->FreePeople() + 10 * kinds;
            // Older cities are measured against their population in the previous generation.
            const int base = c < g ? player->Population(c, g - 1) : 20;
            const int wealth = city->Population() + value - base;
            if (wealth != player->CityWealth(c, g)) {
                player->SetCityWealth(c, g, num::ToInt16(wealth));
                // The picture shows the wealth; the new city is not drawn before placement ends.
                if (MutuMod::IsLocationSet(city->Location()) && (m.Step > 0 || c < g)) {
                    int x = 0, y = 0;
                    m.Naming().CellCoords(city->Location(), &x, &y);
                    m.View().UpdateCityPic(x, y, p, city->EducationLevel());
                }
            }
            int score = 10 * kinds;
            if (makingMoney)
                score = starving ? 0 : 100 * city->FreePeople() - 10 * kinds + 50;
            player->SetResourceScore(c, g, num::ToInt16(score));
        }
    }
    if (m.View().InfoWindowVisible())
        m.View().UpdateInfoWindow(2);
}
