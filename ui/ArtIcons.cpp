/*
 * Turns artwork names into resource paths under :/art. It loads them as plain icons, as theme
 * icons with our art as fallback, or as pixmaps rendered from the SVG at device resolution.
 */
#include "ui/ArtIcons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
QString ArtPath(const QString& name) { return QStringLiteral(":/art/%1.svg").arg(name); }
} // namespace

QIcon ArtIcon(const QString& name) { return QIcon(ArtPath(name)); }

QIcon ThemeIcon(const QString& themeName, const QString& artName)
{
    return QIcon::fromTheme(themeName, ArtIcon(artName));
}

QPixmap ArtPixmap(const QString& name, int size, qreal devicePixelRatio)
{
    // The SVG renders straight at device size, e.g. 16 at ratio 1.5 gives 24 × 24. The ratio is
    // set only after painting, so the render rectangle is in device pixels.
    const int device = qRound(size * devicePixelRatio);
    QPixmap pixmap(device, device);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(ArtPath(name));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, device, device));
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
