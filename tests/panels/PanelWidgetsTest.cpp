#include "actions/Dispatcher.h"
#include "actions/HarvestPlan.h"
#include "actions/frmWork.h"
#include "game/MoneyText.h"
#include "panels/CityTaxDue.h"
#include "panels/CellPanels.h"
#include "panels/CityCard.h"
#include "panels/Float.h"
#include "panels/HexPanel.h"
#include "tests/panels/PanelGame.h"
#include "tests/support/ModalHelper.h"
#include "ui/CellLabels.h"
#include "ui/frmMoney.h"
#include "ui/frmMsgBox.h"
#include "ui/QtTable.h"
#include "flow/frmInfo.h"
#include "flow/GameFiles.h"
#include "sim/Simulator.h"
#include "SourcePaths.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>

namespace {
constexpr int UpDown = 1, LeftRight = 0;

// A part of a widget enlarged, to look at small drawings closely.
void SaveEnlarged(QWidget* w, const QRect& part, int times, const QString& name)
{
    const QString dir = qEnvironmentVariable("MUTUARA_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    const QPixmap shot = w->grab(part);
    shot.scaled(shot.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(dir + "/" + name + ".png");
}
} // namespace

TEST(CityPopup, HoveringShowsItAndLeavingHidesItHalfASecondLater)
{
    PanelGame g(UpDown, vocab::Barter);
    BoardPanels& panels = g.Panels();
    CityCard* popup = panels.pnlCityInfo;
    g.Hover(g.AnnX, g.AnnY);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Key(), "11");
    EXPECT_EQ(popup->lblCityName->text(), "Ann City 1");
    EXPECT_TRUE(panels.pnlTerrain->isVisible());
    EXPECT_TRUE(g.w->pnlCity->isVisible());
    // Ann's city lies in the board's upper left: the popup opens beside it, not over it.
    const tessellon::Tessellon* ts = g.w->tsBoard;
    const QPoint centre = ts->mapTo(g.w->centralWidget(),
                                    QPoint(int(ts->CenterX(g.AnnX, g.AnnY) / ts->PixelTwips()),
                                           int(ts->CenterY(g.AnnY, g.AnnX) / ts->PixelTwips())));
    EXPECT_FALSE(popup->geometry().contains(centre));

    // Off the city: the popup stays for half a second, then goes.
    g.Hover(g.AnnX + 1, g.AnnY + 3);
    EXPECT_TRUE(popup->isVisible());
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(250);
    EXPECT_TRUE(popup->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 2000);
    EXPECT_GE(clock.elapsed(), 450);

    // Reaching the popup before the half second is over keeps it.
    g.Hover(g.AnnX, g.AnnY);
    ASSERT_TRUE(popup->isVisible());
    g.Hover(g.AnnX + 1, g.AnnY + 3);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(popup->Wealth, &enter);
    QTest::qWait(700);
    EXPECT_TRUE(popup->isVisible());

    // The pointer over the side panels hides all three.
    QCoreApplication::sendEvent(g.w->pnlCity, &enter);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(g.w->pnlCity->isVisible());
    EXPECT_FALSE(panels.pnlTerrain->isVisible());
}

TEST(CityPopup, NoneOnLeftRightBoardsWhereHexPanelsStandOverTheCities)
{
    PanelGame g(LeftRight, vocab::Barter);
    g.Hover(g.AnnX, g.AnnY);
    EXPECT_FALSE(g.Panels().pnlCityInfo->isVisible());
    EXPECT_TRUE(g.w->pnlCity->isVisible());
    HexPanel* ann = g.Panels().HexPanelAt(0);
    ASSERT_TRUE(ann);
    EXPECT_TRUE(ann->isVisible());
    EXPECT_EQ(ann->View().Title, "Ann 1");
    const tessellon::Tessellon* ts = g.w->tsBoard;
    EXPECT_NEAR(ann->geometry().center().x(), ts->CenterX(g.AnnX, g.AnnY) / ts->PixelTwips(), 2);
    // The cell's Food label: 4 held, 2 planned.
    QLabel* food = g.w->Board()->CellRes(celllabels::IndexOf(g.AnnX, g.AnnY, vocab::Food, g.mod.Board.BoardHeight()));
    ASSERT_TRUE(food);
    EXPECT_EQ(food->text(), "4++");
    EXPECT_TRUE(g.Panels().HexPanelAt(3)->isVisible()); // Bob's
    // A new game takes them away.
    g.w->CloseAllFloats();
    QCoreApplication::processEvents();
    EXPECT_FALSE(g.Panels().HexPanelAt(0));
}

TEST(HexPanel, TheWorkIconsChooseTheirActions)
{
    PanelGame g(LeftRight, vocab::Barter);
    g.w->Board()->Zoom(8);
    QCoreApplication::processEvents();
    HexPanel* ann = g.Panels().HexPanelAt(0);
    ASSERT_TRUE(ann && ann->isVisible());
    const QSize pic = ann->SkillPictureSize();
    const int l = (ann->width() - pic.width()) / 2, m = ann->fontMetrics().height() + 2;
    // The transportation icon above, the education icon below, left of the skill picture. A
    // press chooses the action (the release would go on to click the city).
    QTest::mousePress(ann, Qt::LeftButton, {}, QPoint(l - pic.width() + 2, m + 2));
    EXPECT_TRUE(g.w->mnuAMode[1]->isChecked());
    QTest::mousePress(ann, Qt::LeftButton, {}, QPoint(l - pic.width() + 2, m + pic.height() - 2));
    EXPECT_TRUE(g.w->mnuAMode[2]->isChecked());
}

TEST(HexPanel, EverySymbolSaysWhatItIsInPlainWords)
{
    PanelGame g(LeftRight, vocab::Barter);
    g.w->Board()->Zoom(8);
    QCoreApplication::processEvents();
    HexPanel* ann = g.Panels().HexPanelAt(0);
    ASSERT_TRUE(ann && ann->isVisible());
    const QSize pic = ann->SkillPictureSize();
    const int W = ann->width(), H = ann->height();
    const int l = (W - pic.width()) / 2, m = ann->fontMetrics().height() + 2;
    const struct {
        QPoint At;
        const char* Says;
    } parts[] = {
        {{W / 2, 2}, "Ann's city 1, founded in generation 1"},
        {{W / 2, m + pic.height() / 2}, "Skill of the city's people: "},
        {{l - pic.width() + 2, m + 2}, "Building transportation: "},
        {{l - pic.width() + 2, m + pic.height() - 3}, "Educating: "},
        {{l + pic.width() + 4, m + pic.height() / 2}, "People with free time: "},
        {{W / 2, H - 3}, "City wealth: "},
    };
    for (const auto& part : parts)
        EXPECT_TRUE(ann->TipAt(part.At).startsWith(part.Says))
            << part.Says << " at " << part.At.x() << "," << part.At.y() << ": " << ann->TipAt(part.At).toStdString();
    // The cell's labels say what their figures count.
    const int h = g.mod.Board.BoardHeight();
    QLabel* food = g.w->Board()->CellRes(celllabels::IndexOf(g.AnnX, g.AnnY, vocab::Food, h));
    ASSERT_TRUE(food);
    EXPECT_EQ(food->toolTip(), "Food: 4 unit(s) held, 2 harvest(s) planned. Click to plan one more.");
    // The side panel's figures too.
    g.Hover(g.AnnX, g.AnnY);
    for (const char* name : {"lblWorkers", "lblWealth", "lblRes0", "shpRes3", "lblCityNum"}) {
        const QWidget* figure = g.w->pnlCity->findChild<QWidget*>(name);
        ASSERT_TRUE(figure) << name;
        EXPECT_FALSE(figure->toolTip().isEmpty()) << name;
    }

    // At 50 % the cell is too small for the card: the owner's colour and the wealth only.
    g.w->Board()->Zoom(2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(food->isVisible());
    EXPECT_TRUE(ann->TipAt(QPoint(ann->width() / 2, ann->height() - 3)).startsWith("City wealth: "));
}

TEST(CityFloat, ATornOffCardFollowsTheGameUntilItsCityIsGone)
{
    PanelGame g(UpDown, vocab::Barter);
    BoardPanels& panels = g.Panels();
    g.Hover(g.BobX, g.BobY);
    ASSERT_TRUE(panels.pnlCityInfo->isVisible());
    const QPoint popupOnScreen = panels.pnlCityInfo->mapToGlobal(QPoint(0, 0));
    QTest::mouseClick(panels.pnlCityInfo->lblCityName, Qt::LeftButton);
    ASSERT_EQ(panels.Floats().size(), 1u);
    Float* f = panels.Floats().front();
    EXPECT_EQ(f->Key(), "21");
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(f->pos(), popupOnScreen);
    EXPECT_FALSE(panels.pnlCityInfo->isVisible());
    EXPECT_EQ(f->Card()->ResAvail[vocab::Wood]->text(), "1");
    // Its title moves it.
    QLabel* title = f->Card()->lblCityName;
    const QPoint before = f->pos();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(20, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 35), title->mapToGlobal(QPointF(60, 35)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(title, &move);
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(60, 35));
    EXPECT_EQ(f->pos(), before + QPoint(40, 30));
    // Tearing the same city off again does nothing.
    EXPECT_FALSE(panels.TearOffPopup(false));
    EXPECT_EQ(panels.Floats().size(), 1u);

    // The game goes on: the window shows it.
    g.mod.Cities(2, 1)->AddRes(vocab::Wood, 1000);
    g.flow.UpdateEverything();
    EXPECT_EQ(f->Card()->ResAvail[vocab::Wood]->text(), "2");

    // Hovering its city opens no popup (Ann's, from before, goes) and makes its title bold;
    // elsewhere it is plain again.
    g.Hover(g.AnnX, g.AnnY);
    EXPECT_FALSE(f->Card()->TitleBold());
    g.Hover(g.BobX, g.BobY);
    EXPECT_TRUE(f->Card()->TitleBold());
    EXPECT_EQ(panels.pnlCityInfo->Key(), "11");
    QTRY_VERIFY_WITH_TIMEOUT(!panels.pnlCityInfo->isVisible(), 2000);
    g.Hover(g.AnnX, g.AnnY);
    EXPECT_FALSE(f->Card()->TitleBold());
    panels.HideCityInfoPanel();

    SaveShot(f, "float-updown-barter");
    g.mod.SetCities(2, 1, nullptr);
    g.flow.UpdateEverything();
    EXPECT_TRUE(panels.Floats().empty());
}

TEST(CityFloat, AHarvestClickOnACardInTheProductionStepPlansAHarvest)
{
    PanelGame g(UpDown, vocab::Barter);
    BoardPanels& panels = g.Panels();
    g.Hover(g.BobX, g.BobY);
    Float* f = panels.TearOffPopup(false);
    ASSERT_TRUE(f);
    CityCard* card = f->Card();
    EXPECT_EQ(card->Harvest[vocab::Wood]->text(), "0/2");
    QTest::mouseClick(card->Harvest[vocab::Wood], Qt::LeftButton);
    const CCity* bob = g.mod.Cities(2, 1);
    EXPECT_EQ(card->Harvest[vocab::Wood]->text(), "1/2");
    EXPECT_TRUE(card->Harvest[vocab::Wood]->font().bold());
    EXPECT_EQ(bob->WorkersAllocated(), 6);
    EXPECT_EQ(g.mod.Players(2)->WorkersAllocated(vocab::Wood, 1, 1), 6);
    // A box that cannot take a harvest ignores the click (a Pioneer city has no Metal).
    QTest::mouseClick(card->Harvest[vocab::Metal], Qt::LeftButton);
    EXPECT_EQ(bob->WorkersAllocated(), 6);

    // The popup's boxes take clicks the same way.
    g.Hover(g.AnnX, g.AnnY);
    ASSERT_TRUE(panels.pnlCityInfo->isVisible());
    QTest::mouseClick(panels.pnlCityInfo->Harvest[vocab::Fiber], Qt::LeftButton);
    EXPECT_EQ(panels.pnlCityInfo->Harvest[vocab::Fiber]->text(), "1/2");
    EXPECT_EQ(panels.pnlCityInfo->Harvest[vocab::Food]->text(), "2/2");

    // After production the boxes show what was produced and take no clicks.
    g.flow.SetStep(2);
    g.flow.UpdateEverything();
    EXPECT_EQ(card->Harvest[vocab::Wood]->text(), "0");
    QTest::mouseClick(card->Harvest[vocab::Wood], Qt::LeftButton);
    EXPECT_EQ(bob->WorkersAllocated(), 6);
}

TEST(MoneyWindow, RefusesToCloseAndTheMoneyEntryHidesItInstead)
{
    PanelGame g(UpDown, vocab::MakingMoney);
    frmMoney* money = g.w->Money();
    g.w->OpenMoneyWindow();
    ASSERT_TRUE(money->isVisible());
    EXPECT_TRUE(g.w->mnuVMoney->isChecked());
    EXPECT_EQ(money->lblCash[0]->text(), "$14,000");
    EXPECT_FALSE(money->lblPlayer[2]->isVisible());
    EXPECT_TRUE(money->lblPlayer[3]->isVisible());
    EXPECT_TRUE(money->pnlGovernment->isVisible());
    EXPECT_EQ(money->lblDebt->text(), "$2,000");
    EXPECT_GT(money->pnlGovernment->y(), money->lblPlayer[3]->y());
    EXPECT_EQ(money->height(), money->pnlGovernment->geometry().bottom() + 1 + 4);
    SaveShot(money, "money-makingmoney");

    EXPECT_FALSE(money->close());
    EXPECT_TRUE(money->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!money->isVisible(), 1000);
    EXPECT_FALSE(g.w->mnuVMoney->isChecked());
}

// Planned harvests change the city's free people and its taxes: the panel beside the board and
// the money window's fund estimate follow at once, with the pointer resting on the city.
TEST(CityPanels, PlannedHarvestsShowAtOnceBesideTheBoardAndInTheFundEstimate)
{
    PanelGame g(UpDown, vocab::MakingMoney);
    frmMoney* money = g.w->Money();
    g.w->OpenMoneyWindow();
    g.Hover(g.AnnX, g.AnnY); // Ann is on turn
    CityPanel* panel = g.Panels().City();
    ASSERT_TRUE(panel->pnlCity->isVisible());
    ASSERT_EQ(panel->lblName->text(), "Ann");
    ASSERT_EQ(panel->lblWorkers->text(), "4,000");
    const QString fund = money->lblGovFund->text();

    // The production window: one Food harvest fewer on the first slot, then "&OK".
    ModalAnswers a;
    a.On("frmWork", [](QWidget* d) {
        auto* work = qobject_cast<frmWork*>(d);
        QTest::mouseClick(work->cmdHarvestDown[vocab::Food], Qt::LeftButton);
        QTest::mouseClick(work->cmdOK, Qt::LeftButton);
    });
    g.flow.mnuAMode(0);
    dispatch::CellClick(g.flow, g.AnnX, g.AnnY);
    ASSERT_EQ(a.seen, QStringList{"frmWork"});
    const CCity& ann = *g.mod.Cities(1, 1);
    ASSERT_NE(ann.FreePeople(), 4);
    EXPECT_EQ(panel->lblWorkers->text(), GroupedNumber(ann.FreePeople() * 1000));
    EXPECT_NE(money->lblGovFund->text(), fund);

    // A harvest click on the popup's box.
    const QString before = money->lblGovFund->text();
    ASSERT_TRUE(g.Panels().pnlCityInfo->isVisible());
    const int free = ann.FreePeople();
    QTest::mouseClick(g.Panels().pnlCityInfo->Harvest[vocab::Fiber], Qt::LeftButton);
    ASSERT_LT(ann.FreePeople(), free);
    EXPECT_EQ(panel->lblWorkers->text(), GroupedNumber(ann.FreePeople() * 1000));
    EXPECT_NE(money->lblGovFund->text(), before);
    EXPECT_EQ(money->lblGovFund->text(), MoneyText("$", [&g] {
                  qint64 fund = g.mod.GovernmentFund;
                  for (int p : {1, 2, 4})
                      fund += CityTaxDue(g.mod, *g.mod.Cities(p, 1));
                  return fund;
              }()));
}

// During the Bank pick the windows over the board step aside and the status bar keeps naming
// what to click; once the pick is made they come back.
TEST(CityPanels, WindowsOverTheBoardStepAsideDuringABankPick)
{
    PanelGame g(UpDown, vocab::MakingMoney);
    g.mod.BankLocation.clear();
    g.mod.Flow.Banker = 1; // Ann
    g.flow.SetStep(0);
    // The production window, a city's card and the money window, all over the board.
    const QPoint overBoard = g.w->pnlBoard->mapToGlobal(QPoint(20, 20));
    frmInfo* info = g.w->Info();
    g.w->ShowInfoWindow("City Production for Generation 1", 1, 0);
    info->move(overBoard);
    frmMoney* money = g.w->Money();
    g.w->OpenMoneyWindow();
    money->move(overBoard + QPoint(40, 40));
    g.Hover(g.BobX, g.BobY);
    Float* card = g.Panels().TearOffPopup(false);
    ASSERT_TRUE(card);
    card->move(overBoard + QPoint(80, 80));
    QCoreApplication::processEvents();
    ASSERT_TRUE(info->isVisible() && money->isVisible() && card->isVisible());

    const QString bankStatus = "Click one of the Banker's cities to become the Bank";
    bool picked = false;
    ModalAnswers a;
    a.On("frmMsgBox", [&](QWidget* d) {
        const QString prompt = g.w->Table().MsgBox()->lblMessage->text();
        if (prompt.contains("changes that are not saved"))
            return QTest::keyClick(d, Qt::Key_N); // go on to the New Game window, then give it up
        QTest::keyClick(d, Qt::Key_Y); // a question is agreed to; a notice closes with Return
        if (d->isVisible())
            QTest::keyClick(d, Qt::Key_Return);
        if (!prompt.contains("please choose one of your cities"))
            return;
        QTimer::singleShot(0, g.w.get(), [&] {
            EXPECT_EQ(g.mod.Step, 3);
            EXPECT_FALSE(info->isVisible());
            EXPECT_FALSE(money->isVisible());
            EXPECT_FALSE(card->isVisible());
            EXPECT_EQ(g.w->lblStatus->text(), bankStatus);
            // A New Game given up meanwhile leaves the status naming the pick.
            g.w->mnuGNew->trigger();
            EXPECT_EQ(g.w->lblStatus->text(), bankStatus);
            picked = true;
            dispatch::CellClick(g.flow, g.AnnX, g.AnnY);
        });
    });
    a.On("frmNewGame", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    g.flow.RunCommand("End Phase");
    EXPECT_TRUE(picked);
    EXPECT_EQ(g.mod.BankLocation, g.mod.CellName(g.AnnX, g.AnnY));
    EXPECT_EQ(g.mod.Step, 1);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(money->isVisible());
    EXPECT_TRUE(card->isVisible());
}

TEST(MoneyWindow, AutonomyHasNoGovernmentPanel)
{
    PanelGame g(LeftRight, vocab::Autonomy);
    frmMoney* money = g.w->Money();
    g.w->UpdateMoneyWindow();
    EXPECT_FALSE(money->pnlGovernment->isVisibleTo(money));
    EXPECT_EQ(money->lblCash[1]->text(), "H3,500");
    EXPECT_EQ(money->height(), money->lblPlayer[3]->geometry().bottom() + 1 + 4);
    g.w->OpenMoneyWindow();
    SaveShot(money, "money-autonomy");
}

TEST(CityPanels, StripPreviewAndPinnedPopupWhileACityIsDragged)
{
    PanelGame g(UpDown, vocab::Barter);
    BoardPanels& panels = g.Panels();
    // Ann's second city waits on the strip in generation 2.
    g.mod.Generation = 2;
    auto next = std::make_unique<CCity>();
    next->SetPopulation(20);
    g.mod.SetCities(1, 2, std::move(next));
    g.flow.SetStep(0);
    g.w->ApplyCommands();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(g.w->picCity[0], &enter);
    ASSERT_TRUE(panels.pnlCityInfo->isVisible());
    EXPECT_EQ(panels.pnlCityInfo->lblCityName->text(), "Ann City 2");
    EXPECT_FALSE(panels.PopupIsFree()); // pinned at the board's lower left
    EXPECT_EQ(panels.pnlCityInfo->x(), g.w->pnlBoard->x());
    EXPECT_EQ(g.mod.Click.DraggedStripIndex, 0);
    // Dragging it over a cell previews it there.
    g.mod.Click.DraggedStripIndex = 1;
    g.Hover(g.BobX, g.BobY);
    EXPECT_EQ(panels.pnlCityInfo->Harvest[vocab::Wood]->text(), "2");
    EXPECT_FALSE(MutuMod::IsLocationSet(g.mod.Cities(1, 2)->Location()));
    g.mod.Click.DraggedStripIndex = 0;
}

// Pictures of the panels and cards in both orientations and the game types that differ.
TEST(CityPanels, Screenshots)
{
    struct Case {
        int orientation;
        int gameType;
        const char* name;
    };
    for (const Case& c : {Case{UpDown, vocab::Barter, "updown-barter"}, Case{UpDown, vocab::MakingMoney, "updown-makingmoney"},
                          Case{LeftRight, vocab::Barter, "leftright-barter"},
                          Case{LeftRight, vocab::MakingMoney, "leftright-makingmoney"},
                          Case{LeftRight, vocab::Autonomy, "leftright-autonomy"}}) {
        SCOPED_TRACE(c.name);
        PanelGame g(c.orientation, c.gameType);
        g.Hover(g.AnnX, g.AnnY);
        QCoreApplication::processEvents();
        SaveShot(g.w.get(), QStringLiteral("panels-%1").arg(c.name));
        SaveShot(g.w->pnlRight, QStringLiteral("right-%1").arg(c.name));
        if (c.orientation == UpDown) {
            SaveShot(g.Panels().pnlCityInfo, QStringLiteral("popup-%1").arg(c.name));
            if (Float* f = g.Panels().TearOffPopup(false))
                SaveShot(f, QStringLiteral("float-%1").arg(c.name));
        }
        EXPECT_TRUE(g.w->pnlCity->isVisible());
        if (c.orientation == LeftRight) {
            for (int zoom : {4, 8}) {
                g.w->Board()->Zoom(zoom);
                QCoreApplication::processEvents();
                const HexPanel* ann = g.Panels().HexPanelAt(0);
                ASSERT_TRUE(ann && ann->isVisible());
                SaveEnlarged(g.w->tsBoard, ann->geometry().adjusted(-20, -10, 20, 10), zoom == 4 ? 4 : 2,
                             QStringLiteral("hex-%1-%2").arg(c.name).arg(zoom * 25));
            }
        }
    }
}

namespace {

// The main window with the windows floating over it, when MUTUARA_SCREENSHOTS names a folder.
void SaveWithFloats(QWidget* main, const std::vector<Float*>& floats, const QString& name)
{
    const QString dir = qEnvironmentVariable("MUTUARA_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QPixmap shot = main->grab();
    QPainter painter(&shot);
    for (Float* f : floats)
        painter.drawPixmap(f->geometry().topLeft() - main->geometry().topLeft(), f->grab());
    painter.end();
    shot.save(dir + "/" + name + ".png");
}

} // namespace

// A Making Money game in its third generation, after production, on The Highlands, an up-down board, played by
// computer seats and loaded: hovering the Bank city shows its card with the Bank picture in the
// popup; the card torn off stays in a floating window of its own, and from then on hovering
// that city shows no popup but makes the window's title bold. (The players' guide shows both.)
TEST(CityFloat, OnTheHighlandsTheBankCitysCardTearsOffIntoAFloatingWindow)
{
    QTemporaryDir dir;
    const QDir shipped(QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps"));
    const QString maps = dir.filePath("maps") + "/";
    QDir().mkpath(maps);
    for (const QString& file : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), maps + file));
    SimOptions o;
    o.GameType = vocab::MakingMoney;
    o.Players = 4;
    o.Seats = {"cpu", "cpu", "cpu", "cpu"};
    o.Seed = 10;
    o.MapName = "HLmap";
    o.MapFolder = maps;
    o.SaveDir = dir.filePath("saves");
    QDir().mkpath(o.SaveDir);
    const SimResult played = SimulateGame(o, 0);
    ASSERT_TRUE(played.Failure.isEmpty()) << played.Failure.toStdString();

    MutuMod mod;
    MainFlow flow{mod};
    mod.Flow.MapFolder = maps;
    mod.Flow.ShowTutorialCards = false;
    frmMain w(mod, flow);
    w.resize(1100, 900);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(gamefiles::LoadGameFile(flow, QDir(o.SaveDir).filePath("game0-g3-s2.svg")));
    QCoreApplication::processEvents();
    ASSERT_EQ(mod.Board.Orientation(), UpDown);
    ASSERT_TRUE(mod.CityAt(mod.BankLocation));

    BoardPanels& panels = *w.Panels();
    int bx = 0, by = 0;
    mod.Naming().CellCoords(mod.BankLocation, &bx, &by);
    const QString key = QString::number(mod.CityOwnerAt(mod.BankLocation)) +
                        QString::number(mod.CityNumberAt(mod.BankLocation));
    w.Board()->OnCellMouseMove(0, 0, bx, by);
    QCoreApplication::processEvents();
    CityCard* popup = panels.pnlCityInfo;
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Key(), key);
    EXPECT_EQ(popup->lblCityName->text(), mod.CityDisplayName(mod.BankLocation));
    EXPECT_EQ(popup->imgCity->toolTip(), "The Bank");
    SaveShot(&w, "guide-highlands-popup");

    Float* f = panels.TearOffPopup(false);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Key(), key);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(panels.FloatOpen(key));
    f->move(w.geometry().topLeft() + QPoint(20, 80));

    // Another city's card, the Capitol's when the Capitol is not the Bank, pops up as before;
    // the floating window stays.
    QString other = mod.CapitolLocation != mod.BankLocation ? mod.CapitolLocation : QString();
    for (int p = 1; p <= 6 && !mod.CityAt(other); ++p)
        for (int c = 1; c <= 3 && !mod.CityAt(other); ++c)
            if (const CCity* city = mod.Cities(p, c); city && city->Location() != mod.BankLocation)
                other = city->Location();
    ASSERT_TRUE(mod.CityAt(other));
    int ox = 0, oy = 0;
    mod.Naming().CellCoords(other, &ox, &oy);
    w.Board()->OnCellMouseMove(0, 0, ox, oy);
    QCoreApplication::processEvents();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->lblCityName->text(), mod.CityDisplayName(other));
    if (other == mod.CapitolLocation) {
        EXPECT_EQ(popup->imgCity->toolTip(), "The Capitol");
    }
    EXPECT_FALSE(f->Card()->lblCityName->font().bold());
    SaveWithFloats(&w, {f}, "guide-highlands-float");

    w.Board()->OnCellMouseMove(0, 0, bx, by);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->Card()->lblCityName->font().bold()) << "the hovered city's window is marked";
    EXPECT_NE(popup->Key(), key) << "no popup for a city that has its own window";
}
