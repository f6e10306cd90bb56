/*
 * Tests of the main window's New Game sequence and of city placement, each on a tiny map folder.
 * Each dialog that opens modally is answered by a handler that a ModalAnswers object picks by the
 * dialog's class name, and its seen list is compared with the classes that opened, in order.
 * MainFixture builds and shows the window; AnswerNewGame installs the default answers, which
 * single tests replace before triggering "&New Game". Placement is driven with real mouse presses
 * on the strip icons and clicks on cell centres, and the results are checked in the model, on the
 * board and on the status bar.
 */
#include "board/frmChooseMap.h"
#include "flow/MainFlow.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmInfo.h"
#include "flow/frmMain.h"
#include "flow/frmNewGame.h"
#include "flow/frmPlayOrder.h"
#include "flow/frmSkillDraw.h"
#include "flow/frmSplash.h"
#include "flow/frmTutorial.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/TinyMapFolder.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"
#include "ui/frmMoney.h"
#include "panels/BoardPanels.h"
#include "panels/CellPanels.h"
#include "savegame/SaveGameFile.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>

namespace {

// Owns, in order, the map folder, the model, the flow over the model and the window over both, so
// each is built after what it refers to.
struct MainFixture {
    TinyMapFolder maps;
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;

    explicit MainFixture(const CommandLine& line = {})
    {
        // Set before the window is built, because building it already loads the map: the start-up
        // test finds MapName "Tiny" right after construction.
        mod.Flow.MapFolder = maps.Path();
        w = std::make_unique<frmMain>(mod, flow, line);
        w->resize(900, 640);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(10); // the first activation
    }

    QtTable& Table() const { return w->Table(); }

    // Answers the New Game sequence through its dialogs: the type and the players as given, the
    // first map of the catalogue, every card drawn by a click on the deck, every tutorial card
    // closed. Answers can be replaced before the sequence runs.
    void AnswerNewGame(ModalAnswers& a, int type, const QStringList& names, const QList<int>& colors)
    {
        // The player count is typed as a digit on the game type list, so three names press '3';
        // the fill-players test sees three rows after a '3'.
        a.On("frmNewGame", [this, type, n = int(names.size())](QWidget*) {
            frmNewGame* d = Table().NewGameWindow();
            d->lstGameType->setCurrentRow(type);
            QTest::keyClick(d->lstGameType, char('0' + n));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        a.On("frmChoosePlayers", [this, names, colors](QWidget*) {
            frmChoosePlayers* d = Table().ChoosePlayers();
            for (int i = 0; i < names.size(); ++i) {
                d->txtName[size_t(i)]->setText(names[i]);
                // colors must hold at least as many entries as names, since it is indexed by the
                // same counter.
                d->cboColor[size_t(i)]->setCurrentIndex(colors[i]);
            }
            QTest::mouseClick(d->cmdBegin, Qt::LeftButton);
        });
        // The first option of the catalogue is taken; on the tiny folder that is the map named
        // "Tiny".
        a.On("frmChooseMap", [](QWidget* w) {
            auto* d = qobject_cast<frmChooseMap*>(w);
            d->optMap[0]->click();
            d->cmdOK->click();
        });
        a.On("frmSkillDraw", [this](QWidget*) {
            frmSkillDraw* d = Table().SkillDrawWindow();
            // Clicks the deck until it turns itself off, so the number of cards drawn is left to
            // the dialog.
            while (d->DeckEnabled())
                QTest::mouseClick(d->picDeck, Qt::LeftButton);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        a.On("frmPlayOrder", [this](QWidget*) { QTest::mouseClick(w->PlayOrder()->cmdOK, Qt::LeftButton); });
        a.On("frmTutorial", [this](QWidget*) { QTest::mouseClick(Table().Tutorial()->cmdOK, Qt::LeftButton); });
    }

    // Ends in placement (Step 0) with a Barter game; the asserting line stops the calling test if
    // the sequence did not get there.
    void StartBarter(const QStringList& names, const QList<int>& colors)
    {
        ModalAnswers a;
        AnswerNewGame(a, vocab::Barter, names, colors);
        a.On("frmMsgBox", [](QWidget* d) { QTest::keyClick(d, Qt::Key_N); }); // unsaved changes: discard
        w->mnuGNew->trigger();
        ASSERT_EQ(mod.Step, 0);
    }

    // Converts the cell centre from twips to widget pixels by dividing by the twips per pixel,
    // e.g. 450 twips at 15 twips per pixel give pixel 30.
    QPoint CellPixel(int x, int y) const
    {
        const tessellon::Tessellon* t = w->tsBoard;
        return QPoint(int(t->CenterX(int16_t(x), int16_t(y)) / t->PixelTwips()),
                      int(t->CenterY(int16_t(y), int16_t(x)) / t->PixelTwips()));
    }

    // Press and release are sent apart on the strip icon; after them the icon hides and the city
    // hangs on the pointer, as the drag test shows.
    void PickUpIcon(int k)
    {
        QTest::mousePress(w->picCity[size_t(k)], Qt::LeftButton);
        QTest::mouseRelease(w->picCity[size_t(k)], Qt::LeftButton);
    }
    void ClickCell(int x, int y) { QTest::mouseClick(w->tsBoard, Qt::LeftButton, {}, CellPixel(x, y)); }
};

} // namespace

TEST(frmMainNewGame, MakingMoneyThroughEveryDialogEndsInPlacement)
{
    MainFixture f;
    // Handlers set after AnswerNewGame replace its answers for those dialogs, so the values can be
    // recorded and screenshots taken.
    ModalAnswers a;
    f.AnswerNewGame(a, vocab::MakingMoney, {"Ann", "Bob", "Cyd"}, {3, 0, 5});
    QString bankerLine;
    QStringList order, cards;
    a.On("frmPlayOrder", [&](QWidget* w) {
        bankerLine = f.w->PlayOrder()->lblBanker->text();
        order = f.w->PlayOrder()->lblOrder->text().split('\n');
        SaveShot(w, "sequence-5-play-order");
        QTest::mouseClick(f.w->PlayOrder()->cmdOK, Qt::LeftButton);
    });
    a.On("frmTutorial", [&](QWidget* w) {
        cards << w->windowTitle();
        // The two tutorial cards are saved as sequence-6 and sequence-7, from 5 plus the count of
        // cards so far.
        SaveShot(w, QStringLiteral("sequence-%1-tutorial").arg(5 + cards.size()));
        QTest::mouseClick(f.Table().Tutorial()->cmdOK, Qt::LeftButton);
    });
    a.On("frmChooseMap", [&](QWidget* w) {
        auto* d = qobject_cast<frmChooseMap*>(w);
        d->optMap[0]->click();
        SaveShot(w, "sequence-3-choose-map");
        d->cmdOK->click();
    });
    a.On("frmSkillDraw", [&](QWidget* w) {
        frmSkillDraw* d = f.Table().SkillDrawWindow();
        // The first card is drawn with the mouse and the rest with Space, so both ways of drawing
        // are used; Return then closes the dialog.
        QTest::mouseClick(d->picDeck, Qt::LeftButton);
        SaveShot(w, "sequence-4-skill-draw");
        while (d->DeckEnabled())
            QTest::keyClick(d, Qt::Key_Space);
        QTest::keyClick(d, Qt::Key_Return);
    });
    f.w->mnuGNew->trigger();

    // The whole sequence in the order the dialogs opened, with two tutorial cards at its end.
    EXPECT_EQ(a.seen, (QStringList{"frmNewGame", "frmChoosePlayers", "frmChooseMap", "frmSkillDraw",
                                   "frmPlayOrder", "frmTutorial", "frmTutorial"}));
    EXPECT_EQ(f.mod.Step, 0);
    EXPECT_TRUE(f.mod.Flow.GameInProgress);
    EXPECT_EQ(f.mod.GameType, vocab::MakingMoney);
    EXPECT_EQ(f.mod.Flow.MapName, "Tiny");
    EXPECT_EQ(cards, (QStringList{vocab::TutorialCardTitle(9), vocab::TutorialCardTitle(0)}));

    const QStringList names = {"Ann", "Bob", "Cyd"};
    const int banker = f.mod.Flow.Banker;
    ASSERT_TRUE(banker >= 1 && banker <= 3);
    // The banker is a seat from 1 to 3, and the label names that seat's player.
    EXPECT_EQ(bankerLine, names[banker - 1] + " has been selected Banker!");
    ASSERT_EQ(order.size(), 3);
    // PlayerOrder counts from 1: line i reads "i+1. name", e.g. if PlayerOrder[1] is 2 the first
    // line is "1. Bob".
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(order[i], QStringLiteral("%1. %2").arg(i + 1).arg(names[f.mod.Flow.PlayerOrder[size_t(i + 1)] - 1]));

    // Each player's first city waits on the strip; the drawn skills are on the information window.
    frmInfo* info = f.w->Info();
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle(), "Skill Card Results");
    // Six seats are checked; seats past the three players must show neither a strip icon nor a row
    // on the information window.
    for (int seat = 1; seat <= 6; ++seat) {
        const size_t k = size_t(seat - 1);
        if (seat > 3) {
            EXPECT_FALSE(f.w->picCity[k]->isVisible());
            EXPECT_FALSE(info->lblPlayer[k]->isVisible());
            continue;
        }
        const CPlayer* p = f.mod.Players(seat);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Name(), names[seat - 1]);
        const CCity* city = f.mod.Cities(seat, 1);
        ASSERT_NE(city, nullptr);
        // A first city starts with 20 people, and its education level is the skill drawn for that
        // player's first city.
        EXPECT_EQ(city->Population(), 20);
        EXPECT_EQ(p->CitySkill(1, 1), city->EducationLevel());
        EXPECT_TRUE(f.w->picCity[k]->isVisible());
        EXPECT_FALSE(f.w->picCity[k]->pixmap().isNull());
        EXPECT_EQ(f.w->picCity[k]->toolTip(), names[seat - 1]);
        EXPECT_EQ(info->lblPlayer[k]->text(), names[seat - 1]);
        EXPECT_EQ(info->lblEducation[k]->text(), f.mod.SkillNames[size_t(city->EducationLevel())]);
    }
    EXPECT_TRUE(f.w->pnlDragCity->isVisible());
    EXPECT_TRUE(f.w->Money()->isVisible());
    SaveShot(info, "sequence-8-skill-card-results");
    SaveShot(f.w.get(), "sequence-9-placement");
    // The skill draw window is made once at start-up and reused, not made again for this game.
    EXPECT_EQ(f.w->findChildren<frmSkillDraw*>().size(), 1) << "made once, at start-up";
}

TEST(frmMainNewGame, StartUpShowsItsStagesOnTheSplashAndMakesTheWindowsOnce)
{
    TinyMapFolder maps;
    MutuMod mod;
    MainFlow flow(mod);
    mod.Flow.MapFolder = maps.Path();
    frmSplash splash;
    QStringList stages;
    // Each stage is recorded as the splash announces it, and the splash must still be showing at
    // that moment.
    QObject::connect(&splash, &frmSplash::StatusShown, [&](const QString& text) {
        stages << text;
        EXPECT_TRUE(splash.isVisible());
        if (text == "Initializing Tessellon")
            SaveShot(&splash, "splash");
    });
    // The whole start-up runs inside the constructor; the splash is hidden again when it returns.
    frmMain w(mod, flow, CommandLine{}, &splash);
    EXPECT_EQ(splash.lblTitle->text(), "Mutuara:");
    EXPECT_EQ(splash.lblSubtitle->text(), "Vellorum");
    EXPECT_EQ(stages, (QStringList{"Loading", "Loading Map Picture", "Loading Map Data",
                                   "Initializing Tessellon", "Initializing Secondary Windows",
                                   "Initializing Main Window"}));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(mod.Flow.MapName, "Tiny");
    // Step -1 means no game is running yet.
    EXPECT_EQ(mod.Step, -1);
    // The secondary windows are there, hidden, before anything asks for them.
    for (const QWidget* window :
         std::initializer_list<const QWidget*>{w.findChild<frmNewGame*>(), w.findChild<frmChoosePlayers*>(),
                                               w.findChild<frmSkillDraw*>(), w.findChild<frmTutorial*>(),
                                               w.Info(), w.PlayOrder()}) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible());
    }
    // Only this call shows the main window.
    w.ShowAtStart();
    EXPECT_TRUE(w.isVisible());
}

TEST(frmMainNewGame, FillPlayersPrefillsChoosePlayers)
{
    CommandLine line;
    line.FillPlayers = true;
    MainFixture f(line);
    ModalAnswers a;
    QStringList names, colors;
    int rowsShown = 0;
    bool beginHasFocus = false, beginEnabled = false;
    a.On("frmNewGame", [&](QWidget* w) {
        // Only the player count is typed; the game type row stays as the dialog has it.
        QTest::keyClick(f.Table().NewGameWindow()->lstGameType, Qt::Key_3);
        SaveShot(w, "sequence-1-new-game");
        QTest::mouseClick(f.Table().NewGameWindow()->cmdOK, Qt::LeftButton);
    });
    a.On("frmChoosePlayers", [&](QWidget* w) {
        frmChoosePlayers* d = f.Table().ChoosePlayers();
        for (int i = 0; i < 6; ++i) {
            if (!d->txtName[size_t(i)]->isVisible())
                continue;
            ++rowsShown;
            names << d->txtName[size_t(i)]->text();
            colors << d->cboColor[size_t(i)]->currentText();
        }
        beginHasFocus = d->focusWidget() == d->cmdBegin;
        beginEnabled = d->cmdBegin->isEnabled();
        SaveShot(w, "sequence-2-choose-players");
        // Cancelled in the second dialog, so no game begins and the step stays at -1.
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    f.w->mnuGNew->trigger();
    EXPECT_EQ(rowsShown, 3);
    EXPECT_EQ(names, (QStringList{"Alex", "Betty", "Charles"}));
    EXPECT_EQ(colors, (QStringList{"Red", "Green", "Blue"}));
    EXPECT_TRUE(beginHasFocus);
    EXPECT_TRUE(beginEnabled);
    EXPECT_EQ(a.seen, (QStringList{"frmNewGame", "frmChoosePlayers"}));
    EXPECT_EQ(f.mod.Step, -1) << "cancelled: no game";
}

TEST(frmMainNewGame, CancellingNewGameKeepsTheRunningGame)
{
    MainFixture f;
    // A city is placed first, so the running game has an unsaved change and New Game has to ask
    // before going on.
    f.StartBarter({"Ann", "Bob"}, {0, 1});
    f.PickUpIcon(0);
    f.ClickCell(3, 4);
    const CCity* placed = f.mod.Cities(1, 1);
    ASSERT_EQ(placed->Location(), f.mod.CellName(3, 4));

    struct Case {
        const char* cancelIn;
        QStringList seen;
    };
    // The placed city is an unsaved change: New Game asks first, and is told to go on.
    const Case cases[] = {
        {"frmNewGame", {"frmMsgBox", "frmNewGame"}},
        {"frmChoosePlayers", {"frmMsgBox", "frmNewGame", "frmChoosePlayers"}},
    };
    for (const Case& c : cases) {
        ModalAnswers a;
        f.AnswerNewGame(a, vocab::Autonomy, {"Cy", "Di", "Ed"}, {2, 3, 4});
        // No is the answer that lets New Game go on, as the seen lists show: the next dialog opens
        // after the message box.
        a.On("frmMsgBox", [&](QWidget*) { f.Table().MsgBox()->cmdButton[msg::No]->click(); });
        // Replaces the default answer for the dialog of this case, so Escape cancels there and the
        // sequence stops.
        a.On(c.cancelIn, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        f.w->mnuGNew->trigger();
        EXPECT_EQ(a.seen, c.seen);
        // After either cancel the old Barter game is whole: same step, type, game number, players
        // and placed city.
        EXPECT_EQ(f.mod.Step, 0) << c.cancelIn;
        EXPECT_EQ(f.mod.GameType, vocab::Barter);
        EXPECT_EQ(f.mod.Flow.GameNumber, 1);
        EXPECT_EQ(f.mod.Players(1)->Name(), "Ann");
        EXPECT_EQ(f.mod.Players(3), nullptr);
        EXPECT_EQ(f.mod.Cities(1, 1), placed);
        EXPECT_FALSE(f.w->tsBoard->CellPicture(3, 4).isNull()) << "the city stays on the board";
        EXPECT_FALSE(f.w->picCity[0]->isVisible());
        EXPECT_TRUE(f.w->picCity[1]->isVisible());
    }
}

TEST(frmMainNewGame, DraggingStripIconsPlacesTheCities)
{
    MainFixture f;
    f.StartBarter({"Ann", "Bob"}, {0, 3});
    // End Phase stays off while any city is still on the strip.
    EXPECT_FALSE(f.w->tbButton["End Phase"]->isEnabled());

    f.PickUpIcon(0);
    EXPECT_FALSE(f.w->picCity[0]->isVisible()) << "the city hangs on the pointer";
    EXPECT_FALSE(f.mod.Click.DragTag.isEmpty());
    // Pointer 99 is the value the board takes while a city is dragged; stillDragging below treats
    // any nonzero value as a drag.
    EXPECT_EQ(f.w->tsBoard->MousePointer(), 99);
    QTest::mouseMove(f.w->tsBoard, f.CellPixel(3, 4));
    SaveShot(f.w.get(), "placement-dragging");
    f.ClickCell(3, 4);
    EXPECT_EQ(f.mod.Cities(1, 1)->Location(), f.mod.CellName(3, 4));
    EXPECT_FALSE(f.w->tsBoard->CellPicture(3, 4).isNull());
    EXPECT_TRUE(f.mod.Click.DragTag.isEmpty());
    EXPECT_FALSE(f.w->tbButton["End Phase"]->isEnabled()) << "Bob's city is still on the strip";

    // An occupied cell takes no second city; a free one does.
    f.PickUpIcon(1);
    f.ClickCell(3, 4);
    // The drop on an occupied cell is refused, and the city stays on the pointer for another try.
    EXPECT_NE(f.mod.Cities(2, 1)->Location(), f.mod.CellName(3, 4));
    EXPECT_EQ(f.mod.CityAt(f.mod.CellName(3, 4)), f.mod.Cities(1, 1));
    EXPECT_FALSE(f.mod.Click.DragTag.isEmpty());
    // The refusal is told in the status bar for a while, no window; the status text stays.
    EXPECT_EQ(f.w->statusBar()->currentMessage(), "Another city already stands on this cell.");
    // The passing message hides the status label, but the label keeps its text for when the
    // message has gone.
    EXPECT_FALSE(f.w->lblStatus->isVisible()) << "the passing message covers the status text";
    EXPECT_EQ(f.w->lblStatus->text(), vocab::StatusText(3));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A visible cell whose terrain holds only the Ocean bit is made at (5,5) to test the water
    // refusal.
    CBoard::Cell water;
    water.Visible = true;
    water.Terrain = 1 << vocab::Ocean;
    f.mod.Board.SetCell(5, 5, water);
    f.ClickCell(5, 5);
    EXPECT_EQ(f.w->statusBar()->currentMessage(), "A city cannot stand on water.");
    SaveShot(f.w.get(), "placement-on-water");
    f.ClickCell(6, 7);
    // A drop that works clears the passing message as well as placing the city.
    EXPECT_EQ(f.w->statusBar()->currentMessage(), "") << "a drop that succeeds clears the word";
    EXPECT_EQ(f.mod.Cities(2, 1)->Location(), f.mod.CellName(6, 7));
    // The strip label named picCity1 is hidden once its city stands on the board.
    EXPECT_FALSE(f.w->pnlDragCity->findChild<QLabel*>("picCity1")->isVisible());
    EXPECT_TRUE(f.w->tbButton["End Phase"]->isEnabled());
    EXPECT_TRUE(f.w->mnuEndPhase->isEnabled());
    SaveShot(f.w.get(), "placement-placed");
}

// A city on the pointer when a game is replaced is let go: the new game's icons can be picked up
// and placed, and the city panel shows the hovered cell again.
TEST(frmMainNewGame, NewGameAndLoadEndTheDrag)
{
    MainFixture f;
    f.StartBarter({"Ann", "Bob"}, {0, 3});
    f.PickUpIcon(0);
    f.ClickCell(3, 4);
    f.PickUpIcon(1);
    f.ClickCell(6, 7);
    {
        ModalAnswers a;
        a.On("frmMsgBox", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Y); });
        a.On("frmTutorial", [&f](QWidget*) { QTest::mouseClick(f.Table().Tutorial()->cmdOK, Qt::LeftButton); });
        // With both cities placed, End Phase is confirmed with Y and the game moves to step 1,
        // which is then saved for the load below.
        f.w->mnuEndPhase->trigger();
    }
    ASSERT_EQ(f.mod.Step, 1);
    QTemporaryDir games;
    const QString stepOne = games.filePath("step1.svg");
    QString error;
    ASSERT_TRUE(savegame::SaveGame(stepOne, f.mod, SavedWindow{}, &error)) << error.toStdString();

    // A drag shows in three places, a drag tag, a strip index or the board pointer, and any one of
    // them counts.
    auto stillDragging = [&f] {
        return !f.mod.Click.DragTag.isEmpty() || f.mod.Click.DraggedStripIndex != 0 ||
               f.w->tsBoard->MousePointer() != 0;
    };

    // A New Game while Ann's new city hangs on the pointer.
    f.StartBarter({"Cy", "Di"}, {1, 2});
    f.PickUpIcon(0);
    ASSERT_TRUE(stillDragging());
    // A second New Game started while a city hangs on the pointer must let it go, so that a fresh
    // icon can be picked up.
    f.StartBarter({"Ed", "Flo"}, {4, 5});
    EXPECT_FALSE(stillDragging());
    f.PickUpIcon(0);
    EXPECT_FALSE(f.w->picCity[0]->isVisible()) << "the icon is picked up";
    f.ClickCell(5, 5);
    EXPECT_EQ(f.mod.Cities(1, 1)->Location(), f.mod.CellName(5, 5));

    // A load while a placed city was picked up again.
    f.ClickCell(5, 5);
    ASSERT_TRUE(stillDragging());
    f.mod.Flow.GameFileName = stepOne;
    {
        ModalAnswers a;
        a.On("frmMsgBox", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); });
        // Loads the file named in GameFileName without a file dialog; no message box may open on
        // the way.
        f.flow.RunCommand("Load Game File");
        EXPECT_TRUE(a.seen.isEmpty()) << a.seen.join(", ").toStdString();
    }
    ASSERT_EQ(f.mod.Step, 1);
    ASSERT_EQ(f.mod.Players(1)->Name(), "Ann");
    EXPECT_FALSE(stillDragging());
    QTest::mouseMove(f.w->tsBoard, f.CellPixel(2, 2)); // no city there
    // The city panel follows the hovered cell again after the load: hidden over an empty cell,
    // showing Bob over his city.
    EXPECT_FALSE(f.w->Panels()->City()->pnlCity->isVisible());
    QTest::mouseMove(f.w->tsBoard, f.CellPixel(6, 7));
    EXPECT_TRUE(f.w->Panels()->City()->pnlCity->isVisible());
    EXPECT_EQ(f.w->Panels()->City()->lblName->text(), "Bob");
}
