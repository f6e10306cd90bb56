// The game in progress is kept in a recovery file after every command that changed it, and a
// crash or a killed process does not lose it: the next start offers to continue it. A save or a
// normal exit removes it. The commands are real clicks through the program's application object,
// and the last test kills the real program.

#include "flow/MainFlow.h"
#include "flow/RecoveryFile.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "savegame/SaveCapture.h"
#include "savegame/SaveGameFile.h"
#include "savegame/SaveWriter.h"
#include "tests/flow/NewGameAnswers.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/SimulatedGames.h"
#include "ui/GameApplication.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <tessellon/Tessellon.h>
#include "SourcePaths.h"

namespace {

const QString kMaps = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/");


// The saved game at path as the loader reads it, in a game of its own.
std::unique_ptr<MutuMod> Loaded(const QString& path, QString* error)
{
    auto mod = std::make_unique<MutuMod>();
    mod->Flow.MapFolder = kMaps;
    if (!savegame::LoadGame(path, *mod, nullptr, error))
        return nullptr;
    return mod;
}

// The main window keeping its game in a recovery file of the test's own. Questions of the
// game's message box are answered by `answer` (a result code) and remembered.
struct RecoveringWindow {
    QTemporaryDir store;
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;
    ModalAnswers a;
    QStringList questions;
    int answer = msg::Yes;

    explicit RecoveringWindow(const QString& recovery, const QString& game = {}, int answerWith = msg::Yes)
        : answer(answerWith)
    {
        QStandardPaths::setTestModeEnabled(true);
        mod.Flow.MapFolder = kMaps;
        mod.Flow.ShowTutorialCards = false;
        a.On("frmMsgBox", [this](QWidget* d) {
            questions << w->Table().MsgBox()->lblMessage->text();
            auto* box = static_cast<frmMsgBox*>(d);
            QPushButton* button = box->cmdButton[size_t(answer)];
            if (button && button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
            else
                QTest::keyClick(d, Qt::Key_Return);
        });
        CommandLine line;
        line.GamePath = game;
        w = std::make_unique<frmMain>(mod, flow, line);
        w->UseRecoveryFile(recovery);
        w->resize(1000, 720);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // The start-up's saved game, or question, comes from a timer after the first showing.
        QTest::qWait(50);
    }

    void Click(const QString& key)
    {
        QWidget* button = w->tbToolbar->widgetForAction(w->tbButton[key]);
        ASSERT_TRUE(button && button->isEnabled()) << key.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

struct Fixture {
    QTemporaryDir games;
    QTemporaryDir data;
    QString Recovery() const { return data.filePath(QStringLiteral("recovery/game.svg")); }
    // A game in its second generation, production step, of its own copy.
    QString Game() const
    {
        const QString path = data.filePath(QStringLiteral("played.svg"));
        if (!QFile::exists(path))
            QFile::copy(SimulatedGame(games, vocab::MakingMoney, 3, "g2-s1"), path);
        return path;
    }
};

} // namespace

TEST(RecoveryFile, LivesInTheProgramsDataFolderNotAmongSavedGames)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(RecoveryFile::DefaultPath(), QDir(data).filePath("recovery/game.svg"));
    EXPECT_EQ(RecoveryFile().Path(), RecoveryFile::DefaultPath());
}

// While a game is played: what each command leaves in the recovery file.
TEST(frmMainRecovery, TheFileFollowsTheGame)
{
    ASSERT_TRUE(dynamic_cast<GameApplication*>(qApp));
    struct Case {
        const char* name;
        std::function<void(RecoveringWindow&)> act;
        bool kept; // else the file is gone
    };
    const Case cases[] = {
        {"loading a game", [](RecoveringWindow&) {}, true},
        {"a command that changes the game",
         [](RecoveringWindow& f) {
             f.flow.RegisterCommand(QStringLiteral("Score"), [&f] { f.mod.Players(1)->SetMoney(12345); });
             f.Click(QStringLiteral("Score"));
         },
         true},
        {"a command that changes the step",
         [](RecoveringWindow& f) {
             f.flow.RegisterCommand(QStringLiteral("Score"), [&f] { f.flow.SetStep(2); });
             f.Click(QStringLiteral("Score"));
         },
         true},
        {"the game is over: nothing left to lose",
         [](RecoveringWindow& f) {
             f.flow.RegisterCommand(QStringLiteral("Score"), [&f] {
                 f.mod.Flow.GameInProgress = false;
                 f.mod.Flow.GameFinished = true;
             });
             f.Click(QStringLiteral("Score"));
         },
         false},
        {"saving", [](RecoveringWindow& f) { f.Click(QStringLiteral("Save Game")); }, false},
        {"a normal exit", [](RecoveringWindow& f) { f.w->close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture x;
        RecoveringWindow f(x.Recovery(), x.Game());
        ASSERT_EQ(f.mod.Generation, 2);
        ASSERT_EQ(f.mod.Step, 1);
        ASSERT_TRUE(QFile::exists(x.Recovery())) << "a loaded game is kept at once";
        c.act(f);
        QTest::qWait(20);
        ASSERT_EQ(QFile::exists(x.Recovery()), c.kept);
        if (!c.kept)
            continue;
        QString error;
        const std::unique_ptr<MutuMod> kept = Loaded(x.Recovery(), &error);
        ASSERT_TRUE(kept) << error.toStdString();
        EXPECT_EQ(kept->Generation, f.mod.Generation);
        EXPECT_EQ(kept->Step, f.mod.Step);
        EXPECT_EQ(kept->Players(1)->Money(), f.mod.Players(1)->Money());
        // Kept aside, not saved: the player's own file stays the game's.
        EXPECT_EQ(f.mod.Flow.GameFileName, x.Game());
    }
}

// Looking around changes nothing of the game and writes nothing.
TEST(frmMainRecovery, ZoomingWritesNothing)
{
    Fixture x;
    RecoveringWindow f(x.Recovery(), x.Game());
    ASSERT_TRUE(QFile::remove(x.Recovery()));
    f.Click(QStringLiteral("Zoom Out"));
    f.Click(QStringLiteral("Fit To Window"));
    QTest::mouseMove(f.w->tsBoard, QPoint(40, 40));
    QTest::qWait(20);
    EXPECT_FALSE(QFile::exists(x.Recovery()));
}

// The next start after a game was cut short: yes brings it back at its step, no removes it.
TEST(frmMainRecovery, TheNextStartOffersToContinue)
{
    for (const int answer : {int(msg::Yes), int(msg::No)}) {
        SCOPED_TRACE(answer == msg::Yes ? "yes" : "no");
        Fixture x;
        {
            RecoveringWindow first(x.Recovery(), x.Game());
            first.flow.RegisterCommand(QStringLiteral("Score"), [&first] { first.mod.Players(2)->SetMoney(4321); });
            first.Click(QStringLiteral("Score"));
            // Gone without closing, as after a crash.
        }
        ASSERT_TRUE(QFile::exists(x.Recovery()));

        RecoveringWindow next(x.Recovery(), {}, answer);
        ASSERT_EQ(next.questions.size(), 1);
        EXPECT_EQ(next.questions[0], "The last game was not ended properly.\r\nDo you want to continue it?");
        if (answer == msg::No) {
            EXPECT_FALSE(QFile::exists(x.Recovery()));
            EXPECT_FALSE(next.mod.Flow.GameInProgress);
            continue;
        }
        EXPECT_TRUE(next.mod.Flow.GameInProgress);
        EXPECT_EQ(next.mod.Generation, 2);
        EXPECT_EQ(next.mod.Step, 1);
        EXPECT_EQ(next.mod.Players(2)->Money(), 4321);
        EXPECT_TRUE(next.w->mnuGSave->isEnabled());
        // "&Save" asks where: the recovery file is not the player's.
        EXPECT_TRUE(next.mod.Flow.GameFileName.isEmpty());
        EXPECT_TRUE(QFile::exists(x.Recovery()));
        // Still a whole game after the load counted in it.
        QTemporaryDir copy;
        ASSERT_TRUE(QFile::copy(x.Recovery(), copy.filePath("again.svg")));
        QString error;
        const std::unique_ptr<MutuMod> again = Loaded(copy.filePath("again.svg"), &error);
        ASSERT_TRUE(again) << error.toStdString();
        EXPECT_EQ(again->Players(2)->Money(), 4321);
    }
}

// A New Game keeps the earlier game's recovery file until the new game has something to lose.
TEST(frmMainRecovery, ANewGameReplacesTheFileOnceItChanged)
{
    Fixture x;
    RecoveringWindow f(x.Recovery(), x.Game(), msg::No); // unsaved changes: discarded
    auto kept = [&] {
        QFile file(x.Recovery());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray earlier = kept();
    ASSERT_FALSE(earlier.isEmpty());
    AnswerNewGameDialogs(f.a, *f.w, vocab::Barter, {"Ann", "Bob"}, {3, 0});
    f.w->mnuGNew->trigger();
    ASSERT_EQ(f.mod.Generation, 1);
    ASSERT_EQ(f.mod.Step, 0);
    QTest::qWait(20);
    EXPECT_EQ(kept(), earlier);

    f.flow.RegisterCommand(QStringLiteral("Score"), [&f] { f.mod.Players(1)->SetMoney(777); });
    f.Click(QStringLiteral("Score"));
    QString error;
    const std::unique_ptr<MutuMod> now = Loaded(x.Recovery(), &error);
    ASSERT_TRUE(now) << error.toStdString();
    EXPECT_EQ(now->Generation, 1);
    EXPECT_EQ(now->Players(1)->Money(), 777);
}

// The real program, killed mid-game: the recovery file is a whole game at the step reached.
TEST(frmMainRecovery, AKilledProgramLeavesItsGame)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString game = home.filePath("played.svg");
    {
        QTemporaryDir games;
        ASSERT_TRUE(QFile::copy(SimulatedGame(games, vocab::MakingMoney, 3, "g2-s1"), game));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    const QString recovery = home.filePath("data/mutuara/recovery/game.svg");

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(MUTUARA_PROGRAM_PATH), {game});
    ASSERT_TRUE(program.waitForStarted(10000));
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(recovery) && waited.elapsed() < 30000 && program.state() == QProcess::Running)
        QTest::qWait(20);
    ASSERT_TRUE(QFile::exists(recovery)) << "no recovery file after " << waited.elapsed() << " ms";
    ::kill(pid_t(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

    // Only the finished file is ever seen under its name: it loads whole.
    QString error;
    const std::unique_ptr<MutuMod> kept = Loaded(recovery, &error);
    ASSERT_TRUE(kept) << error.toStdString();
    const std::unique_ptr<MutuMod> original = Loaded(game, &error);
    ASSERT_TRUE(original) << error.toStdString();
    EXPECT_EQ(kept->Generation, 2);
    EXPECT_EQ(kept->Step, 1);
    // The same game, but for the event log the running program had begun and the window's
    // values kept with it.
    SavedGame keptGame = savegame::CaptureGame(*kept);
    SavedGame originalGame = savegame::CaptureGame(*original);
    EXPECT_EQ(keptGame.LoadCount, originalGame.LoadCount);
    keptGame.EventLog = originalGame.EventLog = {};
    EXPECT_TRUE(savegame::SaveGameBytes(keptGame) == savegame::SaveGameBytes(originalGame));
}
