/*
 * Builds what the information window's city page shows and handles its harvest clicks and skill
 * card. ComputeCityPage walks each seated player and each city founded up to the current
 * generation. It fills the CityView at 3 (player - 1) + city - 1 with this generation's production
 * or the city's current resources, and adds harvest marks once any harvest is planned.
 * ValueLabelClick maps a table label to a player, city and resource, runs CycleHarvest and
 * refreshes both the city float and the window. The skill helpers clamp levels into the
 * Privileged..Primitive range.
 */
#include "flow/InfoWindow.h"

#include "actions/HarvestPlan.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "game/Numeric.h"
#include "game/Presentation.h"

#include <algorithm>

namespace info {

namespace {
// The marks count the harvests production will run: every slot the production window can
// plan, 0..12.
constexpr int MarkedSlots = vocab::CitySlots;

// Marks appear on every city as soon as any city has a harvest planned in any slot.
bool AnyHarvestPlanned(const MutuMod& m)
{
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            if (const CCity* city = m.Cities(p, c))
                for (int s = 0; s < MarkedSlots; ++s)
                    if (city->Harvests(s) > 0)
                        return true;
    return false;
}

// Sums harvests over the slots whose resource matches; two such slots with 1 and 2 harvests give
// 3.
int PlannedHarvests(const CCity& city, int resource)
{
    int n = 0;
    for (int s = 0; s < MarkedSlots; ++s)
        if (city.ResourceType(s) == resource)
            n += city.Harvests(s);
    return n;
}
} // namespace

QString HarvestMark(int harvests)
{
    if (harvests <= 0)
        return QString();
    // For example, 2 gives "++" and 5 gives " (+5)".
    if (harvests < 4)
        return QString(harvests, QLatin1Char('+'));
    return QStringLiteral(" (+%1)").arg(harvests);
}

CityPage ComputeCityPage(const MutuMod& m, int mode)
{
    CityPage page;
    const bool marks = AnyHarvestPlanned(m);
    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        const CPlayer* player = m.Players(p);
        if (!player)
            continue;
        page.Names[size_t(p - 1)] = player->Name();
        // Cities after the current generation are not founded yet, so only c <= Generation is
        // shown.
        for (int c = 1; c <= m.Generation && c <= vocab::CitiesPerPlayer; ++c) {
            const CCity* city = m.Cities(p, c);
            if (!city)
                continue;
            CityView& view = page.Cities[size_t(3 * (p - 1) + c - 1)];
            view.Visible = true;
            view.RowLabel = QStringLiteral("City%1").arg(c);
            if (mode == NewProduction) {
                view.ModeCaption = page.Heading = QStringLiteral("New Production");
            } else {
                view.Avail = num::FormatK(city->FreePeople());
                view.AvailVisible = true;
                view.ModeCaption = page.Heading = QStringLiteral("Current Resources");
                view.SkillVisible = true;
                view.WarningVisible = city->EducationLevel() == vocab::Privileged && city->Education() < 1;
            }
            // In any other mode the panel is visible but its values stay empty.
            if (mode != NewProduction && mode != CurrentResources)
                continue;
            for (int k = 0; k < vocab::ResourceCount; ++k) {
                const int v = mode == NewProduction ? player->ResourcesProduced(k, c, m.Generation)
                                                    : city->Resources(k);
                // In new-production mode a resource that produced nothing is left blank instead of
                // showing "0".
                if (mode == NewProduction && v == 0)
                    continue;
                const QString mark = marks ? HarvestMark(PlannedHarvests(*city, k)) : QString();
                // A planned slot that produced nothing is recorded as -1.
                view.Values[size_t(k)] = QString::number(std::max(0, v)) + mark;
            }
        }
    }
    return page;
}

ValueTarget ValueLabelTarget(int index)
{
    // For example, index 37 gives player 37/15 + 1 = 3, city (37/5) % 3 + 1 = 2 and resource 37 %
    // 5 = 2.
    return {index / 15 + 1, (index / 5) % 3 + 1, index % 5};
}

bool ValueLabelClick(MainFlow& flow, int index)
{
    MutuMod& m = flow.Mod();
    // 90 labels are 6 players x 3 cities x 5 resources.
    if (m.Step != 1 || index < 0 || index >= 90)
        return false;
    const ValueTarget t = ValueLabelTarget(index);
    CycleHarvest(flow, t.Player, t.City, t.Resource);
    m.View().UpdateCityFloat(t.Player, t.City);
    m.View().UpdateInfoWindow(CurrentResources);
    return true;
}

int ThisGenerationSkill(const CCity& city)
{
    return std::clamp<int>(city.EducationLevel(), vocab::Privileged, vocab::Primitive);
}

int NextGenerationSkill(const CCity& city)
{
    // A Privileged city is moved one extra step before its education is subtracted. With education
    // 1 it stays Privileged; with none it ends one step away from Privileged.
    const int drop = city.EducationLevel() == vocab::Privileged ? 1 : 0;
    return std::clamp(city.EducationLevel() - city.Education() + drop, int(vocab::Privileged),
                      int(vocab::Primitive));
}

QString SkillCardCaption(const MutuMod& m, const CCity& city)
{
    return m.CityDisplayName(city.Location()) + QStringLiteral("'s Skill Cards");
}

} // namespace info

namespace info {
void ShowCityInfo(MainFlow& flow, bool clickedCity)
{
    MutuMod& m = flow.Mod();
    // The View menu passes player 0; the board popup passes the owner of the clicked location.
    const int player = clickedCity ? m.CityOwnerAt(m.Click.ClickedLocation) : 0;
    m.View().UpdateInfoWindow(CurrentResources);
    m.View().ShowInfoWindow(QStringLiteral("Show City Info"), 1, player);
}
} // namespace info
