/*
 * Draws a broad arrow into a transparent pixmap at device resolution, and bundles two such arrows
 * into an icon. ArrowIcon calls ArrowPixmap twice with different fills. The first goes under the
 * Normal mode and the second under Disabled, so the icon shows the grey arrow while its button is
 * disabled.
 */
#include "ui/ArrowArt.h"

#include <QPainter>
#include <QPainterPath>

QPixmap ArrowPixmap(bool left, QSize size, QColor fill, qreal devicePixelRatio)
{
    // The backing store holds size × ratio device pixels. Setting the ratio keeps the painter in
    // logical units, so the path below can use w and h as given.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter g(&pixmap);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // A left arrow is the right arrow mirrored about the vertical centre: shift by w, then flip x.
    if (left) {
        g.translate(w, 0);
        g.scale(-1, 1);
    }
    // A shaft of a third of the height and a head of the full height over the last 45 %.
    const qreal head = w * 0.55;
    QPainterPath arrow;
    // Outer points sit half a pixel inside the edges so that the 1-pixel outline is not cut off at
    // the pixmap border.
    arrow.moveTo(0.5, h / 3);
    arrow.lineTo(head, h / 3);
    arrow.lineTo(head, 0.5);
    arrow.lineTo(w - 0.5, h / 2);
    arrow.lineTo(head, h - 0.5);
    arrow.lineTo(head, h * 2 / 3);
    arrow.lineTo(0.5, h * 2 / 3);
    arrow.closeSubpath();
    g.setPen(QPen(fill.darker(160), 1));
    g.setBrush(fill);
    g.drawPath(arrow);
    return pixmap;
}

QIcon ArrowIcon(bool left, QSize size, qreal devicePixelRatio)
{
    QIcon icon;
    icon.addPixmap(ArrowPixmap(left, size, QColor(59, 110, 165), devicePixelRatio), QIcon::Normal);
    icon.addPixmap(ArrowPixmap(left, size, QColor(206, 210, 214), devicePixelRatio), QIcon::Disabled);
    return icon;
}
