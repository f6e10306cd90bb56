/*
 * Implements CPlayer's table accessors. Every per-city, per-generation or per-kind table is a flat
 * array. Each getter and setter turns its 1-based city and generation and 0-based kind into one
 * index through Gen, CityGen and KindCityGen. Any part out of range throws SubscriptOutOfRange
 * before the array is read or written. Text fields go through fixedtext, so they are kept at their
 * fixed width and read back trimmed of blanks.
 */
#include "game/CPlayer.h"

#include "game/FixedText.h"
#include "game/RuntimeError.h"

// The name and every city location start as unset code-0 fields rather than blanks.
CPlayer::CPlayer() : name_(fixedtext::Unset(vocab::PlayerNameWidth))
{
    cityLocation_.fill(fixedtext::Unset(vocab::LocationWidth));
}

int CPlayer::Gen(int generation)
{
    if (generation < 1 || generation > G)
        throw RuntimeError::SubscriptOutOfRange();
    // Generations are 1-based for callers and 0-based in the arrays: generation 1 is index 0.
    return generation - 1;
}

int CPlayer::CityGen(int city, int generation)
{
    if (city < 1 || city > C)
        throw RuntimeError::SubscriptOutOfRange();
    // The layout is city-major: city 2, generation 3 lands at (2 - 1) * G + 2, which is 5 when G
    // is 3.
    return (city - 1) * G + Gen(generation);
}

int CPlayer::KindCityGen(int kind, int kinds, int city, int generation)
{
    if (kind < 0 || kind >= kinds)
        throw RuntimeError::SubscriptOutOfRange();
    // The kind is 0-based and checked against the count the caller passes, because the worker and
    // resource tables have different kind counts. With C = G = 3, kind 1, city 2, generation 3
    // gives 1 * 9 + 5 = 14.
    return kind * C * G + CityGen(city, generation);
}

QString CPlayer::Name() const { return fixedtext::TrimBlanks(name_); }

void CPlayer::SetName(const QString& value)
{
    name_ = fixedtext::Store(value, vocab::PlayerNameWidth);
}

int16_t CPlayer::WorkersAllocated(int kind, int city, int generation) const
{
    return workersAllocated_[KindCityGen(kind, vocab::WorkerKindCount, city, generation)];
}
void CPlayer::SetWorkersAllocated(int kind, int city, int generation, int16_t v)
{
    workersAllocated_[KindCityGen(kind, vocab::WorkerKindCount, city, generation)] = v;
}

int16_t CPlayer::ResourcesProduced(int resource, int city, int generation) const
{
    return resourcesProduced_[KindCityGen(resource, vocab::ResourceCount, city, generation)];
}
void CPlayer::SetResourcesProduced(int resource, int city, int generation, int16_t v)
{
    resourcesProduced_[KindCityGen(resource, vocab::ResourceCount, city, generation)] = v;
}

int16_t CPlayer::CityWealth(int city, int generation) const
{
    return cityWealth_[CityGen(city, generation)];
}
void CPlayer::SetCityWealth(int city, int generation, int16_t v)
{
    cityWealth_[CityGen(city, generation)] = v;
}

int16_t CPlayer::ResourceScore(int city, int generation) const
{
    return resourceScore_[CityGen(city, generation)];
}
void CPlayer::SetResourceScore(int city, int generation, int16_t v)
{
    resourceScore_[CityGen(city, generation)] = v;
}

int16_t CPlayer::Population(int city, int generation) const
{
    return population_[CityGen(city, generation)];
}
void CPlayer::SetPopulation(int city, int generation, int16_t v)
{
    population_[CityGen(city, generation)] = v;
}

int16_t CPlayer::CitySkill(int city, int generation) const
{
    return citySkill_[CityGen(city, generation)];
}
void CPlayer::SetCitySkill(int city, int generation, int16_t v)
{
    citySkill_[CityGen(city, generation)] = v;
}

QString CPlayer::CityLocation(int city, int generation) const
{
    // Trims blanks only, so an entry never set still reads back as its code-0 characters;
    // CityLocField returns the raw field.
    return fixedtext::TrimBlanks(cityLocation_[CityGen(city, generation)]);
}
QString CPlayer::CityLocField(int city, int generation) const
{
    return cityLocation_[CityGen(city, generation)];
}
void CPlayer::SetCityLocation(int city, int generation, const QString& value)
{
    cityLocation_[CityGen(city, generation)] = fixedtext::Store(value, vocab::LocationWidth);
}

// Cash and debt are indexed by generation alone, with the same 1-based check.
int32_t CPlayer::CashPoints(int generation) const { return cashPoints_[Gen(generation)]; }
void CPlayer::SetCashPoints(int generation, int32_t v) { cashPoints_[Gen(generation)] = v; }

int32_t CPlayer::Debt(int generation) const { return debt_[Gen(generation)]; }
void CPlayer::SetDebt(int generation, int32_t v) { debt_[Gen(generation)] = v; }

int16_t CPlayer::SellingPrice(int resource, int city, int generation) const
{
    // The selling prices use the same resource, city and generation layout as ResourcesProduced.
    return sellingPrice_[KindCityGen(resource, vocab::ResourceCount, city, generation)];
}
void CPlayer::SetSellingPrice(int resource, int city, int generation, int16_t v)
{
    sellingPrice_[KindCityGen(resource, vocab::ResourceCount, city, generation)] = v;
}
