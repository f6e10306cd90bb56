#include "actions/frmAccept.h"
#include "actions/frmWork.h"
#include "board/frmChooseMap.h"
#include "flow/MainFlow.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmMain.h"
#include "flow/frmNewGame.h"
#include "flow/frmSkillDraw.h"
#include "flow/frmTutorial.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/TinyMapFolder.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>

namespace {

// A whole Barter game for two, played the way players play it: the menus, the dialogs, the strip
// and the board, from "&New" to "The game is over.".
TEST(frmMainWholeGame, BarterFromNewGameToTheEnd)
{
    TinyMapFolder maps;
    MutuMod mod;
    MainFlow flow{mod};
    mod.Flow.MapFolder = maps.Path();
    auto w = std::make_unique<frmMain>(mod, flow);
    w->resize(900, 640);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QtTable& table = w->Table();

    QStringList questions;
    bool gameOverAsked = false;
    ModalAnswers a;
    a.On("frmNewGame", [&](QWidget*) {
        frmNewGame* d = table.NewGameWindow();
        d->lstGameType->setCurrentRow(vocab::Barter);
        QTest::keyClick(d->lstGameType, '2');
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    a.On("frmChoosePlayers", [&](QWidget*) {
        frmChoosePlayers* d = table.ChoosePlayers();
        d->txtName[0]->setText("Ann");
        d->txtName[1]->setText("Bob");
        d->cboColor[0]->setCurrentIndex(0);
        d->cboColor[1]->setCurrentIndex(3);
        QTest::mouseClick(d->cmdBegin, Qt::LeftButton);
    });
    a.On("frmChooseMap", [](QWidget* d) {
        auto* chooser = qobject_cast<frmChooseMap*>(d);
        chooser->optMap[0]->click();
        chooser->cmdOK->click();
    });
    a.On("frmSkillDraw", [&](QWidget*) {
        frmSkillDraw* d = table.SkillDrawWindow();
        while (d->DeckEnabled())
            QTest::keyClick(d, Qt::Key_Space);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    a.On("frmTutorial", [&](QWidget*) { QTest::mouseClick(table.Tutorial()->cmdOK, Qt::LeftButton); });
    a.On("frmTimedNotice", [](QWidget* d) { d->close(); });
    a.On("frmEvents", [](QWidget* d) { d->close(); });
    a.On("frmWork", [](QWidget* d) {
        auto* work = qobject_cast<frmWork*>(d);
        QTest::mouseClick(work->cmdHarvestUp[vocab::Wood], Qt::LeftButton);
        QTest::mouseClick(work->cmdOK, Qt::LeftButton);
    });
    a.On("frmMsgBox", [&](QWidget* d) {
        const QString prompt = table.MsgBox()->lblMessage->text();
        questions << prompt;
        gameOverAsked = gameOverAsked || prompt.startsWith("The game is over.");
        QTest::keyClick(d, prompt.startsWith("The game is over.") ? Qt::Key_N : Qt::Key_Y);
    });

    auto cellPixel = [&](int x, int y) {
        const tessellon::Tessellon* t = w->tsBoard;
        return QPoint(int(t->CenterX(int16_t(x), int16_t(y)) / t->PixelTwips()),
                      int(t->CenterY(int16_t(y), int16_t(x)) / t->PixelTwips()));
    };
    auto clickCell = [&](int x, int y) { QTest::mouseClick(w->tsBoard, Qt::LeftButton, {}, cellPixel(x, y)); };

    w->mnuGNew->trigger();
    ASSERT_EQ(mod.Step, 0);
    ASSERT_EQ(mod.GameType, vocab::Barter);

    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE(g);
        ASSERT_EQ(mod.Generation, g);
        // Placement: each icon from the strip onto a free cell.
        // Ann's cities go to (3, 4), (3, 6), (3, 8), Bob's to (6, 7), (6, 9), (6, 11).
        auto site = [g](int seat) { return seat == 1 ? std::pair{3, 2 + 2 * g} : std::pair{6, 5 + 2 * g}; };
        for (int seat = 1; seat <= 2; ++seat) {
            ASSERT_TRUE(w->picCity[size_t(seat - 1)]->isVisible());
            QTest::mousePress(w->picCity[size_t(seat - 1)], Qt::LeftButton);
            QTest::mouseRelease(w->picCity[size_t(seat - 1)], Qt::LeftButton);
            clickCell(site(seat).first, site(seat).second);
            ASSERT_TRUE(mod.Cities(seat, g));
            ASSERT_EQ(mod.Cities(seat, g)->Location(), mod.CellName(site(seat).first, site(seat).second));
        }
        ASSERT_TRUE(w->mnuEndPhase->isEnabled());
        w->mnuEndPhase->trigger();
        ASSERT_EQ(mod.Step, 1);

        // Ann plans a harvest of Wood in the production window.
        w->mnuAMode[0]->trigger();
        clickCell(site(1).first, site(1).second);
        EXPECT_GT(mod.Cities(1, g)->WorkersAllocated(), 0);
        w->mnuEndPhase->trigger();
        ASSERT_EQ(mod.Step, 2);

        w->mnuEndPhase->trigger();
    }
    EXPECT_TRUE(gameOverAsked);
    EXPECT_TRUE(mod.Flow.GameFinished);
    EXPECT_FALSE(mod.Flow.GameInProgress);
    EXPECT_EQ(mod.Generation, 3);
    EXPECT_EQ(mod.Step, -1);
    EXPECT_EQ(w->lblGeneration->text(), "No Game In Progress");
    EXPECT_TRUE(w->mnuVScores->isEnabled()); // the scores stay for viewing
    EXPECT_EQ(questions.count("Are all players finished placing their cities?"), 3);
    EXPECT_EQ(questions.count("Are you sure you want to end this generation?"), 3);
    SaveShot(w.get(), "whole-game-over");
}

// A line built and a city educated with the mouse: the Action menu, three clicks on the board
// and the confirmation; then the city educates itself.
TEST(frmMainWholeGame, BuildALineAndEducateACityByClicks)
{
    TinyMapFolder maps(0, 5); // sides every skill may build across
    MutuMod mod;
    MainFlow flow{mod};
    mod.Flow.MapFolder = maps.Path();
    auto w = std::make_unique<frmMain>(mod, flow);
    w->resize(900, 640);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QtTable& table = w->Table();
    QStringList confirmations;
    ModalAnswers a;
    a.On("frmNewGame", [&](QWidget*) {
        frmNewGame* d = table.NewGameWindow();
        d->lstGameType->setCurrentRow(vocab::Barter);
        QTest::keyClick(d->lstGameType, '1');
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    a.On("frmChoosePlayers", [&](QWidget*) {
        frmChoosePlayers* d = table.ChoosePlayers();
        d->txtName[0]->setText("Ann");
        d->cboColor[0]->setCurrentIndex(0);
        QTest::mouseClick(d->cmdBegin, Qt::LeftButton);
    });
    a.On("frmChooseMap", [](QWidget* d) {
        auto* chooser = qobject_cast<frmChooseMap*>(d);
        chooser->optMap[0]->click();
        chooser->cmdOK->click();
    });
    a.On("frmSkillDraw", [&](QWidget*) {
        frmSkillDraw* d = table.SkillDrawWindow();
        while (d->DeckEnabled())
            QTest::keyClick(d, Qt::Key_Space);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    a.On("frmTutorial", [&](QWidget*) { QTest::mouseClick(table.Tutorial()->cmdOK, Qt::LeftButton); });
    a.On("frmMsgBox", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Y); });
    a.On("frmAccept", [&](QWidget* d) {
        confirmations << d->windowTitle();
        QTest::mouseClick(qobject_cast<frmAccept*>(d)->cmdAccept, Qt::LeftButton);
    });
    auto clickCell = [&](int x, int y) {
        const tessellon::Tessellon* t = w->tsBoard;
        QTest::mouseClick(w->tsBoard, Qt::LeftButton, {},
                          QPoint(int(t->CenterX(int16_t(x), int16_t(y)) / t->PixelTwips()),
                                 int(t->CenterY(int16_t(y), int16_t(x)) / t->PixelTwips())));
    };

    w->mnuGNew->trigger();
    ASSERT_EQ(mod.Step, 0);
    QTest::mousePress(w->picCity[0], Qt::LeftButton);
    QTest::mouseRelease(w->picCity[0], Qt::LeftButton);
    clickCell(3, 6);
    w->mnuEndPhase->trigger();
    ASSERT_EQ(mod.Step, 1);

    // The builder, its own cell as the start, and a neighbour across a side it may cross.
    w->mnuAMode[1]->trigger();
    clickCell(3, 6);
    clickCell(3, 6);
    ASSERT_TRUE(mod.Click.ChoosingLineEnd);
    int finish = -1;
    for (int d = 0; d < 6 && finish < 0; ++d)
        if ((mod.Click.AllowedSides >> d) & 1)
            finish = d;
    ASSERT_GE(finish, 0);
    int16_t fx = 3, fy = 6;
    w->tsBoard->MoveCoord(fx, fy, finish);
    clickCell(fx, fy);
    ASSERT_EQ(mod.Transport.NumItems(), 1);
    EXPECT_EQ(mod.Transport.Links()[0].Loc2, mod.CellName(fx, fy));
    EXPECT_GT(mod.Cities(1, 1)->WorkersUsed(), 0);

    w->mnuAMode[2]->trigger();
    clickCell(3, 6);
    clickCell(3, 6);
    EXPECT_EQ(mod.Cities(1, 1)->Education(), 1);
    EXPECT_EQ(confirmations, (QStringList{"Confirm Action", "Confirm Action"}));
    SaveShot(w.get(), "line-built");
}

} // namespace
