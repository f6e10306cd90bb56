/*
 * Paints the control's icon: three touching flat-sided hexagons with dark outlines, antialiased on
 * a transparent pixmap, drawn at several sizes and gathered into one QIcon.
 */
#include "TessellonIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace tessellon {

namespace {
QPixmap Paint(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // r is the corner radius and h the distance from centre to side, so neighbouring centres lie
    // √3·r apart and the hexagons share sides.
    const double r = size / 4.2;
    const double h = r * std::sqrt(3.0) / 2;
    const QColor fills[3] = {QColor(0x3a, 0x8f, 0x4f), QColor(0xd9, 0xa4, 0x41), QColor(0x3b, 0x6e, 0xb5)};
    // The cluster spans from cx − 1.5r to cx + 2r, so moving cx left by r/4 puts its middle at
    // size/2.
    const double cx = size / 2.0 - 0.25 * r, cy = size / 2.0;
    const QPointF centres[3] = {{cx - 0.5 * r, cy - h}, {cx + r, cy}, {cx - 0.5 * r, cy + h}};
    for (int i = 0; i < 3; ++i) {
        QPolygonF hex;
        for (int k = 0; k < 6; ++k) {
            const double a = M_PI / 3 * k;
            hex << centres[i] + QPointF(r * std::cos(a), r * std::sin(a));
        }
        // The outline is at least 1 pixel wide and grows with the size; at 64 pixels it is 2.
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), std::max(1.0, size / 32.0)));
        p.setBrush(fills[i]);
        p.drawPolygon(hex);
    }
    return pm;
}
} // namespace

QIcon TessellonIcon()
{
    QIcon icon;
    // Several sizes let QIcon choose the nearest one when drawn.
    for (int s : {16, 22, 32, 48, 64})
        icon.addPixmap(Paint(s));
    return icon;
}

} // namespace tessellon
