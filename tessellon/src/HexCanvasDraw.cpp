// Drawing on the canvas: the full redraw, one cell, one cell's picture, clearing and sides.
#include <tessellon/HexCanvas.h>

#include "PictureCache.h"

#include <QPainter>
#include <QPolygonF>
#include <cstring>
#include <exception>
#include <thread>

namespace tessellon {

namespace {
QPolygonF HexPolygon(const HexGeometry& g, int16_t X, int16_t Y)
{
    const auto c = g.Corners(X, Y);
    return QPolygonF(QList<QPointF>(c.begin(), c.end()));
}

// A one-pixel pen. At a device pixel ratio of 1 it is a cosmetic pen, which takes the raster
// engine's fast line path; otherwise a pen of one logical pixel in twips, so it scales.
QPen OutlinePen(const QColor& c, double pixelTwips, qreal dpr)
{
    if (dpr == 1.0) {
        QPen pen(c, 0);
        pen.setCosmetic(true);
        return pen;
    }
    QPen pen(c, pixelTwips);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}
} // namespace

void HexCanvas::RedrawBoard()
{
    if (held_ && pending_) {
        // Cells shown or hidden after this point keep that until the owed redraw.
        ForEachCell([this](int16_t X, int16_t Y) { At(X, Y).visible = pendingValue_; });
        pending_ = false;
    }
    if (suspended_ || held_) {
        stale_ = true;
        return;
    }
    stale_ = false;
    if (!image_.isNull()) {
        if (pending_)
            ForEachCell([this](int16_t X, int16_t Y) { At(X, Y).visible = pendingValue_; });
        if (HasPicture() && (back_.isNull() || back_.size() != image_.size()))
            PrepareBackground();
        const bool copyBack = HasPicture() && back_.format() == image_.format() &&
                              back_.bytesPerLine() == image_.bytesPerLine();
        // A large board is painted in two horizontal bands at once; each band draws every cell
        // that reaches into it, clipped to the band, so the pixels are those of one pass.
        uchar* bits = image_.bits();
        const int rows = image_.height();
        const bool split = parallel_ && rows >= kMinBandRows * 2 && qsizetype(rows) * image_.width() >= kMinSplitPixels &&
                           std::thread::hardware_concurrency() > 1;
        if (split) {
            const int mid = (rows / 2) & ~1; // even, so the band edge is a whole logical row at 2x
            std::exception_ptr failed;
            std::thread lower([&] {
                try {
                    PaintBand(bits, mid, rows, copyBack);
                } catch (...) {
                    failed = std::current_exception();
                }
            });
            PaintBand(bits, 0, mid, copyBack);
            lower.join();
            if (failed)
                std::rethrow_exception(failed);
        } else {
            PaintBand(bits, 0, rows, copyBack);
        }
    } else if (pending_) {
        for (CellState& cell : cells_)
            cell.visible = pendingValue_;
    }
    pending_ = false;
    NotifyAll();
}

// Paints device rows [top, bottom) of the surface from scratch: background, then every visible
// cell in board order. Reads the cell state only, so two bands may run at the same time.
void HexCanvas::PaintBand(uchar* bits, int top, int bottom, bool copyBack)
{
    const qsizetype bpl = image_.bytesPerLine();
    if (copyBack)
        std::memcpy(bits + top * bpl, back_.constBits() + top * bpl, size_t((bottom - top) * bpl));
    // The painter sees the whole surface and is clipped to the band: clipping keeps every pixel
    // where a single pass puts it, which cutting the surface itself would not.
    QImage surface(bits, image_.width(), image_.height(), bpl, image_.format());
    surface.setDevicePixelRatio(dpr_);
    QPainter p(&surface);
    p.setClipRect(QRectF(0, top / dpr_, image_.width() / dpr_, (bottom - top) / dpr_));
    if (!copyBack) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRectF(0, top / dpr_, image_.width() / dpr_, (bottom - top) / dpr_), Resolve(backColor_));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    const double pt = geo_.PixelTwips();
    p.setTransform(QTransform::fromScale(1.0 / pt, 1.0 / pt));
    const QColor border = Resolve(borderColor_);
    const bool fixed = borderStyle_ == tsFixedSingle;
    ForEachCell([&](int16_t X, int16_t Y) {
        const CellState& cell = At(X, Y);
        if (!cell.visible)
            return;
        const QPolygonF hex = HexPolygon(geo_, X, Y);
        const QRect reach = DeviceRect(hex.boundingRect().united(CellBox(X, Y)).adjusted(-pt, -pt, pt, pt));
        if (reach.bottom() < top || reach.top() >= bottom)
            return;
        const bool coloured = cell.code != 0;
        const QColor fill = coloured ? DecodeColor(cell.code) : QColor();
        const QColor outline = fixed ? border : fill;
        if (outline.isValid()) {
            p.setPen(OutlinePen(outline, pt, dpr_));
            p.setBrush(coloured ? QBrush(fill) : QBrush(Qt::NoBrush));
            p.drawPolygon(hex);
        }
        if (!cell.picture.isNull())
            PaintCellPicture(p, X, Y, cell);
    });
}

template <typename F>
void HexCanvas::ForEachCell(F f) const
{
    if (geo_.UpDown()) {
        for (int16_t X = 1; X <= geo_.BoardWidth(); ++X)
            for (int16_t Y = 1, n = int16_t(geo_.RowHeight(X)); Y <= n; ++Y)
                f(X, Y);
    } else {
        for (int16_t Y = 1; Y <= geo_.BoardHeight(); ++Y)
            for (int16_t X = 1, n = int16_t(geo_.RowWidth(Y)); X <= n; ++X)
                f(X, Y);
    }
}

bool HexCanvas::RedrawOwed() const
{
    return held_ && stale_;
}

void HexCanvas::DrawCell(int16_t X, int16_t Y)
{
    if (!geo_.OnBoard(X, Y) || image_.isNull() || RedrawOwed())
        return;
    const CellState& cell = At(X, Y);
    if (!cell.visible)
        return;
    const bool coloured = cell.code != 0;
    const bool fixed = borderStyle_ == tsFixedSingle;
    const bool hasPicture = !cell.picture.isNull();
    if (!hasPicture && !fixed && !coloured)
        return;
    const double pt = geo_.PixelTwips();
    {
        QPainter p(&image_);
        p.setTransform(QTransform::fromScale(1.0 / pt, 1.0 / pt));
        // Over a background picture an uncoloured cell keeps the picture; otherwise the hexagon
        // is filled with its colour (the background colour when it has none).
        const bool fill = !(HasPicture() && !coloured);
        const QColor outline = fixed ? Resolve(borderColor_) : (coloured ? DecodeColor(cell.code) : QColor());
        p.setPen(outline.isValid() ? OutlinePen(outline, pt, dpr_) : QPen(Qt::NoPen));
        p.setBrush(fill ? QBrush(DecodeColor(cell.code)) : QBrush(Qt::NoBrush));
        p.drawPolygon(HexPolygon(geo_, X, Y));
        if (hasPicture)
            PaintCellPicture(p, X, Y, cell);
    }
    Notify(CellBox(X, Y).adjusted(-pt, -pt, pt, pt));
}

void HexCanvas::DrawCellPicture(int16_t X, int16_t Y)
{
    const CellState& cell = At(X, Y);
    if (!cell.visible || cell.picture.isNull() || image_.isNull() || RedrawOwed())
        return;
    const double pt = geo_.PixelTwips();
    {
        QPainter p(&image_);
        p.setTransform(QTransform::fromScale(1.0 / pt, 1.0 / pt));
        PaintCellPicture(p, X, Y, cell);
    }
    if (stretch_) {
        Notify(CellBox(X, Y));
    } else {
        const QSizeF s = cell.picture.deviceIndependentSize().expandedTo(cell.mask.deviceIndependentSize()) * pt;
        Notify(QRectF(geo_.CenterX(X, Y) - s.width() / 2, geo_.CenterY(Y, X) - s.height() / 2, s.width(), s.height()));
    }
}

// Paints a visible cell's picture, through its mask when it has one. `p` is set up in twips.
void HexCanvas::PaintCellPicture(QPainter& p, int16_t X, int16_t Y, const CellState& cell)
{
    if (!cell.visible || cell.picture.isNull())
        return;
    const double pt = geo_.PixelTwips();
    const bool masked = !cell.mask.isNull();
    const QImage& placed = masked ? cell.mask : cell.picture;
    const float cx = geo_.CenterX(X, Y), cy = geo_.CenterY(Y, X);
    QRectF target;
    if (stretch_) {
        target = CellBox(X, Y);
    } else {
        const QSizeF s = placed.deviceIndependentSize() * pt;
        target = QRectF(cx - s.width() / 2, cy - s.height() / 2, s.width(), s.height());
    }
    const QRect device = DeviceRect(target);
    const QTransform twips = p.transform();
    p.setTransform(QTransform());
    const QPointF at(device.x() / dpr_, device.y() / dpr_);

    QSize pictureSize = device.size();
    if (!stretch_ && masked)
        pictureSize = (cell.picture.deviceIndependentSize() * dpr_).toSize();
    const PictureCache::Ready ready =
        (masked && cell.picture.size() != cell.mask.size() && !stretch_)
            ? PictureCache::Ready{}
            : cache_->Prepared(cell.picture, masked ? cell.mask : QImage(), device.size(), dpr_);
    if (!ready.Image.isNull()) {
        p.drawImage(QPointF((device.x() + ready.Offset.x()) / dpr_, (device.y() + ready.Offset.y()) / dpr_), ready.Image);
    } else {
        // General case: AND the mask in, then OR the picture, at the same top-left corner.
        auto fit = [&](const QImage& img, QSize size) {
            QImage s = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (s.size() != size)
                s = s.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            s.setDevicePixelRatio(dpr_);
            return s;
        };
        const QPainter::CompositionMode mode = p.compositionMode();
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(at, fit(cell.mask, device.size()));
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(at, fit(cell.picture, pictureSize));
        p.setCompositionMode(mode);
    }
    p.setTransform(twips);
}

void HexCanvas::ClearRect(const QRectF& twips)
{
    if (image_.isNull())
        return;
    const QRect device = DeviceRect(twips).intersected(image_.rect());
    if (device.isEmpty())
        return;
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRectF target(device.x() / dpr_, device.y() / dpr_, device.width() / dpr_, device.height() / dpr_);
    if (HasPicture() && back_.size() == image_.size())
        p.drawImage(target, back_, QRectF(device));
    else
        p.fillRect(target, Resolve(backColor_));
}

void HexCanvas::ClearCell(int16_t X, int16_t Y)
{
    if (RedrawOwed())
        return;
    const double pt = geo_.PixelTwips();
    const float w = geo_.CellWidth(), h = geo_.CellHeight();
    const QRectF box(geo_.CenterX(X, Y) - w / 2, geo_.CenterY(Y, X) - h / 2, w + 2 * pt, h + 2 * pt);
    ClearRect(box);
    Notify(box);
    const int base = geo_.Base();
    for (int d = base; d <= base + 5; ++d) {
        int16_t x = X, y = Y;
        geo_.MoveCoord(x, y, d);
        if (geo_.OnBoard(x, y) && At(x, y).visible)
            DrawCell(x, y);
    }
}

void HexCanvas::DrawHex(int16_t X, int16_t Y, std::optional<int32_t> color)
{
    const int32_t code = color.value_or(foreColor_);
    if (code == tsClear || image_.isNull())
        return;
    const double pt = geo_.PixelTwips();
    {
        QPainter p(&image_);
        p.setTransform(QTransform::fromScale(1.0 / pt, 1.0 / pt));
        p.setPen(OutlinePen(Resolve(code), pt, dpr_));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(HexPolygon(geo_, X, Y));
    }
    Notify(CellBox(X, Y).adjusted(-pt, -pt, pt, pt));
}

void HexCanvas::DrawEdgeLine(float x, float y, int EdgeID, std::optional<int32_t> color)
{
    const int32_t code = color.value_or(foreColor_);
    if (code == tsClear || image_.isNull())
        return;
    const double pt = geo_.PixelTwips();
    const int next = geo_.NextSide(EdgeID);
    const QPointF a(geo_.VertexX(x, y, EdgeID), geo_.VertexY(x, y, EdgeID));
    const QPointF b(geo_.VertexX(x, y, next), geo_.VertexY(x, y, next));
    {
        QPainter p(&image_);
        p.setTransform(QTransform::fromScale(1.0 / pt, 1.0 / pt));
        p.setPen(OutlinePen(Resolve(code), pt, dpr_));
        p.drawLine(a, b);
    }
    Notify(QRectF(a, b).normalized().adjusted(-pt, -pt, pt, pt));
}

} // namespace tessellon
