#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "savegame/SaveCapture.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/TinyMapFolder.h"
#include "ui/QtTable.h"
#include "ui/GameFileDialog.h"
#include "ui/frmMsgBox.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>

namespace {

// The main window over a Making Money game on the Tiny map in its action step: two players with
// a city each and one line of player 1.
struct Window {
    TinyMapFolder maps;
    QTemporaryDir games;
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;

    Window()
    {
        QStandardPaths::setTestModeEnabled(true); // the remembered folder stays out of the user's settings
        mod.Flow.MapFolder = maps.Path();
        w = std::make_unique<frmMain>(mod, flow);
        w->Table().nativeFileDialogs = false;
        mod.Flow.ShowTutorialCards = false;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QSettings().remove(QStringLiteral("SavedGames/LastFolder")); // no folder left by other tests
        for (int p = 1; p <= 2; ++p) {
            auto player = std::make_unique<CPlayer>();
            player->SetName(QStringLiteral("Player %1").arg(p));
            player->SetColor(int16_t(p - 1));
            mod.SetPlayers(p, std::move(player));
            auto city = std::make_unique<CCity>();
            city->SetPopulation(20);
            city->SetLocation(mod.CellName(2 * p, 3));
            mod.SetCities(p, 1, std::move(city));
        }
        mod.GameType = vocab::MakingMoney;
        mod.Generation = 1;
        mod.Flow.GameInProgress = true;
        mod.Flow.Banker = 1;
        mod.Flow.PlayerOrder = {0, 1, 2, 0, 0, 0, 0};
        mod.Transport.Add(mod.CellName(2, 4), mod.CellName(2, 3), 1);
        flow.SetStep(1);
        flow.UpdateEverything();
        w->ApplyCommands();
        w->RememberGameAsSaved(); // as if just loaded: nothing to lose yet
    }

    // Runs a menu entry whose file dialog is answered with path ("" cancels).
    void Run(QAction* entry, const QString& path)
    {
        WhenModal([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->objectName(), "dlgGameFile");
            if (path.isEmpty())
                return dialog->reject();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // the dialog's own accept checks the name
        });
        entry->trigger();
    }
};

TEST(frmMainGameFiles, SaveAndLoadThroughTheMenusRestoreTheGame)
{
    Window f;
    const QString path = f.games.filePath("first.svg");
    f.Run(f.w->mnuGSaveAs, path);
    ASSERT_EQ(f.mod.Flow.GameFileName, path);
    ASSERT_EQ(f.w->mnuGRecent.size(), 1);
    EXPECT_EQ(f.w->mnuGRecent[0]->text(), "&1 first.svg");
    const auto saved = savegame::CaptureGame(f.mod);

    f.mod.Generation = 2;
    f.mod.Transport.Clear();
    f.w->tsBoard->ClearLines();
    {
        ModalAnswers a; // the changes are discarded
        a.On("frmMsgBox", [&](QWidget*) { f.w->Table().MsgBox()->cmdButton[msg::No]->click(); });
        a.On("QFileDialog", [&](QWidget* d) {
            qobject_cast<QFileDialog*>(d)->selectFile(path);
            static_cast<QDialog*>(d)->accept();
        });
        f.w->mnuGLoad->trigger();
        EXPECT_EQ(a.seen, (QStringList{"frmMsgBox", "QFileDialog"}));
    }
    auto loaded = savegame::CaptureGame(f.mod);
    EXPECT_EQ(loaded.LoadCount, 1);
    loaded.LoadCount = saved.LoadCount;
    EXPECT_EQ(loaded.Players, saved.Players);
    EXPECT_EQ(loaded.Links, saved.Links);
    EXPECT_EQ(loaded.Generation, 1);
    EXPECT_EQ(loaded.Step, 1);
    EXPECT_EQ(f.w->tsBoard->LineRecords().size(), 1u);
    EXPECT_TRUE(f.w->mnuGSave->isEnabled());
    EXPECT_EQ(f.w->lblStatus->text(), f.flow.Commands().StatusText);
    SaveShot(f.w.get(), "loaded-game");

    // A cancelled dialog changes nothing; the second load counts again.
    f.Run(f.w->mnuGLoad, QString());
    EXPECT_EQ(f.mod.Flow.LoadCount, 1);
    f.w->mnuGRecent[0]->trigger();
    EXPECT_EQ(f.mod.Flow.LoadCount, 2);
}

TEST(frmMainGameFiles, ADamagedFileIsReportedAndTheGameStays)
{
    Window f;
    const QString path = f.games.filePath("damaged.svg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(40, 'x'));
    file.close();
    const auto running = savegame::CaptureGame(f.mod);
    QString prompt;
    WhenModal([&](QWidget* modal) {
        WhenModal([&](QWidget* box) {
            if (auto* msgBox = f.w->findChild<frmMsgBox*>())
                prompt = msgBox->lblMessage->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    f.w->mnuGLoad->trigger();
    EXPECT_TRUE(prompt.startsWith("damaged.svg")) << prompt.toStdString();
    EXPECT_EQ(savegame::CaptureGame(f.mod), running);
    EXPECT_EQ(f.w->tsBoard->LineRecords().size(), 0u); // the running game's board as it was
    EXPECT_TRUE(f.w->mnuGRecent.isEmpty());
}

} // namespace

namespace {

// A game on a generated map travels with its map and comes back on the map "Saved", whose
// files the load extracted; "Save &Map As..." is offered for it.
TEST(frmMainGameFiles, AGameOnRandomComesBackOnSaved)
{
    Window f;
    for (const char* suffix : {".txt", ".bmp"})
        ASSERT_TRUE(QFile::copy(f.maps.Path() + "Tiny" + suffix, f.maps.Path() + "Random" + suffix));
    f.mod.Flow.MapName = "Random";
    const QString path = f.games.filePath("random.svg");
    f.Run(f.w->mnuGSaveAs, path);
    ASSERT_EQ(f.mod.Flow.GameFileName, path);
    QFile::remove(f.maps.Path() + "Random.txt"); // the next generated map replaces it
    QFile::remove(f.maps.Path() + "Random.bmp");

    f.Run(f.w->mnuGLoad, path);
    EXPECT_EQ(f.mod.Flow.MapName, "Saved");
    EXPECT_TRUE(QFile::exists(f.maps.Path() + "Saved.txt"));
    EXPECT_TRUE(QFile::exists(f.maps.Path() + "Saved.bmp"));
    EXPECT_TRUE(f.mod.Board.IsLoaded());
    EXPECT_FALSE(f.w->tsBoard->Picture().isNull());
    EXPECT_EQ(f.w->tsBoard->LineRecords().size(), 1u);
    EXPECT_TRUE(f.w->mnuGSaveMap->isEnabled());
    EXPECT_EQ(f.mod.Flow.LoadCount, 1);

    // Saved again, it goes out as "Random" with the map embedded; a second load counts again.
    f.w->mnuGSave->trigger(); // the current file: no dialog
    EXPECT_EQ(savegame::CaptureGame(f.mod).SaveCount, 2);
    f.Run(f.w->mnuGLoad, path);
    EXPECT_EQ(f.mod.Flow.MapName, "Saved");
    EXPECT_EQ(f.mod.Flow.LoadCount, 2);
}

} // namespace

namespace {

void Press(frmMain& w, int code) { w.Table().MsgBox()->cmdButton[size_t(code)]->click(); }

// Load, a recent game and New Game over unsaved changes ask first: save, discard or cancel.
TEST(frmMainGameFiles, UnsavedChangesAreSavedDiscardedOrKeptFirst)
{
    Window f;
    const QString path = f.games.filePath("kept.svg");
    f.Run(f.w->mnuGSaveAs, path);
    ASSERT_EQ(f.w->mnuGRecent.size(), 1);
    EXPECT_EQ(f.w->statusBar()->currentMessage(), "Game saved to " + QDir::toNativeSeparators(path));

    {   // Nothing changed since the save: no question.
        ModalAnswers a;
        a.On("QFileDialog", [](QWidget* d) { qobject_cast<QFileDialog*>(d)->reject(); });
        f.w->mnuGLoad->trigger();
        EXPECT_EQ(a.seen, QStringList{"QFileDialog"});
    }

    f.mod.Generation = 2; // played on
    QString prompt;
    const std::function<void()> entries[] = {[&] { f.w->mnuGLoad->trigger(); },
                                             [&] { f.w->mnuGRecent[0]->trigger(); },
                                             [&] { f.w->mnuGNew->trigger(); }};
    for (const auto& entry : entries) { // Cancel: back to the game as it is
        ModalAnswers a;
        a.On("frmMsgBox", [&](QWidget*) {
            prompt = f.w->Table().MsgBox()->lblMessage->text();
            SaveShot(f.w->Table().MsgBox(), "unsaved-changes");
            Press(*f.w, msg::Cancel);
        });
        entry();
        EXPECT_EQ(a.seen, QStringList{"frmMsgBox"});
        EXPECT_EQ(f.mod.Generation, 2);
        EXPECT_EQ(f.mod.Flow.LoadCount, 0);
    }
    EXPECT_TRUE(prompt.contains("changes that are not saved")) << prompt.toStdString();

    {   // Save: the changes go to the current file, then the recent game is loaded from it.
        ModalAnswers a;
        a.On("frmMsgBox", [&](QWidget*) { Press(*f.w, msg::Yes); });
        f.w->mnuGRecent[0]->trigger();
        EXPECT_EQ(a.seen, QStringList{"frmMsgBox"});
        EXPECT_EQ(f.mod.Flow.LoadCount, 1);
        EXPECT_EQ(f.mod.Generation, 2) << "the saved changes came back";
    }

    f.mod.Generation = 3;
    {   // Discard: the file's game replaces them.
        ModalAnswers a;
        a.On("frmMsgBox", [&](QWidget*) { Press(*f.w, msg::No); });
        f.w->mnuGRecent[0]->trigger();
        EXPECT_EQ(a.seen, QStringList{"frmMsgBox"});
        EXPECT_EQ(f.mod.Generation, 2);
        EXPECT_EQ(f.mod.Flow.LoadCount, 2);
    }
}

TEST(frmMainGameFiles, RecentGamesStandApartFromExit)
{
    Window f;
    f.Run(f.w->mnuGSaveAs, f.games.filePath("apart.svg"));
    ASSERT_EQ(f.w->mnuGRecent.size(), 1);
    QList<QAction*> shown;
    for (QAction* a : f.w->mnuGame->actions())
        if (a->isVisible())
            shown << a;
    const qsizetype recent = shown.indexOf(f.w->mnuGRecent[0]);
    ASSERT_GE(recent, 1);
    ASSERT_EQ(shown.indexOf(f.w->mnuGExit), recent + 2);
    EXPECT_TRUE(shown[recent + 1]->isSeparator());
    EXPECT_TRUE(shown[recent - 1]->isSeparator());
}

// Saved games go to "Mutuara" in the documents folder until the player picks another folder,
// which is offered from then on.
TEST(frmMainGameFiles, SavedGamesHaveAFolderOfTheirOwn)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    {
        Window f;
        const QString expected = QDir(home.path()).filePath("Documents/Mutuara");
        EXPECT_EQ(gamefiledialog::SavedGamesFolder(), expected);
        QStringList offered;
        auto save = [&](const QString& path) {
            WhenModal([&, path](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                ASSERT_TRUE(dialog);
                offered << QDir(dialog->directory()).absolutePath();
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            });
            f.w->mnuGSaveAs->trigger();
        };
        save(QDir(expected).filePath("first.svg"));
        save(f.games.filePath("elsewhere.svg"));
        save(f.games.filePath("again.svg"));
        EXPECT_EQ(offered, (QStringList{expected, expected, QDir(f.games.path()).absolutePath()}));
        EXPECT_TRUE(QFile::exists(QDir(expected).filePath("first.svg")));
        EXPECT_FALSE(QFile::exists(f.maps.Path() + "first.svg")) << "not among the maps";
    }
    qputenv("HOME", oldHome);
}

} // namespace
