/*
 * Tests of the cell panels. TerrainPanel lists a cell's terrain, mineral and energy boxes.
 * CityPanel gives a city's owner colours, bars, wealth, workers and skill, and covers food
 * warnings, Making Money taxes and a dragged city. Each test sets cells and cities on a
 * GameFixture game, calls the panel function and compares fields of the returned view.
 */
#include "panels/CellPanelView.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

using namespace cellpanel;

namespace {
// Bit turns a terrain kind into its flag in a cell's terrain byte; for example, Bit(2) is 4.
constexpr uint8_t Bit(int kind) { return uint8_t(1 << kind); }
} // namespace

TEST(TerrainPanel, TerrainDepositsAndSources)
{
    GameFixture g;
    g.SetCell(2, 2, Bit(vocab::Farmland) | Bit(vocab::Forest));
    g.SetCell(3, 3, 0x3F);
    g.SetCell(4, 4, 0, Deposit(0, 3), uint8_t(Deposit(0, 2) | Deposit(2, 1)));

    TerrainPanelView v = TerrainPanel(g.m, 2, 2);
    EXPECT_EQ(v.Location, g.m.CellName(2, 2));
    EXPECT_EQ(v.Terrain, (QList<int>{vocab::Farmland, vocab::Forest}));
    EXPECT_EQ(v.BoxCount(), 2);
    // Six terrain bits: the first five only.
    EXPECT_EQ(TerrainPanel(g.m, 3, 3).Terrain.size(), 5);

    // Mineral letters depend on the map name: the same deposit reads "M" on Generated1 and "Zn" on
    // USmap.
    g.m.Flow.MapName = "Generated1";
    v = TerrainPanel(g.m, 4, 4);
    EXPECT_EQ(v.Minerals, (QList<QString>{"M", "M", "M"}));
    // Two Water Power units and a Gas: only the Gas box is lettered.
    EXPECT_EQ(v.Energy, (QList<int>{0, 0, 2}));
    EXPECT_EQ(v.EnergyLetters, (QList<QString>{"", "", "G"}));
    EXPECT_EQ(v.BoxCount(), 6);
    g.m.Flow.MapName = "USmap";
    EXPECT_EQ(TerrainPanel(g.m, 4, 4).Minerals, (QList<QString>{"Zn", "Zn", "Zn"}));
}

namespace {
struct PanelGame : GameFixture {
    CCity* city;
    explicit PanelGame(int gameType = vocab::Barter) : GameFixture(gameType)
    {
        AddPlayer(2, "Bob").SetColor(3);
        SetCell(5, 5, Bit(vocab::Ocean) | Bit(vocab::Farmland));
        city = &AddCity(2, 1, 5, 5, 20, vocab::Pioneer);
        // Only Making Money gets a currency symbol, so the other game types show bare numbers.
        m.CurrencySymbol = gameType == vocab::MakingMoney ? "$" : "";
    }
};
} // namespace

TEST(CityPanel, OwnerBarsWealthAndSkill)
{
    PanelGame g;
    for (int i = 0; i < 4; ++i)
        GameFixture::Stock(*g.city, {vocab::Food});
    g.city->SetWorkersAllocated(6);
    g.city->SetEducation(1);
    g.m.Players(2)->SetCityWealth(1, 1, 12);
    auto v = CityPanel(g.m, 5, 5, 2);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Name, "Bob");
    EXPECT_EQ(v->NameBack, QColor(0, 0, 255));
    EXPECT_EQ(v->NameText, QColor(Qt::white));
    EXPECT_EQ(v->CityNum, 1);
    EXPECT_EQ(v->BarTwips, (std::array<int, 5>{270, 0, 0, 0, 0}));
    EXPECT_FALSE(v->FoodWarning);
    EXPECT_EQ(v->WealthCaption, "Wealth");
    EXPECT_EQ(v->Wealth, "12");
    // Workers shows the people not allocated: a population of 20 minus 6 allocated leaves 14,
    // shown in thousands as "14,000".
    EXPECT_EQ(v->Workers, "14,000");
    EXPECT_EQ(v->SkillName, "Pioneer");
    EXPECT_EQ(v->Upgrade, "+");
    // CityPanel returns an empty result where no city stands, and the caller must check it before
    // reading fields.
    EXPECT_FALSE(CityPanel(g.m, 6, 6, 0)); // no city there
    EXPECT_FALSE(CityPanel(g.m, 0, 0, 0));
}

TEST(CityPanel, FoodWarningUnlessFoodIsPlanned)
{
    PanelGame g;
    auto v = CityPanel(g.m, 5, 5, 2);
    EXPECT_TRUE(v->FoodWarning);
    g.city->SetResourceType(1, vocab::Food);
    g.city->SetHarvests(1, 2);
    v = CityPanel(g.m, 5, 5, 2);
    EXPECT_TRUE(v->Planned[vocab::Food]);
    EXPECT_FALSE(v->FoodWarning);
    // Only the slots the terrain panel shows boxes for count.
    EXPECT_TRUE(CityPanel(g.m, 5, 5, 0)->FoodWarning);
}

TEST(CityPanel, TaxesInMakingMoney)
{
    PanelGame g(vocab::MakingMoney);
    auto v = CityPanel(g.m, 5, 5, 2);
    EXPECT_EQ(v->WealthCaption, "Taxes");
    // With no Capitol set the city has no route to it, so its tax is 0.
    EXPECT_EQ(v->Wealth, "$0"); // no route to the Capitol
    g.m.CapitolLocation = g.m.CellName(5, 5);
    g.m.BankLocation = g.m.CellName(1, 1);
    v = CityPanel(g.m, 5, 5, 2);
    // Once the city is the Capitol it owes 20 free plus 50 for the five resources it lacks: 70,
    // shown as "$7,000".
    EXPECT_EQ(v->Wealth, "$7,000");
    EXPECT_EQ(v->Pic, citycard::Picture::Capitol);
}

TEST(CityPanel, TheDraggedCityWhereverThePointerIs)
{
    PanelGame g;
    // Once the location is cleared, the city is found through DraggedStripIndex at whatever cell
    // is asked for, and it shows its skill picture.
    g.city->SetLocation(QString());
    g.m.Click.DraggedStripIndex = 2;
    auto v = CityPanel(g.m, 0, 0, 0);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Name, "Bob");
    EXPECT_EQ(v->CityNum, 1);
    EXPECT_EQ(v->Pic, citycard::Picture::Skill);
}
