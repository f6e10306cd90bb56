/*
 * Turns a cell picture and optional mask into one scaled, cropped premultiplied image per target
 * device size, or reports that the pair needs raster operations instead. Prepared holds mutex_
 * throughout, which also covers Clean and its table, so concurrent callers share both caches.
 */
#include "PictureCache.h"

#include <algorithm>

namespace tessellon {

namespace {
// On reaching this count the whole table is dropped, not only the oldest entry.
constexpr qsizetype kMaxEntries = 1024;

QImage Scaled(const QImage& img, QSize deviceSize)
{
    if (img.size() == deviceSize)
        return img;
    return img.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
// The smallest rectangle holding every pixel that is not fully transparent (at least 1 x 1).
QRect OpaqueBounds(const QImage& img)
{
    // Starts inverted so the first non-transparent pixel sets all four edges; lines are read as
    // 32-bit pixels.
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A fully transparent image gives a 1 x 1 rectangle at the origin, not an empty one.
    if (right < 0)
        return QRect(0, 0, 1, 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

bool PictureCache::Clean(const QImage& picture, const QImage& mask)
{
    // Results, failures included, are remembered per pair of cache keys.
    const QPair<qint64, qint64> key(picture.cacheKey(), mask.cacheKey());
    auto it = clean_.constFind(key);
    if (it != clean_.cend())
        return *it;
    // Clean means equal sizes, every mask pixel pure black or white with alpha ignored, and the
    // picture black under white mask.
    bool clean = picture.size() == mask.size();
    if (clean) {
        const QImage m = mask.convertToFormat(QImage::Format_RGB32);
        const QImage p = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; clean && y < m.height(); ++y) {
            const QRgb* ml = reinterpret_cast<const QRgb*>(m.constScanLine(y));
            const QRgb* pl = reinterpret_cast<const QRgb*>(p.constScanLine(y));
            for (int x = 0; x < m.width(); ++x) {
                const QRgb mv = ml[x] & 0xFFFFFF;
                if (mv == 0xFFFFFF) {
                    if ((pl[x] & 0xFFFFFF) != 0) {
                        clean = false;
                        break;
                    }
                } else if (mv != 0) {
                    clean = false;
                    break;
                }
            }
        }
    }
    clean_.insert(key, clean);
    return clean;
}

PictureCache::Ready PictureCache::Prepared(const QImage& picture, const QImage& mask, QSize deviceSize, qreal dpr)
{
    const Key key{picture.cacheKey(), mask.isNull() ? 0 : mask.cacheKey(), deviceSize.width(),
                  deviceSize.height()};
    QMutexLocker lock(&mutex_);
    auto it = prepared_.constFind(key);
    if (it != prepared_.cend())
        return *it;
    // A failing pair is not stored in prepared_, only its test result, so the caller falls back
    // each time.
    if (!mask.isNull() && !Clean(picture, mask))
        return {};
    Ready ready;

    QImage source;
    if (mask.isNull()) {
        source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        const QImage m = mask.convertToFormat(QImage::Format_RGB32);
        const QImage p = picture.convertToFormat(QImage::Format_RGB32);
        source = QImage(p.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < p.height(); ++y) {
            const QRgb* ml = reinterpret_cast<const QRgb*>(m.constScanLine(y));
            const QRgb* pl = reinterpret_cast<const QRgb*>(p.constScanLine(y));
            QRgb* out = reinterpret_cast<QRgb*>(source.scanLine(y));
            // Mask white becomes transparent, keeping the destination as AND then OR of black
            // would; mask black becomes the opaque picture, as AND clears and OR writes it.
            for (int x = 0; x < p.width(); ++x)
                out[x] = (ml[x] & 0xFFFFFF) ? 0u : (pl[x] | 0xFF000000u);
        }
    }
    QImage result = Scaled(source, deviceSize).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Blending fully transparent margins costs as much as drawing them: crop them away.
    const QRect used = OpaqueBounds(result);
    if (used != result.rect())
        result = result.copy(used);
    result.setDevicePixelRatio(dpr);
    ready.Image = result;
    // The crop's corner, in device pixels of the scaled image.
    ready.Offset = used.topLeft();
    if (prepared_.size() >= kMaxEntries)
        prepared_.clear();
    prepared_.insert(key, ready);
    return ready;
}

} // namespace tessellon
