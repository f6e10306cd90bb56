/*
 * Keeps the drawing surface and per-cell state in step with the geometry. Cell state is a flat
 * table sized by ResetCells from board size and orientation; the cell setters update one entry and
 * redraw or clear just that cell, while board-wide settings redraw everything. SetSurfaceSize
 * replaces the surface on resize, using one made ahead by the preparer when it matches, and
 * stretched background pictures are kept in a small most-recently-used cache.
 */
#include <tessellon/HexCanvas.h>

#include "PictureCache.h"
#include "SurfacePreparer.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace tessellon {

HexCanvas::HexCanvas(int16_t pixelTwips)
    : geo_(pixelTwips), cache_(std::make_unique<PictureCache>()), preparer_(std::make_unique<SurfacePreparer>())
{
    ResetCells();
}

// Defined here, where PictureCache and SurfacePreparer are complete, as unique_ptr needs to delete
// them.
HexCanvas::~HexCanvas() = default;

// ---------------------------------------------------------------- layout

void HexCanvas::ResetCells()
{
    // Index accepts 0 on each axis too; e.g. a 5 x 5 tsLeftRight board gives colsX_ = 5 / 2 + 2 =
    // 4 and rowsY_ = 6 (24 entries), while tsUpDown gives 6 x 4.
    if (geo_.UpDown()) {
        colsX_ = geo_.BoardWidth() + 1;
        rowsY_ = geo_.BoardHeight() / 2 + 2;
    } else {
        colsX_ = geo_.BoardWidth() / 2 + 2;
        rowsY_ = geo_.BoardHeight() + 1;
    }
    // Every entry returns to its default, so colours, pictures and masks set before are dropped.
    cells_.assign(size_t(colsX_) * size_t(rowsY_), CellState{});
    // With pendingValue_ true this is the same show-all request ShowAllCells makes.
    pending_ = true;
    pendingValue_ = true;
}

void HexCanvas::SetBoardWidth(int16_t v)
{
    geo_.SetBoardWidth(v);
    ResetCells();
}

void HexCanvas::SetBoardHeight(int16_t v)
{
    geo_.SetBoardHeight(v);
    ResetCells();
}

void HexCanvas::SetOrientation(int32_t v)
{
    // The table's shape depends on the orientation, so it is rebuilt and cleared.
    geo_.SetOrientation(v);
    ResetCells();
}

void HexCanvas::SetFirstCell(int32_t v)
{
    // The table's dimensions do not depend on the first cell, so its entries are kept.
    geo_.SetFirstCell(v);
    pending_ = true;
    pendingValue_ = true;
}

int HexCanvas::Index(int16_t X, int16_t Y) const
{
    // Error 9 outside the table, negative indices included; column-major, e.g. with rowsY_ = 6,
    // (2, 3) maps to 2 * 6 + 3 = 15.
    if (X < 0 || X >= colsX_ || Y < 0 || Y >= rowsY_)
        throw RuntimeError::SubscriptOutOfRange();
    return X * rowsY_ + Y;
}

// ---------------------------------------------------------------- surface

void HexCanvas::SetSurfaceSize(QSize logicalPixels, qreal devicePixelRatio)
{
    logicalPixels = logicalPixels.expandedTo(QSize(0, 0));
    if (devicePixelRatio <= 0)
        devicePixelRatio = 1.0;
    if (logicalPixels == size_ && devicePixelRatio == dpr_ && !image_.isNull())
        return;
    const QSize device = DeviceSize(logicalPixels, devicePixelRatio);
    const QRgb back = Resolve(backColor_).rgba();
    QImage next;
    // A surface made ahead is used when one matches this device size, ratio, picture and
    // background colour; a stretch it brings joins the cache.
    if (auto prepared = preparer_->Take(device, devicePixelRatio, picture_, back)) {
        next = std::move(prepared->Surface);
        if (!prepared->Background.isNull())
            RememberBackground(prepared->Background, back);
    }
    if (next.isNull()) {
        next = QImage(device, QImage::Format_ARGB32_Premultiplied);
        next.setDevicePixelRatio(devicePixelRatio);
        if (!next.isNull())
            next.fill(QColor::fromRgba(back));
    }
    // Old content is copied to the top-left with Source mode, replacing pixels instead of
    // blending; after a ratio change the new surface keeps only its fill.
    if (!next.isNull() && !image_.isNull() && devicePixelRatio == dpr_) {
        QPainter p(&next);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), image_);
    }
    image_ = next;
    size_ = logicalPixels;
    dpr_ = devicePixelRatio;
    // Runs after size_ and dpr_ are updated, because the stretch is looked up by the new size and
    // ratio.
    PrepareBackground();
}

void HexCanvas::FitSurfaceToBoard(qreal devicePixelRatio)
{
    // Rounds up so the whole extent fits; e.g. 3010 twips at 15 per pixel gives ceil(200.67) = 201
    // pixels.
    const double pt = geo_.PixelTwips();
    SetSurfaceSize(QSize(int(std::ceil(geo_.ExtentWidth() / pt)), int(std::ceil(geo_.ExtentHeight() / pt))),
                   devicePixelRatio);
}

QRect HexCanvas::DeviceRect(const QRectF& twips) const
{
    const double k = dpr_ / geo_.PixelTwips();
    // Left and top round down, right and bottom up, with a tolerance so float noise past a whole
    // pixel adds none; e.g. 0..150 twips at ratio 1 and 15 twips per pixel gives QRect 0..9, since
    // QRect's right and bottom are inclusive.
    const int left = int(std::floor(twips.left() * k + 1e-6));
    const int top = int(std::floor(twips.top() * k + 1e-6));
    const int right = int(std::ceil(twips.right() * k - 1e-6));
    const int bottom = int(std::ceil(twips.bottom() * k - 1e-6));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect HexCanvas::LogicalRect(const QRectF& twips) const
{
    const double k = 1.0 / geo_.PixelTwips();
    // toAlignedRect covers every partly touched pixel, then one more pixel is added on each side.
    return QRectF(twips.left() * k, twips.top() * k, twips.width() * k, twips.height() * k)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

QRectF HexCanvas::CellBox(int16_t X, int16_t Y) const
{
    const float w = geo_.CellWidth(), h = geo_.CellHeight();
    return QRectF(geo_.CenterX(X, Y) - w / 2, geo_.CenterY(Y, X) - h / 2, w, h);
}

void HexCanvas::Notify(const QRectF& twips)
{
    if (Changed)
        Changed(LogicalRect(twips));
}

void HexCanvas::NotifyAll()
{
    if (Changed)
        Changed(QRect(QPoint(0, 0), size_));
}

void HexCanvas::PrepareBackground()
{
    if (!HasPicture() || image_.isNull()) {
        back_ = QImage();
        return;
    }
    // Stretching the picture is the costly part of a zoom; the last few sizes are kept, so
    // going back and forth between zoom levels reuses them.
    const QRgb back = Resolve(backColor_).rgba();
    for (size_t i = 0; i < backCache_.size(); ++i) {
        const BackgroundEntry& e = backCache_[i];
        if (e.picture == picture_.cacheKey() && e.image.size() == image_.size() && e.dpr == dpr_ && e.back == back) {
            back_ = e.image;
            // The hit moves to the front, so the back entry is always the least recently used.
            std::rotate(backCache_.begin(), backCache_.begin() + qsizetype(i), backCache_.begin() + qsizetype(i) + 1);
            return;
        }
    }
    back_ = StretchPicture(picture_, image_.size(), dpr_, back);
    RememberBackground(back_, back);
}

void HexCanvas::RememberBackground(const QImage& stretched, QRgb back)
{
    // Another picture's stretches are of no more use.
    const qint64 key = picture_.cacheKey();
    std::erase_if(backCache_, [key](const BackgroundEntry& e) { return e.picture != key; });
    // The newest stretch goes first and the list is cut back to kBackgroundCacheSize from its
    // least recent end.
    backCache_.insert(backCache_.begin(), BackgroundEntry{key, stretched.devicePixelRatio(), back, stretched});
    if (backCache_.size() > kBackgroundCacheSize)
        backCache_.pop_back();
}

void HexCanvas::PrepareSurfaceSizes(const std::vector<QSize>& logicalPixels, qreal devicePixelRatio)
{
    preparedSizes_ = logicalPixels;
    preparedDpr_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    PrepareAgain();
}

void HexCanvas::PrepareAgain()
{
    // Rebuilds the whole request list from the current picture, colour and size, so it is rerun
    // whenever one of them changes.
    const QRgb back = Resolve(backColor_).rgba();
    std::vector<SurfacePreparer::Request> requests;
    for (const QSize& s : preparedSizes_) {
        // The current size needs nothing made, and a stretch that is kept only its surface.
        if (s == size_ && preparedDpr_ == dpr_)
            continue;
        const QSize device = DeviceSize(s, preparedDpr_);
        const bool kept = std::any_of(backCache_.begin(), backCache_.end(), [&](const BackgroundEntry& e) {
            return e.picture == picture_.cacheKey() && e.image.size() == device && e.dpr == preparedDpr_ &&
                   e.back == back;
        });
        requests.push_back({device, kept ? QImage() : picture_});
    }
    preparer_->Prepare(requests, preparedDpr_, back);
}

void HexCanvas::WaitForPreparedSizes()
{
    preparer_->Wait();
}

// ---------------------------------------------------------------- colours and state

int32_t HexCanvas::EncodeColor(int32_t c)
{
    if (c == tsClear)
        return 0;
    if (c == 0)
        return -1;
    return c;
}

QColor HexCanvas::DecodeColor(int32_t code) const
{
    // 0 and -1 resolve to the current colours, so such cells follow later changes of either.
    if (code == 0)
        return Resolve(backColor_);
    if (code == -1)
        return Resolve(borderColor_);
    return Resolve(code);
}

bool HexCanvas::HasPicture(int16_t X, int16_t Y) const
{
    return !At(X, Y).picture.isNull();
}

void HexCanvas::SetPicture(const QImage& p)
{
    // The stretch depends on the picture, so it is made again, the board redrawn and the prepared
    // sizes requested again.
    picture_ = p;
    PrepareBackground();
    RedrawBoard();
    PrepareAgain();
}

void HexCanvas::SetBackColor(int32_t c)
{
    backColor_ = c;
    PrepareBackground();
    RedrawBoard();
    PrepareAgain();
}

void HexCanvas::SetBorderColor(int32_t c)
{
    borderColor_ = c;
    RedrawBoard();
}

void HexCanvas::SetBorderStyle(int32_t s)
{
    borderStyle_ = s;
    RedrawBoard();
}

void HexCanvas::SetStretchCellPics(bool b)
{
    const bool changed = b != stretch_;
    stretch_ = b;
    if (changed)
        RedrawBoard();
}

// Decodes the stored code: e.g. after SetBorderColor(RGB(255, 0, 0)) a cell set to 0 reads back
// 0xFF0000.
int32_t HexCanvas::CellColor(int16_t X, int16_t Y) const
{
    const int32_t code = At(X, Y).code;
    if (code == 0)
        return tsClear;
    if (code == -1)
        return borderColor_;
    return code;
}

void HexCanvas::SetCellColor(int16_t X, int16_t Y, int32_t c)
{
    // Off the board the call is ignored, and an unchanged code draws nothing.
    if (!geo_.OnBoard(X, Y))
        return;
    CellState& cell = At(X, Y);
    const int32_t code = EncodeColor(c);
    if (code == cell.code)
        return;
    cell.code = code;
    // Clearing the colour restores what lies under the cell, with or without a background
    // picture, so no stale fill stays behind.
    if (code == 0)
        ClearCell(X, Y);
    DrawCell(X, Y);
}

bool HexCanvas::CellVisible(int16_t X, int16_t Y) const
{
    return At(X, Y).visible;
}

void HexCanvas::SetCellVisible(int16_t X, int16_t Y, bool v)
{
    CellState& cell = At(X, Y);
    if (cell.visible == v)
        return;
    cell.visible = v;
    if (v)
        DrawCell(X, Y);
    else
        ClearCell(X, Y);
}

QImage HexCanvas::CellPicture(int16_t X, int16_t Y) const
{
    return At(X, Y).picture;
}

void HexCanvas::SetCellPicture(int16_t X, int16_t Y, const QImage& p)
{
    CellState& cell = At(X, Y);
    const bool had = !cell.picture.isNull();
    cell.picture = p;
    // A cell that had a picture is cleared first so none of the old one remains; a new picture on
    // a bare cell is just drawn over it.
    if (had) {
        ClearCell(X, Y);
        DrawCell(X, Y);
    } else if (!p.isNull()) {
        DrawCellPicture(X, Y);
    } else {
        DrawCell(X, Y);
    }
}

QImage HexCanvas::CellMask(int16_t X, int16_t Y) const
{
    return At(X, Y).mask;
}

void HexCanvas::SetCellMask(int16_t X, int16_t Y, const QImage& m)
{
    // Only stored: nothing is drawn until the picture is set.
    At(X, Y).mask = m;
}

void HexCanvas::ShowAllCells()
{
    pending_ = true;
    pendingValue_ = true;
    RedrawBoard();
}

void HexCanvas::HideAllCells()
{
    pending_ = true;
    pendingValue_ = false;
    RedrawBoard();
}

} // namespace tessellon
