/*
 * Drives a MainBoard that draws on a Tessellon control inside a shown panel. The fixture fills a
 * MutuMod board with visible farmland and records the board's callbacks. Each test calls the
 * board's public entry points directly: city pictures, zoom, mouse moves, clicks on hex panels and
 * resource labels, and the map picture file. It then checks the result on the Tessellon the board
 * draws on, through cell pictures and masks, line records, sizes, positions and scroll bars. The
 * fixture's constructor waits for the panel to be exposed and runs ApplyBoardSettings, and only
 * then sets generation and step to 1.
 */
#include "ui/MainBoard.h"

#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "ui/CityStamp.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <tessellon/Tessellon.h>

namespace {

// Owns everything one test needs. ts points into board and lives only as long as it does. The
// three counters are raised by the callbacks set in the constructor, so a test can read how often
// the board asked to show cell info, hide the terrain panel or report a zoom change.
struct BoardFixture {
    MutuMod mod;
    QFrame panel;
    std::unique_ptr<MainBoard> board;
    tessellon::Tessellon* ts = nullptr;
    int shown = 0, hidden = 0, zooms = 0;

    // pixelTwips goes to the MainBoard constructor. The twips test checks that the control reports
    // it back; every other test leaves it at 0.
    explicit BoardFixture(int orientation = 0, int width = 10, int height = 10, int firstCell = tessellon::tsLeft,
                          int16_t pixelTwips = 0)
    {
        mod.Board.Reset(width, height);
        mod.Board.SetSettings(1, orientation, firstCell, 5, 600); // a 600-pixel picture: 9000 twips
        CBoard::Cell cell;
        cell.Valid = cell.Visible = true;
        cell.Terrain = uint8_t(1 << vocab::Farmland);
        // The loops run from 0 to width and from 0 to height inclusive, so one row and one column
        // beyond the board's size are set too. Every cell is valid, visible farmland.
        for (int x = 0; x <= width; ++x)
            for (int y = 0; y <= height; ++y)
                mod.Board.SetCell(x, y, cell);
        // The panel is sized before the board is made in it, so layout tests start from a 640 by
        // 480 area.
        panel.resize(640, 480);
        board = std::make_unique<MainBoard>(mod, &panel, pixelTwips);
        ts = board->tsBoard;
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 40));
        // This 600 by 400 picture is what the zoom levels are measured against: level 4 shows it
        // 600 pixels wide.
        ts->SetPicture(picture);
        board->Callbacks().ShowCellInfo = [this](int, int) { ++shown; };
        board->Callbacks().HideTerrainPanel = [this] { ++hidden; };
        board->Callbacks().ZoomChanged = [this](const boardzoom::Entries&) { ++zooms; };
        panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
        // This runs only after the wait for exposure, so the board is laid out in a panel that is
        // really on screen.
        board->ApplyBoardSettings();
        // Step 1 is the one the city tests need. Tests of the placing step set 0 themselves.
        mod.Generation = 1;
        mod.Step = 1;
    }

    // Gives the seat a player the first time it is used; later calls keep that player's name and
    // colour. Sets a city at x,y as the seat's city 1 and puts the wealth into the player's city
    // wealth at 1,1. Returns the player so a test can change it further.
    CPlayer& AddCity(int seat, int color, int x, int y, int skill, int wealth = 0)
    {
        if (!mod.Players(seat)) {
            auto p = std::make_unique<CPlayer>();
            p->SetName(QStringLiteral("P%1").arg(seat));
            p->SetColor(int16_t(color));
            mod.SetPlayers(seat, std::move(p));
        }
        auto city = std::make_unique<CCity>();
        city->SetEducationLevel(int16_t(skill));
        city->SetLocation(mod.CellName(x, y));
        mod.SetCities(seat, 1, std::move(city));
        mod.Players(seat)->SetCityWealth(1, 1, int16_t(wealth));
        return *mod.Players(seat);
    }
};

} // namespace

// Orientation 1 is the up-down board. There a city picture is 50 wide and 58 high, the 58 by 50 of
// the left-right board turned on its side, and it follows a change of skill.
TEST(MainBoard, UpDownPioneerOfColourThreeUsesPicture21WithMask3)
{
    BoardFixture f(1);
    f.mod.GameType = vocab::MakingMoney; // no wealth stamp: the pictures as they are
    f.AddCity(1, 3, 2, 3, vocab::Pioneer);
    f.board->UpdateCityPic(2, 3, 1, vocab::Pioneer);
    EXPECT_EQ(f.ts->CellPicture(2, 3), f.board->Pictures().Pic(21));
    EXPECT_EQ(f.ts->CellMask(2, 3), f.board->Pictures().Mask(3));
    EXPECT_EQ(f.ts->CellPicture(2, 3).deviceIndependentSize(), QSizeF(50, 58));
    // Up-down boards redraw a city's picture when its skill changes.
    f.board->UpdateCityPic(2, 3, 1, vocab::Privileged);
    EXPECT_EQ(f.ts->CellPicture(2, 3), f.board->Pictures().Pic(33));
}

// On a left-right board a second UpdateCityPic, with a new skill and new wealth, leaves the very
// same image, which the equal cacheKey shows. So the picture and its wealth stamp are fixed when
// the picture is first drawn.
TEST(MainBoard, LeftRightCityPictureIsSetOnceWithItsWealth)
{
    BoardFixture f(0);
    f.AddCity(2, 0, 3, 4, vocab::Primitive, 12);
    f.board->UpdateCityPic(3, 4, 2, vocab::Primitive);
    const QImage first = f.ts->CellPicture(3, 4);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.deviceIndependentSize(), QSizeF(58, 50));
    // The stamp changed the picture: it is not the plain one.
    EXPECT_NE(first, f.board->Pictures().Pic(0));
    f.mod.Players(2)->SetCityWealth(1, 1, 40);
    f.board->UpdateCityPic(3, 4, 2, vocab::Privileged);
    EXPECT_EQ(f.ts->CellPicture(3, 4).cacheKey(), first.cacheKey());
}

TEST(MainBoard, EveryCellTakesTheMapsVisibility)
{
    // With an odd size the rows (left-right) or columns (up-down) alternate in length, and with
    // the first cell at the top the first one is a short one.
    const struct {
        int orientation, firstCell;
    } cases[] = {{0, tessellon::tsTop}, {0, tessellon::tsLeft}, {1, tessellon::tsTop}, {1, tessellon::tsLeft}};
    for (const auto& c : cases) {
        // Every cell is made invisible after the fixture has already applied the settings once.
        // ApplyBoardSettings is then run again, so the test checks that each cell's visibility is
        // carried over on a later call too.
        BoardFixture f(c.orientation, 9, 9, c.firstCell);
        for (int x = 0; x <= 9; ++x)
            for (int y = 0; y <= 9; ++y) {
                CBoard::Cell cell = f.mod.Board.CellAt(x, y);
                cell.Visible = false;
                f.mod.Board.SetCell(x, y, cell);
            }
        f.board->ApplyBoardSettings();
        int cells = 0;
        // Cells outside the board's shape are skipped through OnBoard. The count guards against a
        // case in which no cell is checked at all.
        for (int16_t x = 1; x <= 9; ++x)
            for (int16_t y = 1; y <= 9; ++y)
                if (f.ts->OnBoard(x, y)) {
                    ++cells;
                    EXPECT_FALSE(f.ts->CellVisible(x, y))
                        << "orientation " << c.orientation << " first cell " << c.firstCell << " at " << x << "," << y;
                }
        EXPECT_GT(cells, 0);
    }
}

// Clearing must undo both the drawing and the game data: the pictures and masks, the drawn lines,
// the transport entries and every city of seats 1 to 6 in slots 1 to 3.
TEST(MainBoard, ClearBoardLeavesNothing)
{
    BoardFixture f;
    f.AddCity(1, 0, 2, 2, vocab::Primitive);
    f.AddCity(2, 1, 4, 5, vocab::Privileged);
    f.mod.Step = 1;
    f.board->UpdateAllPics();
    ASSERT_FALSE(f.ts->CellPicture(2, 2).isNull());
    ASSERT_FALSE(f.ts->CellPicture(4, 5).isNull());
    f.mod.Transport.Add(f.mod.CellName(2, 2), f.mod.CellName(4, 5), 1);
    // The line is drawn on the control directly, not through the board, so ClearBoard is shown to
    // remove lines the board did not draw itself.
    f.ts->DrawLine(2, 2, 4, 5);
    f.board->ClearBoard();
    EXPECT_TRUE(f.ts->CellPicture(2, 2).isNull());
    EXPECT_TRUE(f.ts->CellMask(4, 5).isNull());
    EXPECT_TRUE(f.ts->LineRecords().empty());
    EXPECT_EQ(f.mod.Transport.NumItems(), 0);
    for (int p = 1; p <= 6; ++p)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(f.mod.Cities(p, c), nullptr);
}

// In step 0, the placing step, UpdateAllPics draws no city picture. The same city gets one once
// the step is 1.
TEST(MainBoard, UpdateAllPicsLeavesTheCitiesBeingPlaced)
{
    BoardFixture f;
    f.AddCity(1, 0, 2, 2, vocab::Primitive);
    f.mod.Step = 0;
    f.board->UpdateAllPics();
    EXPECT_TRUE(f.ts->CellPicture(2, 2).isNull());
    f.mod.Step = 1;
    f.board->UpdateAllPics();
    EXPECT_FALSE(f.ts->CellPicture(2, 2).isNull());
}

// While cities are being placed, hovering a cell shows its five resource labels. A label whose
// count is 0 takes the button colour; any other takes its resource's own background.
TEST(MainBoard, PlacingStepShowsTheHoveredCellsCounts)
{
    BoardFixture f(0);
    CBoard::Cell cell = f.mod.Board.CellAt(3, 4);
    cell.Terrain = uint8_t(1 << vocab::Farmland | 1 << vocab::Prairie);
    cell.Minerals = 2;
    f.mod.Board.SetCell(3, 4, cell);
    f.mod.Step = 0;
    f.board->FillCellLabels();
    f.board->OnCellMouseMove(0, 0, 3, 4);
    const int h = f.mod.Board.BoardHeight();
    const QStringList expected{"4", "4", "0", "4", "0"};
    for (int r = 0; r < 5; ++r) {
        // Labels are stored five per cell, column by column. Cell x,y on a board of height h
        // starts at ((x - 1) * h + (y - 1)) * 5, and r picks the resource.
        QLabel* label = f.board->CellRes(((3 - 1) * h + (4 - 1)) * 5 + r);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), expected[r]);
        const QColor back = label->palette().color(QPalette::Window);
        if (expected[r] == "0")
            EXPECT_EQ(back, label->palette().color(QPalette::Button));
        else
            EXPECT_EQ(back, QColor::fromRgb(vocab::Resources[size_t(r)].LabelBackground));
    }
    // Another cell takes the labels away.
    f.board->OnCellMouseMove(0, 0, 5, 6);
    EXPECT_FALSE(f.board->CellRes(((3 - 1) * h + (4 - 1)) * 5)->isVisible());
}

// Each level is a quarter of the picture's width, so level 4 is 100 %: 2 gives 300 pixels and 8
// gives 1200. ZoomOut halves the level from 8 to 4 to 2 and then stays at 2.
TEST(MainBoard, ZoomWidthsFollowThePicture)
{
    BoardFixture f;
    struct Case {
        int level;
        int pixels;
    } cases[] = {{2, 300}, {4, 600}, {8, 1200}};
    for (const Case& c : cases) {
        f.board->Zoom(c.level);
        EXPECT_NEAR(f.ts->width(), c.pixels, 1) << c.level;
    }
    f.board->ZoomOut();
    EXPECT_EQ(f.board->ZoomSetting().ZoomLevel(), 4);
    f.board->ZoomOut();
    EXPECT_EQ(f.board->ZoomSetting().ZoomLevel(), 2);
    f.board->ZoomOut();
    EXPECT_EQ(f.board->ZoomSetting().ZoomLevel(), 2);
}

// Whatever the screen's twips per pixel, 100 % shows the picture pixel for pixel, the fit fills
// the visible area and the scroll bars reach the board's far edges.
TEST(MainBoard, ZoomAndScrollingFollowTheControlsTwipsPerPixel)
{
    // 12, 15 and 20 twips per pixel. At 15 the picture is 9000 twips wide, yet the pixel widths at
    // each level must come out the same for every value.
    for (const int16_t pt : {12, 15, 20}) {
        BoardFixture f(0, 30, 40, tessellon::tsLeft, pt);
        ASSERT_EQ(f.ts->PixelTwips(), pt);
        for (const auto& [level, pixels] : {std::pair{2, 300}, std::pair{4, 600}, std::pair{8, 1200}}) {
            f.board->Zoom(level);
            EXPECT_NEAR(f.ts->width(), pixels, 1) << pt << " twips per pixel, level " << level;
        }

        // At 200 % the board is larger than the panel both ways: the far ends show its edges.
        QScrollBar* h = f.board->hsbScroll;
        QScrollBar* v = f.board->vsbScroll;
        ASSERT_TRUE(h->isEnabled() && v->isEnabled()) << pt;
        h->setValue(h->maximum());
        v->setValue(v->maximum());
        // At the far ends of the scroll, the board's right and bottom edges meet the vertical and
        // horizontal scroll bars, which mark the end of the visible area.
        EXPECT_NEAR(f.ts->x() + f.ts->width(), v->x(), 1) << pt;
        EXPECT_NEAR(f.ts->y() + f.ts->height(), h->y(), 1) << pt;
        h->setValue(0);
        EXPECT_EQ(f.ts->x(), 0) << pt;

        // Fit must stay within the area to the left of and above the scroll bars and fill it at
        // least one way, to within 2 pixels.
        f.board->Zoom(boardzoom::Fit);
        EXPECT_LE(f.ts->width(), v->x() + 1) << pt;
        EXPECT_LE(f.ts->height(), h->y() + 1) << pt;
        EXPECT_TRUE(std::abs(f.ts->width() - v->x()) <= 2 || std::abs(f.ts->height() - h->y()) <= 2)
            << pt << ": " << f.ts->width() << " x " << f.ts->height() << " in " << v->x() << " x " << h->y();
    }
}

// While the board is shown at one level, the next levels in and out are made ready, and a zoom
// to one of them shows what it would have shown without.
TEST(MainBoard, AZoomHasTheNextZoomsInAndOutMadeReady)
{
    BoardFixture f(0, 30, 40);
    std::map<int, QSize> sizes;
    std::map<int, QImage> boards;
    // Levels 2, 8 and 4 are visited in that order. Each level's size and a copy of its image are
    // kept to compare with what a prepared zoom shows later.
    for (int level : {2, 8, 4}) {
        f.board->Zoom(level);
        sizes[level] = f.ts->size();
        boards[level] = f.ts->Image().copy();
    }
    // At level 4 the prepared sizes are level 8's and then level 2's: the next level in comes
    // before the next level out.
    EXPECT_EQ(f.ts->PreparedSizes(), (std::vector<QSize>{sizes[8], sizes[2]}));
    // Waiting lets the preparation finish. The zoom that follows must then show an image equal to
    // the one made directly.
    f.ts->WaitForPreparedSizes();
    f.board->Zoom(8);
    EXPECT_TRUE(f.ts->Image() == boards[8]);
    // At level 8 only level 4 is prepared; nothing is prepared further in.
    EXPECT_EQ(f.ts->PreparedSizes(), (std::vector<QSize>{sizes[4]}));
    f.ts->WaitForPreparedSizes();
    f.board->Zoom(4);
    EXPECT_TRUE(f.ts->Image() == boards[4]);
    // Fitting makes the fixed levels either side of its size ready.
    f.board->Zoom(boardzoom::Fit);
    std::vector<QSize> beside;
    // LevelIn or LevelOut is 0 when the fit has no fixed level on that side, and such a side adds
    // no size.
    for (const int level : {f.board->ZoomSetting().LevelIn(), f.board->ZoomSetting().LevelOut()})
        if (level != 0)
            beside.push_back(sizes[level]);
    EXPECT_FALSE(beside.empty());
    EXPECT_EQ(f.ts->PreparedSizes(), beside);
}

TEST(MainBoard, ZoomKeepsTheCentre)
{
    BoardFixture f(0, 30, 40);
    // The panel is made smaller so that the board overflows it at 100 %. processEvents lets the
    // resize reach the board before the zoom.
    f.panel.resize(400, 300);
    QCoreApplication::processEvents();
    f.board->Zoom(4);
    QScrollBar* h = f.board->hsbScroll;
    QScrollBar* v = f.board->vsbScroll;
    ASSERT_TRUE(v->isEnabled());
    // The scroll is set off centre, halfway across and a third of the way down, so keeping the
    // centre is not the trivial case of a centred board.
    h->setValue(h->maximum() / 2);
    v->setValue(v->maximum() / 3);
    auto centre = [&] {
        // The board point in the middle of the visible area, as a fraction of the board.
        const QPointF mid(f.board->vsbScroll->x() / 2.0, f.board->hsbScroll->y() / 2.0);
        const QPointF onBoard = mid - QPointF(f.ts->pos());
        return QPointF(onBoard.x() / f.ts->width(), onBoard.y() / f.ts->height());
    };
    const QPointF before = centre();
    f.board->Zoom(8);
    const QPointF after = centre();
    EXPECT_NEAR(after.x(), before.x(), 0.01);
    EXPECT_NEAR(after.y(), before.y(), 0.01);
}

TEST(MainBoard, FitRunsOnceAfterABurstOfResizes)
{
    BoardFixture f;
    f.board->Zoom(boardzoom::Fit);
    EXPECT_LE(f.ts->width(), f.board->vsbScroll->x() + 1);
    EXPECT_LE(f.ts->height(), f.board->hsbScroll->y() + 1);
    // The count is reset so that the zoom reports made before the burst are not counted.
    f.zooms = 0;
    for (int w = 500; w < 600; w += 20) {
        f.panel.resize(w, 400);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(f.zooms, 0);
    // The wait must outlast the board's delay before it fits. Then exactly one fit has run, Fit is
    // still the chosen setting and the width fills the area.
    QTest::qWait(120);
    EXPECT_EQ(f.zooms, 1);
    EXPECT_TRUE(f.board->ZoomSetting().FitChecked());
    EXPECT_NEAR(f.ts->width(), f.board->vsbScroll->x(), 2);
}

// A cell move shows the cell's info once. The plain move that follows belongs to the same motion
// and hides nothing. A second plain move, off the board, hides the panel. Coming back to the same
// cell does not show it again, but a new cell does.
TEST(MainBoard, PanelsStayHiddenWhenThePointerComesBackToTheSameCell)
{
    BoardFixture f;
    f.board->OnCellMouseMove(0, 0, 2, 3);
    f.board->OnMouseMove(); // the plain move that follows a cell move
    EXPECT_EQ(f.shown, 1);
    EXPECT_EQ(f.hidden, 0);
    f.board->OnMouseMove(); // off the board
    EXPECT_EQ(f.hidden, 1);
    f.board->OnCellMouseMove(0, 0, 2, 3);
    f.board->OnMouseMove();
    EXPECT_EQ(f.shown, 1);
    f.board->OnCellMouseMove(0, 0, 2, 5);
    EXPECT_EQ(f.shown, 2);
}

// A line is started at 3,5 in step 1. Hovering an allowed neighbour draws one light cyan stroke,
// width 12 and Percent1 0.1, and leaves pointer 0. A cell that is not allowed removes the stroke,
// sets pointer 12 and marks the temporary line as popped.
TEST(MainBoard, LineEndHoverDrawsALightCyanStrokeOverAnAllowedSide)
{
    BoardFixture f;
    f.mod.Step = 1;
    f.mod.Click.LineStartLocation = f.mod.CellName(3, 5);
    // Only the way north (direction 0) is allowed.
    f.mod.Click.AllowedSides = int16_t(1 << 14 | 1 << 0);
    f.board->OnCellMouseMove(0, 0, 3, 3);
    ASSERT_EQ(f.ts->LineRecords().size(), 1u);
    const auto& line = f.ts->LineRecords().back();
    EXPECT_EQ(line.Color, tessellon::RGB(0, 255, 255));
    EXPECT_EQ(line.Width, 12);
    EXPECT_FLOAT_EQ(line.Percent1, 0.1f);
    EXPECT_EQ(f.ts->MousePointer(), 0);
    // The next cell (south, not allowed) takes the stroke away and refuses.
    f.board->OnCellMouseMove(0, 0, 3, 7);
    EXPECT_TRUE(f.ts->LineRecords().empty());
    EXPECT_EQ(f.ts->MousePointer(), 12);
    EXPECT_TRUE(f.mod.Click.TempLinePopped);
}

// MUTUARA_SCREENSHOT_DIR=/tmp/shots writes every city picture on a board for a look by eye.
TEST(MainBoard, CityPicturesSheet)
{
    // With the variable unset the test is skipped, so ordinary runs write no files.
    const QString dir = qEnvironmentVariable("MUTUARA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "no screenshot folder";
    for (int orientation : {0, 1}) {
        BoardFixture f(orientation, 14, 14);
        f.mod.GameType = vocab::Barter;
        for (int level : {4, 8}) {
            f.board->Zoom(level);
            int seat = 1;
            for (int color = 0; color < 6; ++color)
                for (int skill = 0; skill < 3; ++skill) {
                    // Up-down boards space the cities two cells apart both ways; left-right boards
                    // use one column per colour and four rows per skill. Each colour and skill
                    // pair gets a cell of its own.
                    const int x = orientation ? 2 + color * 2 : 1 + color;
                    const int y = orientation ? 2 + skill * 2 : 2 + skill * 4;
                    auto p = std::make_unique<CPlayer>();
                    p->SetColor(int16_t(color));
                    // Skill 1 gets -5 and skills 0 and 2 get 12 and 36, so the sheet covers both
                    // negative and positive wealth.
                    p->SetCityWealth(1, 1, int16_t(skill == 1 ? -5 : 12 * (skill + 1)));
                    // seat % 6 + 1 cycles through seats 1 to 6 across the 18 cities, so each
                    // seat's player and its city 1 are replaced every six cities. Each picture is
                    // drawn before that happens.
                    f.mod.SetPlayers(seat % 6 + 1, std::move(p));
                    auto city = std::make_unique<CCity>();
                    city->SetLocation(f.mod.CellName(x, y));
                    f.mod.SetCities(seat % 6 + 1, 1, std::move(city));
                    f.board->UpdateCityPic(x, y, seat % 6 + 1, skill);
                    ++seat;
                }
            // Before the grab, the panel grows to the board's size, capped at 1400 by 1000, plus
            // 20 pixels each way.
            f.panel.resize(f.ts->size().boundedTo(QSize(1400, 1000)) + QSize(20, 20));
            QCoreApplication::processEvents();
            // File names carry the orientation and the zoom in percent, the level times 25: 100 or
            // 200.
            f.panel.grab().save(QStringLiteral("%1/pictures-%2-%3.png").arg(dir).arg(orientation).arg(level * 25));
            // Every picture is removed before the next level, so each sheet shows only its own
            // pictures.
            for (int y = 1; y <= 14; ++y)
                for (int x = 1; x <= 14; ++x)
                    if (f.ts->OnBoard(int16_t(x), int16_t(y)))
                        f.board->RemoveCityPicture(x, y);
        }
    }
}

// A hex panel attached with 4 stands for seat 2's city 2. While that city does not exist, a click
// reports nothing. Once it does, a right click reports button 2 with the city's cell 4,6, and a
// mouse move over the panel sets the hover to that cell.
TEST(MainBoard, HexPanelStandsForItsCity)
{
    BoardFixture f;
    std::vector<std::array<int, 3>> clicks;
    f.board->Callbacks().CellClick = [&](int b, int, int x, int y) { clicks.push_back({b, x, y}); };
    QFrame panel(f.ts);
    panel.setGeometry(10, 10, 60, 50);
    panel.show();
    f.board->AttachHexPanel(&panel, 4); // seat 2, city 2
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(30, 25));
    EXPECT_TRUE(clicks.empty()); // no such city yet
    // AddCity gives seat 2 a player and its city 1. City 2 is then set by hand at 4,6, so the
    // panel's city exists.
    f.AddCity(2, 1, 1, 1, vocab::Pioneer);
    auto city = std::make_unique<CCity>();
    city->SetLocation(f.mod.CellName(4, 6));
    f.mod.SetCities(2, 2, std::move(city));
    QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(30, 25));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (std::array<int, 3>{2, 4, 6}));
    QTest::mouseMove(&panel, QPoint(20, 20));
    EXPECT_EQ(f.board->Hover().LastX, 4);
    EXPECT_EQ(f.board->Hover().LastY, 6);
}

// Labels shown by ShowCellLabels cover the city's cell. The wood label of cell 3,4 is found by the
// same index formula as in the placing test.
TEST(MainBoard, ResourceLabelsPassTheirClicksToTheirCell)
{
    BoardFixture f;
    f.AddCity(1, 0, 3, 4, vocab::Primitive);
    f.mod.Step = 1;
    f.board->ShowCellLabels(false, true);
    const int k = ((3 - 1) * f.mod.Board.BoardHeight() + (4 - 1)) * 5 + vocab::Wood;
    QLabel* wood = f.board->CellRes(k);
    ASSERT_NE(wood, nullptr);
    EXPECT_TRUE(wood->isVisible());
    EXPECT_EQ(wood->toolTip(), "Wood");
    std::vector<std::array<int, 3>> clicks, harvests;
    f.board->Callbacks().CellClick = [&](int b, int, int x, int y) { clicks.push_back({b, x, y}); };
    f.board->Callbacks().CycleHarvest = [&](int x, int y, int r) { harvests.push_back({x, y, r}); };
    // A left click in the production step adds a harvest; any other click is the cell's.
    QTest::mouseClick(wood, Qt::LeftButton);
    EXPECT_EQ(harvests, (std::vector<std::array<int, 3>>{{3, 4, vocab::Wood}}));
    EXPECT_TRUE(clicks.empty());
    QTest::mouseClick(wood, Qt::RightButton);
    EXPECT_EQ(clicks, (std::vector<std::array<int, 3>>{{2, 3, 4}}));
    // In step 2 a left click adds no harvest and reaches the cell as button 1.
    f.mod.Step = 2;
    QTest::mouseClick(wood, Qt::LeftButton);
    EXPECT_EQ(clicks.back(), (std::array<int, 3>{1, 3, 4}));
    EXPECT_EQ(harvests.size(), 1u);
}

namespace {
// Writes a single-colour 600 by 400 BMP, the same size as the fixture's picture.
void WritePicture(const QString& path, QColor color)
{
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(color);
    ASSERT_TRUE(picture.save(path, "BMP"));
}
} // namespace

// The board reads the file again when the file has changed, going by its modification time. It
// also reads it again when the picture on show is no longer the one read from the file.
TEST(MainBoard, TheMapPictureIsReadAgainOnlyWhenItsFileChanged)
{
    BoardFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("Map.bmp");
    WritePicture(path, QColor(10, 20, 30));
    ASSERT_TRUE(f.board->ShowMapPicture(path));
    // cacheKey identifies the QImage's data, so an equal key means the image was kept, not read
    // again.
    const qint64 first = f.ts->Picture().cacheKey();
    EXPECT_EQ(f.ts->Picture().pixelColor(5, 5), QColor(10, 20, 30));

    ASSERT_TRUE(f.board->ShowMapPicture(path));
    EXPECT_EQ(f.ts->Picture().cacheKey(), first) << "the same file, unchanged: the picture is kept";

    // Another picture set meanwhile is not taken for the file's.
    QImage other(600, 400, QImage::Format_RGB32);
    other.fill(Qt::white);
    f.ts->SetPicture(other);
    ASSERT_TRUE(f.board->ShowMapPicture(path));
    EXPECT_EQ(f.ts->Picture().pixelColor(5, 5), QColor(10, 20, 30));

    const qint64 kept = f.ts->Picture().cacheKey();
    // The file is written anew and its time is then pushed 60 seconds ahead, so the change shows
    // even when the write falls within the same tick of the file clock.
    QFile::remove(path);
    WritePicture(path, QColor(200, 100, 50)); // replaced, as a new map generation does
    {
        // Within the clock's resolution the stamp could not tell; a map takes longer to make.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }
    ASSERT_TRUE(f.board->ShowMapPicture(path));
    EXPECT_NE(f.ts->Picture().cacheKey(), kept);
    EXPECT_EQ(f.ts->Picture().pixelColor(5, 5), QColor(200, 100, 50));

    QString error;
    // A missing file returns false and names the file in error. The picture on show stays as it
    // was.
    EXPECT_FALSE(f.board->ShowMapPicture(dir.filePath("None.bmp"), &error));
    EXPECT_TRUE(error.contains("None.bmp")) << error.toStdString();
    EXPECT_EQ(f.ts->Picture().pixelColor(5, 5), QColor(200, 100, 50)) << "a failed read keeps the picture";
}
