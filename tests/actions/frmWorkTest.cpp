/*
 * Tests the production-planning window opened from a click on a city's cell. WorkFixture builds
 * one player, one cell at (4, 4) with the given terrain bits, minerals and energy, and a city on
 * it, then installs a QtTable that supplies frmWork. Open arms WhenModal and calls
 * OpenHarvestPlan, and the lambda must close the window. Each tab is one slot of the cell and
 * covers the resources that the slot or the city's skill cannot give. The up and down buttons
 * spend or free the city's people. The tests also check that only OK writes the plan back into the
 * city and the player.
 */
#include "actions/HarvestPlan.h"
#include "actions/frmWork.h"
#include "flow/MainFlow.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/WidgetClicks.h"
#include "ui/QtTable.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each terrain is a single bit so a cell can combine several with |. In the tests the slot tabs
// come out in ascending bit order.
enum : uint8_t { Ocean = 1, Desert = 2, Farmland = 4, Forest = 8, Prairie = 16 };
// Mineral kinds passed to Deposit; the tabs show kIron as Iron and kCoal as Coal.
constexpr int kIron = 6, kGold = 8, kCoal = 3;

// Alex's first city on cell (4, 4); the production window opens on it through the board click.
struct WorkFixture {
    // Declared before flow, so g.m already exists when flow{g.m} is constructed.
    GameFixture g;
    MainFlow flow{g.m};
    QtTable table{nullptr};

    // Population defaults to 20 thousand and energy to 0.
    WorkFixture(uint8_t terrain, int32_t minerals, int skill, int population = 20, uint8_t energy = 0)
    {
        g.m.SetAsk(&table);
        g.AddPlayer(1, "Alex");
        g.SetCell(4, 4, terrain, minerals, energy);
        g.AddCity(1, 1, 4, 4, population, skill);
    }
    // Detaches the table so the model holds no pointer to it once the fixture is gone.
    ~WorkFixture() { g.m.SetAsk(nullptr); }

    CCity& City() const { return *g.m.Cities(1, 1); }

    // Opens the window; act runs while it is up and must close it.
    void Open(const std::function<void(frmWork&)>& act)
    {
        // Armed before the call because OpenHarvestPlan does not return while the window is modal.
        WhenModal([this, act](QWidget*) { act(*table.Work()); });
        OpenHarvestPlan(flow, 4, 4);
    }
};

QStringList TabTips(const frmWork& w)
{
    QStringList tips;
    for (int i = 0; i < w.tabLocations->count(); ++i)
        tips << w.tabLocations->tabToolTip(i);
    return tips;
}

// Resources whose column is open (not covered) on the selected slot.
QList<int> Open(const frmWork& w)
{
    // A resource counts as open when its pnlHideRes cover is hidden; the list keeps resource order
    // 0 to 4.
    QList<int> open;
    for (int r = 0; r < 5; ++r)
        if (!w.pnlHideRes[r]->isVisible())
            open << r;
    return open;
}

void Up(frmWork& w, int r, int times = 1)
{
    for (int k = 0; k < times; ++k)
        QTest::mouseClick(w.cmdHarvestUp[r], Qt::LeftButton);
}

// True as soon as any one up button is enabled, so false means no resource can get another harvest
// on this slot.
bool AnyUpEnabled(const frmWork& w)
{
    for (const QToolButton* b : w.cmdHarvestUp)
        if (b->isEnabled())
            return true;
    return false;
}

} // namespace

// The skill tags mark Food and Wood with 0 and the other three with -1. Desert and Iron open no
// column, so pnlNone shows "Cannot Produce Resources" on them.
TEST(frmWork, SlotTabsCoverWhatTheSlotOrTheSkillCannotGive)
{
    // Primitive: Food and Wood only.
    WorkFixture f(Ocean | Desert | Farmland, Deposit(kIron, 2), 2);
    struct Case {
        int tab;
        QString title;
        QList<int> open;
        bool none;
    };
    const Case cases[] = {{0, "Number of Harvests for Ocean", {0}, false},
                          {1, "Number of Harvests for Desert", {}, true},
                          {2, "Number of Harvests for Farmland", {0}, false},
                          {3, "Number of Harvests for Iron", {}, true}};
    f.Open([&](frmWork& w) {
        SaveShot(&w, "frmWork-primitive");
        EXPECT_EQ(w.windowTitle(), "Alex City 1's Resource Production");
        EXPECT_EQ(w.Frame1->title(), "Select a Location to Set Production");
        EXPECT_EQ(TabTips(w), (QStringList{"Ocean", "Desert", "Farmland", "Iron", "Iron"}));
        QStringList names, tags;
        for (int r = 0; r < 5; ++r) {
            names << w.lblResName[r]->text();
            tags << w.pnlHideRes[r]->property("tag").toString();
        }
        EXPECT_EQ(names, (QStringList{"Food", "Fiber", "Wood", "Metal", "Fuel"}));
        EXPECT_EQ(tags, (QStringList{"0", "-1", "0", "-1", "-1"}));
        EXPECT_EQ(w.pnlNone->findChild<QLabel*>()->text(), "Cannot Produce Resources");
        for (const Case& c : cases) {
            ClickTab(w.tabLocations, c.tab);
            EXPECT_EQ(w.fraRes->title(), c.title);
            EXPECT_EQ(Open(w), c.open) << c.tab;
            EXPECT_EQ(w.pnlNone->isVisible(), c.none) << c.tab;
            if (c.tab == 1)
                SaveShot(&w, "frmWork-desert");
        }
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    });
}

// With every column covered, each summary heading must stay visible above its numbers, be centred
// within 2 pixels, and share a parent with the three labels below it.
TEST(frmWork, SummaryColumnsNameTheirResourcesWhenTheHarvestsAreCovered)
{
    WorkFixture f(Desert | Ocean, 0, 2);
    f.Open([&](frmWork& w) {
        ClickTab(w.tabLocations, 1); // Desert: every harvest column covered, names included
        ASSERT_TRUE(w.pnlNone->isVisible());
        QStringList heads;
        for (int r = 0; r < 5; ++r) {
            const QLabel* head = w.lblSumHead[size_t(r)];
            heads << head->text();
            EXPECT_TRUE(head->isVisible()) << r;
            const QRect cell = w.lblRes[size_t(r)]->geometry();
            EXPECT_LE(head->geometry().bottom(), cell.top()) << "above its numbers " << r;
            EXPECT_NEAR(head->geometry().center().x(), cell.center().x(), 2) << r;
            for (const QLabel* under : {w.lblRes[size_t(r)], w.lblTotHarv[size_t(r)], w.lblWorkers[size_t(r)]})
                EXPECT_EQ(under->parentWidget(), head->parentWidget());
        }
        EXPECT_EQ(heads, (QStringList{"Food", "Fiber", "Wood", "Metal", "Fuel"}));
        SaveShot(&w, "frmWork-summary-headings");
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    });
}

// Two Ocean harvests cost 3K + 2K = 5K, leaving 15K. Fiber on Farmland, Wood on Forest and Food on
// Prairie take another 5K each and reach 0K, giving 8 harvests, of which Food has 4 using 10K.
TEST(frmWork, UpAndDownFollowTheSlotAndThePeopleLeft)
{
    // Privileged with 20 thousand people: 3 for a first harvest, 2 more for a second.
    WorkFixture f(Ocean | Farmland | Forest | Prairie, 0, 0);
    f.Open([&](frmWork& w) {
        Up(w, 0, 2); // Ocean: Food
        EXPECT_EQ(w.lblHarvests[0]->text(), "2");
        EXPECT_FALSE(w.cmdHarvestUp[0]->isEnabled()) << "two harvests fill a slot";
        EXPECT_TRUE(w.cmdHarvestDown[0]->isEnabled());
        EXPECT_EQ(w.lblWorkers[0]->text(), "5K");
        EXPECT_EQ(w.lblAvail->text(), "15K");

        ClickTab(w.tabLocations, 1); // Farmland: Food or Fiber, but only one of them
        EXPECT_EQ(w.lblHarvests[0]->text(), "0");
        Up(w, 1);
        EXPECT_FALSE(w.cmdHarvestUp[0]->isEnabled());
        EXPECT_TRUE(w.cmdHarvestUp[1]->isEnabled());
        Up(w, 1);
        ClickTab(w.tabLocations, 2);
        Up(w, 2, 2);
        ClickTab(w.tabLocations, 3);
        Up(w, 0, 2);
        EXPECT_EQ(w.lblAvail->text(), "0K");
        EXPECT_EQ(w.lblTotal->text(), "8");
        EXPECT_EQ(w.lblTotHarv[0]->text(), "4");
        EXPECT_EQ(w.lblWorkers[0]->text(), "10K");
        for (int t = 0; t < 4; ++t) {
            ClickTab(w.tabLocations, t);
            EXPECT_FALSE(AnyUpEnabled(w)) << t;
        }

        // Dropping Prairie to one harvest frees the 2K of the second harvest, which re-enables its
        // up button; focus moves to OK.
        QTest::mouseClick(w.cmdHarvestDown[0], Qt::LeftButton); // Prairie back to one harvest
        EXPECT_EQ(w.lblHarvests[0]->text(), "1");
        EXPECT_EQ(w.lblAvail->text(), "2K");
        EXPECT_TRUE(w.cmdHarvestUp[0]->isEnabled()) << "2 people make the second harvest";
        EXPECT_EQ(w.focusWidget(), w.cmdOK);
        ClickTab(w.tabLocations, 0);
        EXPECT_EQ(w.lblHarvests[0]->text(), "2");
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    });
}

// Each pass builds a fresh fixture with the same plan, 1 Food on Ocean (3K) and 2 Fiber on
// Farmland (5K), for 8K in all. Cancel must leave every count at zero.
TEST(frmWork, OkCommitsThePlanAndCancelLeavesTheCity)
{
    for (const bool ok : {false, true}) {
        WorkFixture f(Ocean | Farmland, 0, 0);
        f.Open([&](frmWork& w) {
            Up(w, 0);
            ClickTab(w.tabLocations, 1);
            Up(w, 1, 2);
            QTest::mouseClick(ok ? w.cmdOK : w.cmdCancel, Qt::LeftButton);
        });
        const CPlayer& alex = *f.g.m.Players(1);
        EXPECT_EQ(f.City().Harvests(1), ok ? 1 : 0) << ok;
        EXPECT_EQ(f.City().ResourceType(2), ok ? 1 : 0) << ok;
        EXPECT_EQ(f.City().Harvests(2), ok ? 2 : 0) << ok;
        EXPECT_EQ(f.City().WorkersAllocated(), ok ? 8 : 0) << ok;
        // The player's counts read with first argument 0 and 1 match the 3K and 5K spent on the
        // two slots.
        EXPECT_EQ(alex.WorkersAllocated(0, 1, 1), ok ? 3 : 0) << ok;
        EXPECT_EQ(alex.WorkersAllocated(1, 1, 1), ok ? 5 : 0) << ok;

        // The window is made once: opened again it shows the city as it now stands.
        f.Open([&](frmWork& w) {
            EXPECT_EQ(w.tabLocations->count(), 2);
            ClickTab(w.tabLocations, 1);
            EXPECT_EQ(w.lblHarvests[1]->text(), ok ? "2" : "0");
            QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
        });
    }
}

TEST(frmWork, AtMostTwelveSlotTabsAndTheCitysStock)
{
    // With 40 thousand people and many slots on the cell, the tab count equals PlannableSlots, and
    // the last tab, index 11, is Coal.
    WorkFixture f(Ocean | Farmland | Forest | Prairie, Deposit(kIron, 3) | Deposit(kGold, 3), 0, 40,
                  uint8_t(Deposit(kCoal, 3)));
    // Stock adds one unit per listed resource: three Food, one Metal and one of resource 4, so the
    // Food label reads 3 and the Metal label reads 1.
    GameFixture::Stock(f.City(), {0, 0, 0, 3, 4});
    f.Open([&](frmWork& w) {
        EXPECT_EQ(w.tabLocations->count(), PlannableSlots);
        EXPECT_EQ(w.tabLocations->tabToolTip(11), "Coal");
        EXPECT_EQ(TabTips(w).mid(0, 4), (QStringList{"Ocean", "Farmland", "Forest", "Prairie"}));
        EXPECT_EQ(w.lblRes[0]->text(), "3");
        EXPECT_EQ(w.lblRes[3]->text(), "1");
        Up(w, 0, 2);
        ClickTab(w.tabLocations, 1);
        Up(w, 1);
        ClickTab(w.tabLocations, 5);
        Up(w, 3, 2);
        SaveShot(&w, "frmWork-privileged");
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    });
}
