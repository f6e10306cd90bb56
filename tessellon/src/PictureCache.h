#pragma once

// Cell pictures prepared once for fast drawing: a (picture, mask) pair whose mask is pure black
// and white and whose picture is black under the mask's white becomes one premultiplied image
// drawn with plain alpha blending, which gives the same pixels as the AND-mask, OR-picture
// raster operations at a fraction of their cost. Results are kept per target size.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPoint>
#include <QSize>

namespace tessellon {

class PictureCache {
public:
    // The picture to draw at `deviceSize` with SourceOver, cropped to its non-transparent part:
    // draw `Image` (device pixel ratio `dpr`) `Offset` device pixels from the top-left corner.
    // A null Image when the pair needs the raster operations.
    struct Ready {
        QImage Image;
        QPoint Offset;
    };
    // Safe to call from the bands of one redraw at the same time.
    Ready Prepared(const QImage& picture, const QImage& mask, QSize deviceSize, qreal dpr);

    void Clear()
    {
        QMutexLocker lock(&mutex_);
        prepared_.clear();
        clean_.clear();
    }

private:
    struct Key {
        qint64 picture;
        qint64 mask;
        int w, h;
        friend bool operator==(const Key&, const Key&) = default;
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.picture, k.mask, k.w, k.h); }

    bool Clean(const QImage& picture, const QImage& mask);

    QMutex mutex_;
    QHash<Key, Ready> prepared_;
    QHash<QPair<qint64, qint64>, bool> clean_;
};

} // namespace tessellon
