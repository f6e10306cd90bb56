/*
 * Tests ProduceResources, which runs each city's planned harvests against scripted dice and
 * records the outcome on the city and its owner. Plan sets a slot's resource and harvest count and
 * reserves the workers WorkersForHarvests asks for. Costs reads a city's stock of one kind as its
 * list of unit costs. The cases cover dice order by seat, city and slot, crop failures, mine and
 * energy depletion with its log, and industrial accidents with and without free people.
 */
#include "game/Harvests.h"
#include "game/Production.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {
// Plans harvests on a slot and reserves their workers, as the production window does.
void Plan(CCity& city, int slot, int resource, int harvests)
{
    city.SetResourceType(slot, resource);
    city.SetHarvests(slot, harvests);
    // Adds to workers already reserved, so several Plan calls on one city build up; after
    // production they show as used and the reserve is back to 0.
    city.SetWorkersAllocated(
        int16_t(city.WorkersAllocated() + WorkersForHarvests(city.EducationLevel(), harvests)));
}

QList<int16_t> Costs(const CCity& city, int kind)
{
    QList<int16_t> out;
    // The stock holds one entry per unit received, each the cost that unit was valued at.
    for (int i = 0; i < city.Stock(kind).Count(); ++i)
        out << city.Stock(kind).Items()[i];
    return out;
}
} // namespace

TEST(Production, PrivilegedFoodHarvestRollingFive)
{
    struct Case {
        int gameType;
        int16_t cost;
        int16_t price;
    };
    // At skill 0 one harvest needs 3 workers, and a roll of 5 yields 5 − 1 = 4 units. Barter
    // values each unit at 3000 / 4 = 750 and sets no selling price, while Autonomy values them at
    // 800 and sets a price of 8.
    for (const Case& c : {Case{vocab::Barter, 750, 0}, Case{vocab::Autonomy, 800, 8}}) {
        GameFixture g(c.gameType);
        CPlayer& alex = g.AddPlayer(1, "Alex");
        g.SetCell(2, 3, 0b000001);
        CCity& city = g.AddCity(1, 1, 2, 3);
        Plan(city, 1, vocab::Food, 1);
        // Only one roll is scripted, and Remaining() being 0 at the end shows the single harvest
        // used it.
        g.Roll(7, {5});

        ProduceResources(g.m);

        EXPECT_EQ(Costs(city, vocab::Food), QList<int16_t>(4, c.cost)) << c.gameType;
        EXPECT_EQ(alex.SellingPrice(vocab::Food, 1, 1), c.price);
        EXPECT_EQ(alex.ResourcesProduced(vocab::Food, 1, 1), 4);
        EXPECT_EQ(alex.WorkersAllocated(vocab::Food, 1, 1), 3);
        EXPECT_EQ(city.WorkersUsed(), 3);
        EXPECT_EQ(city.WorkersAllocated(), 0);
        // The slot's harvest count and resource type are cleared once it has produced.
        EXPECT_EQ(city.Harvests(1), 0);
        EXPECT_EQ(city.ResourceType(1), 0);
        EXPECT_EQ(g.m.EventLog, QStringList{QString()}); // no event
        EXPECT_EQ(g.dice->Remaining(), 0);
    }
}

TEST(Production, MetalDepletionStopsTheSlot)
{
    GameFixture g;
    CPlayer& alex = g.AddPlayer(1, "Alex");
    g.SetCell(2, 3, 0, Deposit(2, 1) | Deposit(6, 1)); // U and Fe
    CCity& city = g.AddCity(1, 1, 2, 3);
    Plan(city, 1, vocab::Metal, 2);
    g.m.DepletionLog.append({"Z9", 0, -1}); // an earlier game's record, dropped in generation 1
    g.Roll(8, {7});                           // the second harvest is never rolled

    ProduceResources(g.m);

    const QString loc = city.Location();
    // The 7 empties mineral kind 2 and leaves kind 6 as it was. This run drops the older record
    // before logging the new one.
    EXPECT_EQ(CellMineral(g.m, loc, 2), 0);
    EXPECT_EQ(CellMineral(g.m, loc, 6), 1);
    // A mineral record keeps the kind in its second field with -1 in the third, and the energy
    // test below shows the reverse.
    EXPECT_EQ(g.m.DepletionLog, (QList<DepletionRecord>{{loc, 2, -1}}));
    EXPECT_EQ(g.m.EventLog, QStringList{"Alex City 1 has depleted a Metal mine!"});
    // The depleted slot records -1 produced, yet its 5 planned workers for two harvests still
    // count as allocated.
    EXPECT_EQ(alex.ResourcesProduced(vocab::Metal, 1, 1), -1);
    EXPECT_EQ(alex.WorkersAllocated(vocab::Metal, 1, 1), 5);
    EXPECT_EQ(city.Resources(vocab::Metal), 0);
    EXPECT_EQ(g.dice->Remaining(), 0);
}

TEST(Production, EnergyDepletionInALaterGenerationKeepsTheLog)
{
    // The second argument makes this a later generation, so the older Z9 record stays and the new
    // one is appended after it.
    GameFixture g(vocab::Barter, 2);
    g.AddPlayer(1, "Alex");
    g.SetCell(2, 3, 0, 0, uint8_t(Deposit(1, 1) | Deposit(3, 2)));
    CCity& city = g.AddCity(1, 2, 2, 3);
    Plan(city, 1, vocab::Energy, 1);
    g.m.DepletionLog.append({"Z9", 0, -1});
    g.Roll(8, {7});

    ProduceResources(g.m);

    EXPECT_EQ(CellEnergy(g.m, city.Location(), 1), 0);
    EXPECT_EQ(g.m.DepletionLog,
              (QList<DepletionRecord>{{"Z9", 0, -1}, {city.Location(), -1, 1}}));
    EXPECT_EQ(g.m.EventLog, QStringList{"Alex City 2 has depleted a Energy source!"});
}

TEST(Production, SevenOnAnExhaustedCellRollsOn)
{
    GameFixture g;
    CPlayer& alex = g.AddPlayer(1, "Alex");
    g.SetCell(2, 3, 0b001000); // no minerals left
    CCity& city = g.AddCity(1, 1, 2, 3);
    Plan(city, 2, vocab::Metal, 2);
    // The 7 has no mineral to deplete, so nothing is logged and the harvest rolls on to the 3. The
    // slot ends with 3 units, each valued at 5000 / 3 for the five workers planned for two
    // harvests.
    g.Roll(8, {7, 3});

    ProduceResources(g.m);

    EXPECT_EQ(alex.ResourcesProduced(vocab::Metal, 1, 1), 3);
    EXPECT_EQ(Costs(city, vocab::Metal), QList<int16_t>(3, 1667)); // 5000 / 3
    EXPECT_TRUE(g.m.DepletionLog.isEmpty());
    EXPECT_EQ(g.m.EventLog, QStringList{QString()});
}

TEST(Production, AccidentWithoutFreePeopleKillsTheCrew)
{
    GameFixture g;
    CPlayer& alex = g.AddPlayer(1, "Alex");
    alex.SetPopulation(1, 1, 3);
    g.SetCell(2, 3, 0, Deposit(6, 1));
    CCity& city = g.AddCity(1, 1, 2, 3, 3); // 3 thousand people, all planned
    Plan(city, 1, vocab::Metal, 1);
    // The 8 causes an accident. With no people beyond the three planned workers, the whole crew is
    // lost from both the city and the player's record.
    g.Roll(8, {8});

    ProduceResources(g.m);

    EXPECT_EQ(city.Population(), 0);
    EXPECT_EQ(alex.Population(1, 1), 0);
    EXPECT_EQ(city.WorkersUsed(), 0);
    EXPECT_EQ(alex.WorkersAllocated(vocab::Metal, 1, 1), 0);
    EXPECT_EQ(alex.ResourcesProduced(vocab::Metal, 1, 1), -1);
    EXPECT_EQ(g.m.EventLog, QStringList{"Alex City 1 lost 3,000 workers in an industrial accident "
                                        "while producing Metal!"});
}

TEST(Production, AccidentOnTheSecondHarvestCostsItsShareAfterPricing)
{
    GameFixture g;
    CPlayer& alex = g.AddPlayer(1, "Alex");
    alex.SetPopulation(1, 1, 5);
    g.SetCell(2, 3, 0, Deposit(6, 1));
    CCity& city = g.AddCity(1, 1, 2, 3, 5);
    Plan(city, 1, vocab::Metal, 2);
    // The first harvest rolls 2 and the second rolls 8. The second harvest's share of the five
    // workers, 5 − 3 = 2, dies, and the first harvest's 3 stay counted as used.
    g.Roll(8, {2, 8});

    ProduceResources(g.m);

    EXPECT_EQ(city.Population(), 3); // 5 - (5 - 3)
    EXPECT_EQ(alex.Population(1, 1), 3);
    EXPECT_EQ(city.WorkersUsed(), 3);
    EXPECT_EQ(Costs(city, vocab::Metal), QList<int16_t>(2, 2500)); // priced with the dead crew
    EXPECT_EQ(alex.WorkersAllocated(vocab::Metal, 1, 1), 3);
    EXPECT_EQ(g.m.EventLog, QStringList{"Alex City 1 lost 2,000 workers in an industrial accident "
                                        "while producing Metal!"});
}

TEST(Production, AccidentWithFreePeopleIsRescued)
{
    GameFixture g;
    CPlayer& alex = g.AddPlayer(1, "Alex");
    g.SetCell(2, 3, 0, 0, uint8_t(Deposit(0, 1)));
    CCity& city = g.AddCity(1, 1, 2, 3, 20);
    Plan(city, 1, vocab::Energy, 2);
    // The 8 causes an accident on the first harvest, but 15 of the city's 20 are free. One more
    // joins as a rescuer, adding a thousand to the workers and the cost.
    g.Roll(8, {8, 4});

    ProduceResources(g.m);

    EXPECT_EQ(city.Population(), 20);
    EXPECT_EQ(city.WorkersUsed(), 6); // 5 planned + 1 rescuer
    EXPECT_EQ(alex.WorkersAllocated(vocab::Energy, 1, 1), 6);
    EXPECT_EQ(Costs(city, vocab::Energy), QList<int16_t>(4, 1500)); // 6000 / 4
    EXPECT_EQ(g.m.EventLog, QStringList{"Alex City 1 needed 1,000 additional people to rescue the "
                                        "workers producing Energy!"});
}

TEST(Production, DiceFollowSeatCityAndSlotOrder)
{
    GameFixture g(vocab::Barter, 2);
    CPlayer& alex = g.AddPlayer(1, "Alex");
    CPlayer& bo = g.AddPlayer(3, "Bo");
    g.SetCell(2, 3, 0b011101);
    g.SetCell(3, 3, 0b000001);
    g.SetCell(4, 4, 0b001000);
    CCity& a1 = g.AddCity(1, 1, 2, 3);
    // The sixth argument is the skill level. Alex's second city at level 2 needs 10 workers for
    // one harvest, and Bo's city at level 1 needs 6.
    CCity& a2 = g.AddCity(1, 2, 3, 3, 20, 2);
    CCity& b1 = g.AddCity(3, 1, 4, 4, 20, 1);
    Plan(a1, 3, vocab::Wood, 1);
    Plan(a1, 2, vocab::Fiber, 2);
    Plan(a2, 1, vocab::Food, 1);
    Plan(b1, 1, vocab::Wood, 1);
    // Alex city 1 slot 2 twice, slot 3; Alex city 2; Bo city 1.
    g.Roll(7, {2, 1, 7, 1, 4});

    ProduceResources(g.m);

    // Slot 2 runs before slot 3 although it was planned second. Fiber rolls 2 and 1, giving one
    // unit valued at all 5000 plus a crop failure. Wood rolls 7 for six units, and Food rolls 1
    // and fails outright.
    EXPECT_EQ(alex.ResourcesProduced(vocab::Fiber, 1, 2), 1);
    EXPECT_EQ(alex.ResourcesProduced(vocab::Wood, 1, 2), 6);
    EXPECT_EQ(alex.ResourcesProduced(vocab::Food, 2, 2), -1);
    EXPECT_EQ(bo.ResourcesProduced(vocab::Wood, 1, 2), 3);
    EXPECT_EQ(alex.WorkersAllocated(vocab::Food, 2, 2), 10);
    EXPECT_EQ(bo.WorkersAllocated(vocab::Wood, 1, 2), 6);
    EXPECT_EQ(Costs(a1, vocab::Fiber), QList<int16_t>{5000});
    // Bo's roll of 4 gives three units, each valued at 6000 / 3 = 2000.
    EXPECT_EQ(Costs(b1, vocab::Wood), QList<int16_t>(3, 2000));
    EXPECT_EQ(g.m.EventLog, (QStringList{"Alex City 1 has suffered a crop failure for Fiber!",
                                         "Alex City 2 has suffered a crop failure for Food!"}));
}

TEST(Production, ProducesFromEverySlotTheWindowCanPlan)
{
    GameFixture g;
    CPlayer& alex = g.AddPlayer(1, "Alex");
    // Nine slots: four terrain kinds, then Fe 3 and Cu 2; the window plans entry t - 1 on slot t.
    g.SetCell(2, 3, 0b011101, Deposit(6, 3) | Deposit(7, 2));
    CCity& city = g.AddCity(1, 1, 2, 3);
    ASSERT_EQ(CellResourceList(g.m, city.Location()).size(), 9);
    Plan(city, 9, vocab::Metal, 1);
    Plan(city, 8, vocab::Metal, 2);
    // Slots 8 and 9 sit past the four terrain slots, on the mineral entries. The three rolls cover
    // their three harvests, and all 5 + 3 = 8 reserved workers move to used.
    g.Roll(8, {4, 1, 2});

    ProduceResources(g.m);

    EXPECT_EQ(city.WorkersAllocated(), 0);
    EXPECT_EQ(city.WorkersUsed(), 8);
    EXPECT_EQ(alex.WorkersAllocated(vocab::Metal, 1, 1), 8);
    EXPECT_EQ(alex.ResourcesProduced(vocab::Metal, 1, 1), 7);
    EXPECT_EQ(city.Harvests(9), 0);
    EXPECT_EQ(city.Harvests(8), 0);
    EXPECT_EQ(g.dice->Remaining(), 0);
}

TEST(Production, TheTotalOfAKindIsWhatTheCityReceived)
{
    // Two slots planned with Fiber, one harvest each; a 1 is a crop failure, n gives n - 1.
    struct Case {
        int first, second;
        int16_t total;
    };
    // 1 then 5 gives 0 + 4 = 4, two 1s give -1 since nothing was received, and 3 then 4 gives 2 +
    // 3 = 5. The city's stock is the same total but never below 0.
    for (const Case& c : {Case{1, 5, 4}, Case{5, 1, 4}, Case{1, 1, -1}, Case{3, 4, 5}}) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        GameFixture g;
        CPlayer& alex = g.AddPlayer(1, "Alex");
        g.SetCell(2, 3, 0b011101);
        CCity& city = g.AddCity(1, 1, 2, 3);
        Plan(city, 1, vocab::Fiber, 1);
        Plan(city, 2, vocab::Fiber, 1);
        g.Roll(7, {c.first, c.second});

        ProduceResources(g.m);

        EXPECT_EQ(alex.ResourcesProduced(vocab::Fiber, 1, 1), c.total);
        EXPECT_EQ(city.Resources(vocab::Fiber), std::max<int>(c.total, 0));
    }
}

TEST(Production, AddEventGrowsTheLogToTheCounter)
{
    GameFixture g;
    g.AddPlayer(1, "Alex");
    CCity& city = g.AddCity(1, 1, 2, 3);
    // AddEvent writes the message at index count, pads the log with empty entries up to it, and
    // then increments count. Starting from 2, the log becomes two blanks and then the message.
    int16_t count = 2;
    AddEvent(g.m, count, city.Location(), CropFailure, vocab::Wood);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(g.m.EventLog, (QStringList{QString(), QString(),
                                         "Alex City 1 has suffered a crop failure for Wood!"}));
    count = 0;
    // With count back at 0, the message replaces entry 0 and the later entries are gone, so the
    // log ends at the counter. The amount 12 is shown as 12,000 workers.
    AddEvent(g.m, count, city.Location(), IndustrialAccident, vocab::Metal, 12);
    EXPECT_EQ(g.m.EventLog,
              QStringList{"Alex City 1 lost 12,000 workers in an industrial accident while "
                          "producing Metal!"});
}
