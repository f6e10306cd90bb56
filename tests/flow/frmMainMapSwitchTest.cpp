// Replacing a game on one map by a game on another through "&New Game" and "&Load": the board
// control, the cell labels, the city pictures and the hex panels must all follow the new board,
// whatever board and zoom the old game had. The late games are played by the simulator on the
// shipped maps; every dialog is answered by the test.

#include "board/frmChooseMap.h"
#include "flow/MainFlow.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmMain.h"
#include "flow/frmNewGame.h"
#include "flow/frmPlayOrder.h"
#include "flow/frmSkillDraw.h"
#include "flow/frmTutorial.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "panels/BoardPanels.h"
#include "panels/HexPanel.h"
#include "sim/Simulator.h"
#include "tests/support/ModalHelper.h"
#include "ui/MainBoard.h"
#include "ui/GameApplication.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>
#include "SourcePaths.h"

namespace {

// The shipped maps: only read.
const QString kMaps = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps/");

struct LateGame {
    QString Map;
    int Type = 0;
    int Players = 0;
    QString File; // saved in the third generation, city actions under way
};

// One late game per shipped map (two left-right boards, one up-down), played once per program.
const std::vector<LateGame>& LateGames()
{
    static QTemporaryDir dir;
    static std::vector<LateGame> games = [] {
        std::vector<LateGame> list{{"USmap", vocab::MakingMoney, 3, {}},
                                   {"ISmap", vocab::Autonomy, 4, {}},
                                   {"HLmap", vocab::MajorityRule, 2, {}}};
        for (LateGame& g : list) {
            SimOptions o;
            o.GameType = g.Type;
            o.Players = g.Players;
            o.Seed = 7;
            o.MapName = g.Map;
            o.MapFolder = kMaps;
            o.SaveDir = dir.filePath(g.Map);
            QDir().mkpath(o.SaveDir);
            const SimResult r = SimulateGame(o, 0);
            EXPECT_TRUE(r.Failure.isEmpty()) << r.Failure.toStdString();
            g.File = QDir(o.SaveDir).filePath(QStringLiteral("game0-g3-s1.svg"));
            EXPECT_TRUE(QFile::exists(g.File)) << g.File.toStdString();
        }
        return list;
    }();
    return games;
}

const LateGame& Late(const QString& map)
{
    for (const LateGame& g : LateGames())
        if (g.Map == map)
            return g;
    ADD_FAILURE() << "no late game on " << map.toStdString();
    return LateGames().front();
}

// The main window on the shipped maps with every dialog answered: files from nextFile, the map
// of the New Game sequence from nextMap, messages agreed to, an interrupted pick made.
struct SwitchWindow {
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;
    ModalAnswers a;
    QString nextFile;
    QString nextMap;
    int nextType = vocab::Barter;
    QStringList nextNames{"Ann", "Bob"};
    QStringList prompts;
    // The answer to a Yes/No question.
    int answerKey = Qt::Key_Y;

    SwitchWindow()
    {
        QStandardPaths::setTestModeEnabled(true);
        mod.Flow.MapFolder = kMaps;
        mod.Flow.ShowTutorialCards = false;
        w = std::make_unique<frmMain>(mod, flow);
        w->Table().nativeFileDialogs = false;
        w->resize(1000, 720);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(10); // the first activation
        a.On("QFileDialog", [this](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            if (nextFile.isEmpty())
                return dialog->reject();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            name->setText(nextFile);
            static_cast<QDialog*>(dialog)->accept();
        });
        a.On("frmMsgBox", [this](QWidget* d) {
            const QString prompt = w->Table().MsgBox()->lblMessage->text();
            prompts << prompt;
            QTest::keyClick(d, Qt::Key(answerKey));
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Return);
            if (prompt.contains("please choose one of your cities"))
                QTimer::singleShot(0, w.get(), [this] { MakeThePick(); });
        });
        a.On("frmNewGame", [this](QWidget*) {
            frmNewGame* d = w->Table().NewGameWindow();
            d->lstGameType->setCurrentRow(nextType);
            QTest::keyClick(d->lstGameType, char('0' + nextNames.size()));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        a.On("frmChoosePlayers", [this](QWidget*) {
            frmChoosePlayers* d = w->Table().ChoosePlayers();
            for (int i = 0; i < nextNames.size(); ++i) {
                d->txtName[size_t(i)]->setText(nextNames[i]);
                d->cboColor[size_t(i)]->setCurrentIndex(i);
            }
            QTest::mouseClick(d->cmdBegin, Qt::LeftButton);
        });
        a.On("frmChooseMap", [this](QWidget* dialog) {
            auto* d = qobject_cast<frmChooseMap*>(dialog);
            bool found = false;
            for (QRadioButton* o : d->optMap)
                if (o->property("tag").toString() == nextMap) {
                    o->click();
                    found = true;
                }
            EXPECT_TRUE(found) << nextMap.toStdString();
            d->cmdOK->click();
        });
        a.On("frmSkillDraw", [this](QWidget*) {
            frmSkillDraw* d = w->Table().SkillDrawWindow();
            while (d->DeckEnabled())
                QTest::mouseClick(d->picDeck, Qt::LeftButton);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        a.On("frmPlayOrder", [this](QWidget*) { QTest::mouseClick(w->PlayOrder()->cmdOK, Qt::LeftButton); });
        a.On("frmTutorial", [this](QWidget*) { QTest::mouseClick(w->Table().Tutorial()->cmdOK, Qt::LeftButton); });
        a.On("frmInfo", [](QWidget* d) { d->close(); });
    }

    void MakeThePick()
    {
        const int p = mod.Flow.ActingPlayer;
        for (int c = 1; c <= vocab::CitiesPerPlayer && Picking(); ++c)
            if (const CCity* city = mod.Cities(p, c); city && !city->Location().isEmpty()) {
                int x = 0, y = 0;
                mod.Naming().CellCoords(city->Location(), &x, &y);
                const tessellon::Tessellon* t = w->tsBoard;
                QTest::mouseClick(w->tsBoard, Qt::LeftButton, {},
                                  QPoint(int(t->CenterX(int16_t(x), int16_t(y)) / t->PixelTwips()),
                                         int(t->CenterY(int16_t(y), int16_t(x)) / t->PixelTwips())));
            }
    }
    bool Picking() const { return mod.BankLocation == "PICK1" || mod.CapitolLocation == "PICK1"; }

    void Load(const QString& file)
    {
        nextFile = file;
        w->mnuGLoad->trigger();
    }

    void NewGame(const QString& map, int type = vocab::Barter, const QStringList& names = {"Ann", "Bob"})
    {
        nextMap = map;
        nextType = type;
        nextNames = names;
        w->mnuGNew->trigger();
    }

    void SetZoom(int entry) { w->mnuZZoom[entry]->trigger(); }
};

// Everything on and over the board belongs to the game and the board now in the model.
void ExpectBoardFollowsTheGame(const SwitchWindow& f)
{
    EXPECT_EQ(GameApplication::TopLevelErrors(), 0) << "an error reached the event dispatch";
    const MutuMod& mod = f.mod;
    const tessellon::Tessellon* ts = f.w->tsBoard;
    const CBoard& b = mod.Board;
    ASSERT_TRUE(b.IsLoaded());
    EXPECT_EQ(ts->Orientation(), b.Orientation());
    EXPECT_EQ(ts->BoardWidth(), b.BoardWidth());
    EXPECT_EQ(ts->BoardHeight(), b.BoardHeight());
    EXPECT_EQ(ts->LineRecords().size(), size_t(mod.Transport.NumItems()));

    // Every city of the game that the board shows has its picture on its cell.
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c) {
            const CCity* city = mod.Cities(p, c);
            if (!city || !MutuMod::IsLocationSet(city->Location()) || c > mod.Generation ||
                !(mod.Step > 0 || c < mod.Generation))
                continue;
            int x = 0, y = 0;
            mod.Naming().CellCoords(city->Location(), &x, &y);
            EXPECT_FALSE(ts->CellPicture(int16_t(x), int16_t(y)).isNull()) << city->Location().toStdString();
        }

    // And no other cell has a picture.
    for (int16_t x = 1; x <= b.BoardWidth(); ++x)
        for (int16_t y = 1; y <= b.BoardHeight(); ++y)
            if (ts->OnBoard(x, y) && !ts->CellPicture(x, y).isNull()) {
                EXPECT_TRUE(mod.CityAt(mod.CellName(x, y))) << mod.CellName(x, y).toStdString();
            }

    // Hex panels stand over cities of this game, and only on left-right boards.
    const bool upDown = b.Orientation() == tessellon::tsUpDown;
    for (const HexPanel* panel : ts->findChildren<HexPanel*>()) {
        if (!panel->isVisibleTo(f.w.get()))
            continue;
        EXPECT_FALSE(upDown) << "a hex panel on an up-down board";
        const int p = panel->Index() / 3 + 1, c = panel->Index() % 3 + 1;
        const CCity* city = mod.Cities(p, c);
        ASSERT_TRUE(city && MutuMod::IsLocationSet(city->Location())) << "seat " << p << " city " << c;
        int x = 0, y = 0;
        mod.Naming().CellCoords(city->Location(), &x, &y);
        const QPoint centre(int(ts->CenterX(int16_t(x), int16_t(y)) / ts->PixelTwips()),
                            int(ts->CenterY(int16_t(y), int16_t(x)) / ts->PixelTwips()));
        EXPECT_LE((panel->geometry().center() - centre).manhattanLength(), 3) << city->Location().toStdString();
    }

    // Resource labels only on left-right boards, each over a cell of this board.
    for (const QLabel* label : ts->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->objectName().startsWith("CellRes") || !label->isVisibleTo(f.w.get()))
            continue;
        EXPECT_FALSE(upDown) << "a resource label on an up-down board";
        EXPECT_TRUE(QRect(QPoint(0, 0), ts->size()).contains(label->geometry().center()))
            << label->objectName().toStdString();
    }
}

} // namespace

// A Barter game just begun on The Highlands (up-down), replaced by a late game on The Continent
// loaded through the menu: the load must not fail, and the board shows the loaded game.
TEST(frmMainMapSwitch, ALoadOverANewGameOnAnUpDownBoard)
{
    SwitchWindow f;
    const QString continent = Late("USmap").File;
    f.NewGame("HLmap");
    ASSERT_EQ(f.mod.Flow.MapName, "HLmap");
    ASSERT_EQ(f.mod.Step, 0);
    EXPECT_NO_THROW(f.Load(continent));
    EXPECT_EQ(f.mod.Flow.MapName, "USmap");
    EXPECT_EQ(f.mod.Generation, 3);
    ExpectBoardFollowsTheGame(f);
}

// The hex panels of a game on a left-right board go with it, both when a new game begins on an
// up-down board and when a game on one is loaded.
TEST(frmMainMapSwitch, TheOldGamesHexPanelsCloseOnNewGameAndLoad)
{
    SwitchWindow f;
    f.Load(Late("USmap").File);
    ASSERT_FALSE(f.w->tsBoard->findChildren<HexPanel*>().isEmpty());
    f.NewGame("HLmap");
    ASSERT_EQ(f.mod.Step, 0);
    ExpectBoardFollowsTheGame(f);
    for (const HexPanel* panel : f.w->tsBoard->findChildren<HexPanel*>())
        EXPECT_FALSE(panel->isVisibleTo(f.w.get())) << panel->Index();

    f.Load(Late("USmap").File);
    f.Load(Late("HLmap").File);
    ExpectBoardFollowsTheGame(f);
    for (const HexPanel* panel : f.w->tsBoard->findChildren<HexPanel*>())
        EXPECT_FALSE(panel->isVisibleTo(f.w.get())) << panel->Index();
}

namespace {

// Every switch the window can make, at every zoom entry: from a late game on each shipped map
// (two left-right boards, one up-down) to a late game on each map through "&Load", and to a new
// game on each map through "&New Game", and from that new game to a late game again through
// "&Load". The board must follow every time, and no error may reach the event dispatch.
TEST(frmMainMapSwitch, EveryPairOfMapsAtEveryZoom)
{
    SwitchWindow f;
    const QStringList maps{"USmap", "ISmap", "HLmap"};
    for (const int zoom : {2, 4, 8, 99}) {
        for (const QString& from : maps)
            for (const QString& to : maps) {
                SCOPED_TRACE(testing::Message() << from.toStdString() << " -> " << to.toStdString() << " at zoom "
                                                << zoom);
                auto check = [&](const char* what, const QString& map) {
                    SCOPED_TRACE(what);
                    EXPECT_EQ(f.mod.Flow.MapName, map);
                    ExpectBoardFollowsTheGame(f);
                };
                // Late game to late game.
                f.Load(Late(from).File);
                f.SetZoom(zoom);
                f.Load(Late(to).File);
                check("load over a late game", to);
                // Late game to a new game.
                f.Load(Late(from).File);
                f.SetZoom(zoom);
                f.NewGame(to);
                ASSERT_EQ(f.mod.Step, 0);
                check("new game over a late game", to);
                // A new game to a late game.
                f.SetZoom(zoom);
                f.Load(Late(from).File);
                check("load over a new game", from);
                if (HasFatalFailure())
                    return;
            }
    }
}

} // namespace
