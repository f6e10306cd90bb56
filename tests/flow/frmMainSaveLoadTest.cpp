// Saving and loading through the main window's own commands in every step of every game type:
// the games come from whole simulated games on USmap (played by the real flow with random
// moves, saved at the start of every step), are loaded through "&Load", saved again through
// "Save &As..." and loaded once more. The file dialogs and messages are answered by the test.

#include "flow/EndPhase.h"
#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "savegame/SaveCapture.h"
#include "savegame/SaveReader.h"
#include "savegame/SaveWriter.h"
#include "sim/Simulator.h"
#include "tests/support/ModalHelper.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>
#include "SourcePaths.h"

namespace {

// The shipped maps: only read (the games are on USmap).
const QString kMaps = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/");

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SavedGame ParseBytes(const QByteArray& bytes, const QString& name)
{
    QString error;
    auto saved = savegame::ParseSaveGame(bytes, name, &error);
    EXPECT_TRUE(saved) << name.toStdString() << ": " << error.toStdString();
    return saved.value_or(SavedGame{});
}

SavedGame Parse(const QString& path) { return ParseBytes(Bytes(path), path); }

// A captured game as a file gives it back (texts at their full widths).
SavedGame AsRead(const SavedGame& captured) { return ParseBytes(savegame::SaveGameBytes(captured), "captured"); }

// What the window shows of a game besides the game state itself.
struct Shown {
    int Step = 0;
    int CheckedMode = 0;
    QString Status;
    QString Turn;
    int Zoom = 0;
    std::vector<std::tuple<int, int, int, int, int32_t, int>> Lines;
    std::vector<std::pair<QString, QImage>> CityPictures;
    bool operator==(const Shown&) const = default;
};

// The main window, with the file dialogs answered
// from nextFile, messages confirmed and an interrupted Bank or Capitol pick made on the board.
struct SaveLoadWindow {
    QTemporaryDir games;
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;
    ModalAnswers a;
    QString nextFile;
    QStringList prompts;
    // Runs in place of the pick when it returns true.
    std::function<bool()> beforePick;

    SaveLoadWindow()
    {
        QStandardPaths::setTestModeEnabled(true);
        mod.Flow.MapFolder = kMaps;
        mod.Flow.ShowTutorialCards = false;
        w = std::make_unique<frmMain>(mod, flow);
        w->Table().nativeFileDialogs = false;
        w->resize(900, 700);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        a.On("QFileDialog", [this](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            if (nextFile.isEmpty())
                return dialog->reject();
            // Typed as a player types it: the dialog takes a name it has not listed yet.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            name->setText(nextFile);
            static_cast<QDialog*>(dialog)->accept();
        });
        a.On("frmMsgBox", [this](QWidget* d) {
            const QString prompt = w->Table().MsgBox()->lblMessage->text();
            if (prompt.contains("changes that are not saved"))
                return QTest::keyClick(d, Qt::Key_N); // the game played on is left, as a player leaves it
            prompts << prompt;
            QTest::keyClick(d, Qt::Key_Y); // a question is agreed to; a notice closes with Return
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Return);
            if (prompt.contains("please choose one of your cities"))
                QTimer::singleShot(0, w.get(), [this] {
                    if (!beforePick || !beforePick())
                        MakeThePick();
                });
        });
    }

    // The picker clicks each of its cities until one is taken.
    void MakeThePick()
    {
        const int p = mod.Flow.ActingPlayer;
        for (int c = 1; c <= vocab::CitiesPerPlayer && Picking(); ++c)
            if (const CCity* city = mod.Cities(p, c); city && !city->Location().isEmpty()) {
                int x = 0, y = 0;
                mod.Naming().CellCoords(city->Location(), &x, &y);
                ClickCell(x, y);
            }
    }

    bool Picking() const { return mod.BankLocation == "PICK1" || mod.CapitolLocation == "PICK1"; }

    void ClickCell(int x, int y)
    {
        const tessellon::Tessellon* t = w->tsBoard;
        QTest::mouseClick(w->tsBoard, Qt::LeftButton, {},
                          QPoint(int(t->CenterX(int16_t(x), int16_t(y)) / t->PixelTwips()),
                                 int(t->CenterY(int16_t(y), int16_t(x)) / t->PixelTwips())));
    }

    void Run(QAction* entry, const QString& file)
    {
        nextFile = file;
        entry->trigger();
    }

    SavedGame Capture() const
    {
        const Presentation::BoardView view = w->CurrentBoardView();
        SavedWindow window;
        window.StatusText = flow.Commands().StatusText;
        window.ActionMode = int16_t(flow.Commands().CheckedMode);
        window.ZoomEntry = int16_t(view.ZoomEntry);
        window.HScroll = int16_t(view.HScroll);
        window.VScroll = int16_t(view.VScroll);
        return savegame::CaptureGame(mod, window);
    }

    Shown Showing() const
    {
        Shown s{mod.Step, flow.Commands().CheckedMode, w->lblStatus->text(), flow.Commands().TurnName,
                w->CurrentBoardView().ZoomEntry, {}, {}};
        for (const auto& l : w->tsBoard->LineRecords())
            s.Lines.emplace_back(l.X1, l.Y1, l.X2, l.Y2, l.Color, l.Width);
        for (int p = 1; p <= vocab::MaxPlayers; ++p)
            for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
                if (const CCity* city = mod.Cities(p, c); city && !city->Location().isEmpty()) {
                    int x = 0, y = 0;
                    mod.Naming().CellCoords(city->Location(), &x, &y);
                    s.CityPictures.emplace_back(city->Location(), w->tsBoard->CellPicture(int16_t(x), int16_t(y)));
                }
        return s;
    }
};

// One simulated game of the type on the Tiny map, saved at the start of every step.
QString SimulatedGames(int type, const QString& mapFolder, const QString& dir)
{
    QDir().mkpath(dir);
    SimOptions o;
    o.GameType = type;
    o.Players = 3;
    o.Seed = 11;
    o.MapName = QStringLiteral("USmap");
    o.MapFolder = mapFolder;
    o.SaveDir = dir;
    const SimResult r = SimulateGame(o, 0);
    EXPECT_TRUE(r.Failure.isEmpty()) << r.Failure.toStdString();
    return dir;
}

// The file of the step in the latest generation that has one.
QString FileOfStep(const QString& dir, int step)
{
    for (int g = 3; g >= 1; --g) {
        const QString path = QDir(dir).filePath(QStringLiteral("game0-g%1-s%2.svg").arg(g).arg(step));
        if (QFile::exists(path))
            return path;
    }
    return {};
}

TEST(frmMainSaveLoad, EveryStepOfEveryGameTypeComesBackAsSaved)
{
    for (int type : {vocab::Barter, vocab::MajorityRule, vocab::MakingMoney, vocab::Autonomy}) {
        SaveLoadWindow f;
        const QString sims = SimulatedGames(type, kMaps, f.games.filePath("sim"));
        for (int step = 0; step <= 3; ++step) {
            SCOPED_TRACE(testing::Message() << "type " << type << " step " << step);
            const QString simulated = FileOfStep(sims, step);
            if (simulated.isEmpty()) {
                // Only Making Money has a step 3: the Bank and Capitol picks.
                EXPECT_NE(type, vocab::MakingMoney);
                EXPECT_EQ(step, 3);
                continue;
            }
            const SavedGame played = Parse(simulated);
            ASSERT_EQ(played.Step, step);

            // The game as played, loaded through the menu.
            f.prompts.clear();
            f.Run(f.w->mnuGLoad, simulated);
            ASSERT_EQ(f.mod.Flow.GameFileName, simulated);
            const SavedGame loaded = f.Capture();
            const SavedGame loadedAsRead = AsRead(loaded);
            EXPECT_EQ(loaded.LoadCount, played.LoadCount + 1);
            EXPECT_EQ(loaded.Generation, played.Generation);
            EXPECT_EQ(loadedAsRead.DepletionLog, played.DepletionLog);
            EXPECT_EQ(loadedAsRead.Links, played.Links);
            EXPECT_EQ(loaded.GovernmentFund, played.GovernmentFund);
            EXPECT_EQ(loadedAsRead.EventLog.mid(0, played.EventLog.size()), played.EventLog);
            EXPECT_EQ(f.w->tsBoard->LineRecords().size(), size_t(played.Links.size()));
            if (step == 3) {
                // The interrupted pick was asked again and made on the board.
                ASSERT_FALSE(f.prompts.isEmpty());
                EXPECT_TRUE(f.prompts.last().contains("please choose one of your cities to become the"));
                EXPECT_FALSE(f.Picking());
                EXPECT_EQ(f.mod.Step, played.CapitolLocation == "PICK1" ? 2 : 1);
            } else {
                EXPECT_TRUE(f.prompts.isEmpty()) << f.prompts.join(" | ").toStdString();
                EXPECT_EQ(f.mod.Step, step);
                for (int seat = 0; seat < vocab::MaxPlayers; ++seat) {
                    auto expected = played.Players[size_t(seat)];
                    // Placement starts again in the current generation.
                    if (expected && step == 0 && expected->Cities[size_t(played.Generation - 1)])
                        expected->Cities[size_t(played.Generation - 1)]->Location = QString(5, QLatin1Char(' '));
                    EXPECT_EQ(loadedAsRead.Players[size_t(seat)], expected) << "seat " << seat + 1;
                }
            }
            const Shown shown = f.Showing();

            // Saved through the menu: the file holds exactly what the window had.
            const QString again = f.games.filePath(QStringLiteral("t%1-s%2.svg").arg(type).arg(step));
            f.Run(f.w->mnuGSaveAs, again);
            ASSERT_EQ(f.mod.Flow.GameFileName, again);
            SavedGame expected = loaded;
            expected.SaveCount = int16_t(loaded.SaveCount + 1);
            EXPECT_EQ(Bytes(again), savegame::SaveGameBytes(expected));

            // Another game meanwhile, then the saved one again.
            f.Run(f.w->mnuGLoad, FileOfStep(sims, (step + 1) % 3));
            f.prompts.clear();
            f.Run(f.w->mnuGLoad, again);
            EXPECT_TRUE(f.prompts.isEmpty()) << f.prompts.join(" | ").toStdString();
            SavedGame reloaded = f.Capture();
            EXPECT_EQ(reloaded.LoadCount, loaded.LoadCount + 1);
            EXPECT_EQ(reloaded.SaveCount, loaded.SaveCount + 1);
            EXPECT_EQ(reloaded.EventLog.size(), loaded.EventLog.size() + 1); // one blank entry more per load
            reloaded.LoadCount = loaded.LoadCount;
            reloaded.SaveCount = loaded.SaveCount;
            reloaded.EventLog = loaded.EventLog;
            EXPECT_EQ(reloaded, loaded);
            EXPECT_TRUE(f.Showing() == shown) << "the board, status and turn as they were";
            if (type == vocab::MakingMoney && step == 2)
                SaveShot(f.w.get(), "save-load-money-step2");
        }
    }
}

} // namespace

namespace {

// A Making Money game at the end of its placement, saved and loaded through the menus while the
// Banker is being asked for the Bank: the loaded game asks the Banker again, and the pick made
// then goes on into the first step.
TEST(frmMainSaveLoad, ASaveDuringTheBankPickAsksTheBankerAgain)
{
    SaveLoadWindow f;
    const QString sims = SimulatedGames(vocab::MakingMoney, kMaps, f.games.filePath("sim"));
    const QString placed = QDir(sims).filePath("game0-g1-s1.svg");
    f.Run(f.w->mnuGLoad, placed);
    ASSERT_EQ(f.mod.Step, 1);
    const int banker = f.mod.Flow.Banker;
    // Back to the end of the placement, the Bank not chosen yet.
    f.mod.BankLocation.clear();
    f.flow.SetStep(0);
    const QString during = f.games.filePath("bank-pick.svg");
    bool saved = false;
    f.beforePick = [&] {
        if (saved)
            return false;
        saved = true;
        EXPECT_EQ(f.mod.BankLocation, "PICK1");
        EXPECT_EQ(f.mod.Step, 3);
        f.Run(f.w->mnuGSaveAs, during);
        f.Run(f.w->mnuGLoad, during);
        return true;
    };
    f.prompts.clear();
    EndPhase(f.flow); // what "&Finish City Placement" runs once every city is placed
    EXPECT_TRUE(saved) << f.prompts.join(" | ").toStdString() << " step " << f.mod.Step;
    const QString ask = f.mod.Players(banker)->Name() + ", please choose one of your cities to become the Bank.";
    EXPECT_EQ(f.prompts.count(ask), 2) << f.prompts.join(" | ").toStdString();
    EXPECT_EQ(Parse(during).BankLocation.trimmed(), "PICK1");
    EXPECT_EQ(Parse(during).Step, 3);
    EXPECT_FALSE(f.Picking());
    const CCity* bank = f.mod.CityAt(f.mod.BankLocation);
    ASSERT_TRUE(bank);
    EXPECT_EQ(f.mod.Step, 1);
    EXPECT_EQ(f.flow.Commands().CheckedMode, -1);
    EXPECT_EQ(f.mod.Flow.LoadCount, 2); // the simulated file, then the one saved during the pick
}

} // namespace

namespace {

// A late Making Money game loaded through the menu, shown at every zoom entry (for the eye:
// MUTUARA_SCREENSHOTS); the lines and city pictures are on the board at each.
TEST(frmMainSaveLoad, ALateGameAtEveryZoom)
{
    SaveLoadWindow f;
    f.w->resize(1280, 900);
    const QString sims = SimulatedGames(vocab::MakingMoney, kMaps, f.games.filePath("sim"));
    f.Run(f.w->mnuGLoad, QDir(sims).filePath("game0-g3-s2.svg"));
    ASSERT_EQ(f.mod.Generation, 3);
    for (int level : {2, 4, 8, 99}) {
        f.w->RestoreBoardView({level, 0, 0});
        QCoreApplication::processEvents();
        EXPECT_EQ(f.w->CurrentBoardView().ZoomEntry, level);
        EXPECT_EQ(f.w->tsBoard->LineRecords().size(), size_t(f.mod.Transport.NumItems()));
        for (const auto& [location, picture] : f.Showing().CityPictures)
            EXPECT_FALSE(picture.isNull()) << location.toStdString();
        SaveShot(f.w.get(), QStringLiteral("late-money-game-zoom-%1").arg(level));
    }
}

} // namespace
