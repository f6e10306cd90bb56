/*
 * Builds drawing surfaces and stretched background pictures on the global thread pool before they
 * are needed. Prepare replaces the pending jobs with one per distinct request, keeping matching
 * jobs already running; Take later claims the job for a size, ratio and back colour, blocking
 * until it is done, and Wait blocks on every pending job.
 */
#include "SurfacePreparer.h"

#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <memory>

namespace tessellon {

QSize DeviceSize(QSize logicalPixels, qreal devicePixelRatio)
{
    // Rounded up so the device image covers the whole logical area: 101 logical pixels at a ratio
    // of 1.5 give 152.
    return QSize(int(std::ceil(logicalPixels.width() * devicePixelRatio)),
                 int(std::ceil(logicalPixels.height() * devicePixelRatio)));
}

QImage StretchPicture(const QImage& picture, QSize device, qreal devicePixelRatio, QRgb back)
{
    QImage stretched(device, QImage::Format_ARGB32_Premultiplied);
    // An allocation failure returns the null image.
    if (stretched.isNull())
        return stretched;
    // An opaque picture covers every pixel.
    if (picture.hasAlphaChannel())
        stretched.fill(QColor::fromRgba(back));
    {
        QPainter p(&stretched);
        if (!picture.hasAlphaChannel())
            p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), device), picture);
    }
    stretched.setDevicePixelRatio(devicePixelRatio);
    return stretched;
}

void SurfacePreparer::Prepare(const std::vector<Request>& requests, qreal dpr, QRgb back)
{
    std::vector<Job> next;
    for (const Request& request : requests) {
        const QSize device = request.Device;
        const QImage picture = request.Picture;
        if (device.isEmpty())
            continue;
        auto same = [&](const Job& j) {
            return j.Device == device && j.Dpr == dpr && j.Back == back && j.Picture == picture.cacheKey();
        };
        if (std::any_of(next.begin(), next.end(), same))
            continue;
        // A job already running for the same request moves into the new list instead of starting
        // again.
        if (auto it = std::find_if(jobs_.begin(), jobs_.end(), same); it != jobs_.end()) {
            next.push_back(std::move(*it));
            jobs_.erase(it);
            continue;
        }
        // Shared because the pool's task must be copyable while a promise can only be moved.
        auto promise = std::make_shared<std::promise<Pieces>>();
        next.push_back(Job{device, dpr, back, picture.cacheKey(), promise->get_future()});
        // The job holds its own references to the picture: a later SetPicture does not disturb it.
        QThreadPool::globalInstance()->start([promise, device, dpr, picture, back] {
            try {
                Pieces pieces;
                pieces.Surface = QImage(device, QImage::Format_ARGB32_Premultiplied);
                if (!pieces.Surface.isNull()) {
                    pieces.Surface.setDevicePixelRatio(dpr);
                    pieces.Surface.fill(QColor::fromRgba(back));
                }
                if (!picture.isNull())
                    pieces.Background = StretchPicture(picture, device, dpr, back);
                promise->set_value(std::move(pieces));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
    }
    // Dropped jobs finish on their own; nothing waits for them.
    jobs_ = std::move(next);
}

std::optional<SurfacePreparer::Pieces> SurfacePreparer::Take(QSize device, qreal dpr, const QImage& picture, QRgb back)
{
    // The picture is not matched, so a surface made for an older picture is still reused.
    auto it = std::find_if(jobs_.begin(), jobs_.end(),
                           [&](const Job& j) { return j.Device == device && j.Dpr == dpr && j.Back == back; });
    if (it == jobs_.end())
        return std::nullopt;
    Job job = std::move(*it);
    jobs_.erase(it);
    try {
        Pieces pieces = job.Made.get();
        // With a different picture the background is dropped, leaving the caller to stretch the
        // current one.
        if (job.Picture != picture.cacheKey())
            pieces.Background = QImage();
        return pieces;
    } catch (...) {
        // Made nothing (out of memory): the caller makes the pieces itself.
        return std::nullopt;
    }
}

void SurfacePreparer::Wait()
{
    // Jobs stay in the list, so Take can still claim them afterwards.
    for (const Job& j : jobs_)
        j.Made.wait();
}

} // namespace tessellon
