/*
 * Tests HarvestPlan, the model behind a city's production window, and the flow calls
 * OpenHarvestPlan, CycleHarvest and ReleaseHarvests that change a city's harvests. Planning builds
 * one city of seat 1 on (2, 2) with chosen terrain bits, deposit, skill and people. A plan is
 * built for player 1, city 1, changed by Up and Down, and written back only by Commit. The tests
 * check which slots exist, what each may give, how free people limit the buttons, and that the
 * city's slots and the player's worker table agree after every change.
 */
#include "actions/HarvestPlan.h"
#include "flow/MainFlow.h"
#include "flow/ScriptedTable.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// Terrain bits for SetCell; combined with |, each set bit gives the plan a slot named after it,
// Ocean before Farmland.
constexpr uint8_t kOcean = 1 << 0, kDesert = 1 << 1, kFarmland = 1 << 2;

struct Planning : GameFixture {
    MainFlow flow{m};
    ScriptedTable table;
    // Making the scripted table the model's asker lets tests answer the flow's questions through
    // its callbacks, such as onPlanHarvests.
    Planning(int gameType = vocab::Barter) : GameFixture(gameType) { m.SetAsk(&table); }
    // The city of seat 1 on (2, 2) with the given skill and people.
    CCity& City(uint8_t terrain, int32_t minerals, int skill, int people = 20)
    {
        SetCell(2, 2, terrain, minerals);
        // Player 1 is added once, so a second City call in the same fixture reuses Alex.
        if (!m.Players(1))
            AddPlayer(1, "Alex");
        return AddCity(1, 1, 2, 2, people, skill);
    }
};

// Checks slot names in order and the skill limits: SkillForbids covers a resource on every slot,
// Allowed asks about one slot, and NothingAllowed is true for a slot none of whose resources the
// skill may take.
TEST(HarvestPlan, SlotsAndWhatEachMayGive)
{
    Planning f;
    f.City(kFarmland | kOcean, Deposit(6, 2), vocab::Primitive);
    HarvestPlan plan(f.m, 1, 1);
    EXPECT_EQ(plan.Caption(), "Alex City 1's Resource Production");
    QStringList names;
    for (const auto& slot : plan.Slots())
        names << slot.Name;
    EXPECT_EQ(names, (QStringList{"Ocean", "Farmland", "Iron", "Iron"}));
    // A Primitive city harvests only Food and Wood: Fiber and Metal are covered everywhere.
    EXPECT_TRUE(plan.SkillForbids(vocab::Fiber));
    EXPECT_TRUE(plan.SkillForbids(vocab::Metal));
    EXPECT_TRUE(plan.Allowed(vocab::Food, 2));
    EXPECT_FALSE(plan.Allowed(vocab::Fiber, 2));
    EXPECT_TRUE(plan.NothingAllowed(3)); // Iron gives Metal only
    EXPECT_FALSE(plan.NothingAllowed(1));

    // A Desert cell gives one slot on which even a Privileged city may harvest nothing.
    Planning desert;
    desert.City(kDesert, 0, vocab::Privileged);
    HarvestPlan dry(desert.m, 1, 1);
    EXPECT_EQ(dry.Slots().front().Name, "Desert");
    EXPECT_TRUE(dry.NothingAllowed(1));
}

// Two harvests of one resource cost 3 + 2 = 5 people, so Food 5, Fiber 5 and four Metal harvests
// 10 use up all 20.
TEST(HarvestPlan, PeopleLimitTheButtons)
{
    Planning f;
    f.City(kFarmland | kOcean, Deposit(6, 2), vocab::Privileged); // 3 and 5 thousand
    HarvestPlan plan(f.m, 1, 1);
    EXPECT_EQ(plan.Available(), 20);
    plan.Up(vocab::Food, 1);
    EXPECT_EQ(plan.Available(), 17);
    // A slot takes one resource: once Food has a harvest, Fiber stays shut on the same slot.
    plan.Up(vocab::Fiber, 2);
    EXPECT_FALSE(plan.UpEnabled(vocab::Food, 2) && plan.Harvests(vocab::Fiber, 2) == 0);
    EXPECT_FALSE(plan.UpEnabled(vocab::Food, 2));
    EXPECT_TRUE(plan.UpEnabled(vocab::Fiber, 2));
    plan.Up(vocab::Food, 1);
    plan.Up(vocab::Fiber, 2);
    plan.Up(vocab::Metal, 3);
    plan.Up(vocab::Metal, 3);
    plan.Up(vocab::Metal, 4);
    plan.Up(vocab::Metal, 4);
    EXPECT_EQ(plan.Available(), 0);
    EXPECT_EQ(HarvestPlan::Thousands(plan.Available()), "0K");
    // With nobody free, no Up button is open for any of the five resources on any of the four
    // slots.
    for (int t = 1; t <= 4; ++t)
        for (int r = 0; r < 5; ++r)
            EXPECT_FALSE(plan.UpEnabled(r, t)) << r << " " << t;
    EXPECT_EQ(plan.TotalHarvests(), 8);
    EXPECT_EQ(plan.Workers(vocab::Metal), 10);
    // Down stays open, so a full plan can still be undone.
    EXPECT_TRUE(plan.DownEnabled(vocab::Metal, 4));
}

// Commit writes each slot's resource and harvest count into the city and books the people twice:
// the city's total, 8 = 5 + 3, and Alex's per-resource table.
TEST(HarvestPlan, CommitWritesSlotsAndWorkerTable)
{
    Planning f;
    CCity& city = f.City(kFarmland | kOcean, 0, vocab::Privileged);
    {
        HarvestPlan plan(f.m, 1, 1);
        plan.Up(vocab::Fiber, 2);
        plan.Up(vocab::Fiber, 2);
        plan.Up(vocab::Food, 1);
        plan.Commit(f.m);
    }
    EXPECT_EQ(city.ResourceType(1), vocab::Food);
    EXPECT_EQ(city.Harvests(1), 1);
    EXPECT_EQ(city.ResourceType(2), vocab::Fiber);
    EXPECT_EQ(city.Harvests(2), 2);
    EXPECT_EQ(city.WorkersAllocated(), 8);
    EXPECT_EQ(f.m.Players(1)->WorkersAllocated(vocab::Fiber, 1, 1), 5);
    EXPECT_EQ(f.m.Players(1)->WorkersAllocated(vocab::Food, 1, 1), 3);

    // Reopened, the window starts from the plan; OK with nothing planned clears it.
    HarvestPlan again(f.m, 1, 1);
    EXPECT_EQ(again.Harvests(vocab::Fiber, 2), 2);
    again.Down(vocab::Fiber, 2);
    again.Down(vocab::Fiber, 2);
    again.Down(vocab::Food, 1);
    again.Commit(f.m);
    // An emptied slot reports Food as its resource with no harvests.
    EXPECT_EQ(city.ResourceType(2), vocab::Food);
    EXPECT_EQ(city.Harvests(2), 0);
    EXPECT_EQ(city.WorkersAllocated(), 0);
    EXPECT_EQ(f.m.Players(1)->WorkersAllocated(vocab::Fiber, 1, 1), 0);
}

// OpenHarvestPlan hands the plan to onPlanHarvests; the Food harvest made there reaches the city
// only when the callback returns true.
TEST(HarvestPlan, ProductionClickCommitsOnlyOnOk)
{
    Planning f;
    CCity& city = f.City(kOcean, 0, vocab::Privileged);
    for (bool ok : {false, true}) {
        f.table.onPlanHarvests = [ok](HarvestPlan& plan) {
            plan.Up(vocab::Food, 1);
            return ok;
        };
        OpenHarvestPlan(f.flow, 2, 2);
        EXPECT_EQ(city.Harvests(1), ok ? 1 : 0);
    }
    OpenHarvestPlan(f.flow, 5, 5); // no city: no window
}

// Each call adds one Food harvest to the first slot that can take it, two per slot and four in
// all, and the fifth call clears them together with the people booked.
TEST(CycleHarvest, CountsUpThroughTheSlotsThenClears)
{
    Planning f;
    CCity& city = f.City(kFarmland | kOcean, 0, vocab::Privileged);
    const int expected[] = {1, 2, 3, 4, 0};
    for (int harvests : expected) {
        CycleHarvest(f.flow, 1, 1, vocab::Food);
        EXPECT_EQ(city.Harvests(1) + city.Harvests(2), harvests);
    }
    EXPECT_EQ(city.WorkersAllocated(), 0);
    EXPECT_EQ(f.m.Players(1)->WorkersAllocated(vocab::Food, 1, 1), 0);

    // Fiber on the Farmland slot leaves Food only the Ocean.
    CycleHarvest(f.flow, 1, 1, vocab::Fiber);
    CycleHarvest(f.flow, 1, 1, vocab::Food);
    CycleHarvest(f.flow, 1, 1, vocab::Food);
    EXPECT_EQ(city.Harvests(1), 2);
    CycleHarvest(f.flow, 1, 1, vocab::Food);
    EXPECT_EQ(city.Harvests(1), 0);
    EXPECT_EQ(city.Harvests(2), 1); // the Fiber stays
    EXPECT_EQ(city.WorkersAllocated(), 3);
}

// CycleHarvest acts only on the owner's turn: PlayerOrder is read at TurnPosition, so position 1
// is Betty and position 2 is Alex.
TEST(CycleHarvest, NothingOffTurnOrForbidden)
{
    Planning f(vocab::MakingMoney);
    CCity& city = f.City(kFarmland | kOcean, 0, vocab::Primitive);
    f.AddPlayer(2, "Betty");
    f.m.Flow.PlayerOrder = {0, 2, 1, 0, 0, 0, 0};
    f.m.Flow.TurnPosition = 1; // Betty's turn
    CycleHarvest(f.flow, 1, 1, vocab::Food);
    EXPECT_EQ(city.Harvests(1), 0);
    f.m.Flow.TurnPosition = 2;
    CycleHarvest(f.flow, 1, 1, vocab::Fiber); // Primitive cities grow no Fiber
    EXPECT_EQ(city.Harvests(2), 0);
    CycleHarvest(f.flow, 1, 1, vocab::Food);
    EXPECT_EQ(city.Harvests(1), 1);
}

TEST(ReleaseHarvests, ClearsTheFirstResourceAboveTheShortfall)
{
    struct Case {
        int energy, metal;
        int used; // people already at other work
        bool energyCleared, metalCleared;
    };
    // Without free people left the first resource above the shortfall goes; a city still
    // overdrawn after that loses more, so nobody works who is not there.
    for (const Case& c : {Case{5, 3, 12, true, false}, Case{3, 3, 14, false, false}, Case{3, 3, 18, true, true}}) {
        Planning f;
        CCity& city = f.City(kOcean, Deposit(6, 2), vocab::Privileged);
        city.SetResourceType(2, vocab::Metal);
        city.SetHarvests(2, 1);
        CPlayer& alex = *f.m.Players(1);
        // The player's two entries and the city's total are set directly, the total kept equal to
        // their sum as Commit keeps it.
        alex.SetWorkersAllocated(vocab::Energy, 1, 1, int16_t(c.energy));
        alex.SetWorkersAllocated(vocab::Metal, 1, 1, int16_t(c.metal));
        city.SetWorkersAllocated(int16_t(c.energy + c.metal));
        city.SetWorkersUsed(int16_t(c.used));
        ReleaseHarvests(f.flow, city, 4);
        EXPECT_EQ(alex.WorkersAllocated(vocab::Energy, 1, 1) == 0, c.energyCleared);
        EXPECT_EQ(alex.WorkersAllocated(vocab::Metal, 1, 1) == 0, c.metalCleared);
    }
}

} // namespace
