/*
 * Pixel tests for HexCanvas: each builds a board, changes it through the canvas's setters, then
 * reads back both the stored cell state and the colour of surface pixels at points given in twips.
 * The Canvas fixture supplies a drawn 5 x 5 white board and helpers that turn a cell's centre, or
 * a point near its left corner, into a pixel lookup scaled by the image's device pixel ratio. The
 * tests check that colours, pictures, masks and visibility survive hiding, resizing and redraws.
 * The last two tests check that a banded parallel redraw, and a zoom to a prepared size, give the
 * same pixels as the plain path.
 */
#include <tessellon/HexCanvas.h>

#include "ErrorNumber.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace tessellon;

namespace {
// Colour codes in the form FromQColor returns, so pixel checks compare integers; 0 is the black of
// the outlines.
constexpr int32_t Red = RGB(255, 0, 0);
constexpr int32_t Blue = RGB(0, 0, 255);
constexpr int32_t White = RGB(255, 255, 255);

// A 5 x 5 board on a white surface with black outlines.
struct Canvas : ::testing::Test {
    // PixelAt and the prepared-size test divide twips by the same 15 the canvas is built with.
    HexCanvas c{15};
    // Each test starts from a surface sized to the default 5 x 5 board and already redrawn, so
    // untouched cells read White.
    void SetUp() override
    {
        c.StoreBackColor(White);
        c.FitSurfaceToBoard();
        c.RedrawBoard();
    }
    // Colour code of the surface pixel at a point in twips.
    int32_t PixelAt(double x, double y) const
    {
        const QImage& img = c.Image();
        // k turns twips into device pixels: 300 twips is pixel 20 at ratio 1 and pixel 40 at ratio
        // 2, and int truncation picks the pixel containing the point.
        const double k = img.devicePixelRatio() / 15.0;
        return FromQColor(img.pixelColor(int(x * k), int(y * k)));
    }
    int32_t CentrePixel(int16_t X, int16_t Y) const
    {
        // CenterY takes the row first and the column second, the reverse of CenterX.
        return PixelAt(c.Geometry().CenterX(X, Y), c.Geometry().CenterY(Y, X));
    }
    // A point inside the cell, near its left corner.
    int32_t NearEdgePixel(int16_t X, int16_t Y) const
    {
        // 0.35 of the 600-twip width is 210 twips, 14 pixels left of centre: still inside the
        // hexagon, whose left point is half a width out, yet outside small centred pictures.
        return PixelAt(c.Geometry().CenterX(X, Y) - c.Geometry().CellWidth() * 0.35, c.Geometry().CenterY(Y, X));
    }
    static QImage Solid(QSize s, QColor col)
    {
        QImage img(s, QImage::Format_RGB32);
        // Format_RGB32 has no alpha, so the filled image is opaque everywhere.
        img.fill(col);
        return img;
    }
};
} // namespace

TEST_F(Canvas, SurfaceMatchesBoardExtent)
{
    // 161 x 104 is the default extent of 2415 x 1557.857 twips divided by 15, with the height
    // rounded up from 103.86.
    EXPECT_EQ(c.SurfaceSize(), QSize(161, 104));
    EXPECT_EQ(CentrePixel(1, 1), White);
    // The outline of cell (1, 1): its top side.
    EXPECT_EQ(PixelAt(300, 1), 0);
}

// One row of the colour table: the colour passed to SetCellColor, the border colour and style in
// force, the pixel expected inside the cell and the value CellColor should report.
struct ColourCase {
    int32_t given;
    int32_t border;
    int32_t style;
    int32_t drawn;
    int32_t readBack;
};

TEST_F(Canvas, CellColoursAreEncodedDrawnAndReadBack)
{
    // Drawn and read-back values differ only for tsClear, which paints the white background yet
    // reads back as tsClear; 0 both paints and reads back as the border colour.
    const ColourCase cases[] = {
        {Blue, 0, tsFixedSingle, Blue, Blue},
        {0, Red, tsFixedSingle, Red, Red},               // 0 follows the border colour
        {RGB(156, 123, 145), 0, tsNone, RGB(156, 123, 145), RGB(156, 123, 145)},
        {RGB(112, 111, 31), 0, tsFixedSingle, RGB(112, 111, 31), RGB(112, 111, 31)},
        {tsClear, 0, tsFixedSingle, White, tsClear},
    };
    for (const ColourCase& k : cases) {
        c.SetBorderColor(k.border);
        c.SetBorderStyle(k.style);
        // Painting Blue first makes every case overwrite an already filled cell.
        c.SetCellColor(2, 3, Blue);
        c.SetCellColor(2, 3, k.given);
        EXPECT_EQ(CentrePixel(2, 3), k.drawn) << k.given;
        // Checking near the edge as well as at the centre means the fill must cover the whole
        // cell.
        EXPECT_EQ(NearEdgePixel(2, 3), k.drawn) << k.given;
        EXPECT_EQ(c.CellColor(2, 3), k.readBack) << k.given;
        EXPECT_EQ(CentrePixel(1, 1), White);   // neighbours untouched
    }
    // The cell's final outline is the border colour, whatever its fill.
    c.SetBorderColor(RGB(0, 128, 0));
    // Pixel (300, 1) lies on the top side of cell (1, 1); after this fill it must show the new
    // border colour, so the outline is drawn over the fill.
    c.SetCellColor(1, 1, RGB(156, 123, 145));
    EXPECT_EQ(PixelAt(300, 1), RGB(0, 128, 0));
}

TEST_F(Canvas, ClearingAColourRestoresTheBackgroundPicture)
{
    // The 20 x 20 picture is stretched over the whole surface, so every uncoloured cell centre
    // shows its green.
    c.SetPicture(Solid({20, 20}, QColor(0, 200, 0)));
    const int32_t green = RGB(0, 200, 0);
    EXPECT_EQ(CentrePixel(2, 3), green);
    c.SetCellColor(2, 3, Blue);
    c.SetCellColor(2, 2, Red);
    EXPECT_EQ(CentrePixel(2, 3), Blue);
    c.SetCellColor(2, 3, tsClear);
    // Clearing repaints the cell from the background picture, not from the back colour.
    EXPECT_EQ(CentrePixel(2, 3), green);
    EXPECT_EQ(c.CellColor(2, 3), tsClear);
    EXPECT_EQ(CentrePixel(2, 2), Red);   // the neighbour was redrawn over the cleared rectangle
}

TEST_F(Canvas, HiddenCellShowsTheBackgroundAndKeepsItsState)
{
    c.SetPicture(Solid({20, 20}, QColor(0, 200, 0)));
    // Unstretched, the 10 x 10 picture sits at its own size in the cell's middle: the centre is
    // yellow, while the near-edge point, 14 pixels out, shows the cell's blue.
    c.SetStretchCellPics(false);
    const QImage pic = Solid({10, 10}, Qt::yellow);
    c.SetCellColor(3, 3, Blue);
    c.SetCellPicture(3, 3, pic);
    EXPECT_EQ(CentrePixel(3, 3), RGB(255, 255, 0));
    // Hiding repaints the whole cell from the background picture but keeps colour and picture
    // stored; the equal cache keys show the same image is kept.
    c.SetCellVisible(3, 3, false);
    EXPECT_EQ(CentrePixel(3, 3), RGB(0, 200, 0));
    EXPECT_EQ(NearEdgePixel(3, 3), RGB(0, 200, 0));
    EXPECT_EQ(c.CellColor(3, 3), Blue);
    EXPECT_EQ(c.CellPicture(3, 3).cacheKey(), pic.cacheKey());
    c.SetCellVisible(3, 3, true);
    EXPECT_EQ(CentrePixel(3, 3), RGB(255, 255, 0));
    EXPECT_EQ(NearEdgePixel(3, 3), Blue);
}

TEST_F(Canvas, HidingWithoutBackgroundPictureClearsTheCell)
{
    // With no outline and no background picture, both a hidden cell and a cleared cell show the
    // white back colour at the centre.
    c.SetBorderStyle(tsNone);
    c.SetCellColor(2, 2, Blue);
    c.SetCellVisible(2, 2, false);
    EXPECT_EQ(CentrePixel(2, 2), White);
    c.SetCellVisible(2, 2, true);
    c.SetCellColor(2, 2, tsClear);
    EXPECT_EQ(CentrePixel(2, 2), White);
}

TEST_F(Canvas, HideAllThenShowOneCell)
{
    // RowWidth gives each half-row's cell count, 3 or 2 on this board, so every on-board cell is
    // painted.
    for (int16_t Y = 1; Y <= 5; ++Y)
        for (int16_t X = 1; X <= c.Geometry().RowWidth(Y); ++X)
            c.SetCellColor(X, Y, Blue);
    // Only (3, 4) is shown again; ShowAllCells then brings back every cell's stored blue.
    c.HideAllCells();
    c.SetCellVisible(3, 4, true);
    for (int16_t Y = 1; Y <= 5; ++Y)
        for (int16_t X = 1; X <= c.Geometry().RowWidth(Y); ++X)
            EXPECT_EQ(CentrePixel(X, Y), (X == 3 && Y == 4) ? Blue : White) << X << "," << Y;
    c.ShowAllCells();
    EXPECT_EQ(CentrePixel(1, 1), Blue);
}

TEST_F(Canvas, MaskedPicture)
{
    // A 20 x 20 figure: a black square in the middle of the mask, red under it in the picture,
    // black elsewhere.
    QImage mask = Solid({20, 20}, Qt::white);
    QImage pic = Solid({20, 20}, Qt::black);
    // Pixels 6 to 13 form an 8 x 8 square that is black in the mask and red in the picture; around
    // it the mask is white and the picture black.
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x) {
            mask.setPixelColor(x, y, Qt::black);
            pic.setPixelColor(x, y, Qt::red);
        }
    c.SetCellColor(3, 3, Blue);
    const QImage before = c.Image();
    c.SetCellMask(3, 3, mask);
    EXPECT_EQ(c.Image(), before);   // a mask alone draws nothing
    c.SetCellPicture(3, 3, pic);
    // Once the picture arrives, the mask's black square lets its red through at the centre, while
    // the mask's white keeps the picture's black off the cell near the edge.
    EXPECT_EQ(CentrePixel(3, 3), Red);
    EXPECT_EQ(NearEdgePixel(3, 3), Blue);   // the board shows through the mask's white
    EXPECT_EQ(c.CellMask(3, 3).cacheKey(), mask.cacheKey());

    // The same result from the general raster path: a grey mask pixel is ANDed in.
    QImage grey = mask.copy();
    grey.setPixelColor(0, 0, QColor(128, 128, 128));
    c.SetCellMask(3, 3, grey);
    // The picture is set again after the new mask so the cell is drawn with it; the expected
    // pixels equal those of the pure black-and-white mask.
    c.SetCellPicture(3, 3, pic.copy());
    EXPECT_EQ(CentrePixel(3, 3), Red);
    EXPECT_EQ(NearEdgePixel(3, 3), Blue);
}

TEST_F(Canvas, UnstretchedPictureIsCentredAtItsOwnSize)
{
    c.SetStretchCellPics(false);
    // A 40 x 40 picture is larger than the 40 x 34 pixel cell box, so unstretched it overhangs the
    // box at top and bottom.
    c.SetCellPicture(2, 3, Solid({40, 40}, Qt::red));
    const double cx = c.Geometry().CenterX(2, 3), cy = c.Geometry().CenterY(3, 2);
    // 19 pixels (19 * 15 twips) from the centre is inside the picture's 20-pixel half size but
    // past the cell's 17-pixel half height.
    EXPECT_EQ(PixelAt(cx - 19 * 15, cy - 19 * 15), Red);   // beyond the cell's own top-left
    EXPECT_EQ(PixelAt(cx + 19 * 15, cy + 19 * 15), Red);
    // 22 pixels right lies beyond the picture's 20-pixel half width.
    EXPECT_EQ(PixelAt(cx + 22 * 15, cy + 5 * 15), White);
    c.SetStretchCellPics(true);
    EXPECT_EQ(PixelAt(cx + 18 * 15, cy + 15 * 15), Red);   // stretched to the 40 x 34 px cell box
    EXPECT_EQ(PixelAt(cx + 22 * 15, cy + 5 * 15), White);
    // Stretched, the picture ends at the box, so 19 pixels above the centre, past the 17-pixel
    // half height, is white.
    EXPECT_EQ(PixelAt(cx, cy - 19 * 15), White);
}

TEST_F(Canvas, FirstCellKeepsCellStateButShowsEveryCell)
{
    c.SetCellColor(2, 2, Blue);
    c.SetCellVisible(1, 3, false);
    // After SetFirstCell and a redraw, the stored colour stays and the hidden cell (1, 3) reports
    // visible again.
    c.SetFirstCell(tsTop);
    c.RedrawBoard();
    EXPECT_EQ(c.CellColor(2, 2), Blue);
    EXPECT_TRUE(c.CellVisible(1, 3));
    EXPECT_EQ(CentrePixel(2, 2), Blue);
}

TEST_F(Canvas, NewBoardSizeDiscardsCellState)
{
    c.SetCellColor(2, 2, Blue);
    c.SetCellVisible(3, 3, false);
    c.SetCellPicture(1, 1, Solid({5, 5}, Qt::red));
    // A new board width resets colours to tsClear, visibility to shown and pictures to null; the
    // surface is refitted and redrawn before the checks.
    c.SetBoardWidth(6);
    c.FitSurfaceToBoard();
    c.RedrawBoard();
    EXPECT_EQ(c.CellColor(2, 2), tsClear);
    EXPECT_TRUE(c.CellVisible(3, 3));
    EXPECT_TRUE(c.CellPicture(1, 1).isNull());
    EXPECT_EQ(CentrePixel(2, 2), White);
}

TEST_F(Canvas, CellIndicesOutsideTheTables)
{
    // Tables reach one beyond the board: X 0..BoardWidth \ 2 + 1, Y 0..BoardHeight.
    EXPECT_EQ(c.CellColor(0, 0), tsClear);
    // (0, 0) lies inside the tables though off the board, and (3, 5) is an unpainted cell; both
    // read tsClear.
    EXPECT_EQ(c.CellColor(3, 5), tsClear);
    EXPECT_EQ(ErrorNumber([&] { c.CellColor(4, 1); }), 9);
    EXPECT_EQ(ErrorNumber([&] { c.CellVisible(1, 6); }), 9);
    EXPECT_EQ(ErrorNumber([&] { c.SetCellVisible(-1, 1, true); }), 9);
    EXPECT_EQ(ErrorNumber([&] { c.SetCellPicture(1, 99, QImage()); }), 9);
    EXPECT_EQ(ErrorNumber([&] { c.SetCellMask(99, 1, QImage()); }), 9);
    // SetCellColor alone ignores positions outside the tables instead of raising.
    EXPECT_EQ(ErrorNumber([&] { c.SetCellColor(99, 99, Blue); }), 0);   // off the board: ignored
    c.SetCellColor(3, 2, Blue);   // row 2 has 2 cells
    // X 3 lies within the table but off row 2, so the colour is not kept.
    EXPECT_EQ(c.CellColor(3, 2), tsClear);
}

TEST_F(Canvas, HexagonsAndSides)
{
    c.DrawHex(2, 2, Red);
    const double cx = c.Geometry().CenterX(2, 2), cy = c.Geometry().CenterY(2, 2);
    // The filled hexagon shows red 3 twips below its top side.
    EXPECT_EQ(PixelAt(cx, cy - c.Geometry().CellHeight() / 2 + 3), Red);
    c.DrawHex(2, 3, tsClear);   // draws nothing
    c.SetForeColor(Blue);
    // DrawEdgeLine draws the south side from the given centre in the fore colour.
    c.DrawEdgeLine(float(cx), float(cy), tslrSouth);
    EXPECT_EQ(PixelAt(cx, cy + c.Geometry().CellHeight() / 2 - 3), Blue);
    c.RedrawBoard();   // sides are not cell state
    // After the redraw, the bottom side is back to the black outline, 0.
    EXPECT_EQ(PixelAt(cx, cy + c.Geometry().CellHeight() / 2 - 3), 0);
}

TEST_F(Canvas, HighDensitySurface)
{
    // The surface keeps its 161 x 104 logical size at ratio 2, so the image is 322 x 208 pixels
    // and PixelAt doubles its scale.
    c.SetSurfaceSize(QSize(161, 104), 2.0);
    c.SetCellColor(2, 2, Blue);
    c.RedrawBoard();
    EXPECT_EQ(c.Image().size(), QSize(322, 208));
    EXPECT_EQ(CentrePixel(2, 2), Blue);
    EXPECT_EQ(NearEdgePixel(2, 2), Blue);
    c.SetPicture(Solid({20, 20}, QColor(0, 200, 0)));
    c.SetCellColor(2, 3, Red);
    c.SetCellColor(2, 3, tsClear);
    // At ratio 2, clearing must still restore the background over the whole cell, edge point
    // included.
    EXPECT_EQ(CentrePixel(2, 3), RGB(0, 200, 0));
    EXPECT_EQ(NearEdgePixel(2, 3), RGB(0, 200, 0));
    EXPECT_EQ(CentrePixel(2, 2), Blue);
}

TEST_F(Canvas, BackgroundFollowsSizeChangesAndANewPicture)
{
    c.SetPicture(Solid(QSize(40, 30), QColor(0, 0, 255)));
    const QSize small = c.SurfaceSize();
    // To twice the size and back: the stretched picture is the same one either way.
    for (float w : {1200.0f, 600.0f, 1200.0f}) {
        // At 1200 twips the width is 1200 + 4 * 900 + 15 = 4815 twips, 321 pixels, within 1 of
        // twice 161.
        c.SetCellWidth(w);
        c.FitSurfaceToBoard();
        c.RedrawBoard();
        EXPECT_EQ(CentrePixel(3, 3), Blue) << w;
    }
    EXPECT_NEAR(c.SurfaceSize().width(), small.width() * 2, 1);
    // A new picture at a size seen before is stretched anew.
    c.SetPicture(Solid(QSize(40, 30), QColor(255, 0, 0)));
    EXPECT_EQ(CentrePixel(3, 3), Red);
    c.SetCellWidth(600);
    c.FitSurfaceToBoard();
    c.RedrawBoard();
    EXPECT_EQ(CentrePixel(3, 3), Red);
    // A picture with see-through parts shows the background colour there.
    QImage clear(40, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    c.SetPicture(clear);
    EXPECT_EQ(CentrePixel(3, 3), White);
}

// A board large enough to be redrawn in two bands gives the pixels of a single pass, also
// where cells, outlines and pictures cross the seam, and on a high-density surface.
TEST(CanvasBands, ParallelRedrawMatchesASinglePass)
{
    // The figure is a yellow ellipse on black and the mask the same ellipse in black on white,
    // both the 40 x 34 cell box.
    QImage figure(40, 34, QImage::Format_RGB32), mask(40, 34, QImage::Format_RGB32);
    figure.fill(Qt::black);
    mask.fill(Qt::white);
    {
        QPainter p(&figure), m(&mask);
        p.setPen(Qt::NoPen);
        m.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 20));
        m.setBrush(Qt::black);
        p.drawEllipse(4, 3, 32, 28);
        m.drawEllipse(4, 3, 32, 28);
    }
    // A gradient background gives each pixel its own value, so a pixel taken from the wrong place
    // shows up as a difference.
    QImage back(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            back.setPixel(x, y, qRgb(x * 2, y * 4, 90));
    for (int32_t orientation : {tsLeftRight, tsUpDown})
        for (qreal dpr : {1.0, 2.0}) {
            QImage frames[2];
            // Each combination is drawn twice on fresh canvases, in one pass and in bands, and
            // frames is indexed by that bool.
            for (bool parallel : {false, true}) {
                HexCanvas c{15};
                c.SetOrientation(orientation);
                c.SetBoardWidth(30);
                c.SetBoardHeight(40);
                c.SetCellWidth(817);
                c.FitSurfaceToBoard(dpr);
                c.SetPicture(back);
                c.SetParallelRedraw(parallel);
                c.RedrawBoard(); // shows every cell; some are hidden below
                for (int16_t X = 1; X <= 30; ++X)
                    for (int16_t Y = 1; Y <= 40; ++Y) {
                        if (!c.Geometry().OnBoard(X, Y))
                            continue;
                        // The three modular patterns pick overlapping sets of cells to colour, to
                        // give mask and figure, and to hide, spread over the whole board.
                        if ((X * 7 + Y) % 3 == 0)
                            c.SetCellColor(X, Y, RGB(X * 8, 100, Y * 6));
                        if ((X + Y) % 4 == 0) {
                            c.SetCellMask(X, Y, mask);
                            c.SetCellPicture(X, Y, figure);
                        }
                        if ((X + 2 * Y) % 11 == 0)
                            c.SetCellVisible(X, Y, false);
                    }
                c.RedrawBoard();
                frames[parallel] = c.Image();
            }
            // The case stops when the image is under 512 pixels high, the height the message ties
            // to the board being split.
            ASSERT_GE(frames[0].height(), 512) << "the board must be large enough to be split";
            int diff = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < frames[0].height(); ++y)
                for (int x = 0; x < frames[0].width(); ++x)
                    if (frames[0].pixel(x, y) != frames[1].pixel(x, y) && diff++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
            EXPECT_EQ(diff, 0) << "orientation " << orientation << ", dpr " << dpr << ", first at " << firstX << "," << firstY << " of " << frames[0].width() << "x" << frames[0].height();
        }
}

// A size made ready on a worker thread gives the board a zoom to it would give without, also
// when the picture or the back colour changed after the size was asked for.
TEST(CanvasPreparedSizes, AZoomToAPreparedSizeGivesTheSamePixels)
{
    QImage back(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            back.setPixel(x, y, qRgb(x * 2, y * 4, 90));
    // The mirrored copy has the same size but different pixels, so a background prepared from the
    // old picture would show.
    QImage other = back.mirrored(true, false);
    enum Change { None, NewPicture, StoredPicture, NewBackColor };
    for (const Change change : {None, NewPicture, StoredPicture, NewBackColor})
        for (const qreal dpr : {1.0, 2.0}) {
            QImage frames[2];
            for (const bool prepared : {false, true}) {
                HexCanvas c{15};
                c.SetBoardWidth(12);
                c.SetBoardHeight(14);
                c.SetCellWidth(600);
                c.FitSurfaceToBoard(dpr);
                c.SetPicture(back);
                c.SetCellColor(3, 4, Red);
                if (prepared) {
                    // The zoomed size is worked out on a copy of the geometry, leaving the canvas
                    // at 600 twips; extents are divided by 15 and rounded up, as for 161 x 104.
                    HexGeometry zoomed = c.Geometry();
                    zoomed.SetCellWidth(1200);
                    const QSize size(int(std::ceil(zoomed.ExtentWidth() / 15)), int(std::ceil(zoomed.ExtentHeight() / 15)));
                    // Half the current size is asked for as well; the wait makes the zoom below
                    // run after preparation has finished.
                    c.PrepareSurfaceSizes({size, c.SurfaceSize() / 2}, dpr);
                    c.WaitForPreparedSizes();
                }
                // The changes come after preparation, so anything prepared was made for the old
                // picture or back colour.
                if (change == NewPicture)
                    c.SetPicture(other);
                else if (change == StoredPicture)
                    c.StorePicture(other);
                else if (change == NewBackColor)
                    c.SetBackColor(Blue);
                c.SetCellWidth(1200);
                c.FitSurfaceToBoard(dpr);
                c.RedrawBoard();
                frames[prepared] = c.Image();
            }
            EXPECT_EQ(frames[0].size(), frames[1].size()) << change << " at " << dpr;
            // Size and every pixel must match the frame drawn without preparation.
            EXPECT_TRUE(frames[0] == frames[1]) << change << " at " << dpr;
        }
}
