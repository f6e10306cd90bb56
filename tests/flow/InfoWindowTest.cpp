/*
 * Tests the city info page built from a small two-player game: produced and current resource
 * values with their harvest marks, which rows and panels show, skill levels now and next
 * generation, and how clicks on value labels and the City Info commands reach the flow and its
 * view. Each test builds its own InfoGame, so no state carries between tests. City values are
 * addressed by a flat index of three cities per player and five resources per city.
 */
#include "flow/InfoWindow.h"
#include "flow/MainFlow.h"
#include "flow/ScriptedTable.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// Cell flags, combined by bitwise OR when a cell is set.
constexpr uint8_t kOcean = 1 << 0, kFarmland = 1 << 2;

// Alex (seat 1) and Bo (seat 3) in generation 2, step 1; Alex's city 1 on (2, 2).
struct InfoGame : GameFixture {
    // Built from m, the model set up by the fixture, so clicks sent to the flow act on the same
    // game that the page reads.
    MainFlow flow{m};
    // Takes the model's questions; set on the model in the constructor before any player or city
    // is added.
    ScriptedTable table;
    // Points into the model's city storage; stays valid only while that city is not replaced.
    CCity* alex1 = nullptr;
    InfoGame() : GameFixture(vocab::Barter, 2)
    {
        m.SetAsk(&table);
        AddPlayer(1, "Alex");
        AddPlayer(3, "Bo");
        SetCell(2, 2, kOcean | kFarmland);
        // Alex's first city sits on the ocean and farmland cell set just above; its level is
        // Privileged, which the warning test relies on.
        alex1 = &AddCity(1, 1, 2, 2, 20, vocab::Privileged);
        AddCity(1, 2, 3, 3);
        // Bo's only city; at three cities per seat it lands in page row 6.
        AddCity(3, 1, 5, 5);
    }
};

// Flat value-label index with three cities per player and five resources per city: player 1, city
// 1 gives the resource itself, and player 3, city 2 gives 30 + 5 + resource.
int Index(int player, int city, int resource) { return 15 * (player - 1) + 5 * (city - 1) + resource; }

TEST(InfoWindow, NewProductionShowsWhatWasProduced)
{
    InfoGame g;
    CPlayer& alex = *g.m.Players(1);
    alex.SetResourcesProduced(vocab::Food, 1, 2, 3);
    // The failed slot reports -1, which shows as "0", while resources never produced stay blank.
    alex.SetResourcesProduced(vocab::Fiber, 1, 2, -1); // a planned slot that failed
    const info::CityPage page = info::ComputeCityPage(g.m, info::NewProduction);
    EXPECT_EQ(page.Heading, "New Production");
    const info::CityView& city = page.Cities[0];
    EXPECT_EQ(city.Values, (std::array<QString, 5>{"3", "0", "", "", ""}));
    EXPECT_EQ(city.ModeCaption, "New Production");
    // The new-production mode hides every extra panel of a city row.
    EXPECT_FALSE(city.AvailVisible || city.SkillVisible || city.WarningVisible);
}

TEST(InfoWindow, HarvestMarksOnlyWhileAHarvestIsPlanned)
{
    InfoGame g;
    // The 1000 units added show as "1" on the page, as the first expectation below checks.
    g.alex1->AddRes(vocab::Food, 1000);
    g.alex1->AddRes(vocab::Wood, 1000);
    EXPECT_EQ(info::ComputeCityPage(g.m, info::CurrentResources).Cities[0].Values,
              (std::array<QString, 5>{"1", "0", "1", "0", "0"}));

    struct Case {
        int harvests; // Food harvests planned on slots 1 and 2
        const char* food;
    };
    // Slot 1 takes at most two harvests and slot 2 the rest: 3 planned gives 2 + 1 and "1+++", and
    // 4 planned switches from plus signs to the " (+4)" count.
    for (const Case& c : {Case{1, "1+"}, Case{2, "1++"}, Case{3, "1+++"}, Case{4, "1 (+4)"}}) {
        g.alex1->SetResourceType(1, vocab::Food);
        g.alex1->SetHarvests(1, std::min(c.harvests, 2));
        g.alex1->SetResourceType(2, vocab::Food);
        g.alex1->SetHarvests(2, c.harvests - std::min(c.harvests, 2));
        const info::CityPage page = info::ComputeCityPage(g.m, info::CurrentResources);
        EXPECT_EQ(page.Cities[0].Values[vocab::Food], c.food);
        EXPECT_EQ(page.Cities[0].Values[vocab::Wood], "1"); // nothing planned: the count alone
        // Row 6 is Bo's first city (seat 3, city 1), which must stay unmarked while Alex plans.
        EXPECT_EQ(page.Cities[6].Values[vocab::Food], "0");  // Bo's city plans nothing
    }
    // Production reads every slot up to 12, so harvests planned there are marked too, also
    // when they are the only ones planned.
    g.alex1->SetHarvests(1, 0);
    g.alex1->SetHarvests(2, 0);
    g.alex1->SetResourceType(12, vocab::Food);
    g.alex1->SetHarvests(12, 2);
    g.alex1->SetResourceType(8, vocab::Wood);
    g.alex1->SetHarvests(8, 1);
    const info::CityPage late = info::ComputeCityPage(g.m, info::CurrentResources);
    EXPECT_EQ(late.Cities[0].Values[vocab::Food], "1++");
    EXPECT_EQ(late.Cities[0].Values[vocab::Wood], "1+");
    EXPECT_EQ(late.Cities[6].Values[vocab::Food], "0");
    // No harvests planned gives no mark at all, so a plain count is shown.
    EXPECT_EQ(info::HarvestMark(0), "");
}

TEST(InfoWindow, CurrentResourcesPanelsAndAStarvedCity)
{
    InfoGame g;
    g.m.Generation = 3;
    g.AddCity(1, 3, 4, 4).SetEducation(1);
    // Removing city 2 of seat 1 for generation 2 leaves row 1 blank and hidden, while the city
    // added in generation 3 fills row 2.
    g.m.SetCities(1, 2, nullptr); // starved
    g.alex1->SetWorkersUsed(8);
    g.alex1->SetWorkersAllocated(7);
    const info::CityPage page = info::ComputeCityPage(g.m, info::CurrentResources);
    EXPECT_EQ(page.Heading, "Current Resources");
    // Only occupied seats get a name; seat 2 and seats 4 to 6 stay empty.
    EXPECT_EQ(page.Names, (std::array<QString, 6>{"Alex", "", "Bo", "", "", ""}));
    EXPECT_EQ(page.Cities[0].RowLabel, "City1");
    EXPECT_EQ(page.Cities[1].RowLabel, "");
    EXPECT_FALSE(page.Cities[1].Visible);
    EXPECT_EQ(page.Cities[2].RowLabel, "City3");
    EXPECT_TRUE(page.Cities[2].Visible);
    EXPECT_EQ(page.Cities[0].Avail, "5K");
    EXPECT_TRUE(page.Cities[0].AvailVisible && page.Cities[0].SkillVisible);
    // A Privileged city without education this generation will drop; one educated will not.
    EXPECT_TRUE(page.Cities[0].WarningVisible);
    EXPECT_FALSE(page.Cities[2].WarningVisible);
}

TEST(InfoWindow, SkillCardLevels)
{
    struct Case {
        int level, education, now, next;
    };
    // Each row is level, education, expected level now, expected level next generation: education
    // 0 drops Privileged to Pioneer, and education 2 raises Primitive to Privileged.
    const Case cases[] = {
        {vocab::Privileged, 0, vocab::Privileged, vocab::Pioneer},
        {vocab::Privileged, 1, vocab::Privileged, vocab::Privileged},
        {vocab::Primitive, 1, vocab::Primitive, vocab::Pioneer},
        {vocab::Primitive, 2, vocab::Primitive, vocab::Privileged},
        {vocab::Pioneer, 0, vocab::Pioneer, vocab::Pioneer},
    };
    for (const Case& c : cases) {
        CCity city;
        city.SetEducationLevel(int16_t(c.level));
        city.SetEducation(int16_t(c.education));
        EXPECT_EQ(info::ThisGenerationSkill(city), c.now) << c.level << " " << c.education;
        EXPECT_EQ(info::NextGenerationSkill(city), c.next) << c.level << " " << c.education;
    }
    InfoGame g;
    EXPECT_EQ(info::SkillCardCaption(g.m, *g.alex1), "Alex City 1's Skill Cards");
}

TEST(InfoWindow, ValueClicksPlanHarvestsDuringTheCityActionsOnly)
{
    const info::ValueTarget t = info::ValueLabelTarget(Index(3, 2, vocab::Metal));
    EXPECT_EQ(t.Player, 3);
    EXPECT_EQ(t.City, 2);
    EXPECT_EQ(t.Resource, vocab::Metal);

    // Steps 0 and 2 come before step 1 so that a click ignored outside the city actions is checked
    // first.
    for (int step : {0, 2, 1}) {
        SCOPED_TRACE(step);
        InfoGame g;
        g.m.Step = int16_t(step);
        // Cleared so that only calls made by the click itself are compared.
        g.view.Calls.clear();
        const bool ran = info::ValueLabelClick(g.flow, Index(1, 1, vocab::Food));
        EXPECT_EQ(ran, step == 1);
        // One click plans a single Food harvest, in slot 1 or 2.
        EXPECT_EQ(g.alex1->Harvests(1) + g.alex1->Harvests(2), step == 1 ? 1 : 0);
        EXPECT_EQ(g.view.Matching("UpdateCityFloat"), step == 1 ? QStringList{"UpdateCityFloat 1 1"} : QStringList{});
    }
}

TEST(InfoWindow, CityInfoCommandsShowTheRightTab)
{
    InfoGame g;
    info::ShowCityInfo(g.flow, false);
    // The second command reads the clicked cell, which holds Bo's city, so the shown window names
    // seat 3.
    g.m.Click.ClickedLocation = g.m.CellName(5, 5); // Bo's city
    info::ShowCityInfo(g.flow, true);
    EXPECT_EQ(g.view.Matching("ShowInfoWindow"),
              (QStringList{"ShowInfoWindow Show City Info 1 0", "ShowInfoWindow Show City Info 1 3"}));
    // Both commands bring the window to tab 2.
    EXPECT_EQ(g.view.Matching("UpdateInfoWindow"), (QStringList{"UpdateInfoWindow 2", "UpdateInfoWindow 2"}));
}

} // namespace
