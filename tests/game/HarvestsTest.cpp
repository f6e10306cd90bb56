/*
 * Covers the harvest helpers. One gives the workers a number of harvests needs at each skill
 * level. Others read a cell's terrain bits and its mineral and energy deposits, and turn them into
 * the ordered list of resource slots. GameFixture's SetCell writes a cell's terrain mask, mineral
 * word and energy byte, and Deposit packs a number of units for a numbered deposit kind.
 */
#include "game/Harvests.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

TEST(Harvests, WorkersForHarvestsBySkill)
{
    struct Case {
        int skill, harvests, workers;
    };
    // Rows give skill, harvests and expected workers. Zero or negative harvests and skills outside
    // 0 to 2 give 0, while more harvests than the skill allows (3 at skill 0, 7 at skill 1) give
    // -1.
    const Case cases[] = {
        {0, 1, 3},  {0, 2, 5},  {1, 1, 6}, {1, 2, 10}, {2, 1, 10}, {2, 2, 15},
        {0, 0, 0},  {2, -1, 0}, {0, 3, -1}, {1, 7, -1}, {3, 1, 0},  {-1, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkersForHarvests(c.skill, c.harvests), c.workers)
            << "skill " << c.skill << " harvests " << c.harvests;
}

TEST(Harvests, CellQueriesReadTheBoard)
{
    GameFixture g;
    // Farmland and Prairie; two units of Fe (6), one of Coal (3), three of Au (8).
    g.SetCell(2, 3, 0b010100, Deposit(6, 2) | Deposit(8, 3), uint8_t(Deposit(3, 1)));
    const QString cell = g.m.CellName(2, 3);
    EXPECT_EQ(CellHasTerrain(g.m, cell, vocab::Farmland), 1);
    EXPECT_EQ(CellHasTerrain(g.m, cell, vocab::Ocean), 0);
    EXPECT_EQ(CellMineral(g.m, cell, 6), 2);
    EXPECT_EQ(CellMineral(g.m, cell, 8), 3);
    EXPECT_EQ(CellMineral(g.m, cell, 7), 0);
    EXPECT_EQ(CellEnergy(g.m, cell, 3), 1);
    EXPECT_EQ(CellEnergy(g.m, cell, 0), 0);
}

TEST(Harvests, CellResourceListOrder)
{
    GameFixture g;
    g.SetCell(2, 3, 0b010100, Deposit(6, 2), uint8_t(Deposit(3, 1)));
    // Each set terrain bit gives one slot, then each unit of a mineral deposit gives a slot of 3
    // and each unit of energy a slot of 4. Two terrain bits, two Fe units and one Coal unit make
    // 1, 1, 3, 3, 4.
    EXPECT_EQ(CellResourceList(g.m, g.m.CellName(2, 3)), (QList<int16_t>{1, 1, 3, 3, 4}));

    // Every terrain kind: Desert and Mountains give slots without a resource.
    g.SetCell(4, 4, 0b111111, Deposit(0, 1), uint8_t(Deposit(0, 2)));
    EXPECT_EQ(CellResourceList(g.m, g.m.CellName(4, 4)),
              (QList<int16_t>{0, -1, 1, 2, 1, -1, 3, 4, 4}));

    // A cell with no terrain and no deposits gives an empty list, as do an empty name and a name
    // of five NUL characters.
    g.SetCell(5, 5, 0);
    EXPECT_TRUE(CellResourceList(g.m, g.m.CellName(5, 5)).isEmpty());
    EXPECT_TRUE(CellResourceList(g.m, QString()).isEmpty());
    EXPECT_TRUE(CellResourceList(g.m, QString(5, QChar(0))).isEmpty());
}

TEST(Harvests, CellResourceListNeverOverflowsItsRoom)
{
    GameFixture g;
    int32_t minerals = 0;
    // Three units of each of ten mineral kinds, all six terrain bits and a full energy byte would
    // give more slots than MaxCellResources. The list is cut at that size, still starting with the
    // first terrain slot and ending on a mineral slot.
    for (int i = 0; i < 10; ++i)
        minerals |= Deposit(i, 3);
    g.SetCell(2, 3, 0b111111, minerals, 0xFF);
    const QList<int16_t> list = CellResourceList(g.m, g.m.CellName(2, 3));
    ASSERT_EQ(list.size(), MaxCellResources);
    EXPECT_EQ(list.first(), 0);
    EXPECT_EQ(list.last(), 3);
}
