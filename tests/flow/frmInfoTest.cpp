/*
 * Tests for the info window, whose panels are chosen by page and player tab, with panel index
 * player + 8 × page. Page 0 shows each seat's skill cards and page 1 the cities' resources.
 * UpdateInfoWindow picks the mode, 1 for new production and 2 for current resources, and
 * ShowInfoWindow sets the title, page and tab. The window holds on to new production across later
 * mode-2 refreshes until it is hidden, a "Show City Info" call replaces it, the generation is
 * settled or a new one starts, or another game is loaded. Further tests cover Ctrl+Tab wrapping,
 * value labels that take clicks only while a harvest pointer is set, the skill card dialog and
 * screenshots of simulated games.
 */
#include "flow/frmInfo.h"
#include "flow/frmSkillCard.h"
#include "game/MutuMod.h"
#include "savegame/SaveViewing.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/SimulatedGames.h"
#include "ui/SkillCardPanel.h"

#include <QLabel>
#include <functional>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Alex (seat 1) and Bo (seat 2) in generation 2; Alex's city 1 holds a Food and plans two more.
struct InfoWindow : GameFixture {
    // Built over the fixture's model, which the base class constructs first.
    frmInfo w{m};
    // Kept so that tests can reach Alex's first city, which holds the Food.
    CCity* alex1 = nullptr;
    // A barter game in generation 2.
    InfoWindow() : GameFixture(vocab::Barter, 2)
    {
        m.InitSkillNames();
        AddPlayer(1, "Alex", vocab::Pioneer).SetColor(3);
        AddPlayer(2, "Bo", vocab::Primitive).SetColor(1);
        alex1 = &AddCity(1, 1, 2, 2, 20, vocab::Privileged);
        // 1000 Food shows as "1" in the resource table.
        alex1->AddRes(vocab::Food, 1000);
        alex1->SetResourceType(1, vocab::Food);
        // Together with the line above, this plans two more Food harvests, shown as the "++" in
        // "1++".
        alex1->SetHarvests(1, 2);
        AddCity(1, 2, 3, 3, 20, vocab::Pioneer);
        // Bo's city has been educated once, so its skill card dialog shows Primitive now and
        // Pioneer next.
        AddCity(2, 1, 5, 5, 20, vocab::Primitive).SetEducation(1);
    }
};

TEST(frmInfo, ShowInfoWindowPicksPageAndTab)
{
    InfoWindow f;
    struct Case {
        int page, player, panel;
    };
    // Each case's panel is player + 8 × page; for example page 1, tab 2 gives panel 10.
    for (const Case& c : {Case{1, 0, 8}, Case{1, 2, 10}, Case{0, 0, 0}, Case{0, 1, 1}}) {
        f.w.ShowInfoWindow("Show City Info", c.page, c.player);
        EXPECT_EQ(f.w.CurrentPanel(), c.panel);
        // Every other panel of the fifteen must be hidden, except panel 7, which is not checked.
        for (int i = 0; i < 15; ++i) {
            if (i != 7) {
                EXPECT_EQ(f.w.pnlPanel[size_t(i)]->isVisible(), i == c.panel) << "panel " << i;
            }
        }
        // The strip and the panel share one width; "&OK" sits below them.
        EXPECT_EQ(f.w.tabPlayer->width(), f.w.pnlPanel[size_t(c.panel)]->width());
        // OK sits lower than the top of the panel in window coordinates.
        EXPECT_GT(f.w.cmdOK->y(), f.w.pnlPanel[size_t(c.panel)]->mapTo(&f.w, QPoint(0, 0)).y());
    }
    EXPECT_EQ(f.w.windowTitle(), "Show City Info");
    // Tab 0 is the summary, tabs 1 and 2 are Alex and Bo, and the empty third seat has no tab.
    EXPECT_EQ(f.w.tabPlayer->count(), 3);
    EXPECT_EQ(f.w.tabPlayer->tabText(2), "Bo");
    // Page 0: the drawn cards.
    EXPECT_EQ(f.w.lblPlayer[1]->text(), "Bo");
    EXPECT_EQ(f.w.lblEducation[1]->text(), f.m.SkillNames[vocab::Primitive]);
    // The third seat is empty, so its skill card line is hidden.
    EXPECT_FALSE(f.w.lblPlayer[2]->isVisible());
    EXPECT_EQ(f.w.pnlSkill[0]->Skill(), vocab::Pioneer);
    QTest::mouseClick(f.w.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(f.w.isVisible());
}

TEST(frmInfo, ModesFillTableAndPanels)
{
    InfoWindow f;
    // Gives Alex 4 Wood of new production, which only mode 1 shows.
    f.m.Players(1)->SetResourcesProduced(vocab::Wood, 1, 2, 4);
    f.w.UpdateInfoWindow(1);
    EXPECT_EQ(f.w.lblMode->text(), "New Production");
    EXPECT_EQ(f.w.lblRes[vocab::Wood]->text(), "4"); // no Wood planned: no mark
    EXPECT_EQ(f.w.lblRes[vocab::Food]->text(), "");
    EXPECT_TRUE(f.w.lblAvail[0]->isHidden());
    EXPECT_TRUE(f.w.cmdSkill[0]->isHidden());

    // Current resources: Alex holds Food and no Wood.
    f.w.UpdateInfoWindow(2);
    f.w.ShowInfoWindow("Show City Info", 1, 0);
    EXPECT_EQ(f.w.lblMode->text(), "Current Resources");
    EXPECT_EQ(f.w.lblPlayer1[0]->text(), "Alex");
    EXPECT_EQ(f.w.lblCity[0]->text(), "City1");
    EXPECT_EQ(f.w.lblCity[2]->text(), ""); // generation 2: no third city yet
    // 1000 Food reads "1", and the two planned harvests add "++".
    EXPECT_EQ(f.w.lblRes[vocab::Food]->text(), "1++");
    EXPECT_EQ(f.w.lblResDetail[vocab::Food]->text(), "1++");
    EXPECT_EQ(f.w.lblRes[vocab::Wood]->text(), "0");
    EXPECT_FALSE(f.w.lblPlayer1[2]->isVisible()); // an empty seat has no lines
    SaveShot(&f.w, "info-page1-summary");

    f.w.ShowInfoWindow("Show City Info", 1, 1);
    EXPECT_TRUE(f.w.pnlCity[0]->isVisible());
    EXPECT_TRUE(f.w.pnlCity[1]->isVisible());
    EXPECT_FALSE(f.w.pnlCity[2]->isVisible());
    EXPECT_EQ(f.w.lblResProd[0]->text(), "Current Resources");
    EXPECT_EQ(f.w.lblAvail[0]->text(), "20K");
    EXPECT_TRUE(f.w.lblWarning[0]->isVisible());  // Privileged, not educated
    EXPECT_FALSE(f.w.lblWarning[1]->isVisible()); // Pioneer
    SaveShot(&f.w, "info-page1-player1");
}

// The production window keeps the new production through the refreshes that follow it (each
// asks for current resources) until the players hide it, a caller shows current resources, or
// the generation is settled.
TEST(frmInfo, TheNewProductionStaysUntilHiddenOrTheGenerationIsSettled)
{
    struct Case {
        const char* what;
        std::function<void(InfoWindow&)> then;
        const char* mode;
    };
    // Each case acts after a production display and is followed by a mode-2 refresh; the last
    // column is the mode that should survive that refresh.
    const Case cases[] = {
        {"refreshed after production", [](InfoWindow&) {}, "New Production"},
        {"refreshed during the Capitol pick", [](InfoWindow& f) { f.m.Step = 3; }, "New Production"},
        {"hidden by \"&OK\"", [](InfoWindow& f) { QTest::mouseClick(f.w.cmdOK, Qt::LeftButton); },
         "Current Resources"},
        {"hidden by Escape", [](InfoWindow& f) { QTest::keyClick(&f.w, Qt::Key_Escape); }, "Current Resources"},
        {"generation settled", [](InfoWindow& f) { f.m.ScoredGeneration = f.m.Generation; }, "Current Resources"},
        {"next generation", [](InfoWindow& f) {
             f.m.Generation = 3;
             f.m.Step = 0;
         },
         "Current Resources"},
        {"another game loaded", [](InfoWindow& f) { ++f.m.Flow.LoadCount; }, "Current Resources"},
    };
    for (const Case& c : cases) {
        // A fresh window for each case, so the remembered production never carries over between
        // cases.
        InfoWindow f;
        f.m.Players(1)->SetResourcesProduced(vocab::Wood, 1, 2, 4);
        f.w.UpdateInfoWindow(1);
        f.w.ShowInfoWindow("City Production for Generation 2", 1, 0);
        // The window has to be really shown, because OK and Escape can only hide a visible window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.w));
        // A step past production, so the refresh that follows is an ordinary one.
        f.m.Step = 2;
        c.then(f);
        f.w.UpdateInfoWindow(2); // what every refresh of the game asks for
        EXPECT_EQ(f.w.lblMode->text(), c.mode) << c.what;
        // New production shows Alex's 4 Wood; current resources show 0 because he holds none.
        EXPECT_EQ(f.w.lblRes[vocab::Wood]->text(), QString(c.mode) == "New Production" ? "4" : "0") << c.what;
    }

    // "Show City Info" asks for current resources and gets them.
    InfoWindow f;
    f.w.UpdateInfoWindow(1);
    f.w.ShowInfoWindow("City Production for Generation 2", 1, 0);
    f.m.Step = 2;
    f.w.UpdateInfoWindow(2);
    // Calling with this title asks for current resources and clears the remembered production.
    f.w.ShowInfoWindow("Show City Info", 1, 0);
    EXPECT_EQ(f.w.lblMode->text(), "Current Resources");
    f.w.UpdateInfoWindow(2);
    EXPECT_EQ(f.w.lblMode->text(), "Current Resources");
}

TEST(frmInfo, CtrlTabWrapsWithinThePage)
{
    InfoWindow f;
    f.w.ShowInfoWindow("Show City Info", 1, 0);
    // Key clicks reach only the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.w));
    QList<int> panels;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&f.w, Qt::Key_Tab, Qt::ControlModifier);
        panels << f.w.CurrentPanel();
    }
    // Page 1 starts on panel 8; Ctrl+Tab moves through 9 and 10 and then wraps to 8 because the
    // page has three tabs.
    EXPECT_EQ(panels, (QList<int>{9, 10, 8}));
    EXPECT_TRUE(f.w.pnlPanel[8]->isVisible());
    // Page 0, tab 2 is panel 2; one Ctrl+Tab wraps it to panel 0 without leaving the page.
    f.w.ShowInfoWindow("Skill Card Results", 0, 2);
    QTest::keyClick(&f.w, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.w.CurrentPanel(), 0);
}

TEST(frmInfo, ValueLabelsTakeClicksOnlyWithTheHarvestPointer)
{
    InfoWindow f;
    // Step 1 is the city actions, when values may be picked.
    f.m.Step = 1;
    QSignalSpy clicks(&f.w, &frmInfo::ValueClicked);
    f.w.UpdateInfoWindow(2);
    f.w.ShowInfoWindow("Show City Info", 1, 0);
    // The labels come in runs of five per city and three cities per seat, so index 15 + Wood is
    // the Wood of Bo's first city.
    QLabel* bosWood = f.w.lblRes[15 + vocab::Wood];
    QTest::mouseClick(bosWood, Qt::LeftButton);
    // With no harvest pointer set, a click emits nothing.
    EXPECT_EQ(clicks.count(), 0);

    f.w.SetResMousePointer(99);
    EXPECT_EQ(f.w.ResMousePointer(), 99);
    QTest::mouseClick(bosWood, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    // The signal carries the clicked label's index.
    EXPECT_EQ(clicks[0][0].toInt(), 15 + vocab::Wood);
    // The harvest icon shows on values during the city actions, not on empty labels.
    EXPECT_EQ(bosWood->cursor().shape(), f.w.ResMouseIcon().shape());
    EXPECT_EQ(f.w.lblRes[5 + vocab::Food]->cursor().shape(), f.w.ResMouseIcon().shape());
    EXPECT_EQ(f.w.lblRes[10]->cursor().shape(), Qt::ArrowCursor); // Alex has no city 3
    // Once the step moves past the city actions, the refresh puts the arrow back.
    f.m.Step = 2;
    f.w.UpdateInfoWindow(2);
    EXPECT_EQ(bosWood->cursor().shape(), Qt::ArrowCursor);
}

TEST(frmInfo, SkillCardWindowShowsBothGenerations)
{
    InfoWindow f;
    f.w.UpdateInfoWindow(2);
    // Opens tab 2 of page 1, the page that holds Bo's skill buttons.
    f.w.ShowInfoWindow("Show City Info", 1, 2);
    QString caption;
    int now = -1, next = -1;
    WhenModal([&](QWidget* d) {
        // Fails at once if the modal is not the skill card dialog.
        auto* card = qobject_cast<frmSkillCard*>(d);
        ASSERT_NE(card, nullptr);
        caption = card->windowTitle();
        now = card->CurrentLevel();
        next = card->NextLevel();
        EXPECT_TRUE(card->pnlSkillCurrent[size_t(now)]->isVisible());
        SaveShot(card, "info-skill-card");
        QTest::mouseClick(card->cmdClose, Qt::LeftButton);
    });
    QTest::mouseClick(f.w.cmdSkill[3], Qt::LeftButton); // Bo's city 1, Primitive educated once
    EXPECT_EQ(caption, "Bo City 1's Skill Cards");
    // Bo's city was educated once (see the fixture), so it stands at Primitive and Pioneer comes
    // next.
    EXPECT_EQ(now, vocab::Primitive);
    EXPECT_EQ(next, vocab::Pioneer);
}

// Every page of the window on a simulated game of each type, for looking at.
TEST(frmInfo, PagesOfSimulatedGames)
{
    QTemporaryDir dir;
    const char* const names[] = {"barter", "majority", "money", "autonomy"};
    for (int type = 0; type < 4; ++type) {
        MutuMod m;
        QString error;
        // Builds a simulated game of the given type and reads it back with the viewing loader; the
        // error string explains a failure.
        ASSERT_TRUE(savegame::ReadGameForViewing(SimulatedGame(dir, type, 3, "g3-s1"), m, &error))
            << error.toStdString();
        frmInfo w(m);
        // Current resources mode for every page.
        w.UpdateInfoWindow(2);
        for (int page = 0; page < 2; ++page)
            for (int player = 0; player <= 3; ++player) {
                w.ShowInfoWindow("Show City Info", page, player);
                // Two pages of four tabs, matching the panel formula player + 8 × page.
                EXPECT_EQ(w.CurrentPanel(), player + 8 * page);
                SaveShot(&w, QStringLiteral("info-%1-page%2-tab%3").arg(names[type]).arg(page).arg(player));
            }
    }
}

} // namespace
