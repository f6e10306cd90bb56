/*
 * Settles each player's cities at a generation's end and prepares the next generation.
 * GenerationUpkeep walks occupied seats and their cities 1..Generation and hands each existing
 * city to SettleCity. SettleCity scores the city's resources, records its wealth, skill and score,
 * empties its food, applies education and removes the city when food is missing; Making Money tax
 * points pile up in the returned TaxBases. Unless the last generation has ended, survivors'
 * populations are then copied forward and a new city is made at the last survivor's skill.
 */
#include "game/Upkeep.h"

#include "game/CapitolRoute.h"
#include "game/MutuMod.h"
#include "game/Numeric.h"
#include "game/Presentation.h"
#include "game/Vocabulary.h"

namespace {
struct CellXY {
    int x = 0, y = 0;
};

CellXY Coords(const MutuMod& m, const QString& location)
{
    CellXY xy;
    m.Naming().CellCoords(location, &xy.x, &xy.y);
    return xy;
}

// Settles one city; returns false when it starved and was removed.
bool SettleCity(MutuMod& m, int p, int c, bool& firstCity, TaxBases& bases)
{
    const int g = m.Generation;
    const bool makingMoney = m.GameType == vocab::MakingMoney;
    CPlayer& player = *m.Players(p);
    CCity& city = *m.Cities(p, c);
    // Only Making Money taxes cities, and only those joined to the Capitol.
    const bool joined = makingMoney && RouteToCapitol(m, city.Location());

    int score = 0;
    int consumed = 0;
    bool hungry = false;
    // Food is index 0, so once food is missing no later missing kind scores. Example, a joined
    // city with Wood and Metal missing: score 20, Missing[p] += 20, consumed 30.
    for (int k = 0; k < vocab::ResourceCount; ++k) {
        if (city.PopRes(k) == -1) {
            if (k == vocab::Food)
                hungry = true;
            if (joined && !hungry) {
                score += 10;
                bases.Missing[p] = num::ToInt16(bases.Missing[p] + 10);
            }
        } else {
            consumed += 10;
        }
    }
    if (firstCity) {
        m.View().ShowConsuming();
        firstCity = false;
    }
    city.Stock(vocab::Food).Clear(); // food does not carry over

    // Outside Making Money the score is the consumption points, and consumed grows by the idle
    // people; e.g. population 20, 30 points and 8 workers give score 30 and consumed 42.
    if (!makingMoney) {
        score = consumed;
        consumed = city.Population() + consumed - city.WorkersUsed();
    }
    if (hungry)
        consumed = -city.Population();

    // Cities older than this generation are compared with last generation's population; the city
    // founded this generation is compared with its starting 20 thousand.
    const int base = c < g ? player.Population(c, g - 1) : 20;
    player.SetCityWealth(c, g, num::ToInt16(city.Population() + consumed - base));
    m.ScoredGeneration = int16_t(g);
    player.SetCitySkill(c, g, city.EducationLevel());
    if (joined && !hungry) {
        // Example: population 20, 8 workers and 20 missing points give 1220; Unemployed gains 12,
        // because the missing points (at most 40) vanish in the division.
        score = (city.Population() - city.WorkersUsed()) * 100 + score;
        bases.Unemployed[p] = num::ToInt16(bases.Unemployed[p] + score / 100);
    }
    player.SetResourceScore(c, g, num::ToInt16(score));

    const bool placed = MutuMod::IsLocationSet(city.Location());
    if (hungry) {
        if (placed) {
            const CellXY xy = Coords(m, city.Location());
            m.View().RemoveCityPicture(xy.x, xy.y);
        }
        if (g + 1 <= vocab::Generations)
            player.SetPopulation(c, g + 1, 0);
        m.SetCities(p, c, nullptr);
        return false;
    }

    // A Privileged city needs one level of education a generation just to stay Privileged.
    const int level = city.EducationLevel();
    // Example: a Pioneer (1) city given one education becomes Privileged (0); a Privileged city
    // given none falls to Pioneer.
    const int newLevel = level - city.Education() + (level == vocab::Privileged ? 1 : 0);
    city.SetEducationLevel(num::ToInt16(newLevel));
    if (placed) {
        const CellXY xy = Coords(m, city.Location());
        m.View().UpdateCityPic(xy.x, xy.y, p, newLevel);
    }
    city.SetEducation(0);
    city.SetWorkersUsed(0);
    return true;
}
} // namespace

TaxBases GenerationUpkeep(MutuMod& m)
{
    TaxBases bases;
    const int g = m.Generation;
    const int next = g + 1;
    bool firstCity = true;
    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        CPlayer* player = m.Players(p);
        if (!player)
            continue;
        int lastSkill = player->CitySkill(1, 1); // the skill card drawn at the start
        for (int c = 1; c <= g; ++c) {
            if (!m.Cities(p, c))
                continue;
            if (SettleCity(m, p, c, firstCity, bases))
                lastSkill = m.Cities(p, c)->EducationLevel();
        }
        if (next > vocab::Generations)
            continue;
        // These populations become the bases that the next upkeep compares wealth against.
        for (int c = 1; c <= g; ++c)
            if (const CCity* city = m.Cities(p, c))
                player->SetPopulation(c, next, city->Population());
        auto city = std::make_unique<CCity>();
        city->SetPopulation(20);
        city->SetEducationLevel(int16_t(lastSkill));
        m.SetCities(p, next, std::move(city));
        player->SetPopulation(next, next, 20);
        player->SetCitySkill(next, next, int16_t(lastSkill));
        m.View().SetCityIcon(p, lastSkill);
    }
    return bases;
}
