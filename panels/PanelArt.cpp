/*
 * Renders and caches the pictures of the panels and cards. Skill pictures are drawn from
 * recoloured SVG resources, the Bank, Capitol and toolbar icons come from ArtPixmap, and the close
 * cross is painted by hand. Every public function reaches Cached, which keys a process-wide hash
 * on the name, the logical size and the device pixel ratio. Each combination is therefore drawn
 * once, and later calls return the stored pixmap. Nothing in this file removes entries.
 */
#include "panels/PanelArt.h"

#include "ui/ArtIcons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace panelart {

namespace {

// For example, the name "gameinfo/bank" at size 32 and ratio 2 gives "gameinfo/bank/32x32@2".
QString CacheKey(const QString& name, QSize size, qreal dpr)
{
    return QStringLiteral("%1/%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
}

QHash<QString, QPixmap>& Cache()
{
    // Created on first use and shared by every caller in the process.
    static QHash<QString, QPixmap> cache;
    return cache;
}

template <typename Draw>
QPixmap Cached(const QString& name, QSize size, qreal dpr, Draw draw)
{
    const QString key = CacheKey(name, size, dpr);
    auto it = Cache().constFind(key);
    if (it != Cache().constEnd())
        return *it;
    // The drawing function runs only when the key is missing.
    QPixmap pixmap = draw();
    Cache().insert(key, pixmap);
    return pixmap;
}

// The board's city pictures carry placeholder colours for the player's colour; the skill
// pictures show them in a neutral sandstone.
QPixmap SkillArt(int level, QSize size, qreal dpr)
{
    static const char* const kArt[3] = {":/art/city/city.svg", ":/art/city/town.svg", ":/art/city/village.svg"};
    // qBound clamps the level, so a level below 0 draws the city and one above 2 draws the
    // village.
    QFile file{QString::fromLatin1(kArt[qBound(0, level, 2)])};
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The colours are swapped in the SVG text before parsing, so the renderer never sees the
    // placeholder colours.
    svg.replace("#ff00fe", "#c9a66b").replace("#7f007e", "#7a5c2e").replace("#ff80fe", "#ead7b0");
    QSvgRenderer renderer(svg);
    // The pixmap is sized in device pixels; 40×30 at a ratio of 1.5 gives 60×45.
    QPixmap pixmap(qRound(size.width() * dpr), qRound(size.height() * dpr));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QSizeF art = renderer.defaultSize();
    // The picture is fitted without distortion and centred: art of 100×50 in a 60×45 pixmap
    // becomes 60×30, drawn 7.5 pixels down.
    art.scale(QSizeF(pixmap.size()), Qt::KeepAspectRatio);
    renderer.render(&p, QRectF(QPointF((pixmap.width() - art.width()) / 2, (pixmap.height() - art.height()) / 2), art));
    p.end();
    // The ratio is set only after painting, so the drawing above used device-pixel coordinates
    // while callers see the requested logical size.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QPixmap Art(const char* name, int size, qreal dpr)
{
    return Cached(QLatin1String(name), QSize(size, size), dpr,
                  [&] { return ArtPixmap(QLatin1String(name), size, dpr); });
}

} // namespace

QPixmap SkillPicture(int level, QSize size, qreal dpr)
{
    // The key uses the level before clamping, so levels 2 and 5 are cached separately although
    // they draw the same art.
    return Cached(QStringLiteral("skill%1").arg(level), size, dpr, [&] { return SkillArt(level, size, dpr); });
}

QPixmap CardPicture(citycard::Picture picture, int skill, QSize size, qreal dpr)
{
    // The Bank and Capitol pictures are square and take the smaller side; an 80×60 card gets a
    // 60-pixel picture.
    const int side = qMin(size.width(), size.height());
    switch (picture) {
    case citycard::Picture::Bank:
        return BankPicture(side, dpr);
    case citycard::Picture::Capitol:
        return CapitolPicture(side, dpr);
    default:
        // Every picture value other than Bank and Capitol falls back to the skill picture at the
        // full size.
        return SkillPicture(skill, size, dpr);
    }
}

QPixmap BankPicture(int size, qreal dpr) { return Art("gameinfo/bank", size, dpr); }
QPixmap CapitolPicture(int size, qreal dpr) { return Art("city/capitol", size, dpr); }
QPixmap TransIcon(int size, qreal dpr) { return Art("toolbar/transportation", size, dpr); }
QPixmap EducIcon(int size, qreal dpr) { return Art("toolbar/educate", size, dpr); }
QPixmap PersonIcon(int size, qreal dpr) { return Art("table/workers", size, dpr); }

QPixmap CloseIcon(int size, qreal dpr)
{
    return Cached(QStringLiteral("close"), QSize(size, size), dpr, [&] {
        QPixmap pixmap(qRound(size * dpr), qRound(size * dpr));
        pixmap.fill(Qt::transparent);
        // Here the ratio is set before painting, so the cross is drawn in logical coordinates;
        // size 16 gives a margin of 4.48 from each edge.
        pixmap.setDevicePixelRatio(dpr);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
        const double m = size * 0.28;
        p.drawLine(QPointF(m, m), QPointF(size - m, size - m));
        p.drawLine(QPointF(size - m, m), QPointF(m, size - m));
        return pixmap;
    });
}

} // namespace panelart
