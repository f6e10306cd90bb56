/*
 * Paints the demo's pictures in code: a gradient landscape for the background, and a two-house
 * town as a picture and mask pair. The mask is white except black under the houses and roofs, and
 * the picture is black outside that figure, so the board can draw the picture through its mask.
 */
#include "DemoPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

QImage DemoBackground(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x9c, 0xc3, 0x7a));
    g.setColorAt(0.5, QColor(0xd8, 0xc9, 0x8f));
    g.setColorAt(1, QColor(0x6f, 0x9b, 0xc9));
    p.fillRect(img.rect(), g);
    // The fixed seed gives the same 160 spots on every call for a given size. The radius is 4 to
    // 17 px, since bounded(14) yields 0 to 13, and alpha 90 keeps the spots translucent.
    QRandomGenerator rng(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        const int r = 4 + int(rng.bounded(14));
        p.setBrush(QColor(40 + int(rng.bounded(60)), 90 + int(rng.bounded(60)), 40, 90));
        p.drawEllipse(QPoint(int(rng.bounded(size.width())), int(rng.bounded(size.height()))), r, r);
    }
    return img;
}

std::pair<QImage, QImage> DemoTown(QColor roof)
{
    const QSize size(58, 50);
    QImage pic(size, QImage::Format_RGB32);
    QImage mask(size, QImage::Format_RGB32);
    pic.fill(Qt::black);
    mask.fill(Qt::white);
    QPainterPath town;
    town.addRect(12, 24, 14, 16);
    town.addRect(30, 20, 16, 20);
    QPainterPath roofs;
    roofs.moveTo(10, 24);
    roofs.lineTo(19, 14);
    roofs.lineTo(28, 24);
    roofs.closeSubpath();
    roofs.moveTo(28, 20);
    roofs.lineTo(38, 9);
    roofs.lineTo(48, 20);
    roofs.closeSubpath();
    {
        QPainter m(&mask);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        m.drawPath(town);
        m.drawPath(roofs);
    }
    {
        QPainter p(&pic);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf2, 0xe8, 0xd5));
        p.drawPath(town);
        p.setBrush(roof);
        p.drawPath(roofs);
        p.setBrush(QColor(0x4a, 0x3b, 0x2a));
        p.drawRect(17, 32, 4, 8);
        p.drawRect(36, 30, 5, 10);
    }
    return {pic, mask};
}
