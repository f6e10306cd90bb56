/*
 * Pins the storage rules of the record types. CIntStack pops last-in first and returns -1 when
 * empty. A CCity keeps one such stock per resource kind, packed slot bytes and a five-character
 * location. A CPlayer keeps a fifteen-character name and multi-index tables that refuse any
 * out-of-range index with RuntimeError number 9.
 */
#include "game/CCity.h"
#include "game/CIntStack.h"
#include "game/CPlayer.h"
#include "game/RuntimeError.h"

#include <gtest/gtest.h>

TEST(CIntStack, PushPopOrderAndEmptyPop)
{
    CIntStack s;
    EXPECT_EQ(s.Pop(), -1);
    EXPECT_EQ(s.Count(), 0);
    s.Push(10);
    s.Push(20);
    s.Push(30);
    EXPECT_EQ(s.Count(), 3);
    EXPECT_EQ(s.Pop(), 30);
    EXPECT_EQ(s.Pop(), 20);
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.Pop(), -1);
}

TEST(CCity, NewCityHoldsNothing)
{
    CCity city;
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(city.Resources(k), 0);
        EXPECT_EQ(city.PopRes(k), -1);
    }
    // A fresh location field is five NUL characters, not spaces.
    EXPECT_EQ(city.LocField(), QString(5, QChar(0)));
}

TEST(CCity, StocksAreLastInFirstOut)
{
    CCity city;
    city.AddRes(0, 2500);
    city.AddRes(0, 3000);
    // Resources counts the entries of one kind, not their sum, so two entries give 2.
    EXPECT_EQ(city.Resources(0), 2);
    EXPECT_EQ(city.Resources(1), 0);
    EXPECT_EQ(city.PopRes(0), 3000);
    EXPECT_EQ(city.PopRes(0), 2500);
    EXPECT_EQ(city.PopRes(0), -1);
    EXPECT_THROW(city.AddRes(5, 1), RuntimeError);
}

TEST(CCity, SlotBytePacking)
{
    CCity city;
    city.SetResourceType(3, 4);
    city.SetHarvests(3, 2);
    EXPECT_EQ(city.ResourceType(3), 4);
    EXPECT_EQ(city.Harvests(3), 2);
    // The byte keeps harvests above the resource type, as harvests x 32 + type, so 2 harvests and
    // type 4 give 68.
    EXPECT_EQ(city.SlotByte(3), 2 * 32 + 4);
    // Changing the type leaves the harvest bits alone.
    city.SetResourceType(3, 1);
    EXPECT_EQ(city.Harvests(3), 2);
    EXPECT_EQ(city.ResourceType(3), 1);
    city.SetHarvests(12, 7);
    EXPECT_EQ(city.Harvests(12), 7);
    // A harvest count of 8, a type of 256 and slot 13 are each refused, while 7 harvests and slot
    // 12 are accepted.
    EXPECT_THROW(city.SetHarvests(12, 8), RuntimeError);
    EXPECT_THROW(city.SetResourceType(0, 32 * 8), RuntimeError);
    EXPECT_THROW(city.Harvests(13), RuntimeError);
}

TEST(CCity, LocationIsFixedWidth)
{
    const struct {
        const char* in;
        const char* field;
        const char* read;
    } cases[] = {{"G18", "G18  ", "G18"}, {"AB12345", "AB123", "AB123"}, {"", "     ", ""}};
    for (const auto& c : cases) {
        CCity city;
        city.SetLocation(c.in);
        EXPECT_EQ(city.LocField(), c.field);
        EXPECT_EQ(city.Location(), c.read);
    }
}

TEST(CPlayer, NameIsPaddedOrCutToFifteen)
{
    CPlayer p;
    EXPECT_EQ(p.NameField(), QString(15, QChar(0)));
    p.SetName("Alexandrina Bell"); // 16 characters
    // The sixteenth character is dropped.
    EXPECT_EQ(p.Name(), "Alexandrina Bel");
    p.SetName("Alex");
    EXPECT_EQ(p.Name(), "Alex");
    EXPECT_EQ(p.NameField(), "Alex           ");
    p.SetName("  Al  ");
    // Reading trims leading spaces as well as the padding.
    EXPECT_EQ(p.Name(), "Al");
}

TEST(CPlayer, TablesKeepEveryIndexApartAndCheckBounds)
{
    CPlayer p;
    int v = 1;
    for (int k = 0; k < 7; ++k)
        for (int c = 1; c <= 3; ++c)
            for (int g = 1; g <= 3; ++g)
                p.SetWorkersAllocated(k, c, g, int16_t(v++));
    // Each of the 7 x 3 x 3 = 63 cells got a distinct value, so reading them back in order proves
    // no two index triples share storage.
    v = 1;
    for (int k = 0; k < 7; ++k)
        for (int c = 1; c <= 3; ++c)
            for (int g = 1; g <= 3; ++g)
                EXPECT_EQ(p.WorkersAllocated(k, c, g), v++);

    p.SetCityLocation(2, 3, "H19");
    EXPECT_EQ(p.CityLocation(2, 3), "H19");
    EXPECT_EQ(p.CityLocField(2, 3), "H19  ");
    EXPECT_EQ(p.CityLocField(1, 1), QString(5, QChar(0)));
    p.SetCashPoints(3, 123456);
    EXPECT_EQ(p.CashPoints(3), 123456);

    // A FAIL reached inside the try marks a call that returned instead of throwing.
    const auto expectSubscript = [](auto f) {
        try {
            f();
            FAIL();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    };
    expectSubscript([&] { p.WorkersAllocated(7, 1, 1); });
    expectSubscript([&] { p.ResourcesProduced(5, 1, 1); });
    expectSubscript([&] { p.CityWealth(0, 1); });
    expectSubscript([&] { p.CityWealth(1, 4); });
    expectSubscript([&] { p.Debt(0); });
}
