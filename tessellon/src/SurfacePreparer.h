#pragma once

// Surfaces made ahead on a worker thread. Zooming to a new size allocates a new surface and
// stretches the background picture over it; on a large board both take longer than a frame
// (fresh memory has to be mapped, the stretch is smooth). A host that knows which sizes it will
// zoom to next has them made while the player looks at the board, and the first zoom to one of
// them is then as quick as the later ones.

#include <QImage>
#include <QSize>
#include <future>
#include <optional>
#include <vector>

namespace tessellon {

// The surface size in device pixels for a logical size.
QSize DeviceSize(QSize logicalPixels, qreal devicePixelRatio);

// The background picture stretched over a surface of `device` pixels; the back colour shows
// through where the picture is transparent.
QImage StretchPicture(const QImage& picture, QSize device, qreal devicePixelRatio, QRgb back);

class SurfacePreparer {
public:
    struct Pieces {
        QImage Surface;    // filled with the back colour
        QImage Background; // the stretched picture; null without one
    };

    SurfacePreparer() = default;
    SurfacePreparer(const SurfacePreparer&) = delete;
    SurfacePreparer& operator=(const SurfacePreparer&) = delete;

    // A surface of Device pixels, with Picture stretched over it unless that is null.
    struct Request {
        QSize Device;
        QImage Picture;
    };
    // Makes what is asked for, with this back colour. Requests already being made carry on;
    // whatever was asked for before and is not asked for now is dropped.
    void Prepare(const std::vector<Request>& requests, qreal devicePixelRatio, QRgb back);
    // The pieces made for this size and back colour, waiting while they are being made; nothing
    // when the size was not asked for. A background made for another picture is left out.
    std::optional<Pieces> Take(QSize device, qreal devicePixelRatio, const QImage& picture, QRgb back);
    // Blocks until everything asked for is made.
    void Wait();

private:
    struct Job {
        QSize Device;
        qreal Dpr;
        QRgb Back;
        qint64 Picture;
        std::future<Pieces> Made; // moved out when taken, so the surface is not shared
    };

    std::vector<Job> jobs_;
};

} // namespace tessellon
