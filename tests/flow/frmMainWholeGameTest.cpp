#include "actions/frmAccept.h"
#include "actions/frmWork.h"
#include "board/frmChooseMap.h"
#include "flow/MainFlow.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmInfo.h"
#include "flow/frmMain.h"
#include "flow/frmNewGame.h"
#include "flow/frmSkillDraw.h"
#include "flow/frmTutorial.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "panels/BoardPanels.h"
#include "panels/CellPanels.h"
#include "panels/HexPanel.h"
#include "scoring/frmScore.h"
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

// The main window on the Tiny map with the New Game sequence answered through its dialogs: a
// Barter game for the named players, the first map, every card drawn, every tutorial closed.
struct WholeGame {
    TinyMapFolder maps;
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;
    ModalAnswers a;

    WholeGame(int sideValue, const QStringList& names, const QList<int>& colors) : maps(0, sideValue)
    {
        mod.Flow.MapFolder = maps.Path();
        w = std::make_unique<frmMain>(mod, flow);
        w->resize(900, 640);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QtTable& table = w->Table();
        a.On("frmNewGame", [&table, n = int(names.size())](QWidget*) {
            frmNewGame* d = table.NewGameWindow();
            d->lstGameType->setCurrentRow(vocab::Barter);
            QTest::keyClick(d->lstGameType, char('0' + n));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        a.On("frmChoosePlayers", [&table, names, colors](QWidget*) {
            frmChoosePlayers* d = table.ChoosePlayers();
            for (int i = 0; i < names.size(); ++i) {
                d->txtName[size_t(i)]->setText(names[i]);
                d->cboColor[size_t(i)]->setCurrentIndex(colors[i]);
            }
            QTest::mouseClick(d->cmdBegin, Qt::LeftButton);
        });
        a.On("frmChooseMap", [](QWidget* d) {
            auto* chooser = qobject_cast<frmChooseMap*>(d);
            chooser->optMap[0]->click();
            chooser->cmdOK->click();
        });
        a.On("frmSkillDraw", [&table](QWidget*) {
            frmSkillDraw* d = table.SkillDrawWindow();
            while (d->DeckEnabled())
                QTest::keyClick(d, Qt::Key_Space);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        a.On("frmTutorial", [&table](QWidget*) { QTest::mouseClick(table.Tutorial()->cmdOK, Qt::LeftButton); });
    }

    QPoint CellPixel(int x, int y) const
    {
        const tessellon::Tessellon* t = w->tsBoard;
        return QPoint(int(t->CenterX(int16_t(x), int16_t(y)) / t->PixelTwips()),
                      int(t->CenterY(int16_t(y), int16_t(x)) / t->PixelTwips()));
    }
    void ClickCell(int x, int y) { QTest::mouseClick(w->tsBoard, Qt::LeftButton, {}, CellPixel(x, y)); }
    void HoverCell(int x, int y) { QTest::mouseMove(w->tsBoard, CellPixel(x, y)); }
};

// A whole Barter game for two, played the way players play it: the menus, the dialogs, the strip
// and the board, from "&New" to "The game is over.".
TEST(frmMainWholeGame, BarterFromNewGameToTheEnd)
{
    WholeGame g(-1, {"Ann", "Bob"}, {0, 3});
    MutuMod& mod = g.mod;
    frmMain* w = g.w.get();
    QtTable& table = w->Table();
    ModalAnswers& a = g.a;
    QStringList questions;
    bool gameOverAsked = false;
    a.On("frmTimedNotice", [](QWidget* d) { d->close(); });
    a.On("frmEvents", [](QWidget* d) { d->close(); });
    QStringList scoreSheets; // the summary's final column, each time the generation end shows it
    a.On("frmScore", [&](QWidget* d) {
        auto* score = qobject_cast<frmScore*>(d);
        scoreSheets << score->Summary().lblFinalGrade[0];
        QTest::mouseClick(score->cmdOK, Qt::LeftButton);
    });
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

    auto clickCell = [&g](int x, int y) { g.ClickCell(x, y); };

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
        if (w->Info()->isVisible())
            QTest::mouseClick(w->Info()->cmdOK, Qt::LeftButton);
        w->mnuEndPhase->trigger();
        ASSERT_EQ(mod.Step, 2);
        // The production window shows what was produced, and still does once step 2 has begun.
        EXPECT_TRUE(w->Info()->isVisible());
        EXPECT_EQ(w->Info()->windowTitle(), QStringLiteral("City Production for Generation %1").arg(g));
        EXPECT_EQ(w->Info()->lblMode->text(), "New Production");

        // The forest feeds nobody: Ann's cities get a Food each (as from a trade) to live to the
        // end, Bob's starve.
        for (int c = 1; c <= g; ++c)
            if (CCity* city = mod.Cities(1, c))
                city->AddRes(vocab::Food, 0);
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
    // The sheet after each generation's scoring; the grade once the third is scored.
    ASSERT_EQ(scoreSheets.size(), 3);
    EXPECT_EQ(scoreSheets[0], "");
    EXPECT_TRUE(scoreSheets[2].contains(" (")) << scoreSheets[2].toStdString();

    // The finished game's cities stay in memory for the scores, but nothing of them stays on the
    // board: no picture, no hex panel, no city in the panel of a cell that held one.
    int kept = 0;
    for (int seat = 1; seat <= 2; ++seat)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c) {
            const CCity* city = mod.Cities(seat, c);
            if (!city || city->Location().isEmpty())
                continue;
            ++kept;
            int x = 0, y = 0;
            mod.Naming().CellCoords(city->Location(), &x, &y);
            EXPECT_TRUE(w->tsBoard->CellPicture(int16_t(x), int16_t(y)).isNull()) << seat << " " << c;
            const HexPanel* hex = w->Panels()->HexPanelAt((seat - 1) * 3 + c - 1);
            EXPECT_TRUE(!hex || !hex->isVisible()) << seat << " " << c;
            g.HoverCell(x, y);
            EXPECT_FALSE(w->Panels()->City()->pnlCity->isVisible()) << seat << " " << c;
        }
    EXPECT_GT(kept, 0) << "no city of the game left to check";
    SaveShot(w, "whole-game-over");
}

// A line built and a city educated with the mouse: the Action menu, three clicks on the board
// and the confirmation; then the city educates itself.
TEST(frmMainWholeGame, BuildALineAndEducateACityByClicks)
{
    WholeGame g(5, {"Ann"}, {0}); // sides every skill may build across
    MutuMod& mod = g.mod;
    frmMain* w = g.w.get();
    ModalAnswers& a = g.a;
    QStringList confirmations;
    a.On("frmMsgBox", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Y); });
    a.On("frmAccept", [&](QWidget* d) {
        confirmations << d->windowTitle();
        QTest::mouseClick(qobject_cast<frmAccept*>(d)->cmdAccept, Qt::LeftButton);
    });
    auto clickCell = [&g](int x, int y) { g.ClickCell(x, y); };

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
    SaveShot(w, "line-built");
}

} // namespace
