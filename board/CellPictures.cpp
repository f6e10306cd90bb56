/*
 * Builds hexagonal cell pictures for generated maps. MakeSectorMasks rasterises a hexagon and
 * splits it into six angular sectors, ComposeHexMask merges them, and ComposeCellPicture fills
 * each sector from a tiled terrain picture. DrawShores recolours land and water along coastlines
 * using chamfer distance maps. MarkerCentre and the marker drawers place deposit symbols, the same
 * cart and bolt that MetalSymbol and EnergySymbol render on their own.
 */
#include "board/CellPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace cellart {

namespace {

bool IsBlack(QRgb p)
{
    // Pixels darker than mid-gray (qGray below 128) count as black, in the masks and in the water
    // image alike.
    return qGray(p) < 128;
}

// Angle (degrees, y downwards) of the middle of side k, k = 0..5.
double SideAngle(int k, bool upDown)
{
    // Left-right cells: North, NorthEast, SouthEast, South, SouthWest, NorthWest.
    // Up-down cells: West, NorthWest, NorthEast, East, SouthEast, SouthWest.
    return upDown ? 180.0 + 60.0 * k : -90.0 + 60.0 * k;
}

// Corner k sits 30 degrees before the middle of side k; dividing by sin 60 or cos 30 stretches the
// shape so it fills w x h exactly before grow is added. E.g. left-right, w 64, h 56, grow 0:
// corner 2 (angle 0) is (64, 28) and corner 1 (angle -60) is (48, 0).
QPolygonF Hexagon(double w, double h, bool upDown, double grow)
{
    QPolygonF hex;
    const double cx = w / 2, cy = h / 2;
    for (int k = 0; k < 6; ++k) {
        const double a = (SideAngle(k, upDown) - 30.0) * std::numbers::pi / 180.0;
        double x, y;
        if (upDown) {
            x = (w / 2 + grow) / std::cos(std::numbers::pi / 6) * std::cos(a);
            y = (h / 2 + grow) * std::sin(a);
        } else {
            x = (w / 2 + grow) * std::cos(a);
            y = (h / 2 + grow) / std::sin(std::numbers::pi / 3) * std::sin(a);
        }
        hex << QPointF(cx + x, cy + y);
    }
    return hex;
}

} // namespace

std::array<QImage, 6> MakeSectorMasks(int w, int h, bool upDown)
{
    std::array<QImage, 6> masks;
    for (QImage& m : masks) {
        m = QImage(w, h, QImage::Format_RGB32);
        m.fill(Qt::white);
    }
    const QPolygonF hex = Hexagon(w, h, upDown, 0.5);
    const double cx = w / 2.0, cy = h / 2.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            // Pixels are tested at their centres; a pixel outside the grown hexagon stays white in
            // all six masks.
            if (!hex.containsPoint(p, Qt::OddEvenFill))
                continue;
            // Normalise to a regular hexagon so the sector borders run through the corners.
            double dx = (p.x() - cx) / w, dy = (p.y() - cy) / h;
            // After dividing by w and h, left-right cells reach ±1 at the points and ±√3/2 at the
            // flat sides, the proportions of a regular hexagon, and up-down cells swap the two
            // axes. The corners then fall on multiples of 60 degrees from the start angle.
            if (upDown)
                dx *= std::sqrt(3.0) / 2 * 2, dy *= 2;
            else
                dx *= 2, dy *= std::sqrt(3.0) / 2 * 2;
            double a = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
            const double start = SideAngle(0, upDown) - 30.0;
            // Adding 720 before fmod keeps the angle positive. E.g. left-right, the start is -120,
            // so a pixel straight above the centre (atan2 -90) gives rel 30 and sector 0.
            double rel = std::fmod(a - start + 720.0, 360.0);
            const int k = std::min(5, int(rel / 60.0));
            masks[size_t(k)].setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return masks;
}

// The colour channels are ANDed pixel by pixel, so a pixel stays white only where every mask is
// white. The alpha byte is forced to ones in each source so it is never cleared, and the loops
// stop at the smaller size.
QImage ComposeHexMask(const std::array<QImage, 6>& masks)
{
    QImage hex = masks[0].convertToFormat(QImage::Format_RGB32);
    for (int i = 1; i < 6; ++i) {
        const QImage m = masks[size_t(i)].convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < std::min(hex.height(), m.height()); ++y) {
            auto* d = reinterpret_cast<QRgb*>(hex.scanLine(y));
            const auto* s = reinterpret_cast<const QRgb*>(m.constScanLine(y));
            for (int x = 0; x < std::min(hex.width(), m.width()); ++x)
                d[x] &= s[x] | 0xff000000u;
        }
    }
    return hex;
}

QImage ComposeCellPicture(const std::array<QImage, 6>& masks, const std::vector<QImage>& typePictures,
                          const std::vector<int>& sectorTypes, QPoint origin)
{
    // The first mask's size sets the size of the output.
    if (sectorTypes.size() != 6 || masks[0].isNull())
        return {};
    const int w = masks[0].width(), h = masks[0].height();
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::black);
    for (int i = 0; i < 6; ++i) {
        const int t = sectorTypes[size_t(i)];
        // A sector whose type index is out of range or whose picture is null stays black.
        if (t < 0 || t >= int(typePictures.size()) || typePictures[size_t(t)].isNull())
            continue;
        const QImage pic = typePictures[size_t(t)].convertToFormat(QImage::Format_RGB32);
        const QImage mask = masks[size_t(i)].convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < std::min(h, mask.height()); ++y) {
            auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
            const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            const int pw = pic.width(), ph = pic.height();
            // Both coordinates wrap with ((v % n) + n) % n so that a negative origin still lands
            // inside the picture; e.g. origin.x -5 with a 64-pixel picture gives ox 59.
            const auto* s = reinterpret_cast<const QRgb*>(pic.constScanLine(((origin.y() + y) % ph + ph) % ph));
            const int ox = (origin.x() % pw + pw) % pw;
            for (int x = 0; x < std::min(w, mask.width()); ++x)
                if (IsBlack(m[x]))
                    d[x] = s[(ox + x) % pw];
        }
    }
    return out;
}

void DrawShores(QImage& picture, const QImage& waterImage)
{
    if (picture.size() != waterImage.size())
        return;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const QImage water = waterImage.convertToFormat(QImage::Format_RGB32);
    const int w = picture.width(), h = picture.height();
    // Chamfer distances (3 straight, 4 diagonal) from every pixel to the nearest pixel of the
    // other side of the shore, in two sweeps.
    constexpr int far = 1 << 20;
    // toLand holds each pixel's distance to the nearest land pixel and toWater its distance to the
    // nearest water pixel; sources start at 0, all others at a large value.
    std::vector<int> toLand(size_t(w) * h, far), toWater(size_t(w) * h, far);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(water.constScanLine(y));
        for (int x = 0; x < w; ++x)
            (IsBlack(line[x]) ? toLand : toWater)[size_t(y) * w + x] = 0;
    }
    // The forward pass takes values from the left and the row above, the backward pass from the
    // right and the row below; together they give the 3-4 chamfer distance, so two straight steps
    // score 6.
    auto sweep = [&](std::vector<int>& d) {
        auto at = [&](int x, int y) -> int& { return d[size_t(y) * w + x]; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int& v = at(x, y);
                if (x > 0) v = std::min(v, at(x - 1, y) + 3);
                if (y > 0) v = std::min(v, at(x, y - 1) + 3);
                if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 4);
                if (x + 1 < w && y > 0) v = std::min(v, at(x + 1, y - 1) + 4);
            }
        for (int y = h - 1; y >= 0; --y)
            for (int x = w - 1; x >= 0; --x) {
                int& v = at(x, y);
                if (x + 1 < w) v = std::min(v, at(x + 1, y) + 3);
                if (y + 1 < h) v = std::min(v, at(x, y + 1) + 3);
                if (x + 1 < w && y + 1 < h) v = std::min(v, at(x + 1, y + 1) + 4);
                if (x > 0 && y + 1 < h) v = std::min(v, at(x - 1, y + 1) + 4);
            }
    };
    sweep(toLand);
    sweep(toWater);
    const QColor sand(226, 208, 150), shallow(120, 190, 214);
    auto blend = [](QRgb p, const QColor& c, double t) {
        return qRgb(int(qRed(p) + (c.red() - qRed(p)) * t), int(qGreen(p) + (c.green() - qGreen(p)) * t),
                    int(qBlue(p) + (c.blue() - qBlue(p)) * t));
    };
    // E.g. a water pixel three straight steps from land (toLand 9) moves 0.5 x (1 - 9/19), about
    // 26%, toward the shallow colour.
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            if (toWater[i] > 0 && toWater[i] <= 6)        // land within two pixels of water
                line[x] = blend(line[x], sand, toWater[i] <= 3 ? 0.7 : 0.35);
            else if (toLand[i] > 0 && toLand[i] <= 18)    // water within six pixels of land
                line[x] = blend(line[x], shallow, 0.5 * (1.0 - toLand[i] / 19.0));
        }
    }
}

QPoint MarkerCentre(int w, int h, int sector, bool upDown)
{
    // These are sector centres as fractions of the width (p) and height (q) for left-right cells;
    // up-down cells swap the two. Sector 2 in a 64 x 56 picture lands at (45, 21).
    static constexpr double p[6] = {0.5, 0.717, 0.717, 0.5, 0.283, 0.283};
    static constexpr double q[6] = {0.25, 0.375, 0.625, 0.75, 0.625, 0.375};
    if (sector < 1 || sector > 6)
        return {w / 2, h / 2};
    double fx = p[sector - 1], fy = q[sector - 1];
    if (upDown)
        std::swap(fx, fy);
    return {int(std::floor(w * fx)), int(std::floor(h * fy))};
}

namespace {
// Antialiasing is switched on only for the two wheels and switched off again before returning.
void PaintCart(QPainter& g, int x, int y, const QColor& color)
{
    g.setPen(Qt::NoPen);
    g.setBrush(color);
    g.drawRect(x - 8, y - 2, 13, 7);
    g.drawRect(x + 5, y - 2, 1, 5);
    g.drawRect(x + 6, y - 2, 1, 2);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(30, 30, 30));
    g.drawEllipse(QPointF(x - 5 + 0.5, y + 6 + 0.5), 2.0, 2.0);
    g.drawEllipse(QPointF(x + 1 + 0.5, y + 6 + 0.5), 2.0, 2.0);
    g.setRenderHint(QPainter::Antialiasing, false);
}
} // namespace

void DrawCellMarker(QImage& pic, const QString& label, int sector, bool upDown, const QColor& color)
{
    DrawMarkerAt(pic, label, MarkerCentre(pic.width(), pic.height(), sector, upDown), color);
}

void DrawMarkerAt(QImage& pic, const QString& label, QPoint c, const QColor& color)
{
    QPainter g(&pic);
    if (label == QLatin1String("*METAL*")) {
        PaintCart(g, c.x(), c.y(), color);
    } else if (label == QLatin1String("*ENERGY*")) {
        g.drawImage(c.x() - 8, c.y() - 8, EnergySymbol());
    } else if (label == QLatin1String("*SQUARE*")) {
        g.fillRect(c.x() - 5, c.y() - 5, 11, 11, color);
    } else if (label == QLatin1String("*CIRCLE*")) {
        g.setPen(color);
        g.drawEllipse(QPoint(c.x(), c.y()), 10, 10);
    } else {
        g.setPen(color);
        g.drawText(QRect(c.x() - 40, c.y() - 20, 80, 40), Qt::AlignCenter, label);
    }
}

QImage EnergySymbol(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // Scaling by size/16 lets the bolt be written in a fixed 16-unit square for any size.
    g.scale(size / 16.0, size / 16.0);
    QPainterPath bolt;
    bolt.moveTo(9.5, 0.8);
    bolt.lineTo(3.0, 9.0);
    bolt.lineTo(7.4, 9.0);
    bolt.lineTo(5.8, 15.2);
    bolt.lineTo(13.0, 6.4);
    bolt.lineTo(8.6, 6.4);
    bolt.closeSubpath();
    g.setPen(QPen(QColor(20, 20, 20), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(QColor(255, 214, 30));
    g.drawPath(bolt);
    return img;
}

QImage MetalSymbol(const QColor& color, int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.scale(size / 16.0, size / 16.0);
    PaintCart(g, 8, 6, color);
    return img;
}

} // namespace cellart
