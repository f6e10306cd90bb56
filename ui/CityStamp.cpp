/*
 * Writes a short caption centred over a city picture or its mask, and brings a picture and its
 * mask into step. StampCityLabel tells a mask from a picture by the top-left pixel. It then draws
 * three shadow copies and the text over them, without antialiasing on masks. CleanPair forces the
 * mask to pure black and white and blacks out every picture pixel the mask shows through.
 */
#include "ui/CityStamp.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace citypic {

namespace {
QFont StampFont()
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    f.setBold(true);
    return f;
}
} // namespace

StampColors ColorsFor(const QString& text, bool isMask)
{
    // On a mask the text and its shadow are both black, so the caption counts as part of the
    // figure.
    if (isMask)
        return {Qt::black, Qt::black};
    // A caption starting with '-' is drawn red on black; any other is black on orange.
    if (text.startsWith(QLatin1Char('-')))
        return {QColor(255, 0, 0), Qt::black};
    return {Qt::black, QColor(255, 128, 0)};
}

QImage StampCityLabel(const QString& text, const QImage& picture)
{
    if (picture.isNull())
        return picture;
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    // Pictures have a black background and masks a white one outside the hexagon, so a non-black
    // corner marks a mask.
    const bool isMask = (out.pixel(0, 0) & 0xFFFFFF) != 0;
    const StampColors colors = ColorsFor(text, isMask);

    QPainter p(&out);
    QFont font = StampFont();
    // The mask must stay black and white; the picture's fringe is cleaned against the mask.
    if (isMask)
        font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    const QFontMetricsF fm(font, &out);
    const QSizeF logical = out.deviceIndependentSize();
    const QRectF box = fm.tightBoundingRect(text);
    const double x = std::trunc(logical.width() / 2 - fm.horizontalAdvance(text) / 2);
    // Centre the ink, whatever the font's ascent.
    const double y = std::trunc(logical.height() / 2 - box.height() / 2) - box.top();
    p.setPen(colors.Shadow);
    // Shadows go one pixel up-left and one and two pixels down-right, drawn first so the text
    // lands on top.
    for (const QPointF d : {QPointF(-1, -1), QPointF(1, 1), QPointF(2, 2)})
        p.drawText(QPointF(x, y) + d, text);
    p.setPen(colors.Text);
    p.drawText(QPointF(x, y), text);
    p.end();
    return out;
}

void CleanPair(QImage& mask, QImage& picture)
{
    mask = mask.convertToFormat(QImage::Format_RGB32);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // Images of different sizes come back converted but otherwise untouched.
    if (mask.size() != picture.size())
        return;
    for (int y = 0; y < mask.height(); ++y) {
        QRgb* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
        QRgb* p = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            // Grey 128 or more becomes pure white, and the picture's pixel becomes black to match
            // the black background the pictures are drawn on.
            const bool through = qGray(m[x]) >= 128;
            m[x] = through ? 0xFFFFFFFF : 0xFF000000;
            if (through)
                p[x] = 0xFF000000;
        }
    }
}

} // namespace citypic
