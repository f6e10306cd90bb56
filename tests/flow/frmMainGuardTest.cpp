// An error raised while a click is handled does not end the program: the player is told, and the
// game is as it was before the command. The commands are made to fail by the test, after they
// changed the game; the clicks are real mouse clicks through the program's application object.

#include "flow/GameFiles.h"
#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "game/RuntimeError.h"
#include "savegame/SaveCapture.h"
#include "savegame/SaveWriter.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/SimulatedGames.h"
#include "ui/GameApplication.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"

#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>
#include "SourcePaths.h"

namespace {

struct GuardedWindow {
    QTemporaryDir games;
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;
    ModalAnswers a;
    QStringList errors;   // the error boxes, in order
    QStringList messages; // the game's own message box
    QStringList hooked;   // what the top-level hook heard

    GuardedWindow()
    {
        QStandardPaths::setTestModeEnabled(true);
        mod.Flow.MapFolder = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/");
        mod.Flow.ShowTutorialCards = false;
        w = std::make_unique<frmMain>(mod, flow);
        w->resize(1000, 720);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(10);
        a.On("QMessageBox", [this](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            errors << box->text();
            box->accept();
        });
        a.On("frmMsgBox", [this](QWidget* d) {
            messages << w->Table().MsgBox()->lblMessage->text();
            QTest::keyClick(d, Qt::Key_Return);
        });
        GameApplication::SetTopLevelErrorHook([this](const QString& m) { hooked << m; });
    }
    ~GuardedWindow() { GameApplication::SetTopLevelErrorHook({}); }

    QByteArray Game() const { return savegame::SaveGameBytes(savegame::CaptureGame(mod)); }

    // The toolbar button of the key, clicked with the mouse.
    void Click(const QString& key)
    {
        QWidget* button = w->tbToolbar->widgetForAction(w->tbButton[key]);
        ASSERT_TRUE(button && button->isEnabled()) << key.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Changes that a command might make on its way: money, people, a line, the step.
    void Spoil()
    {
        for (int p = 1; p <= vocab::MaxPlayers; ++p)
            if (CPlayer* player = mod.Players(p)) {
                player->SetMoney(12345);
                for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
                    if (CCity* city = mod.Cities(p, c))
                        city->SetPopulation(1);
            }
        mod.Transport.Clear();
        flow.SetStep(2);
    }
};

// A toolbar command that changes the game and then fails, on a game in its second generation.
TEST(frmMainGuard, ACommandThatFailsLeavesTheGameAsItWas)
{
    ASSERT_TRUE(dynamic_cast<GameApplication*>(qApp));
    GuardedWindow f;
    ASSERT_TRUE(gamefiles::LoadGameFile(f.flow, SimulatedGame(f.games, vocab::MakingMoney, 3, "g2-s1")));
    ASSERT_EQ(f.mod.Step, 1);
    const QByteArray before = f.Game();
    const int links = f.mod.Transport.NumItems();
    ASSERT_GT(links, 0);
    const int errorsBefore = GameApplication::TopLevelErrors();

    f.flow.RegisterCommand(QStringLiteral("Score"), [&f] {
        f.Spoil();
        throw RuntimeError::SubscriptOutOfRange();
    });
    f.Click(QStringLiteral("Score"));

    EXPECT_EQ(GameApplication::TopLevelErrors(), errorsBefore + 1);
    ASSERT_EQ(f.hooked.size(), 1);
    EXPECT_EQ(f.hooked[0], "Run-time error '9':\n\nSubscript out of range");
    ASSERT_EQ(f.errors.size(), 1) << f.messages.join(" | ").toStdString();
    EXPECT_TRUE(f.errors[0].startsWith("Run-time error '9':\n\nSubscript out of range")) << f.errors[0].toStdString();
    EXPECT_EQ(f.Game(), before);
    EXPECT_EQ(f.mod.Step, 1);
    EXPECT_EQ(f.w->tsBoard->LineRecords().size(), size_t(links));
    EXPECT_TRUE(f.w->mnuGSave->isEnabled());

    // The program goes on: a command that works works.
    bool ran = false;
    f.flow.RegisterCommand(QStringLiteral("Score"), [&ran] { ran = true; });
    f.Click(QStringLiteral("Score"));
    EXPECT_TRUE(ran);
    EXPECT_EQ(GameApplication::TopLevelErrors(), errorsBefore + 1);
}

// The error is raised inside a window the command opened (here: from a timer while the game's
// message box waits). The command runs to its end; then the game goes back to where it was
// before the command, and the player was told once.
TEST(frmMainGuard, AnErrorInsideACommandsWindowUndoesTheWholeCommand)
{
    GuardedWindow f;
    ASSERT_TRUE(gamefiles::LoadGameFile(f.flow, SimulatedGame(f.games, vocab::Barter, 2, "g2-s1")));
    const QByteArray before = f.Game();
    const int errorsBefore = GameApplication::TopLevelErrors();
    bool ended = false;
    f.flow.RegisterCommand(QStringLiteral("Score"), [&] {
        f.mod.Flow.GameNumber = 99;
        QTimer::singleShot(0, [] { throw RuntimeError::Overflow(); });
        QTimer::singleShot(0, [] { throw std::runtime_error("a second failure"); });
        f.w->Table().ShowMessage(QStringLiteral("Working"), 0, QStringLiteral("App.Title"));
        f.Spoil();
        ended = true;
    });
    f.Click(QStringLiteral("Score"));

    EXPECT_TRUE(ended);
    EXPECT_EQ(GameApplication::TopLevelErrors(), errorsBefore + 2);
    ASSERT_EQ(f.errors.size(), 1);
    EXPECT_TRUE(f.errors[0].startsWith("Run-time error '6':\n\nOverflow")) << f.errors[0].toStdString();
    EXPECT_EQ(f.messages, QStringList{"Working"});
    EXPECT_EQ(f.Game(), before);
}

// During city placement the cities already placed stay where they are when a command fails.
TEST(frmMainGuard, PlacementGoesOnWhereItWas)
{
    GuardedWindow f;
    ASSERT_TRUE(gamefiles::LoadGameFile(f.flow, SimulatedGame(f.games, vocab::Barter, 2, "g2-s1")));
    // The second generation's cities: the first placed, the second still on the strip.
    f.flow.SetStep(0);
    f.mod.Cities(2, 2)->SetLocation(QString());
    auto& icons = f.flow.EditCommands().CityIconVisible;
    icons = {false, true, false, false, false, false};
    f.flow.Publish();
    const QString placed = f.mod.Cities(1, 2)->Location();
    ASSERT_FALSE(placed.isEmpty());
    const QByteArray before = f.Game();

    f.flow.RegisterCommand(QStringLiteral("Score"), [&f] {
        f.mod.Cities(1, 2)->SetLocation(QString());
        throw RuntimeError::InvalidArgument();
    });
    f.Click(QStringLiteral("Score"));

    EXPECT_EQ(f.errors.size(), 1);
    EXPECT_EQ(f.Game(), before);
    EXPECT_EQ(f.mod.Cities(1, 2)->Location(), placed);
    EXPECT_FALSE(f.w->picCity[0]->isVisibleTo(f.w.get()));
    EXPECT_TRUE(f.w->picCity[1]->isVisibleTo(f.w.get()));
    int x = 0, y = 0;
    f.mod.Naming().CellCoords(placed, &x, &y);
    EXPECT_FALSE(f.w->tsBoard->CellPicture(int16_t(x), int16_t(y)).isNull());
}

} // namespace
