// The widget: sizing, orientation, mouse and key events on an offscreen window.

#include "ErrorNumber.h"
#include <tessellon/Tessellon.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tessellon;

namespace {
// Converts a cell centre from twips to widget pixels by dividing by PixelTwips and truncating.
QPoint PixelOf(const Tessellon& t, int16_t X, int16_t Y)
{
    return QPoint(int(t.CenterX(X, Y) / t.PixelTwips()), int(t.CenterY(Y, X) / t.PixelTwips()));
}

// Turns a signal's arguments into ints so that a whole argument list compares at once. For cell
// mouse signals the order is button, shift mask, X, Y.
QList<int> CellArgs(const QList<QVariant>& args)
{
    QList<int> v;
    for (const QVariant& a : args)
        v << a.toInt();
    return v;
}
} // namespace

// A new control uses 15 twips per pixel, a 5 by 5 board and cells 600 wide. Its size comes from
// 2415 / 15 = 161 pixels across and 1557.857 / 15 = 103.86, rounded to 104 pixels down.
TEST(TessellonWidget, NewInstanceDefaults)
{
    Tessellon t;
    EXPECT_EQ(t.PixelTwips(), 15);
    EXPECT_EQ(t.BoardWidth(), 5);
    EXPECT_EQ(t.BoardHeight(), 5);
    EXPECT_EQ(t.Orientation(), tsLeftRight);
    EXPECT_EQ(t.FirstCell(), tsLeft);
    EXPECT_EQ(t.BorderStyle(), tsFixedSingle);
    EXPECT_EQ(t.BorderColor(), 0);
    EXPECT_TRUE(t.StretchCellPics());
    EXPECT_FLOAT_EQ(t.CellWidth(), 600.0f);
    EXPECT_EQ(t.size(), QSize(161, 104));   // 2415 x 1557.857 twips
    EXPECT_TRUE(t.CellVisible(1, 1));
}

TEST(TessellonWidget, AHostMayFixTheTwipsPerPixel)
{
    // The same 2415 x 1557.857 twips on a screen of 20 twips per pixel (72 dpi).
    Tessellon t(20, nullptr);
    EXPECT_EQ(t.PixelTwips(), 20);
    EXPECT_EQ(t.size(), QSize(121, 78));
    EXPECT_EQ(Tessellon(0, nullptr).PixelTwips(), Tessellon().PixelTwips()) << "0: the screen's";
}

// Each bad value is refused with error 380, and the board and its cell colours stay as they were.
TEST(TessellonWidget, InvalidBoardWidthKeepsTheBoard)
{
    Tessellon t;
    t.SetCellColor(1, 1, RGB(0, 0, 255));
    EXPECT_EQ(ErrorNumber([&] { t.SetBoardWidth(1); }), 380);
    EXPECT_EQ(ErrorNumber([&] { t.SetCellWidth(80); }), 380);
    EXPECT_EQ(t.BoardWidth(), 5);
    EXPECT_EQ(t.CellColor(1, 1), RGB(0, 0, 255));
    EXPECT_EQ(ErrorNumber([&] { t.SetMousePointer(42); }), 380);
}

// A host resize keeps the width asked for and fits the cell width so that 10 columns fill it. The
// height is then recomputed from the new geometry, and the Resize signal fires at least once.
TEST(TessellonWidget, HostResizeFitsCellsToTheWidth)
{
    Tessellon t;
    t.SetBoardWidth(10);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    QSignalSpy resized(&t, &Tessellon::Resize);
    t.resize(501, 900);   // 7515 twips wide; the height asked for is not kept
    EXPECT_NEAR(t.CellWidth(), 967.74, 0.01);
    EXPECT_EQ(t.width(), 501);
    // The height is the geometry's extent in twips divided by 15 and rounded.
    EXPECT_EQ(t.height(), int(std::lround(t.Geometry().ExtentHeight() / 15)));
    EXPECT_GE(resized.count(), 1);

    // The host changing only the height leaves the width and the cells as they were.
    const float w = t.CellWidth();
    const QSize before = t.size();
    t.resize(before.width(), before.height() + 40);
    EXPECT_FLOAT_EQ(t.CellWidth(), w);
    EXPECT_EQ(t.size(), before);
}

// Turning the board up and down makes the old cell width the cell height and derives the width as
// 600 / 7 * 6 = 514.2857. Setting the height to 700 likewise gives a width of 700 / 7 * 6 = 600.
TEST(TessellonWidget, OrientationTurnsTheCells)
{
    Tessellon t;
    t.SetOrientation(tsUpDown);
    EXPECT_NEAR(t.CellWidth(), 514.2857, 1e-3);
    EXPECT_NEAR(t.CellHeight(), 600.0, 1e-3);
    EXPECT_EQ(t.size(), QSize(int(std::lround(t.Geometry().ExtentWidth() / 15)),
                              int(std::lround(t.Geometry().ExtentHeight() / 15))));
    t.SetCellHeight(700);
    EXPECT_FLOAT_EQ(t.CellWidth(), 600.0f);
}

// A batch of settings drawn once gives the pixels of the same settings drawn one by one; cells
// shown or hidden inside the batch keep that, and a marked outline drawn after it stays.
TEST(TessellonWidget, SettingsChangedInOneUpdateDrawTheSameBoard)
{
    // Every background pixel differs from its neighbours, so any shift in where the board is drawn
    // changes the compared images.
    QImage background(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(x * 4, y * 5, 90));
    QImage city(20, 20, QImage::Format_RGB32);
    city.fill(Qt::yellow);
    // Both widgets get the same picture, the same cell picture and the same hidden cell after
    // being shown, so they start equal.
    auto setUp = [&](Tessellon& t) {
        t.SetPicture(background);
        t.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&t));
        t.SetCellPicture(2, 2, city);
        t.SetCellVisible(3, 3, false);
    };
    // Layout changes are mixed with cell changes, so the two cells hidden after the new board
    // layout must stay hidden.
    auto change = [&](Tessellon& t) {
        t.SetOrientation(tsUpDown);
        t.SetFirstCell(tsTop);
        t.SetBorderStyle(tsNone);
        t.SetBoardWidth(7);
        t.SetBoardHeight(9);
        t.SetCellVisible(1, 1, false);
        t.SetCellVisible(4, 2, false);
        t.SetCellPicture(3, 4, city);
        t.SetCellWidth(700);
    };
    Tessellon one, batch;
    setUp(one);
    setUp(batch);
    change(one);
    batch.BeginUpdate();
    batch.BeginUpdate(); // pairs nest: only the outer end draws
    change(batch);
    batch.EndUpdate();
    // The outer pair is still open, so the canvas has not yet been redrawn.
    EXPECT_TRUE(batch.Canvas().Stale());
    batch.EndUpdate();
    EXPECT_FALSE(batch.Canvas().Stale());
    EXPECT_FALSE(batch.CellVisible(1, 1));
    EXPECT_TRUE(batch.CellVisible(3, 3)) << "the new board shows every cell";
    EXPECT_EQ(batch.size(), one.size());
    EXPECT_EQ(batch.Image(), one.Image());

    // An outline drawn after the batch must leave both images equal, so the batch left nothing
    // stale underneath.
    one.DrawHex(2, 3, RGB(255, 255, 255));
    batch.DrawHex(2, 3, RGB(255, 255, 255));
    EXPECT_EQ(batch.Image(), one.Image());
}

// Shows the widget and waits until it is exposed, so the mouse and key events in each test reach
// it.
struct Board : ::testing::Test {
    Tessellon t;
    void SetUp() override
    {
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    }
};

// Press and release each report their own cell. Because the cells differ, no CellClick fires, yet
// the plain Click fires once.
TEST_F(Board, ReleaseOnAnotherCellIsNoCellClick)
{
    QSignalSpy down(&t, &Tessellon::CellMouseDown), up(&t, &Tessellon::CellMouseUp),
        cellClick(&t, &Tessellon::CellClick), click(&t, &Tessellon::Click);
    QTest::mousePress(&t, Qt::LeftButton, Qt::NoModifier, PixelOf(t, 2, 3));
    QTest::mouseMove(&t, PixelOf(t, 2, 4));
    QTest::mouseRelease(&t, Qt::LeftButton, Qt::NoModifier, PixelOf(t, 2, 4));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(CellArgs(down.at(0)), (QList<int>{1, 0, 2, 3}));
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(CellArgs(up.at(0)), (QList<int>{1, 0, 2, 4}));
    EXPECT_EQ(cellClick.count(), 0);
    EXPECT_EQ(click.count(), 1);
}

// Shift and Control give the shift mask 1 + 2 = 3 in the CellClick arguments.
TEST_F(Board, ClickOnAVisibleCell)
{
    QSignalSpy cellClick(&t, &Tessellon::CellClick), mouseDown(&t, &Tessellon::MouseDown);
    QTest::mouseClick(&t, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, PixelOf(t, 3, 5));
    ASSERT_EQ(cellClick.count(), 1);
    EXPECT_EQ(CellArgs(cellClick.at(0)), (QList<int>{1, 3, 3, 5}));
    ASSERT_EQ(mouseDown.count(), 1);
    const QPoint p = PixelOf(t, 3, 5);
    // MouseDown reports the point in twips, the pixel times 15.
    EXPECT_FLOAT_EQ(mouseDown.at(0).at(2).toFloat(), float(p.x() * 15));
    EXPECT_FLOAT_EQ(mouseDown.at(0).at(3).toFloat(), float(p.y() * 15));

    // A right click reports the cell press (for a popup) but is no click.
    QSignalSpy cellDown(&t, &Tessellon::CellMouseDown);
    QTest::mouseClick(&t, Qt::RightButton, Qt::AltModifier, PixelOf(t, 1, 1));
    ASSERT_EQ(cellDown.count(), 1);
    // The right button is reported as 2 and Alt as 4.
    EXPECT_EQ(CellArgs(cellDown.at(0)), (QList<int>{2, 4, 1, 1}));
    EXPECT_EQ(cellClick.count(), 1);
}

// On a hidden cell only the plain mouse signals fire, once each.
TEST_F(Board, HiddenCellRaisesOnlyPlainEvents)
{
    t.SetCellVisible(2, 3, false);
    QSignalSpy down(&t, &Tessellon::MouseDown), up(&t, &Tessellon::MouseUp), click(&t, &Tessellon::Click),
        cellDown(&t, &Tessellon::CellMouseDown), cellUp(&t, &Tessellon::CellMouseUp),
        cellClick(&t, &Tessellon::CellClick);
    QTest::mouseClick(&t, Qt::LeftButton, Qt::NoModifier, PixelOf(t, 2, 3));
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(cellDown.count() + cellUp.count() + cellClick.count(), 0);
}

// Hovering with no button reports button 0 and shift mask 0. A double click raises CellDblClick
// and DblClick once each.
TEST_F(Board, DoubleClickAndHover)
{
    QSignalSpy dbl(&t, &Tessellon::CellDblClick), plainDbl(&t, &Tessellon::DblClick),
        cellClick(&t, &Tessellon::CellClick), move(&t, &Tessellon::CellMouseMove);
    QTest::mouseMove(&t, PixelOf(t, 1, 2));
    ASSERT_GE(move.count(), 1);
    EXPECT_EQ(CellArgs(move.last()), (QList<int>{0, 0, 1, 2}));
    QTest::mouseClick(&t, Qt::LeftButton, Qt::NoModifier, PixelOf(t, 1, 2));
    QTest::mouseDClick(&t, Qt::LeftButton, Qt::NoModifier, PixelOf(t, 1, 2));
    QTest::mouseRelease(&t, Qt::LeftButton, Qt::NoModifier, PixelOf(t, 1, 2));
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(CellArgs(dbl.at(0)), (QList<int>{1, 0, 1, 2}));
    EXPECT_EQ(plainDbl.count(), 1);
    EXPECT_EQ(cellClick.count(), 1);   // the release ending the double click is no second click
}

// KeyDown and KeyUp report the Qt key code and the shift mask, here 1 for Shift. KeyPress reports
// the character typed.
TEST_F(Board, KeysArePassedOn)
{
    QSignalSpy down(&t, &Tessellon::KeyDown), press(&t, &Tessellon::KeyPress), up(&t, &Tessellon::KeyUp);
    t.setFocus();
    QTest::keyClick(&t, 'A', Qt::ShiftModifier);
    ASSERT_GE(down.count(), 1);   // the shift key itself goes down first
    EXPECT_EQ(down.last().at(0).toInt(), int(Qt::Key_A));
    EXPECT_EQ(down.last().at(1).toInt(), 1);
    ASSERT_EQ(press.count(), 1);
    EXPECT_EQ(press.at(0).at(0).toInt(), int('A'));
    EXPECT_GE(up.count(), 1);
    EXPECT_EQ(up.first().at(0).toInt(), int(Qt::Key_A));
}

// About opens a modal dialog. The zero-delay timer runs inside the dialog's event loop, reads the
// title and presses the button named cmdOK, so About returns.
TEST(TessellonWidget, AboutBox)
{
    Tessellon t;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        auto* ok = box->findChild<QPushButton*>("cmdOK");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "&OK");
        ok->click();
    });
    t.About();
    EXPECT_EQ(title, "About Tessellon");
}
