/*
 * Tests of the main window built over a MutuMod and a MainFlow: its menus, shortcuts and toolbar
 * at start, what steps and game types show or enable, the turn panel's blinking, the exit
 * question, the Money window's close box, size limits and remembered geometry, and a saved game
 * named on the command line. Most tests build the window through MainFixture, set the game or flow
 * directly rather than through the New Game dialogs, and then drive the window as a player would:
 * actions triggered, buttons clicked, keys pressed. Any modal window a step opens is answered by a
 * WhenModal handler, which is installed before the action that opens it.
 */
#include "flow/MainFlow.h"
#include "flow/frmAbout.h"
#include "flow/frmEvents.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "tests/support/ModalHelper.h"
#include "ui/frmMoney.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order: the flow from the mod, then the window from both. They
// are destroyed in reverse, so the window goes before the flow and mod it was given.
struct MainFixture {
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;

    // The default CommandLine is empty; a test passes one only to change start-up, as the AnySize
    // test does.
    explicit MainFixture(const CommandLine& line = {})
    {
        w = std::make_unique<frmMain>(mod, flow, line);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    // Gives seats 1 to players the name "Player i" and the colour index i-1. It marks a
    // generation-1 game of the given type as in progress but sets no step, so tests call
    // flow.SetStep themselves. For example, StartGame(2, 3) gives Player 1 to Player 3 with
    // colours 0 to 2.
    void StartGame(int type, int players)
    {
        for (int i = 1; i <= players; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->SetName(QStringLiteral("Player %1").arg(i));
            p->SetColor(int16_t(i - 1));
            mod.SetPlayers(i, std::move(p));
        }
        mod.GameType = int16_t(type);
        mod.Generation = 1;
        mod.Flow.GameInProgress = true;
    }

    // Finds the action by its toolbar key and returns the widget the toolbar made for it, so the
    // test clicks the real button; qobject_cast gives null if that widget is not a QToolButton.
    QToolButton* Button(const QString& key) const
    {
        return qobject_cast<QToolButton*>(w->tbToolbar->widgetForAction(w->tbButton[key]));
    }
};

// Separators are skipped, so the expected lists name only real entries.
QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            captions << a->text();
    return captions;
}

} // namespace

TEST(frmMain, MenusAsTheGameHasThem)
{
    MainFixture f;
    QStringList top;
    for (const QAction* a : f.w->menuBar()->actions())
        top << a->text();
    // With no game the top-level "End &Phase" is hidden and captioned "End Step".
    EXPECT_EQ(top, (QStringList{"&Game", "&View", "&Zoom", "&Action", "End Step", "&Help"}));
    EXPECT_EQ(Captions(f.w->mnuGame), (QStringList{"&New", "&Load", "&Save", "Save &As...",
                                                   "Save &Map As...", "&Print Scores", "E&xit"}));
    EXPECT_EQ(Captions(f.w->mnuView),
              (QStringList{"&Toolbar", "&Legend", "Terrain && City Panel", "Show Terrain &Info",
                           "Show &City Info", "&Money", "&Events", "&Scores", "Computer &Moves",
                           "Computer &Pace"}));
    EXPECT_EQ(Captions(f.w->mnuZoom), (QStringList{"Zoom &In", "Zoom &Out", "50%", "100%", "200%",
                                                   "Fit to Window"}));
    EXPECT_EQ(Captions(f.w->mnuAction),
              (QStringList{"&Set Resource Production", "&Build Transportation", "&Educate a City",
                           "&Trade Resources", "&Finance...", "End &Generation"}));
    EXPECT_EQ(Captions(f.w->mnuHelp).mid(0, 2), (QStringList{"&Contents", "&Show Tutorial Cards"}));
    // Fourteen tutorial-card entries, the last of which is the Autonomy one.
    EXPECT_EQ(f.w->mnuHCard->actions().size(), 14);
    EXPECT_EQ(f.w->mnuHCard->actions()[13]->text(), "Autonomy Score Calculation");

    EXPECT_EQ(f.w->mnuGNew->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(f.w->mnuGLoad->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(f.w->mnuGSave->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(f.w->mnuGSaveAs->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(f.w->mnuGExit->shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_EQ(f.w->mnuHContents->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_FALSE(f.w->mnuHContents->isEnabled());
    EXPECT_TRUE(f.w->mnuHShowCards->isChecked());
    EXPECT_TRUE(f.w->mnuVToolbar->isChecked());
    // With no game the Zoom menu's title is hidden, though its entries exist and are checked
    // below.
    EXPECT_FALSE(f.w->mnuZoom->menuAction()->isVisible());
    // Start-up zooms to 100 %, from where the board can zoom in.
    EXPECT_TRUE(f.w->mnuZIn->isEnabled());
    EXPECT_TRUE(f.w->mnuZZoom[4]->isChecked());
    EXPECT_FALSE(f.w->mnuVMoney->isVisible());
}

TEST(frmMain, NoGameAtStart)
{
    MainFixture f;
    SaveShot(f.w.get(), "main-no-game");
    EXPECT_EQ(f.w->windowTitle(), "Mutuara: Vellorum (Version 1)");
    EXPECT_EQ(f.w->lblStatus->text(), "Choose New from the Game menu to begin");
    EXPECT_EQ(f.w->lblGeneration->text(), "No Game In Progress");
    EXPECT_FALSE(f.w->mnuEndPhase->isVisible());
    EXPECT_FALSE(f.w->mnuAction->menuAction()->isEnabled());
    EXPECT_FALSE(f.w->tbButton["Save Game"]->isEnabled());
    EXPECT_FALSE(f.w->tbButton["End Phase"]->isEnabled());
    EXPECT_EQ(f.w->tbButton["End Phase"]->toolTip(), "End Step");
    EXPECT_FALSE(f.w->tbButton["Finance"]->isVisible());
    EXPECT_FALSE(f.w->pnlDragCity->isVisible());
    EXPECT_FALSE(f.w->pnlTurn->isVisible());
    EXPECT_TRUE(f.w->pnlBoard->isVisible());

    // Only actions carrying a key in their data are counted; separators have no data and drop out.
    QStringList keys, tips;
    for (QAction* a : f.w->tbToolbar->actions())
        if (!a->data().toString().isEmpty()) {
            keys << a->data().toString();
            tips << a->toolTip();
        }
    EXPECT_EQ(keys, (QStringList{"New Game", "Load Game", "Save Game", "Zoom In", "Zoom Out",
                                 "Fit To Window", "Score", "Produce Resources", "Transportation",
                                 "Educate", "Barter", "Finance", "End Phase"}));
    // Entries 6 to 11 of the keyed list, from "Score" to "Finance".
    EXPECT_EQ(tips.mid(6, 6), (QStringList{"View Scores", "Set Resource Production",
                                           "Build Transportation", "Educate a City",
                                           "Trade Resources", "Manage Finances"}));
}

TEST(frmMain, ModesThroughTheToolbarAndEscape)
{
    MainFixture f;
    // Type 0 is the game whose generation label reads "Barter" below; step 1 is what captions End
    // Phase "&Produce Resources".
    f.StartGame(0, 2);
    f.mod.Flow.ShowTutorialCards = false;
    f.flow.SetStep(1);
    EXPECT_TRUE(f.w->mnuEndPhase->isVisible());
    EXPECT_EQ(f.w->mnuEndPhase->text(), "&Produce Resources");
    EXPECT_EQ(f.w->lblGeneration->text(), "Barter\nGeneration 1");

    QTest::mouseClick(f.Button("Transportation"), Qt::LeftButton);
    EXPECT_TRUE(f.Button("Transportation")->isChecked());
    EXPECT_TRUE(f.w->mnuAMode[1]->isChecked());
    EXPECT_EQ(f.w->lblStatus->text(), "Click the city which is to build the transportation");
    QTest::mouseClick(f.Button("Transportation"), Qt::LeftButton); // stays pressed
    EXPECT_TRUE(f.Button("Transportation")->isChecked());

    // A builder half chosen and a different status set first, so that Escape is seen both clearing
    // the half-made choice and restoring the mode's first prompt.
    f.mod.Click.BuilderLocation = "C3";
    f.flow.SetStatus(7);
    QTest::keyClick(f.w.get(), Qt::Key_Escape);
    EXPECT_EQ(f.mod.Click.BuilderLocation, "");
    EXPECT_EQ(f.w->lblStatus->text(), "Click the city which is to build the transportation");

    // The menu and the toolbar share one mode: choosing it in the menu moves the checked toolbar
    // button.
    f.w->mnuAMode[3]->trigger();
    EXPECT_TRUE(f.Button("Barter")->isChecked());
    EXPECT_FALSE(f.Button("Transportation")->isChecked());
    SaveShot(f.w.get(), "main-city-actions");
}

TEST(frmMain, FirstModeChoiceShowsItsTutorialCard)
{
    MainFixture f;
    f.StartGame(3, 2);
    f.flow.SetStep(1);
    QStringList titles;
    auto closeCard = [&](QWidget* w) {
        titles << w->windowTitle();
        QTest::keyClick(w, Qt::Key_Return);
    };
    // The second card opens only after the first closes, so the first handler installs the next
    // one before closing its card.
    WhenModal([&](QWidget* w) {
        closeCard(w);
        WhenModal(closeCard);
    });
    QTest::mouseClick(f.Button("Barter"), Qt::LeftButton);
    EXPECT_EQ(titles, (QStringList{"Trade Resources", "Fair Selling Prices"}));
    QTest::mouseClick(f.Button("Barter"), Qt::LeftButton); // not again
    EXPECT_EQ(titles.size(), 2);
}

TEST(frmMain, TurnIndicatorShowsBlinksAndPassesTheTurn)
{
    MainFixture f;
    f.StartGame(2, 3);
    // With TurnPosition at 1, entry 1 of this order makes Player 3 the first to act. The click at
    // the end moves TurnPosition to 2, and entry 2 names Player 1.
    f.mod.Flow.PlayerOrder = {0, 3, 1, 2, 0, 0, 0};
    f.flow.EditCommands().TurnVisible = true;
    f.flow.SetStep(0);
    QApplication::processEvents(); // the toolbar lays the panel out
    EXPECT_TRUE(f.w->pnlTurn->isVisible());
    EXPECT_EQ(f.w->lblTurn->text(), "Player 3");
    EXPECT_TRUE(f.w->pnlTurn->styleSheet().contains("background: #00ff00")); // Green
    EXPECT_TRUE(f.w->tmrBlink->isActive());
    int shows = 0;
    // The timer's timeout is invoked directly, so no real time passes; the 10-tick bound stops the
    // loop if the timer never stops. Visible ticks are counted, which gives three shows for the
    // whole blink.
    for (int tick = 0; tick < 10 && f.w->tmrBlink->isActive(); ++tick) {
        QMetaObject::invokeMethod(f.w->tmrBlink, "timeout");
        shows += f.w->lblTurn->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shows, 3);
    EXPECT_FALSE(f.w->tmrBlink->isActive());
    EXPECT_TRUE(f.w->lblTurn->isVisible());
    SaveShot(f.w.get(), "main-making-money");

    QTest::mouseClick(f.w->lblTurn, Qt::LeftButton);
    EXPECT_EQ(f.mod.Flow.TurnPosition, 2);
    EXPECT_EQ(f.w->lblTurn->text(), "Player 1");
}

TEST(frmMain, ExitWithoutAGameEndsAtOnce)
{
    MainFixture f;
    bool asked = false;
    // Installed so that a question, if one appeared, would be recorded and closed rather than
    // block the test.
    WhenModal([&](QWidget* w) {
        asked = true;
        w->close();
    });
    f.w->mnuGExit->trigger();
    EXPECT_FALSE(f.w->isVisible());
    // Leaves time for a deferred question to open before checking that none did.
    QTest::qWait(20);
    EXPECT_FALSE(asked);
}

TEST(frmMain, ExitWithAGameAsksFirst)
{
    MainFixture f;
    f.StartGame(0, 1);
    QString prompt;
    WhenModal([&](QWidget* w) {
        prompt = f.w->findChild<frmMsgBox*>()->lblMessage->text();
        QTest::keyClick(w, Qt::Key_N);
    });
    // The N answer keeps the window open, so the test can then exit through the menu with Y.
    f.w->close(); // the close box is Exit
    EXPECT_EQ(prompt, "Are you sure you want to exit?");
    EXPECT_TRUE(f.w->isVisible());
    WhenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Y); });
    f.w->mnuGExit->trigger();
    EXPECT_FALSE(f.w->isVisible());
}

TEST(frmMain, MoneyWindowRefusesItsCloseBox)
{
    MainFixture f;
    f.flow.EditCommands().MoneyMenuVisible = true;
    f.flow.SetStep(0);
    // The Money menu entry is a checked toggle that follows the window's visibility.
    f.w->mnuVMoney->trigger();
    EXPECT_TRUE(f.w->mnuVMoney->isChecked());
    EXPECT_TRUE(f.w->Money()->isVisible());
    f.w->Money()->close();
    EXPECT_TRUE(f.w->Money()->isVisible());
    // The window hides itself on a short timer; a loaded machine may take longer than it says.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.w->Money()->isVisible(); }, 5000));
    EXPECT_FALSE(f.w->mnuVMoney->isChecked());
}

TEST(frmMain, AboutShowsTheVersion)
{
    MainFixture f;
    QString version;
    WhenModal([&](QWidget* w) {
        version = f.w->About()->lblVersion->text();
        SaveShot(w, "about");
        QTest::keyClick(w, Qt::Key_Return);
    });
    f.w->mnuHAbout->trigger();
    EXPECT_EQ(version, "Version 1");
}

TEST(frmMain, MinimumSizeUnlessAnySize)
{
    MainFixture limited;
    EXPECT_TRUE(limited.w->SizeSpec().IsSizeLimited(limited.w.get()));
    const QSize minimum = limited.w->minimumSize();
    EXPECT_GT(minimum.width(), 500);
    EXPECT_GT(minimum.height(), 300);
    // A resize below the minimum is clamped to exactly the minimum size.
    limited.w->resize(200, 150);
    EXPECT_EQ(limited.w->size(), minimum);

    CommandLine anySize;
    anySize.AnySize = true;
    MainFixture free(anySize);
    EXPECT_FALSE(free.w->SizeSpec().IsSizeLimited(free.w.get()));
    // With AnySize the minimum is still recorded, yet a smaller resize goes through.
    EXPECT_GT(free.w->SizeSpec().GetMinWidth(free.w.get()), 0); // registered all the same
    free.w->resize(400, 300);
    EXPECT_LT(free.w->width(), minimum.width());
}

// The first start uses most of the screen; later starts come back as the player left the window,
// never larger than the screen; message boxes open centred on the main window.
TEST(frmMain, OpensAtAScreenSizeRememberedAndNeverLarger)
{
    // Removing the stored geometry makes the next start count as a first start.
    QSettings().remove(frmMain::kGeometryKey);
    MutuMod mod;
    MainFlow flow{mod};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    auto start = [&] {
        auto w = std::make_unique<frmMain>(mod, flow);
        w->ShowAtStart();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    };
    {
        auto w = start();
        EXPECT_TRUE(screen.contains(w->frameGeometry())) << "within the screen";
        EXPECT_GE(w->width(), screen.width() * 8 / 10);
        // On a short screen, 80 % of the height could exceed the space left under the frame, hence
        // the lower of the two bounds.
        EXPECT_GE(w->height(), std::min(screen.height() * 8 / 10, screen.height() - 60));
        EXPECT_GT(w->width(), w->minimumWidth()) << "not at its minimum";
        // A size just above the minimum and an offset from the corner, so the restored geometry
        // cannot be mistaken for the first-start default.
        w->setGeometry(QRect(screen.topLeft() + QPoint(20, 30), w->minimumSize() + QSize(40, 20)));
        const QRect left = w->geometry();
        w->close();
        ASSERT_FALSE(w->isVisible());
        const QRect back = start()->geometry();
        EXPECT_EQ(back.size(), left.size()) << "as the player left it";
        // Four pixels of slack for the window manager's placement.
        EXPECT_LE((back.topLeft() - left.topLeft()).manhattanLength(), 4) << "where the player left it";
    }
    {
        auto w = start();
        // Size limits are lifted so that a geometry twice the screen is really stored.
        w->SizeSpec().StopSizeLimits(w.get());
        w->setGeometry(QRect(screen.topLeft(), screen.size() * 2)); // as on a larger screen
        w->close();
    }
    auto w = start();
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << "a remembered size larger than the screen shrinks";

    // A message box centred on the main window, not on the screen.
    w->setGeometry(QRect(screen.topLeft() + QPoint(10, 10), w->minimumSize()));
    QPoint boxCentre;
    WhenModal([&](QWidget* box) {
        boxCentre = box->frameGeometry().center();
        QTest::keyClick(box, Qt::Key_Return);
    });
    w->Table().AskMessage("Where am I?", 0, "App.Title");
    const QPoint mainCentre = w->frameGeometry().center();
    EXPECT_LE((boxCentre - mainCentre).manhattanLength(), 4);
}

TEST(frmMain, SavedGameOnTheCommandLineIsOpenedAtFirstActivation)
{
    MutuMod mod;
    MainFlow flow(mod);
    // The file does not exist, so the first activation reports it rather than loading it.
    CommandLine line = CommandLine::Parse({"/nonexistent/My Game.svg"});
    frmMain w(mod, flow, line);
    QString prompt;
    // The file is opened only once the window is activated, so the handler must be ready before
    // show, and QTRY_COMPARE waits for the message.
    WhenModal([&](QWidget* box) {
        prompt = w.findChild<frmMsgBox*>()->lblMessage->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    w.show();
    QTRY_COMPARE(prompt, QString("Saved game not found"));
    // The name from the command line stays as the game file even though no game started.
    EXPECT_EQ(mod.Flow.GameFileName, "/nonexistent/My Game.svg");
    EXPECT_FALSE(mod.Flow.GameInProgress);
}

TEST(frmMain, CommandsShowInMenusAndToolbar)
{
    MainFixture f;
    f.StartGame(2, 2);
    // Type 2 brings Finance, the Money menu and the turn panel, and at step 2 only the Barter mode
    // is enabled. Switching back to type 0 further down hides those three again.
    f.flow.AdaptToGameType(2);
    f.flow.SetStep(1);
    f.flow.SetStep(2);
    // A log with a blank entry, as the load adds; the Events window's caption comes from the
    // generation passed to SetEvents.
    f.mod.EventLog = {"Alex City 1 had a crop failure.", ""};
    QApplication::processEvents();
    EXPECT_TRUE(f.w->tbButton["Finance"]->isVisible());
    EXPECT_TRUE(f.w->mnuAFinance->isVisible());
    EXPECT_TRUE(f.w->mnuVMoney->isVisible());
    EXPECT_TRUE(f.w->pnlTurn->isVisible());
    for (const char* key : {"Produce Resources", "Transportation", "Educate"})
        EXPECT_FALSE(f.w->tbButton[key]->isEnabled()) << key;
    EXPECT_TRUE(f.w->tbButton["Barter"]->isEnabled());
    EXPECT_FALSE(f.w->mnuAMode[0]->isEnabled());
    EXPECT_TRUE(f.w->mnuAMode[3]->isEnabled());
    EXPECT_EQ(f.w->mnuAEnd->text(), "&End Generation");
    EXPECT_EQ(f.w->tbButton["End Phase"]->toolTip(), "End Generation");
    EXPECT_TRUE(f.w->mnuVEvents->isEnabled());

    QString caption;
    WhenModal([&](QWidget* w) {
        caption = w->windowTitle();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    f.w->Events()->SetEvents(1, f.mod.EventLog);
    f.w->mnuVEvents->trigger();
    EXPECT_EQ(caption, "Events for Generation 1");

    f.flow.AdaptToGameType(0);
    QApplication::processEvents();
    EXPECT_FALSE(f.w->tbButton["Finance"]->isVisible());
    EXPECT_FALSE(f.w->mnuVMoney->isVisible());
    EXPECT_FALSE(f.w->pnlTurn->isVisible());
}

TEST(frmMain, BlinkingStopsWhileTheToolbarIsHidden)
{
    MainFixture f;
    // With the toolbar hidden the label is never seen, yet the blink still runs its full course
    // and stops.
    f.w->tbToolbar->hide();
    f.w->BlinkTurn(3);
    int ticks = 0;
    for (; ticks < 20 && f.w->tmrBlink->isActive(); ++ticks)
        QMetaObject::invokeMethod(f.w->tmrBlink, "timeout");
    EXPECT_EQ(ticks, 6); // three disappearances and three reappearances
    EXPECT_FALSE(f.w->tmrBlink->isActive());
}

TEST(frmMain, MoneyWindowClosesWhileItsMenuEntryIsDisabled)
{
    MainFixture f;
    f.flow.EditCommands().MoneyMenuVisible = true;
    f.flow.SetStep(0);
    f.w->mnuVMoney->trigger();
    ASSERT_TRUE(f.w->Money()->isVisible());
    // A disabled menu entry must not keep the window from hiding itself, and the flow's checked
    // state is cleared all the same.
    f.w->mnuVMoney->setEnabled(false);
    f.w->Money()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.w->Money()->isVisible(); }, 5000));
    EXPECT_FALSE(f.flow.Commands().MoneyChecked);
}

TEST(frmMain, IsTheGamesPresentationAndStepChangesUpdateScores)
{
    MainFixture f;
    // The window is the game's Presentation, so the game's calls to its view reach this window.
    EXPECT_EQ(&f.mod.View(), static_cast<Presentation*>(f.w.get()));
    f.StartGame(1, 2);
    f.mod.Players(1)->SetMoney(250);
    // Changing the step updates the scores, so the 250 in money now counts as 25 cash points for
    // player 1.
    f.flow.SetStep(0);
    EXPECT_EQ(f.mod.Players(1)->CashPoints(1), 25);
}
