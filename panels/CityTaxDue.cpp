#include "panels/CityTaxDue.h"

#include "game/CapitolRoute.h"
#include "game/MutuMod.h"
#include "game/Numeric.h"

int16_t CityTaxDue(const MutuMod& m, const CCity& city)
{
    // The same test the generation's end taxes by, so the estimate matches what is collected:
    // the Capitol city itself counts as joined.
    if (!RouteToCapitol(m, city.Location()))
        return 0;
    if (city.Resources(vocab::Food) <= 0 && m.Step > 1)
        return 0;
    long long due = city.FreePeople();
    for (int r = 0; r < vocab::ResourceCount; ++r)
        if (city.Resources(r) <= 0)
            due += 10;
    return num::ToInt16(due);
}
