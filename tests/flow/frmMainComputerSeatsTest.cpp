#include "actions/Placement.h"
#include "actions/frmAccept.h"
#include "finance/frmDistribution.h"
#include "flow/ComputerTurns.h"
#include "flow/MainFlow.h"
#include "flow/GameFiles.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmElection.h"
#include "flow/frmMain.h"
#include "flow/frmMoveRecord.h"
#include "flow/frmInfo.h"
#include "flow/InfoWindow.h"
#include "scoring/frmScore.h"
#include "ui/frmMoney.h"
#include "flow/frmNewGame.h"
#include "flow/frmSkillDraw.h"
#include "board/frmChooseMap.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "tests/support/ModalHelper.h"
#include "savegame/SaveGameFile.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"
#include "SourcePaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>

namespace {

// The main window on a copy of the shipped maps, a new game begun through its dialogs with the
// seats given (true: a computer), the computer players at the instant pace. The windows that
// ask the person are answered as a player who agrees to everything would answer them.
struct SeatedGame {
    QTemporaryDir maps;
    MutuMod mod;
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;
    ModalAnswers a;
    bool gameOverAsked = false;
    int permissionWindows = 0, computerRowsShown = 0, editableComputerRows = 0;
    // Rounds a computer player asked of the person whose buttons the person could press.
    int personPressable = 0;
    int electionComputerRows = 0, electionComputerRowsOpen = 0;
    QStringList notices;

    SeatedGame(int gameType, const QList<bool>& computer)
    {
        const QDir source(QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps"));
        for (const QString& file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), maps.filePath(file));
        mod.Flow.MapFolder = maps.path() + "/";
        mod.Flow.ShowTutorialCards = false;
        w = std::make_unique<frmMain>(mod, flow);
        w->resize(1000, 700);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->Computers()->SetPace(ComputerTurns::Pace::Instant, false);
        QtTable& table = w->Table();
        const int n = int(computer.size());
        a.On("frmNewGame", [&table, gameType, n](QWidget*) {
            frmNewGame* d = table.NewGameWindow();
            QTest::keyClick(d->lstGameType, char('0' + n));
            d->lstGameType->setCurrentRow(gameType);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        a.On("frmChoosePlayers", [&table, computer](QWidget*) {
            frmChoosePlayers* d = table.ChoosePlayers();
            for (int i = 0; i < computer.size(); ++i) {
                d->txtName[size_t(i)]->clear();
                d->cboColor[size_t(i)]->setCurrentIndex(-1);
            }
            for (int i = 0; i < computer.size(); ++i) {
                if (computer[i]) {
                    d->cboKind[size_t(i)]->setCurrentIndex(1);
                } else {
                    QTest::keyClicks(d->txtName[size_t(i)], QStringLiteral("Ann%1").arg(i + 1));
                    d->cboColor[size_t(i)]->setCurrentIndex(i);
                }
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
        a.On("frmMsgBox", [this, &table](QWidget* d) {
            const QString prompt = table.MsgBox()->lblMessage->text();
            notices << prompt;
            const bool over = prompt.startsWith("The game is over.");
            gameOverAsked = gameOverAsked || over;
            QTest::keyClick(d, over ? Qt::Key_N : Qt::Key_Y);
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Return);
            // The person is the Banker or the President: he picks one of his cities on the board.
            if (prompt.contains(", please choose one of your cities"))
                QTimer::singleShot(0, w.get(), [this] {
                    for (int x = 1; x <= mod.Board.BoardWidth(); ++x)
                        for (int y = 1; y <= mod.Board.BoardHeight(); ++y)
                            if (placement::CanPick(mod, x, y)) {
                                QTest::mouseClick(w->tsBoard, Qt::LeftButton, {}, CellPixel(x, y));
                                return;
                            }
                });
        });
        a.On("frmAccept", [this](QWidget* d) {
            auto* accept = qobject_cast<frmAccept*>(d);
            ++permissionWindows;
            if (accept->lblDecides->isVisible())
                personPressable += accept->cmdAccept->isEnabled() || accept->cmdCancel->isEnabled() ? 1 : 0;
            // A vote shows its voters on "&Vote".
            if (!accept->lblPlayerName[0]->isVisible() && accept->cmdRetry->isVisible() && accept->cmdRetry->isEnabled())
                QTest::mouseClick(accept->cmdRetry, Qt::LeftButton);
            for (size_t i = 0; i < accept->tabAccept.size(); ++i) {
                if (!accept->lblPlayerName[i]->isVisible())
                    continue;
                if (accept->lblPlayerName[i]->text().endsWith(QStringLiteral("\u2699"))) {
                    ++computerRowsShown;
                    editableComputerRows += accept->tabAccept[i]->isEnabled() ? 1 : 0;
                    continue;
                }
                if (accept->tabAccept[i]->isEnabled())
                    accept->tabAccept[i]->setCurrentIndex(0);
            }
            if (computerRowsShown > 0 && !qEnvironmentVariableIsEmpty("MUTUARA_SCREENSHOTS"))
                SaveShot(accept, "frmAccept-computer-answers");
            if (accept->cmdAccept->isEnabled())
                QTest::mouseClick(accept->cmdAccept, Qt::LeftButton);
            if (accept->isVisible())
                QTest::mouseClick(accept->cmdCancel, Qt::LeftButton);
        });
        a.On("frmDistribution", [](QWidget* d) {
            auto* dist = qobject_cast<frmDistribution*>(d);
            for (int i = 0; i < 50 && dist->isVisible(); ++i) {
                dist->sldGovFund->setValue(dist->sldGovFund->maximum());
                dist->cmdRight->click();
                if (dist->cmdOK->isEnabled())
                    dist->cmdOK->click();
            }
        });
        // The person refuses what a computer offers and leaves the other windows as they come.
        for (const char* name : {"frmTrade", "frmBarter"})
            a.On(name, [](QWidget* d) { d->findChild<QPushButton*>("cmdCancel")->click(); });
        a.On("frmElection", [this](QWidget* d) {
            auto* election = qobject_cast<frmElection*>(d);
            for (int i = 0; i < 6; ++i)
                if (election->lblName[i]->isVisible() && election->lblName[i]->text().endsWith(QStringLiteral("\u2699"))) {
                    ++electionComputerRows;
                    // A computer's ballot stays covered and fixed, even when its name is clicked.
                    QTest::mouseClick(election->lblName[i], Qt::LeftButton);
                    if (!election->pnlCover[i]->isVisible() || election->cboCandidate[i]->isEnabled())
                        ++electionComputerRowsOpen;
                }
            QTest::mouseClick(election->cmdOK, Qt::LeftButton);
        });
        for (const char* name : {"frmTutorial", "frmTimedNotice", "frmEvents", "frmScore", "frmPlayOrder",
                                 "frmElectionResults", "frmAuctionNotice", "frmAuction",
                                 "frmCollections", "frmFinance", "frmEduCost", "frmWork", "frmInfo"})
            a.On(name, [](QWidget* d) {
                for (const char* button : {"cmdOK", "cmdClose"})
                    if (auto* b = d->findChild<QPushButton*>(button); b && b->isEnabled() && b->isVisible()) {
                        b->click();
                        break;
                    }
                if (d->isVisible())
                    d->close();
            });
        w->mnuGNew->trigger();
    }

    ComputerTurns& Computers() const { return *w->Computers(); }

    // Lets the computer players act until nothing is left for them, the windows answered.
    void Settle()
    {
        for (int i = 0; i < 30000; ++i) {
            QTest::qWait(1);
            if (Computers().Idle() && !QApplication::activeModalWidget())
                break;
        }
    }

    int OnTurn() const { return mod.Flow.PlayerOrder[size_t(std::clamp<int>(mod.Flow.TurnPosition, 0, 6))]; }

    QPoint CellPixel(int x, int y) const
    {
        const tessellon::Tessellon* t = w->tsBoard;
        return QPoint(int(t->CenterX(int16_t(x), int16_t(y)) / t->PixelTwips()),
                      int(t->CenterY(int16_t(y), int16_t(x)) / t->PixelTwips()));
    }

    // The person places his city: the strip icon, then a free cell on the board.
    void PlacePersonsCity(int seat)
    {
        QLabel* icon = w->picCity[size_t(seat - 1)];
        QTest::mousePress(icon, Qt::LeftButton);
        QTest::mouseRelease(icon, Qt::LeftButton);
        for (int y = mod.Board.BoardHeight() / 2; y >= 1; --y)
            for (int x = mod.Board.BoardWidth() / 2; x >= 1; --x)
                if (placement::CanDrop(mod, x, y)) {
                    QTest::mouseClick(w->tsBoard, Qt::LeftButton, {}, CellPixel(x, y));
                    return;
                }
        ADD_FAILURE() << "no free cell for the person's city";
    }

    // The person's side of the game until it is over: his city placed each generation, the turn
    // passed once (Making Money), then the step ended.
    void PlayToTheEnd(int person, const std::function<bool()>& stop = {})
    {
        w->mnuZZoom[99]->trigger();
        int passedKey = -1;
        for (int guard = 0; guard < 400 && mod.Flow.GameInProgress; ++guard) {
            Settle();
            if (!mod.Flow.GameInProgress || (stop && stop()))
                break;
            const bool turns = mod.GameType == vocab::MakingMoney;
            if (person == 0) // nobody to play: the computer players end their own steps
                continue;
            if (turns && OnTurn() != person)
                continue;
            if (mod.Step == 0 && w->picCity[size_t(person - 1)]->isVisible()) {
                PlacePersonsCity(person);
                continue;
            }
            const int key = mod.Generation * 10 + mod.Step;
            if (turns && passedKey != key) {
                passedKey = key;
                QTest::mouseClick(w->lblTurn, Qt::LeftButton);
                continue;
            }
            w->mnuEndPhase->trigger();
        }
    }
};

struct TypeName {
    int Type;
    const char* Name;
};

class ComputerSeatsGame : public ::testing::TestWithParam<TypeName> {};

// One person and three computer players play a whole game of each type through the main
// window: the computers place, plan, build and trade on their own and agree to end the steps;
// the permission windows show their answers fixed; the game reaches its end.
TEST_P(ComputerSeatsGame, OnePersonAndThreeComputersPlayToTheEnd)
{
    const int type = GetParam().Type;
    SeatedGame g(type, {false, true, true, true});
    ASSERT_TRUE(g.mod.Flow.GameInProgress);
    EXPECT_EQ(g.mod.Flow.Computer, (std::array<bool, 7>{false, false, true, true, true, false, false}));
    if (type == vocab::MakingMoney) {
        // The game under way in its second generation, the move record open beside the board.
        g.PlayToTheEnd(1, [&g] { return g.mod.Generation == 2 && g.mod.Step == 2; });
        g.w->MoveRecord()->show();
        g.w->mnuZZoom[4]->trigger();
        QTest::qWait(50);
        EXPECT_GT(g.w->MoveRecord()->lstMoves->count(), 5);
        SaveShot(g.w.get(), "main-computer-moves");
    }
    g.PlayToTheEnd(1);
    EXPECT_TRUE(g.gameOverAsked);
    EXPECT_TRUE(g.mod.Flow.GameFinished);
    EXPECT_FALSE(g.mod.Flow.GameInProgress);
    EXPECT_EQ(g.personPressable, 0) << "the person pressed a computer's button";
    // The computer players placed a city each generation and told it in the record.
    const QStringList& record = g.Computers().Record();
    EXPECT_EQ(record.filter(" placed a city on ").size(), 9) << record.join("\n").toStdString();
    EXPECT_EQ(g.w->MoveRecord()->lstMoves->count(), record.size());
    if (type == vocab::MajorityRule || type == vocab::Autonomy) {
        EXPECT_GT(g.permissionWindows, 0);
        EXPECT_GT(g.computerRowsShown, 0) << "the votes to end the steps list the computer players";
        EXPECT_EQ(g.editableComputerRows, 0);
    }
    if (type == vocab::MakingMoney) {
        EXPECT_EQ(g.electionComputerRowsOpen, 0) << "a computer's ballot was opened";
        g.w->MoveRecord()->show();
        SaveShot(g.w->MoveRecord(), "computer-moves");
    }
    for (const QString& notice : g.notices)
        EXPECT_FALSE(notice.contains("error", Qt::CaseInsensitive)) << notice.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryType, ComputerSeatsGame,
                         ::testing::Values(TypeName{vocab::Barter, "Barter"}, TypeName{vocab::MajorityRule, "Majority"},
                                           TypeName{vocab::MakingMoney, "Money"}, TypeName{vocab::Autonomy, "Autonomy"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Six computer players and nobody else: the game plays itself to its end, and the only question
// left for the one watching is whether to print the scores.
class SixComputers : public ::testing::TestWithParam<TypeName> {};

TEST_P(SixComputers, PlayAWholeGameAlone)
{
    SeatedGame g(GetParam().Type, {true, true, true, true, true, true});
    ASSERT_TRUE(g.mod.Flow.GameInProgress);
    g.PlayToTheEnd(0);
    EXPECT_TRUE(g.gameOverAsked);
    EXPECT_TRUE(g.mod.Flow.GameFinished);
    EXPECT_EQ(g.permissionWindows, 0) << "no window is held open for nobody";
    EXPECT_EQ(g.notices, QStringList{"The game is over.\nDo you want to print the scores?"});
    EXPECT_EQ(g.Computers().Record().filter(" placed a city on ").size(), 18);
}

INSTANTIATE_TEST_SUITE_P(MoneyAndVotes, SixComputers,
                         ::testing::Values(TypeName{vocab::MakingMoney, "Money"}, TypeName{vocab::MajorityRule, "Majority"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// While a computer player moves, the person's game commands wait and say why; the busy sign
// shows; looking (zoom) still works. Once the move is over the sign goes.
TEST(ComputerSeats, WhileAComputerMovesThePersonWaits)
{
    SeatedGame g(vocab::Barter, {false, true});
    g.Computers().SetPace(ComputerTurns::Pace::Fast, false);
    QString status;
    bool thinking = false, probed = false;
    int zoomBefore = 0, zoomAfter = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (probed || !g.Computers().Busy())
            return;
        probed = true;
        thinking = g.w->lblThinking->isVisible();
        g.w->mnuGSave->trigger();
        status = g.w->lblStatus->text();
        zoomBefore = g.w->mnuZZoom[8]->isChecked();
        g.w->mnuZZoom[8]->trigger();
        zoomAfter = g.w->mnuZZoom[8]->isChecked();
    });
    probe.start(5);
    for (int i = 0; i < 3000 && !probed; ++i)
        QTest::qWait(2);
    g.Settle();
    ASSERT_TRUE(probed) << "the computer never moved";
    EXPECT_TRUE(thinking);
    EXPECT_EQ(status, "The game cannot be saved while a computer player is moving. Please save when the move is over.");
    EXPECT_TRUE(g.mod.Flow.GameFileName.isEmpty());
    EXPECT_FALSE(zoomBefore);
    EXPECT_TRUE(zoomAfter) << "zooming does not wait";
    EXPECT_FALSE(g.w->lblThinking->isVisible());
    EXPECT_TRUE(g.mod.Cities(2, 1) && !g.mod.Cities(2, 1)->Location().isEmpty()) << "the computer placed its city";
    // The person cannot pick up the computer's city.
    QTest::mousePress(g.w->picCity[1], Qt::LeftButton);
    EXPECT_EQ(g.w->lblStatus->text(), QStringLiteral("%1 is played by the computer.").arg(g.mod.Players(2)->Name()));
}

// A game put away while a computer player's move pauses: a recent game waits like every other
// game command, and when the game is replaced under the move all the same, the move stops at its
// pause with nothing more done for the old game (its seats stay alive until it has returned).
TEST(ComputerSeats, AGameReplacedWhileAComputerMovesStopsThatMove)
{
    QTemporaryDir files;
    const QString path = files.filePath("recent.svg");
    SeatedGame g(vocab::Barter, {false, true, true});
    g.Computers().SetPace(ComputerTurns::Pace::Fast, false);
    ASSERT_TRUE(savegame::SaveGame(path, g.mod, {}, nullptr));
    g.mod.Flow.GameFileName = path;
    g.flow.RunCommand(QStringLiteral("Load Game File"));
    ASSERT_EQ(g.w->mnuGRecent.size(), 1);
    g.mod.Flow.GameFileName.clear();

    QString status;
    bool replaced = false;
    QStringList afterMove;
    const auto shown = g.Computers().onThinking;
    g.Computers().onThinking = [&](bool thinking) {
        if (!thinking && replaced && afterMove.isEmpty())
            afterMove = g.Computers().Record();
        shown(thinking);
    };
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (replaced || !g.Computers().Busy())
            return;
        replaced = true;
        g.w->mnuGRecent[0]->trigger();
        status = g.w->lblStatus->text();
        g.Computers().NewGameStarted();
    });
    probe.start(5);
    for (int i = 0; i < 3000 && afterMove.isEmpty(); ++i)
        QTest::qWait(2);
    probe.stop();
    ASSERT_TRUE(replaced) << "the computer never moved";
    EXPECT_EQ(status, "A computer player is moving. Please wait until the move is over.");
    EXPECT_TRUE(g.mod.Flow.GameFileName.isEmpty()) << "the recent game was not loaded";
    ASSERT_EQ(afterMove.size(), 1) << afterMove.join("\n").toStdString();
    EXPECT_TRUE(afterMove[0].startsWith("Computer players: "));
    // The game goes on: both computer players place their cities.
    g.Settle();
    EXPECT_TRUE(g.mod.Cities(2, 1) && !g.mod.Cities(2, 1)->Location().isEmpty());
    EXPECT_TRUE(g.mod.Cities(3, 1) && !g.mod.Cities(3, 1)->Location().isEmpty());
}

// A person's agreement to end a step does not speak for computer players that have not made
// their moves in it yet; once they have, the step ends. A computer Banker left with no city to
// pick says so once and the program waits for the people instead of failing.
TEST(ComputerSeats, AStepEndsOnlyAfterTheComputersHaveMoved)
{
    {
        SeatedGame g(vocab::Barter, {false, true});
        g.Settle();
        g.PlacePersonsCity(1);
        g.w->mnuEndPhase->trigger();
        ASSERT_EQ(g.mod.Step, 1);
        // The computer has not planned its production yet.
        g.w->mnuEndPhase->trigger();
        EXPECT_EQ(g.w->lblStatus->text(), "The computer players have not finished this step yet.");
        EXPECT_EQ(g.mod.Step, 1);
        g.Settle();
        EXPECT_EQ(g.Computers().Record().filter("set the resource production").size(), 1);
        g.w->mnuEndPhase->trigger();
        EXPECT_EQ(g.mod.Step, 2);
    }
    // The Banker's pick with no city of the Banker's on the board.
    SeatedGame g(vocab::MakingMoney, {false, true});
    const int banker = g.mod.Flow.Banker;
    g.mod.Flow.Computer[size_t(banker)] = true;
    g.mod.Step = 3;
    g.mod.Flow.ActingPlayer = int16_t(banker);
    g.mod.Click.AnchorLocation.clear();
    ASSERT_TRUE(g.Computers().PicksNow());
    EXPECT_FALSE(g.Computers().MakePick());
    EXPECT_FALSE(g.Computers().MakePick());
    EXPECT_EQ(g.Computers().Record().filter("has no city that may become the Bank.").size(), 1);
    g.mod.Step = 0;
}

// In a game where everyone plays at once, a person cannot act for a computer player's city:
// not pick it up again once placed, not open its production, change its harvests, nor choose it as the city that builds,
// teaches or trades; the status bar says why. The computer's city may still be the partner
// of the person's own barter.
TEST(ComputerSeats, APersonCannotActForAComputersCity)
{
    SeatedGame g(vocab::Barter, {false, true});
    const QString refusal = QStringLiteral("%1 is played by the computer.").arg(g.mod.Players(2)->Name());
    auto cellOf = [&g](int seat) {
        int x = 0, y = 0;
        g.mod.Naming().CellCoords(g.mod.Cities(seat, 1)->Location(), &x, &y);
        return g.CellPixel(x, y);
    };
    g.Settle();
    // The computer's new city is not the person's to pick up again.
    const QString placed = g.mod.Cities(2, 1)->Location();
    QTest::mouseClick(g.w->tsBoard, Qt::LeftButton, {}, cellOf(2));
    EXPECT_EQ(g.w->lblStatus->text(), refusal);
    EXPECT_EQ(g.mod.Cities(2, 1)->Location(), placed);
    EXPECT_TRUE(g.mod.Click.DragTag.isEmpty());
    g.PlacePersonsCity(1);
    g.Settle();
    g.w->mnuEndPhase->trigger();
    ASSERT_EQ(g.mod.Step, 1);
    g.Settle(); // the computer has planned its production
    const QPoint computers = cellOf(2), persons = cellOf(1);
    auto harvests = [&g] {
        QList<int> h;
        for (int slot = 0; slot < 5; ++slot)
            h << g.mod.Cities(2, 1)->Harvests(slot);
        return h;
    };
    const QList<int> planned = harvests();
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        g.w->mnuAMode[size_t(mode)]->trigger();
        g.w->lblStatus->clear();
        const int windows = int(g.a.seen.size());
        QTest::mouseClick(g.w->tsBoard, Qt::LeftButton, {}, computers);
        g.Settle();
        EXPECT_EQ(g.w->lblStatus->text(), refusal);
        EXPECT_EQ(int(g.a.seen.size()), windows) << g.a.seen.join(", ").toStdString();
        EXPECT_TRUE(g.mod.Click.FirstLocation.isEmpty());
        EXPECT_TRUE(g.mod.Click.BuilderLocation.isEmpty());
    }
    // Its harvests from the information window's values.
    g.w->lblStatus->clear();
    emit g.w->Info()->ValueClicked(15); // seat 2, city 1, food
    EXPECT_EQ(g.w->lblStatus->text(), refusal);
    EXPECT_EQ(harvests(), planned);

    // The person's own city opens its production; his barter may have the computer's city as partner.
    g.w->mnuAMode[0]->trigger();
    QTest::mouseClick(g.w->tsBoard, Qt::LeftButton, {}, persons);
    g.Settle();
    EXPECT_EQ(g.a.seen.count("frmWork"), 1);
    g.w->mnuAMode[3]->trigger();
    QTest::mouseClick(g.w->tsBoard, Qt::LeftButton, {}, persons);
    EXPECT_EQ(g.mod.Click.FirstLocation, g.mod.Cities(1, 1)->Location());
    g.w->lblStatus->clear();
    QTest::qWait(QApplication::doubleClickInterval() + 20); // two clicks, not a double click
    QTest::mouseClick(g.w->tsBoard, Qt::LeftButton, {}, computers);
    g.Settle();
    // The click went on to the barter (offered, or told that no road joins the cities).
    EXPECT_EQ(g.mod.Click.ClickedLocation, g.mod.Cities(2, 1)->Location());
    EXPECT_NE(g.w->lblStatus->text(), refusal);
}

// A game saved in the middle of a round of turns loads with its computer seats, which take up
// their turns again, and is played to its end.
TEST(ComputerSeats, ASavedGameKeepsItsComputerSeatsMidRound)
{
    QTemporaryDir files;
    const QString path = files.filePath("mid-round.svg");
    {
        SeatedGame g(vocab::MakingMoney, {true, false, true});
        // The production step, the person's turn come round after a computer's.
        g.PlayToTheEnd(2, [&g] { return g.mod.Step == 1 && g.OnTurn() == 2; });
        ASSERT_EQ(g.mod.Step, 1);
        ASSERT_EQ(g.OnTurn(), 2);
        QString error;
        ASSERT_TRUE(savegame::SaveGame(path, g.mod, {}, &error)) << error.toStdString();
    }

    SeatedGame h(vocab::Barter, {false, false}); // a game of people running when the file is loaded
    EXPECT_FALSE(h.mod.Flow.AnyComputer());
    h.mod.Flow.GameFileName = path;
    h.flow.RunCommand(QStringLiteral("Load Game File"));
    ASSERT_TRUE(h.mod.Flow.GameInProgress);
    EXPECT_EQ(h.mod.Flow.Computer, (std::array<bool, 7>{false, true, false, true, false, false, false}));
    EXPECT_EQ(h.mod.Step, 1);
    EXPECT_EQ(h.OnTurn(), 2);
    h.PlayToTheEnd(2);
    EXPECT_TRUE(h.gameOverAsked);
    // Generations 2 and 3 were placed after the load.
    EXPECT_EQ(h.Computers().Record().filter(" placed a city on ").size(), 4) << h.Computers().Record().join("\n").toStdString();
}

// The score sheet, the information window and the money window mark the computer players.
TEST(ComputerSeats, NamesOfComputerPlayersCarryTheMark)
{
    SeatedGame g(vocab::MakingMoney, {false, true, false});
    const QString mark = QStringLiteral(" \u2699");
    const QString ann = g.mod.Players(1)->Name(), computer = g.mod.Players(2)->Name();
    g.w->UpdateMoneyWindow();
    EXPECT_EQ(g.w->Money()->lblPlayer[0]->text(), ann);
    EXPECT_EQ(g.w->Money()->lblPlayer[1]->text(), computer + mark);
    g.w->Score()->Setup();
    EXPECT_EQ(g.w->Score()->Summary().lblPlayer[0], ann);
    EXPECT_EQ(g.w->Score()->Summary().lblPlayer[1], computer + mark);
    EXPECT_EQ(g.w->Score()->tabPlayers->tabText(2), computer + mark);
    g.w->ShowInfoWindow(QStringLiteral("Skill Card Results"), 0, 0);
    EXPECT_EQ(g.w->Info()->lblPlayer[1]->text(), computer + mark);
    EXPECT_EQ(g.w->Info()->lblPlayer[2]->text(), g.mod.Players(3)->Name());
    SaveShot(g.w->Info(), "frmInfo-computer-mark");
}

// The pace is a View menu choice, remembered for the next start.
TEST(ComputerSeats, ThePaceIsRemembered)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    MutuMod mod;
    MainFlow flow{mod};
    {
        frmMain w(mod, flow);
        QStringList captions;
        for (QAction* a : w.mnuVPace->actions())
            captions << a->text();
        EXPECT_EQ(captions, (QStringList{"&Slow", "&Normal", "&Fast", "&Instant"}));
        EXPECT_TRUE(w.mnuVPaceEntry[1]->isChecked()) << "normal at first";
        w.mnuVPaceEntry[0]->trigger();
        EXPECT_EQ(w.Computers()->CurrentPace(), ComputerTurns::Pace::Slow);
        EXPECT_FALSE(w.mnuVPaceEntry[1]->isChecked());
    }
    frmMain again(mod, flow);
    EXPECT_TRUE(again.mnuVPaceEntry[0]->isChecked());
    EXPECT_EQ(again.Computers()->CurrentPace(), ComputerTurns::Pace::Slow);
    again.mnuVPaceEntry[1]->trigger();
    EXPECT_EQ(ComputerTurns::PauseMs(ComputerTurns::Pace::Instant), 0);
    EXPECT_LT(ComputerTurns::PauseMs(ComputerTurns::Pace::Fast), ComputerTurns::PauseMs(ComputerTurns::Pace::Normal));
    EXPECT_LT(ComputerTurns::PauseMs(ComputerTurns::Pace::Normal), ComputerTurns::PauseMs(ComputerTurns::Pace::Slow));
}

} // namespace
