/*
 * Paints the two phase pictures, producing by day and consuming at dusk, into transparent pixmaps
 * that Canvas sizes for the device pixel ratio, so all drawing uses logical units. Each picture
 * paints back to front: sky, far scenery, a foreground band, then ResourceRow across that band's
 * middle and a one-unit frame. The helpers draw with the caller's QPainter and leave their pen and
 * brush set, so both pictures set pen and brush again before the frame. ResourceRow's arrows point
 * up when producing and down when consuming.
 */
#include "flow/PhasePictures.h"

#include "ui/ResourceArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

constexpr int kIcon = 34;

QPixmap Canvas(QSize size, qreal dpr)
{
    // 200 by 100 at ratio 1.5 gives 300 by 150 pixels, and setDevicePixelRatio lets painting keep
    // to 200 by 100.
    QPixmap pixmap(qRound(size.width() * dpr), qRound(size.height() * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Sky(QPainter& g, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    g.fillRect(r, sky);
}

// A band of hills across the picture at height y, swinging by amplitude.
void Hills(QPainter& g, double w, double h, double y, double amplitude, double phase, const QColor& color)
{
    QPainterPath hills;
    // Starts bottom-left, samples every 4 units and closes through bottom-right, so everything
    // below the crest fills. The broad swell spans 5.5 radians across the width, with ripples at
    // 13 radians and 0.4 of the amplitude, and the phase offsets keep two bands from lining up.
    hills.moveTo(0, h);
    for (int x = 0; x <= int(w); x += 4)
        hills.lineTo(x, y + amplitude * std::sin(x / w * 5.5 + phase) + amplitude * 0.4 * std::sin(x / w * 13 + phase));
    hills.lineTo(w, h);
    hills.closeSubpath();
    g.fillPath(hills, color);
}

void Tree(QPainter& g, double x, double base, double height)
{
    // The trunk is a tenth of the height wide over the bottom quarter. The crown is a triangle
    // from the top down to a fifth of the height above the base, 0.6 of the height wide.
    g.fillRect(QRectF(x - height * 0.05, base - height * 0.25, height * 0.1, height * 0.25), QColor(98, 66, 36));
    QPainterPath crown;
    crown.moveTo(x, base - height);
    crown.lineTo(x + height * 0.3, base - height * 0.2);
    crown.lineTo(x - height * 0.3, base - height * 0.2);
    crown.closeSubpath();
    g.fillPath(crown, QColor(38, 110, 52));
}

void Smoke(QPainter& g, QPointF from, double size, const QColor& color)
{
    // Each of the four puffs sits 0.6 size further right and 0.9 size higher than the last, grows,
    // and fades from alpha 0.75 down to 0.3.
    for (int k = 0; k < 4; ++k) {
        QColor puff = color;
        puff.setAlphaF(0.75 - k * 0.15);
        g.setBrush(puff);
        g.setPen(Qt::NoPen);
        g.drawEllipse(QPointF(from.x() + k * size * 0.6, from.y() - k * size * 0.9), size * (0.45 + k * 0.15),
                      size * (0.4 + k * 0.12));
    }
}

// The five resources in a row, each on a round plate, with an arrow pointing up (made) or down
// (used) beside it.
void ResourceRow(QPainter& g, double w, double y, qreal dpr, bool made)
{
    // Five equal slots; a width of 300 puts the centres at 30, 90, 150, 210 and 270.
    const double step = w / 5.0;
    for (int r = 0; r < 5; ++r) {
        const double cx = step * (r + 0.5);
        QRadialGradient plate(QPointF(cx, y), kIcon * 0.75);
        plate.setColorAt(0, QColor(255, 255, 255, 235));
        plate.setColorAt(1, QColor(236, 230, 214, 235));
        g.setBrush(plate);
        g.setPen(QPen(QColor(120, 104, 70), 1.2));
        // The plate radius is 0.72 of the icon, about 24.5 units, so the 34-unit icon fits on the
        // plate.
        g.drawEllipse(QPointF(cx, y), kIcon * 0.72, kIcon * 0.72);
        g.drawPixmap(QPointF(cx - kIcon / 2.0, y - kIcon / 2.0), ResourcePixmap(r, kIcon, dpr));
        // The arrow stands 3 units right of the plate's edge, 9 units above and below its centre.
        const double ax = cx + kIcon * 0.72 + 3;
        const double tip = made ? y - 9 : y + 9;
        const double tail = made ? y + 9 : y - 9;
        g.setPen(QPen(made ? QColor(40, 130, 50) : QColor(190, 60, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(ax, tail), QPointF(ax, tip));
        // The sign of head sends the barbs back from the tip: when made, the tip is above and the
        // barbs go 4 below it, so the arrow reads upward.
        const double head = made ? 4 : -4;
        g.drawLine(QPointF(ax, tip), QPointF(ax - 3.5, tip + head));
        g.drawLine(QPointF(ax, tip), QPointF(ax + 3.5, tip + head));
    }
}

} // namespace

QPixmap ProducingPicture(QSize size, qreal dpr)
{
    QPixmap pixmap = Canvas(size, dpr);
    QPainter g(&pixmap);
    g.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The ground line sits at 62% of the height, and the sky reaches 10 units past it.
    const double ground = h * 0.62;
    Sky(g, QRectF(0, 0, w, ground + 10), QColor(116, 178, 232), QColor(214, 236, 250));

    // The gradient fades to alpha 0 at the rim, so the sun has no hard edge.
    QRadialGradient sun(QPointF(w * 0.14, h * 0.18), h * 0.16);
    sun.setColorAt(0, QColor(255, 246, 170));
    sun.setColorAt(0.6, QColor(255, 214, 70));
    sun.setColorAt(1, QColor(255, 214, 70, 0));
    g.setPen(Qt::NoPen);
    g.setBrush(sun);
    g.drawEllipse(QPointF(w * 0.14, h * 0.18), h * 0.16, h * 0.16);

    Hills(g, w, h, ground - h * 0.12, h * 0.05, 0.8, QColor(120, 170, 110));
    // The mine and its works on the far hill, smoking.
    const double mx = w * 0.78, my = ground - h * 0.14;
    // A mine building, with a chimney over its right part and smoke from the chimney top.
    g.fillRect(QRectF(mx, my - h * 0.1, w * 0.1, h * 0.1), QColor(140, 90, 70));
    g.fillRect(QRectF(mx + w * 0.075, my - h * 0.22, w * 0.02, h * 0.12), QColor(110, 70, 56));
    Smoke(g, QPointF(mx + w * 0.085, my - h * 0.25), h * 0.05, QColor(240, 240, 240));
    // Six trees spaced 0.045 of the width apart, the odd ones 3 units lower for an uneven line.
    for (int k = 0; k < 6; ++k)
        Tree(g, w * (0.34 + k * 0.045), ground - h * 0.06 + (k % 2) * 3, h * 0.2);

    Hills(g, w, h, ground, h * 0.025, 2.1, QColor(206, 178, 78));
    // Furrows of the fields.
    g.setPen(QPen(QColor(176, 146, 52), 1.4));
    for (int k = 1; k < 6; ++k) {
        // Five furrows at sixths of the field's depth, each rising 6 units from left to right.
        const double y = ground + k * (h - ground) / 6.0;
        g.drawLine(QPointF(0, y), QPointF(w, y - 6));
    }
    ResourceRow(g, w, ground + (h - ground) * 0.5, dpr, true);
    g.setPen(QPen(QColor(60, 60, 60), 1));
    g.setBrush(Qt::NoBrush);
    // The half-unit inset keeps the 1-unit border inside the pixmap.
    g.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pixmap;
}

QPixmap ConsumingPicture(QSize size, qreal dpr)
{
    QPixmap pixmap = Canvas(size, dpr);
    QPainter g(&pixmap);
    g.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double street = h * 0.62;
    Sky(g, QRectF(0, 0, w, street), QColor(58, 64, 122), QColor(238, 150, 96));

    // The town at dusk: houses with lit windows and smoking chimneys.
    struct House {
        double x, width, height;
    };
    // Each house gives x and width as fractions of the picture's width and its height above the
    // street as a fraction of the picture's height.
    const House houses[] = {{0.02, 0.12, 0.26}, {0.15, 0.1, 0.38}, {0.26, 0.14, 0.22}, {0.41, 0.09, 0.46},
                            {0.51, 0.13, 0.3},  {0.65, 0.1, 0.36}, {0.76, 0.12, 0.24}, {0.89, 0.1, 0.32}};
    int n = 0;
    for (const House& house : houses) {
        const QRectF body(w * house.x, street - h * house.height, w * house.width, h * house.height);
        // Walls alternate between two shades by house index.
        const QColor wall = (n % 2) ? QColor(78, 70, 88) : QColor(96, 84, 100);
        g.fillRect(body, wall);
        QPainterPath roof;
        roof.moveTo(body.left() - 3, body.top());
        roof.lineTo(body.center().x(), body.top() - h * 0.07);
        roof.lineTo(body.right() + 3, body.top());
        roof.closeSubpath();
        g.fillPath(roof, QColor(58, 46, 60));
        // Houses 0, 3 and 6 get a chimney and smoke.
        if (n % 3 == 0) {
            g.fillRect(QRectF(body.right() - body.width() * 0.3, body.top() - h * 0.09, body.width() * 0.12, h * 0.06),
                       QColor(58, 46, 60));
            Smoke(g, QPointF(body.right() - body.width() * 0.24, body.top() - h * 0.12), h * 0.035,
                  QColor(200, 196, 210));
        }
        // Windows form a grid 12 units across and 14 down, with margins so none crosses a wall's
        // edge. A window is lit unless (x + y + n) % 3 is 0, a fixed pattern, so repeated paints
        // look the same.
        for (double y = body.top() + 6; y + 9 < body.bottom() - 4; y += 14)
            for (double x = body.left() + 5; x + 7 < body.right() - 3; x += 12)
                g.fillRect(QRectF(x, y, 7, 8), ((int(x) + int(y) + n) % 3) ? QColor(255, 214, 120) : QColor(70, 62, 84));
        ++n;
    }
    // The street band reuses the Sky gradient and is painted after the houses.
    Sky(g, QRectF(0, street, w, h - street), QColor(120, 104, 96), QColor(160, 142, 124));
    ResourceRow(g, w, street + (h - street) * 0.5, dpr, false);
    g.setPen(QPen(QColor(60, 60, 60), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pixmap;
}
