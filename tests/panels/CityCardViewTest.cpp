/*
 * Tests of the city card and the tax a city owes. CardGame gives one Privileged city on an Ocean
 * and Farmland cell. CityTaxDue adds free people and ten for each missing resource, counting only
 * cities joined to the Capitol. CityCard, PreviewCard and the helpers HarvestOutlook, WorkIcons,
 * UpgradeMark, PictureAt, Key and ParseKey are checked against fixed numbers, text and colours.
 * Table-driven cases rebuild a fresh game for each row, so one row cannot affect the next.
 */
#include "panels/CityCardView.h"
#include "panels/CityTaxDue.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

using namespace citycard;

namespace {
constexpr uint8_t Bit(int kind) { return uint8_t(1 << kind); }

// Ann (red) with a Privileged city on an Ocean and Farmland cell at (3, 3).
struct CardGame : GameFixture {
    CCity* city;
    explicit CardGame(int gameType = vocab::Barter, int skill = vocab::Privileged) : GameFixture(gameType)
    {
        AddPlayer(1, "Ann");
        SetCell(3, 3, Bit(vocab::Ocean) | Bit(vocab::Farmland));
        city = &AddCity(1, 1, 3, 3, 20, skill);
        m.CurrencySymbol = gameType == vocab::MakingMoney ? "$" : gameType == vocab::Autonomy ? "H" : "";
    }
};
} // namespace

TEST(CityTaxDue, FreePeopleAndMissingResourcesOfJoinedCities)
{
    struct Case {
        const char* name;
        bool joined;
        int step;
        std::initializer_list<int> held;
        int expected;
    };
    // Free people are 20 − 10 used − 8 allocated = 2. Each missing resource of the five adds 10.
    // For example, a city holding Fiber alone before production lacks four, so it owes 2 + 40.
    const Case cases[] = {
        {"cut off from the Capitol", false, 1, {vocab::Food}, 0},
        // 2 thousand free, Wood and Metal missing: 2 + 20, shown as 2,200.
        {"joined", true, 1, {vocab::Food, vocab::Fiber, vocab::Energy}, 22},
        {"no Food before production", true, 1, {vocab::Fiber}, 2 + 40},
        {"no Food after production", true, 2, {vocab::Fiber}, 0},
        {"everything held", true, 2, {0, 1, 2, 3, 4}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardGame g(vocab::MakingMoney);
        g.m.Step = int16_t(c.step);
        g.city->SetWorkersUsed(10);
        g.city->SetWorkersAllocated(8);
        GameFixture::Stock(*g.city, c.held);
        g.m.CapitolLocation = g.m.CellName(6, 6);
        if (c.joined)
            g.m.Transport.Add(g.m.CellName(3, 3), g.m.CellName(6, 6), 1);
        EXPECT_EQ(CityTaxDue(g.m, *g.city), c.expected);
    }
}

TEST(CityTaxDue, TheCapitolCityIsJoinedToItself)
{
    CardGame g(vocab::MakingMoney);
    g.m.CapitolLocation = g.city->Location();
    // The Capitol counts as joined without any line: 20 free and five missing resources give 20 +
    // 50.
    EXPECT_EQ(CityTaxDue(g.m, *g.city), 20 + 50);
    auto card = CityCard(g.m, 1, 1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->WealthCaption, "Taxes");
    EXPECT_EQ(card->Wealth, "$7,000");
}

TEST(CityCard, PlannedAndPossibleHarvestsFollowTheSlotsAndTheSkill)
{
    CardGame g;
    auto card = CityCard(g.m, 1, 1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Title, "Ann City 1");
    // The key is the seat digit followed by the city digit: "11" is seat 1, city 1.
    EXPECT_EQ(card->Key, "11");
    EXPECT_EQ(card->TitleBack, QColor(255, 0, 0));
    // Ocean and Farmland: Food from both, Fiber from the Farmland only.
    EXPECT_EQ(card->Res[vocab::Food].Harvest, "0/4");
    EXPECT_EQ(card->Res[vocab::Fiber].Harvest, "0/2");
    EXPECT_EQ(card->Res[vocab::Wood].Harvest, "0/0");
    EXPECT_TRUE(card->Res[vocab::Food].Clickable);
    EXPECT_FALSE(card->Res[vocab::Wood].Clickable);

    // A Fiber harvest on the Farmland slot (slot 2) leaves Food the Ocean only.
    g.city->SetResourceType(2, vocab::Fiber);
    g.city->SetHarvests(2, 1);
    card = CityCard(g.m, 1, 1);
    EXPECT_EQ(card->Res[vocab::Food].Harvest, "0/2");
    EXPECT_EQ(card->Res[vocab::Fiber].Harvest, "1/2");
    EXPECT_TRUE(card->Res[vocab::Fiber].Bold);
    EXPECT_FALSE(card->Res[vocab::Food].Bold);
    // Planned Fiber colours its box; no Food at all leaves Food's text red on the button face.
    EXPECT_TRUE(card->Res[vocab::Fiber].Coloured);
    EXPECT_FALSE(card->Res[vocab::Food].Coloured);
    EXPECT_EQ(card->Res[vocab::Food].Text, QColor(Qt::red));

    CardGame primitive(vocab::Barter, vocab::Primitive);
    // HarvestOutlook alone shows that a Primitive city can harvest no Fiber, while Food stays at
    // 4.
    const std::array<Outlook, 5> o = HarvestOutlook(primitive.m, *primitive.city);
    EXPECT_EQ(o[vocab::Fiber].Possible, 0);
    EXPECT_EQ(o[vocab::Food].Possible, 4);
}

TEST(CityCard, HarvestBoxesByStep)
{
    CardGame g;
    g.m.Players(1)->SetResourcesProduced(vocab::Food, 1, 1, 3);
    g.m.Players(1)->SetResourcesProduced(vocab::Wood, 1, 1, -2);
    GameFixture::Stock(*g.city, {vocab::Energy});
    g.m.Step = 0;
    auto card = CityCard(g.m, 1, 1);
    // At step 0 and step 2 the Food box shows single numbers instead of planned/possible, and it
    // cannot be clicked.
    EXPECT_EQ(card->Res[vocab::Food].Harvest, "4");
    EXPECT_EQ(card->Res[vocab::Food].Text, QColor(Qt::black)); // Food will come
    EXPECT_FALSE(card->Res[vocab::Food].Clickable);
    g.m.Step = 2;
    card = CityCard(g.m, 1, 1);
    EXPECT_EQ(card->Res[vocab::Food].Harvest, "3");
    EXPECT_EQ(card->Res[vocab::Wood].Harvest, "0");
    EXPECT_EQ(card->Res[vocab::Fiber].Harvest, "0");
    EXPECT_EQ(card->Res[vocab::Food].Text, QColor(Qt::red));
    // Energy held: its black box, white text.
    EXPECT_TRUE(card->Res[vocab::Energy].Coloured);
    EXPECT_EQ(card->Res[vocab::Energy].Back, QColor(Qt::black));
    EXPECT_EQ(card->Res[vocab::Energy].Text, QColor(Qt::white));
    EXPECT_EQ(card->Res[vocab::Energy].Avail, "1");
}

TEST(CityCard, WorkIconsCountHarvestSizedSteps)
{
    struct Case {
        int allocated, skill, icons;
    };
    // Each row is workers allocated, skill and expected icons. At skill 0: 3 gives 1 icon, 5 gives
    // 2, 8 gives 3 and 10 gives 4. Skill 3 gives 0 icons even at 99 workers.
    const Case cases[] = {{0, 0, 0}, {3, 0, 1}, {5, 0, 2}, {8, 0, 3}, {10, 0, 4}, {6, 1, 1}, {10, 1, 2}, {11, 2, 2},
                          {99, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WorkIcons(c.allocated, c.skill), c.icons) << c.allocated << " at skill " << c.skill;

    CardGame g;
    g.m.Players(1)->SetWorkersAllocated(vocab::TransportationKind, 1, 1, 8);
    g.m.Players(1)->SetWorkersAllocated(vocab::EducationKind, 1, 1, 3);
    auto card = CityCard(g.m, 1, 1);
    // Eight transport workers show as 3 icons and three education workers as 1.
    EXPECT_EQ(card->TransIcons, 3);
    EXPECT_EQ(card->EducIcons, 1);
}

TEST(CityCard, UpgradeMarks)
{
    EXPECT_EQ(UpgradeMark(vocab::Primitive, 3), "+++");
    EXPECT_EQ(UpgradeMark(vocab::Primitive, 0), "");
    EXPECT_EQ(UpgradeMark(vocab::Pioneer, 2), "+");
    EXPECT_EQ(UpgradeMark(vocab::Pioneer, 0), "");
    // The marks differ by skill: a Privileged city with no upgrade shows "- ", while Primitive and
    // Pioneer show nothing at 0.
    EXPECT_EQ(UpgradeMark(vocab::Privileged, 0), "- ");
    EXPECT_EQ(UpgradeMark(vocab::Privileged, 1), "");
}

TEST(CityCard, BankAndCapitolPictures)
{
    CardGame g(vocab::MakingMoney);
    EXPECT_EQ(CityCard(g.m, 1, 1)->Pic, Picture::Skill);
    g.m.BankLocation = g.city->Location();
    EXPECT_EQ(CityCard(g.m, 1, 1)->Pic, Picture::Bank);
    // While a city is dragged the main window's card shows skills only.
    EXPECT_EQ(CityCard(g.m, 1, 1, true)->Pic, Picture::Skill);
    g.m.BankLocation = "PICK1";
    g.m.CapitolLocation = g.city->Location();
    EXPECT_EQ(CityCard(g.m, 1, 1)->Pic, Picture::Capitol);
    // An unplaced city is never the Bank, even while the Bank is not chosen yet.
    g.city->SetLocation(QString());
    g.m.BankLocation.clear();
    // Even with an empty location and an empty Bank location, an unplaced city gets the skill
    // picture, not the Bank.
    EXPECT_EQ(PictureAt(g.m, g.city->Location()), Picture::Skill);
}

TEST(CityCard, WealthFreePeopleAndEmptySeats)
{
    CardGame g;
    g.m.Players(1)->SetCityWealth(1, 1, -7);
    g.city->SetWorkersAllocated(5);
    auto card = CityCard(g.m, 1, 1);
    EXPECT_EQ(card->WealthCaption, "Wealth");
    EXPECT_EQ(card->Wealth, "-7");
    // Free is population 20 minus 5 allocated, shown in thousands.
    EXPECT_EQ(card->Free, "15,000");
    EXPECT_FALSE(CityCard(g.m, 2, 1)); // an empty seat
    EXPECT_FALSE(CityCard(g.m, 1, 2)); // a city not founded
    EXPECT_FALSE(CityCard(g.m, 1, 0)); // no game: generation 0
    EXPECT_FALSE(CityCard(g.m, 0, 1)); // no city dragged
}

TEST(CityCard, PreviewOfADraggedCityLeavesItWhereItWas)
{
    CardGame g;
    g.SetCell(5, 5, Bit(vocab::Forest));
    g.city->SetLocation(QString());
    // PreviewCard computes the harvests as if the city stood on the given Forest cell, without
    // setting its location.
    auto card = PreviewCard(g.m, 1, 1, g.m.CellName(5, 5));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Res[vocab::Wood].Harvest, "0/2");
    EXPECT_EQ(card->Res[vocab::Food].Harvest, "0/0");
    EXPECT_FALSE(MutuMod::IsLocationSet(g.city->Location()));
}

TEST(CityCard, Keys)
{
    int p = 0, c = 0;
    EXPECT_EQ(Key(2, 1), "21");
    EXPECT_TRUE(ParseKey("63", &p, &c));
    EXPECT_EQ(p, 6);
    EXPECT_EQ(c, 3);
    // These keys are rejected: empty, too short, too long, a non-digit, seat 0, seat 7 and city 4.
    for (const char* bad : {"", "1", "71", "14", "01", "1a", "123"})
        EXPECT_FALSE(ParseKey(bad, &p, &c)) << bad;
}
