/*
 * Builds the city pictures and masks from three SVG artworks, on first use. Draw renders one skill
 * for one orientation in all six colours. It derives one mask from the first colour's opacity,
 * clipped to the cell's hexagon, and stores the six black-backed pictures cleaned against that
 * mask. Pic and Mask call Draw when their slot is still null. Figure caches each picture with its
 * mask's background made transparent. MakeFigure pairs picture i with mask i / 6.
 */
#include "ui/CityPictures.h"

#include "game/Vocabulary.h"
#include "ui/CityStamp.h"

#include <QFile>
#include <QPainter>
#include <QPolygonF>
#include <QSvgRenderer>

namespace {
// Art by skill: 0 Privileged, 1 Pioneer, 2 Primitive.
const char* const kArt[3] = {":/art/city/city.svg", ":/art/city/town.svg", ":/art/city/village.svg"};

QByteArray Coloured(const QByteArray& svg, const QColor& c)
{
    // The dark shade halves each channel, except that white gets a fixed grey; the light shade
    // lies halfway to white. Red (255, 0, 0) gives dark (127, 0, 0) and light (255, 127, 127).
    const QColor dark = c == QColor(Qt::white) ? QColor(150, 150, 150)
                                               : QColor(c.red() / 2, c.green() / 2, c.blue() / 2);
    const QColor light((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
    QByteArray out = svg;
    // Three colour strings in the SVG text are replaced by the player colour and its two shades.
    out.replace("#ff00fe", c.name().toLatin1());
    out.replace("#7f007e", dark.name().toLatin1());
    out.replace("#ff80fe", light.name().toLatin1());
    return out;
}

// The artwork drawn into a transparent image of the picture's device size, centred. Up-down
// pictures are narrower and taller: the art fills their width and grows a little in height.
QImage Render(const QByteArray& svg, int orientation, int scale)
{
    QImage img(citypic::Width(orientation) * scale, citypic::Height(orientation) * scale,
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    const QSizeF art = renderer.viewBoxF().size();
    // k fits the view box inside the image at its aspect. Up-down pictures then stretch the height
    // by 16 %, capped at the image height, and the art is centred.
    const double k = std::min(img.width() / art.width(), img.height() / art.height());
    const QSizeF s(art.width() * k, std::min(double(img.height()), art.height() * k * (orientation ? 1.16 : 1.0)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF((img.width() - s.width()) / 2, (img.height() - s.height()) / 2,
                               s.width(), s.height()));
    return img;
}
} // namespace

// Scales below 1 become 1.
CityPictures::CityPictures(int scale) : scale_(std::max(1, scale)) {}

const QImage& CityPictures::Pic(int i)
{
    // Out-of-range indices get the null none_ image and never touch the arrays.
    if (i < 0 || i >= citypic::PictureCount)
        return none_;
    // A missing picture draws its whole group, filling all six colours of that skill and
    // orientation at once.
    if (pics_[size_t(i)].isNull())
        Draw(citypic::MaskIndex(i));
    return pics_[size_t(i)];
}

const QImage& CityPictures::Mask(int i)
{
    if (i < 0 || i >= citypic::MaskCount)
        return none_;
    if (masks_[size_t(i)].isNull())
        Draw(i);
    return masks_[size_t(i)];
}

void CityPictures::Draw(int maskIndex)
{
    // Mask index = 2 × (2 − skill) + orientation; mask 3, for example, is an up-down Pioneer town.
    const int orientation = maskIndex % 2;
    const int skill = 2 - maskIndex / 2;
    QFile file(QString::fromLatin1(kArt[skill]));
    file.open(QIODevice::ReadOnly);
    const QByteArray svg = file.readAll();

    QImage mask;
    for (int color = 0; color < 6; ++color) {
        const QImage art = Render(Coloured(svg, vocab::PlayerColor(color)), orientation, scale_);
        // Coloured changes only colours, never opacity, so the first colour's mask serves all six.
        if (mask.isNull()) {
            // Under the figure wherever the art is more than half opaque.
            mask = QImage(art.size(), QImage::Format_RGB32);
            for (int y = 0; y < art.height(); ++y) {
                const QRgb* a = reinterpret_cast<const QRgb*>(art.constScanLine(y));
                QRgb* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
                for (int x = 0; x < art.width(); ++x)
                    m[x] = qAlpha(a[x]) >= 128 ? 0xFF000000 : 0xFFFFFFFF;
            }
            // Nothing of the figure reaches past its own cell into a neighbour's.
            const double w = art.width(), h = art.height();
            const QPolygonF cell = orientation == 0
                                       ? QPolygonF({QPointF(0, h / 2), QPointF(w / 4, 0), QPointF(w * 3 / 4, 0),
                                                    QPointF(w, h / 2), QPointF(w * 3 / 4, h), QPointF(w / 4, h)})
                                       : QPolygonF({QPointF(w / 2, 0), QPointF(w, h / 4), QPointF(w, h * 3 / 4),
                                                    QPointF(w / 2, h), QPointF(0, h * 3 / 4), QPointF(0, h / 4)});
            for (int y = 0; y < art.height(); ++y) {
                QRgb* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
                for (int x = 0; x < art.width(); ++x)
                    if (!cell.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill))
                        m[x] = 0xFFFFFFFF;
            }
            // Tagged with the scale so its logical size matches the picture's.
            mask.setDevicePixelRatio(scale_);
        }
        QImage pic(art.size(), QImage::Format_RGB32);
        // Drawn over black, so wherever the art is transparent the picture is black.
        pic.fill(Qt::black);
        {
            QPainter p(&pic);
            p.drawImage(0, 0, art);
        }
        // The picture is cleaned against a copy, so writing through it leaves the shared mask as
        // built.
        QImage m = mask;
        // CleanPair blacks out picture pixels where the mask shows through, removing fringe
        // outside the figure and outside the cell.
        citypic::CleanPair(m, pic);
        pic.setDevicePixelRatio(scale_);
        pics_[size_t(citypic::PictureIndex(orientation, color, skill))] = pic;
    }
    masks_[size_t(maskIndex)] = mask;
}

QImage CityPictures::Figure(int i)
{
    // Out of range falls back to Pic, which returns the null image.
    if (i < 0 || i >= citypic::PictureCount)
        return Pic(i);
    QImage& made = figures_[size_t(i)];
    if (made.isNull())
        made = MakeFigure(i);
    return made;
}

QImage CityPictures::MakeFigure(int i)
{
    QImage figure = Pic(i).convertToFormat(QImage::Format_ARGB32);
    // A null picture, or a mask of another size, returns the picture unchanged.
    const QImage& mask = Mask(i / 6);
    if (figure.isNull() || mask.size() != figure.size())
        return figure;
    for (int y = 0; y < figure.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(figure.scanLine(y));
        const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        // Background pixels become transparent black.
        for (int x = 0; x < figure.width(); ++x)
            if (qGray(m[x]) >= 128)
                line[x] = 0;
    }
    return figure;
}
