/*
 * Tests for the main window's board. They cover loading maps from a folder and its Maps.txt
 * catalogue at start-up, generating a map when the catalogue is empty, zoom steps and
 * fit-to-window, wheel and middle-button navigation, and hiding panels. They also check that city
 * pictures follow the flow's steps and, when an environment variable is set, write screenshots.
 * MainFixture builds frmMain over a fresh model and flow aimed at a map folder, shows it and waits
 * until it is exposed. Zoom menu entries are keyed by level, with the level × 25 giving the
 * percentage and 99 meaning fit.
 */
#include "board/MapCatalogue.h"
#include "board/MapFile.h"
#include "board/MapFolder.h"
#include "board/frmParam.h"
#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"
#include "game/Vocabulary.h"
#include "tests/support/TinyMapFolder.h"
#include "ui/MainBoard.h"
#include "ui/frmMsgBox.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>

namespace {

using MapFolder = TinyMapFolder;

// frmMain over a fresh model and flow, aimed at a map folder.
struct MainFixture {
    MutuMod mod;
    MainFlow flow{mod};
    // Held by pointer so the window is constructed only after the map folder is set, because
    // start-up reads the catalogue.
    std::unique_ptr<frmMain> w;

    explicit MainFixture(const QString& folder)
    {
        mod.Flow.MapFolder = folder;
        w = std::make_unique<frmMain>(mod, flow, CommandLine{});
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    // Toolbar actions are looked up by their caption.
    void Toolbar(const QString& key) { w->tbButton[key]->trigger(); }
};

} // namespace

TEST(frmMainBoard, MapLoadsOntoTheBoardAtFullSize)
{
    MapFolder maps;
    MainFixture f(maps.Path());
    QString error;
    // The error text explains why a load failed.
    ASSERT_TRUE(f.w->LoadBoardMap("Tiny", &error)) << error.toStdString();
    EXPECT_EQ(f.mod.Flow.MapName, "Tiny");
    EXPECT_EQ(f.w->tsBoard->BoardWidth(), 12);
    // Zoom level 4 (100 %) gives this 12-cell-wide map a width of about 600 pixels.
    EXPECT_NEAR(f.w->tsBoard->width(), 600, 1);
    EXPECT_TRUE(f.w->mnuZZoom[4]->isChecked());
    // Saving is offered for a generated map (see the empty-catalogue test) but not for one loaded
    // from a file.
    EXPECT_FALSE(f.w->mnuGSaveMap->isEnabled());

    // A missing map leaves the board as it was.
    EXPECT_FALSE(f.w->LoadBoardMap("Nowhere", &error));
    // A failed load reports why.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(f.mod.Flow.MapName, "Tiny");
    EXPECT_EQ(f.w->tsBoard->BoardWidth(), 12);
}

TEST(frmMainBoard, StartUpShowsTheCataloguesFirstMap)
{
    MapFolder maps;
    QFile catalogue(maps.dir.filePath("Maps.txt"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    // Tab-separated description and short name with CRLF line ends; the first entry names a map
    // that has no file, and start-up still ends on "Tiny".
    catalogue.write("Missing\tGone\r\nA tiny map\tTiny\r\n");
    catalogue.close();
    MainFixture f(maps.Path());
    EXPECT_EQ(f.mod.Flow.MapName, "Tiny");
    EXPECT_EQ(f.w->tsBoard->BoardHeight(), 16);
    EXPECT_TRUE(f.w->mnuZZoom[4]->isChecked());
    EXPECT_NEAR(f.w->tsBoard->width(), 600, 1);
    EXPECT_EQ(f.w->tsBoard->BackColor(), tessellon::RGB(128, 128, 128));
    // Step -1: no game has begun.
    EXPECT_EQ(f.mod.Step, -1);
    EXPECT_EQ(f.w->tsBoard->pos(), QPoint(0, 0));
}

// The empty-catalogue path runs inside frmMain's constructor.
TEST(frmMainBoard, EmptyCatalogueAsksForAGeneratedMapFirst)
{
    QTemporaryDir dir;
    ASSERT_TRUE(SeedMapFolder(dir.path(), ShippedMapsFolder()));
    QFile catalogue(dir.filePath("Maps.txt"));
    // Truncates the catalogue to empty.
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
    catalogue.close();

    MutuMod mod;
    MainFlow flow(mod);
    mod.Flow.MapFolder = dir.path() + "/";

    // The notice is acknowledged; "Random Map", the only choice, opens the settings; OK generates.
    QStringList seen;
    bool cancelEnabled = true, mainShown = false;
    // The constructor blocks in modal dialogs, so this timer polls every 5 ms and answers
    // whichever modal is active.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The first modal is the notice, closed with result 1.
        if (auto* box = qobject_cast<frmMsgBox*>(modal)) {
            seen << "notice";
            EXPECT_EQ(box->lblMessage->text(),
                      "There are no maps defined in the Maps.txt file, please generate one now.");
            box->done(1);
        } else if (auto* param = qobject_cast<frmParam*>(modal)) {
            // The map settings dialog sits inside the chooser, which is its parent; OK generates
            // the map.
            seen << "settings";
            // The chooser is found as the dialog's parent widget; if it isn't a dialog, the Cancel
            // check is skipped.
            auto* chooser = qobject_cast<QDialog*>(param->parentWidget());
            if (auto* cancel = chooser ? chooser->findChild<QPushButton*>("cmdCancel") : nullptr)
                cancelEnabled = cancel->isEnabled();
            // Checks whether the main window is visible while the choice is open.
            for (QWidget* top : QApplication::topLevelWidgets())
                mainShown = mainShown || (qobject_cast<frmMain*>(top) && top->isVisible());
            param->cmdOK->click();
        }
    });
    answer.start();
    // Returns only after the whole start-up dialogue has been answered.
    frmMain w(mod, flow, CommandLine{});
    answer.stop();
    // Exactly one notice and one settings dialog, in that order.
    EXPECT_EQ(seen, QStringList({"notice", "settings"}));
    EXPECT_FALSE(cancelEnabled) << "a map must be had";
    EXPECT_TRUE(mainShown) << "the choice is made over the main window";
    EXPECT_FALSE(w.isVisible()) << "hidden again until start-up is done";
    EXPECT_EQ(mod.Flow.MapName, "Random");
    EXPECT_TRUE(QFile::exists(dir.filePath("Random.txt")));
    EXPECT_TRUE(w.mnuGSaveMap->isEnabled());
    EXPECT_TRUE(w.mnuZZoom[4]->isChecked());
    EXPECT_EQ(w.tsBoard->BoardWidth(), mod.Board.BoardWidth());
    EXPECT_EQ(w.lblStatus->text(), "Choose New from the Game menu to begin");
}

TEST(frmMainBoard, ZoomButtonsStepAndEnable)
{
    MapFolder maps;
    MainFixture f(maps.Path());
    ASSERT_TRUE(f.w->LoadBoardMap("Tiny"));
    // The fixed levels are 2, 4 and 8 (50 %, 100 % and 200 %).
    QAction* in = f.w->tbButton["Zoom In"];
    QAction* out = f.w->tbButton["Zoom Out"];
    EXPECT_TRUE(in->isEnabled());
    // 4 to 2 is the lowest level, so both Zoom Out controls turn off.
    f.Toolbar("Zoom Out");
    EXPECT_TRUE(f.w->mnuZZoom[2]->isChecked());
    EXPECT_FALSE(out->isEnabled());
    EXPECT_FALSE(f.w->mnuZOut->isEnabled());
    EXPECT_NEAR(f.w->tsBoard->width(), 300, 1);
    f.Toolbar("Zoom In");
    f.Toolbar("Zoom In");
    // Two steps up from level 2 reach level 8, the highest, so Zoom In turns off.
    EXPECT_TRUE(f.w->mnuZZoom[8]->isChecked());
    EXPECT_FALSE(in->isEnabled());
    EXPECT_FALSE(f.w->mnuZIn->isEnabled());
    EXPECT_NEAR(f.w->tsBoard->width(), 1200, 1);
    // At 200 % the board overflows the panel and can be scrolled.
    EXPECT_TRUE(f.w->Board()->hsbScroll->isEnabled());

    f.Toolbar("Fit To Window");
    EXPECT_TRUE(f.w->tbButton["Fit To Window"]->isChecked());
    EXPECT_TRUE(f.w->mnuZZoom[99]->isChecked());
    // A fitted board needs no sideways scrolling.
    EXPECT_FALSE(f.w->Board()->hsbScroll->isEnabled());
    // From the fit, Zoom In and Zoom Out go to the nearest fixed level beyond its size.
    const double fitWidth = f.w->tsBoard->width();
    // Zooming in from the fit goes to level 4 when the fit is narrower than 600 px and to 8
    // otherwise; zooming out goes to 4 when the fit is wider and to 2 otherwise. A fit of exactly
    // 600 gives 8 up and 2 down.
    const int above = fitWidth < 600 ? 4 : 8, below = fitWidth > 600 ? 4 : 2;
    EXPECT_TRUE(in->isEnabled());
    EXPECT_TRUE(out->isEnabled());
    f.Toolbar("Zoom In");
    EXPECT_TRUE(f.w->mnuZZoom[above]->isChecked()) << fitWidth;
    EXPECT_GT(f.w->tsBoard->width(), fitWidth);
    f.Toolbar("Fit To Window");
    f.Toolbar("Zoom Out");
    EXPECT_TRUE(f.w->mnuZZoom[below]->isChecked()) << fitWidth;
    EXPECT_LT(f.w->tsBoard->width(), fitWidth);
    f.Toolbar("Fit To Window");
    // Pressing fit a second time turns it off.
    f.Toolbar("Fit To Window");
    EXPECT_FALSE(f.w->tbButton["Fit To Window"]->isChecked());
    // The last fixed level chosen was the one Zoom Out reached from the fit.
    EXPECT_TRUE(f.w->mnuZZoom[below]->isChecked()) << "back to the last fixed level";
}

// The habits of map programs: the wheel scrolls (Shift+wheel sideways), Ctrl+wheel zooms about
// the pointer, a middle-button drag pans.
TEST(frmMainBoard, WheelScrollsZoomsAboutThePointerAndTheMiddleButtonPans)
{
    MapFolder maps;
    MainFixture f(maps.Path());
    ASSERT_TRUE(f.w->LoadBoardMap("Tiny"));
    // From 100 % to 200 %.
    f.Toolbar("Zoom In"); // 200 %: room to scroll both ways
    MainBoard* board = f.w->Board();
    QWidget* ts = f.w->tsBoard;
    ASSERT_TRUE(board->vsbScroll->isEnabled());
    ASSERT_TRUE(board->hsbScroll->isEnabled());
    // Sends a wheel event with a vertical angle delta at a board position; 120 is one notch.
    auto wheel = [&](QPoint at, int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(at), QPointF(ts->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(ts, &e);
    };
    // The middle of the visible panel, in board coordinates.
    const QPoint middle(ts->mapFrom(board->pnlBoard, board->pnlBoard->rect().center()));

    board->hsbScroll->setValue(0);
    board->vsbScroll->setValue(0);
    // A negative delta is a notch towards the user, which scrolls down.
    wheel(middle, -120, Qt::NoModifier); // towards the player: down
    EXPECT_GT(board->vsbScroll->value(), 0);
    EXPECT_EQ(board->hsbScroll->value(), 0);
    // Shift turns the same notch into a sideways scroll.
    wheel(middle, -120, Qt::ShiftModifier);
    EXPECT_GT(board->hsbScroll->value(), 0);
    const int v = board->vsbScroll->value(), h = board->hsbScroll->value();
    wheel(middle, 120, Qt::NoModifier);
    EXPECT_LT(board->vsbScroll->value(), v);

    // Ctrl+wheel: out to 100 %, then in to 200 % again about a point off the middle, which
    // stays under the pointer.
    wheel(middle, -120, Qt::ControlModifier);
    EXPECT_TRUE(f.w->mnuZZoom[4]->isChecked());
    // A point off the middle of the panel, kept in global coordinates so that it can be found
    // again after the board is resized.
    const QPoint global = board->pnlBoard->mapToGlobal(QPoint(120, 90));
    const QPoint pointer = ts->mapFromGlobal(global);
    // The pointer's position as a fraction of the board's size.
    const QPointF share(double(pointer.x()) / ts->width(), double(pointer.y()) / ts->height());
    wheel(pointer, 120, Qt::ControlModifier);
    EXPECT_TRUE(f.w->mnuZZoom[8]->isChecked());
    const QPoint after = ts->mapFromGlobal(global);
    // After zooming in, the same screen point lies within 1 % of the same fraction of the board,
    // so the zoom centres on the pointer.
    EXPECT_NEAR(double(after.x()) / ts->width(), share.x(), 0.01);
    EXPECT_NEAR(double(after.y()) / ts->height(), share.y(), 0.01);

    // A middle-button drag moves the board with the hand.
    board->hsbScroll->setValue(h);
    board->vsbScroll->setValue(v);
    // The drag starts in the panel's middle.
    const QPoint start = ts->mapFrom(board->pnlBoard, board->pnlBoard->rect().center());
    QTest::mousePress(ts, Qt::MiddleButton, {}, start);
    // Moves left and up with the middle button held; the event's buttons field carries the held
    // button.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(-30, -20)),
                     QPointF(ts->mapToGlobal(start + QPoint(-30, -20))), Qt::NoButton, Qt::MiddleButton,
                     Qt::NoModifier);
    QApplication::sendEvent(ts, &move);
    // Released where the move ended.
    QTest::mouseRelease(ts, Qt::MiddleButton, {}, ts->mapFromGlobal(move.globalPosition().toPoint()));
    // Dragging the board left and up scrolls right and down.
    EXPECT_GT(board->hsbScroll->value(), h);
    EXPECT_GT(board->vsbScroll->value(), v);
}

TEST(frmMainBoard, HidingTheToolbarAndRightPanelGivesTheBoardTheRoom)
{
    MapFolder maps;
    MainFixture f(maps.Path());
    ASSERT_TRUE(f.w->LoadBoardMap("Tiny"));
    const QSize before = f.w->pnlBoard->size();
    // Hides the right panel and the toolbar.
    f.w->mnuVRight->trigger();
    f.w->mnuVToolbar->trigger();
    // Lets the layout settle before measuring.
    QCoreApplication::processEvents();
    EXPECT_GT(f.w->pnlBoard->width(), before.width());
    EXPECT_GT(f.w->pnlBoard->height(), before.height());
    // With the toolbar gone, the board starts at the top.
    EXPECT_EQ(f.w->pnlBoard->y(), 0);
    // The bars follow the panel.
    MainBoard* b = f.w->Board();
    // The vertical bar stays flush with the panel's right edge and the horizontal bar with its
    // bottom.
    EXPECT_EQ(b->vsbScroll->geometry().right(), f.w->pnlBoard->width() - 1);
    EXPECT_EQ(b->hsbScroll->geometry().bottom(), f.w->pnlBoard->height() - 1);
    // picHide fills the corner where the two bars meet.
    EXPECT_EQ(b->picHide->geometry().topLeft(), QPoint(b->vsbScroll->x(), b->hsbScroll->y()));
}

TEST(frmMainBoard, CityPicturesFollowTheFlowsRedraws)
{
    MapFolder maps;
    MainFixture f(maps.Path());
    ASSERT_TRUE(f.w->LoadBoardMap("Tiny"));
    auto p = std::make_unique<CPlayer>();
    p->SetName("Ann");
    p->SetColor(2);
    // Seat 1 with colour 2, holding one Primitive city at cell (3,4).
    f.mod.SetPlayers(1, std::move(p));
    auto city = std::make_unique<CCity>();
    city->SetLocation(f.mod.CellName(3, 4));
    city->SetEducationLevel(vocab::Primitive);
    f.mod.SetCities(1, 1, std::move(city));
    f.mod.Generation = 1;
    f.mod.Flow.GameInProgress = true;
    // Step 0 draws no city pictures.
    f.flow.SetStep(0);
    EXPECT_TRUE(f.w->tsBoard->CellPicture(3, 4).isNull());
    // Moving to step 1 puts the city's picture on its cell.
    f.flow.SetStep(1);
    EXPECT_FALSE(f.w->tsBoard->CellPicture(3, 4).isNull());
    // The rules reach the board through the presentation.
    f.mod.View().RemoveCityPicture(3, 4);
    // The presentation's removal reaches the board.
    EXPECT_TRUE(f.w->tsBoard->CellPicture(3, 4).isNull());
    // Setting seat 1's city icon fills the first city picture.
    f.mod.View().SetCityIcon(1, vocab::Pioneer);
    EXPECT_FALSE(f.w->picCity[0]->pixmap().isNull());
}

// MUTUARA_SCREENSHOT_DIR=/tmp/shots writes the main window with each shipped map at 50 %,
// 100 % and 200 %, with cities of every skill on it, for a look by eye.
TEST(frmMainBoard, ShippedMapsScreenshots)
{
    const QString out = qEnvironmentVariable("MUTUARA_SCREENSHOT_DIR");
    // Skipped unless the environment names an output folder.
    if (out.isEmpty())
        GTEST_SKIP() << "no screenshot folder";
    QTemporaryDir dir;
    // Copies the shipped maps and their catalogue into a temporary folder.
    ASSERT_TRUE(SeedMapFolder(dir.path(), ShippedMapsFolder()));
    MainFixture f(dir.path() + "/");
    f.w->resize(1280, 860);
    // One pass for each map listed in the catalogue.
    for (const CatalogueEntry& map : ReadCatalogue(dir.path())) {
        ASSERT_TRUE(f.w->LoadBoardMap(map.ShortName));
        // Barter, generation 3, step 1 for the pictures.
        f.mod.GameType = vocab::Barter;
        f.mod.Generation = 3;
        f.mod.Step = 1;
        // Six seats with colours 0 to 5.
        for (int seat = 1; seat <= 6; ++seat) {
            auto p = std::make_unique<CPlayer>();
            p->SetName(QStringLiteral("P%1").arg(seat));
            p->SetColor(int16_t(seat - 1));
            f.mod.SetPlayers(seat, std::move(p));
        }
        // Cities on valid cells spread over the upper left part of the board.
        int placed = 0, seen = 0;
        const CBoard& b = f.mod.Board;
        // Walks column by column and stops at 18 cities, three for each of the six seats.
        for (int x = 1; x <= b.BoardWidth() && placed < 18; ++x)
            for (int y = 1; y <= b.BoardHeight() && placed < 18; ++y) {
                // seen only counts cells on the board and valid for a city, because the checks
                // short-circuit, so every seventh such cell gets a city.
                if (!f.w->tsBoard->OnBoard(int16_t(x), int16_t(y)) || !b.CityValid(x, y) || seen++ % 7)
                    continue;
                // Cities are dealt round the seats; for example placed 7 goes to seat 2 as its
                // city 2.
                const int seat = placed % 6 + 1, number = placed / 6 + 1;
                auto city = std::make_unique<CCity>();
                city->SetLocation(f.mod.CellName(x, y));
                // Skill levels cycle through 0, 1 and 2.
                city->SetEducationLevel(int16_t(placed % 3));
                f.mod.SetCities(seat, number, std::move(city));
                // Every fourth city gets -5 and the rest get 10 + 3 × placed; for example placed 5
                // gives 25.
                f.mod.Players(seat)->SetCityWealth(number, 3, int16_t(placed % 4 == 3 ? -5 : 10 + placed * 3));
                ++placed;
            }
        f.w->Board()->UpdateAllPics();
        // Levels 2, 4 and 8 are saved as 50, 100 and 200 in the file names (level × 25).
        for (int level : {2, 4, 8}) {
            f.w->Board()->Zoom(level);
            f.w->Board()->hsbScroll->setValue(0);
            f.w->Board()->vsbScroll->setValue(0);
            QCoreApplication::processEvents();
            f.w->grab().save(QStringLiteral("%1/%2-%3.png").arg(out, map.ShortName).arg(level * 25));
        }
        // Only maps with orientation 0 get the placing shot.
        if (b.Orientation() == 0) {
            // The placing step: the cities' cell labels and those of the cell under the pointer.
            f.mod.Step = 0;
            // Placing shot at 100 % with the cell labels filled.
            f.w->Board()->Zoom(4);
            f.w->Board()->FillCellLabels();
            // Column 3 from row 4 down: the first valid cell without a city is hovered, so its
            // labels show.
            for (int x = 3, y = 4; y <= b.BoardHeight(); ++y)
                if (b.CityValid(x, y) && f.mod.CityAt(f.mod.CellName(x, y)) == nullptr) {
                    f.w->Board()->OnCellMouseMove(0, 0, x, y);
                    break;
                }
            QCoreApplication::processEvents();
            f.w->grab().save(QStringLiteral("%1/%2-placing.png").arg(out, map.ShortName));
        }
        // Clears the board before the next map loads.
        f.w->Board()->ClearBoard();
    }
}
