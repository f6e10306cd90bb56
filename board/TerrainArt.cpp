/*
 * Paints tileable terrain pictures, one painter for each board bit 0..5, all drawing from a
 * std::mt19937 seeded from the seed and the kind. Most painters lay a noise-shaded ground through
 * Ground, whose TileNoise lattices wrap at the picture's edges. They then scatter features through
 * Wrapped, which repeats any feature that crosses an edge on the opposite side. The farmland
 * strips and the desert ripples are built to wrap as well. Each painter takes its random draws
 * from the one generator in a fixed order, so the same kind, size and seed give the same picture.
 */
#include "board/TerrainArt.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace terrainart {

namespace {

// Smooth noise on a lattice that wraps around the picture, so the result tiles.
class TileNoise {
public:
    // Draws cellsX·cellsY values in [0, 1) from rng in row order; these draws shift every later
    // draw the painter makes.
    TileNoise(int cellsX, int cellsY, std::mt19937& rng) : nx_(cellsX), ny_(cellsY), v_(size_t(cellsX * cellsY))
    {
        std::uniform_real_distribution<double> d(0.0, 1.0);
        for (double& x : v_)
            x = d(rng);
    }
    // u, v in [0, 1): position in the picture.
    double At(double u, double v) const
    {
        const double x = u * nx_, y = v * ny_;
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = Smooth(x - x0), fy = Smooth(y - y0);
        const double a = Get(x0, y0), b = Get(x0 + 1, y0), c = Get(x0, y0 + 1), d = Get(x0 + 1, y0 + 1);
        return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
    }

private:
    // Smoothstep 3t² − 2t³: t = 0.5 gives 0.5, and the slope is zero at 0 and 1, so no crease
    // shows at lattice lines.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double Get(int x, int y) const
    {
        // The double modulo brings negatives into range: x = −1 with nx = 3 gives ((−1 % 3) + 3) %
        // 3 = 2.
        x = ((x % nx_) + nx_) % nx_;
        y = ((y % ny_) + ny_) % ny_;
        return v_[size_t(y * nx_ + x)];
    }
    int nx_, ny_;
    std::vector<double> v_;
};

// Several octaves of wrapped noise, 0..1.
double Fractal(const std::vector<TileNoise>& octaves, double u, double v)
{
    // The weights halve with each octave, and dividing by their sum keeps the result in 0..1: four
    // octaves weigh 1, 0.5, 0.25 and 0.125, 1.875 in all.
    double sum = 0, amp = 1, total = 0;
    for (const TileNoise& n : octaves) {
        sum += n.At(u, v) * amp;
        total += amp;
        amp *= 0.5;
    }
    return sum / total;
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    // Clamping keeps an over-driven t from extrapolating past either colour.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Fills the picture from a colour ramp driven by wrapped noise.
void Ground(QImage& img, std::mt19937& rng, const QColor& low, const QColor& high, int baseCells,
            double contrast = 1.0)
{
    std::vector<TileNoise> octaves;
    // Four lattices of baseCells, 2×, 4× and 8× cells, for example 3, 6, 12 and 24.
    for (int o = 0, c = baseCells; o < 4; ++o, c *= 2)
        octaves.emplace_back(c, c, rng);
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y) {
        // Writing scan lines as QRgb relies on the 32-bit format that TerrainTexture creates.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double n = Fractal(octaves, double(x) / w, double(y) / h);
            // Stretches the noise around 0.5 by 2.2·contrast before Mix clamps it: n = 0.6 with
            // contrast 0.8 gives 0.5 + 0.1·1.76 = 0.676.
            line[x] = Mix(low, high, 0.5 + (n - 0.5) * 2.2 * contrast).rgb();
        }
    }
}

// Draws a feature at (x, y) and its copies across the picture's edges, so it tiles.
void Wrapped(int w, int h, double x, double y, double reach, const std::function<void(double, double)>& draw)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const double px = x + dx * w, py = y + dy * h;
            // Skips copies whose reach-sized box lies wholly outside. With x = 5 and reach 9 on a
            // 100-wide picture, the copy at −95 is skipped, but the copy at 105 reaches back to 96
            // and is drawn.
            if (px + reach < 0 || px - reach > w || py + reach < 0 || py - reach > h)
                continue;
            draw(px, py);
        }
}

void PaintOcean(QImage& img, std::mt19937& rng)
{
    Ground(img, rng, QColor(22, 72, 140), QColor(48, 118, 186), 3, 0.8);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    std::uniform_real_distribution<double> u(0, 1);
    const int w = img.width(), h = img.height();
    // One wave per 260 pixels: a 64×64 picture gets 4096 / 260 = 15.
    for (int i = 0; i < w * h / 260; ++i) {
        const double x = u(rng) * w, y = u(rng) * h, len = 4 + u(rng) * 5;
        const QColor c = u(rng) < 0.5 ? QColor(150, 200, 240, 150) : QColor(110, 170, 225, 120);
        Wrapped(w, h, x, y, len, [&](double px, double py) {
            QPainterPath p;
            p.moveTo(px - len, py);
            p.quadTo(px - len / 2, py - 2, px, py);
            p.quadTo(px + len / 2, py + 2, px + len, py);
            g.setPen(QPen(c, 1.0));
            g.setBrush(Qt::NoBrush);
            g.drawPath(p);
        });
    }
}

void PaintDesert(QImage& img, std::mt19937& rng)
{
    Ground(img, rng, QColor(214, 178, 112), QColor(238, 212, 150), 2, 0.7);
    const int w = img.width(), h = img.height();
    // Dune ripples: bands whose period divides the picture, bent by noise.
    TileNoise bend(3, 3, rng);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Four whole cycles down and one across make the bands meet at opposite edges, and the
            // bend noise wraps too, so the ripples tile.
            const double phase = 2 * std::numbers::pi * (4.0 * y / h + 1.0 * x / w) + 5.0 * bend.At(double(x) / w, double(y) / h);
            const double s = std::sin(phase);
            const QColor c = QColor::fromRgb(line[x]);
            // Only the crests (sin above 0.75) are lightened and the troughs (below −0.6)
            // darkened, so most pixels keep the ground colour.
            line[x] = (s > 0.75 ? c.lighter(110) : s < -0.6 ? c.darker(108) : c).rgb();
        }
    }
    QPainter g(&img);
    std::uniform_real_distribution<double> u(0, 1);
    // Single-pixel grains, one per 90 pixels, each light or dark with equal chance.
    for (int i = 0; i < w * h / 90; ++i) {
        const int x = int(u(rng) * w), y = int(u(rng) * h);
        g.setPen(u(rng) < 0.5 ? QColor(180, 140, 84) : QColor(250, 232, 180));
        g.drawPoint(x, y);
    }
}

void PaintFarmland(QImage& img, std::mt19937& rng)
{
    const int w = img.width(), h = img.height();
    // A patchwork of fields in strips of different widths, each strip cut at its own heights.
    // Boundaries wrap around the picture, so the fields run on across tiles.
    const QColor crops[] = {QColor(122, 170, 60), QColor(190, 182, 78), QColor(150, 186, 72),
                            QColor(206, 168, 92), QColor(104, 150, 56), QColor(168, 124, 76),
                            QColor(134, 176, 92)};
    std::uniform_real_distribution<double> u(0, 1);
    // Places count cuts about length/count apart from a random start, each jittered by up to a
    // quarter step, then wrapped and sorted. Length 60, count 3 and start 50 give about 50, 70 →
    // 10 and 90 → 30, sorted to 10, 30, 50.
    auto cuts = [&](int length, int count) {
        std::vector<int> at;
        const double step = double(length) / count;
        const double start = u(rng) * length;
        for (int i = 0; i < count; ++i)
            at.push_back(int(start + step * i + (u(rng) - 0.5) * step * 0.5) % length);
        std::sort(at.begin(), at.end());
        return at;
    };
    // Index of the strip holding position p, and where that strip starts.
    auto strip = [](const std::vector<int>& at, int p, int length, int* start) {
        for (int i = int(at.size()) - 1; i >= 0; --i)
            if (p >= at[size_t(i)]) {
                *start = at[size_t(i)];
                return i;
            }
        *start = at.back() - length;
        return int(at.size()) - 1;
    };
    const std::vector<int> columns = cuts(w, 3);
    std::vector<std::vector<int>> rows;
    std::vector<std::vector<int>> colour, across;
    for (size_t c = 0; c < columns.size(); ++c) {
        // Each column strip gets its own two or three row cuts, so field edges do not line up
        // across strips.
        rows.push_back(cuts(h, 2 + int(u(rng) * 2)));
        colour.emplace_back();
        across.emplace_back();
        for (size_t r = 0; r < rows.back().size(); ++r) {
            colour.back().push_back(int(u(rng) * 7) % 7);
            across.back().push_back(u(rng) < 0.5);
        }
    }
    // This noise is drawn after the field layout, so it only shades the fields and does not change
    // their arrangement.
    std::vector<TileNoise> octaves{TileNoise(4, 4, rng), TileNoise(8, 8, rng)};
    const QColor hedge(66, 100, 40);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int x0 = 0, y0 = 0;
            const int c = strip(columns, x, w, &x0);
            const int r = strip(rows[size_t(c)], y, h, &y0);
            QColor px = crops[colour[size_t(c)][size_t(r)]];
            // Each field's flag decides whether its furrows run along y or x; every third line,
            // offset by one, is darkened.
            const int along = across[size_t(c)][size_t(r)] ? y - y0 : x - x0;
            if (along % 3 == 1)
                px = px.darker(116);
            // The first pixel column and row of each field are painted as hedge, over the furrow
            // shading.
            if (x == x0 || y == y0)
                px = hedge;
            const double n = Fractal(octaves, double(x) / w, double(y) / h);
            // Noise shades by up to 12% either way: n = 0.75 gives lighter(106).
            px = n > 0.5 ? px.lighter(100 + int((n - 0.5) * 24)) : px.darker(100 + int((0.5 - n) * 24));
            line[x] = px.rgb();
        }
    }
}

void PaintForest(QImage& img, std::mt19937& rng)
{
    Ground(img, rng, QColor(28, 70, 30), QColor(46, 98, 40), 3, 0.8);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    std::uniform_real_distribution<double> u(0, 1);
    const int w = img.width(), h = img.height();
    // One tree per 45 pixels, drawn as shadow, crown and highlight in that order, so the highlight
    // lies on top.
    const int trees = w * h / 45;
    for (int i = 0; i < trees; ++i) {
        const double x = u(rng) * w, y = u(rng) * h, r = 3.2 + u(rng) * 2.6;
        const QColor crown = Mix(QColor(36, 96, 38), QColor(84, 146, 56), u(rng));
        // The reach adds 2 to the radius, so the offset shadow is included when deciding which
        // copies to draw.
        Wrapped(w, h, x, y, r + 2, [&](double px, double py) {
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(12, 40, 14, 140));
            g.drawEllipse(QPointF(px + 1.2, py + 1.4), r, r);
            g.setBrush(crown);
            g.drawEllipse(QPointF(px, py), r, r);
            g.setBrush(crown.lighter(128));
            g.drawEllipse(QPointF(px - r * 0.35, py - r * 0.35), r * 0.45, r * 0.45);
        });
    }
}

void PaintPrairie(QImage& img, std::mt19937& rng)
{
    Ground(img, rng, QColor(160, 180, 84), QColor(196, 206, 112), 3, 0.8);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    std::uniform_real_distribution<double> u(0, 1);
    const int w = img.width(), h = img.height();
    // Grass tufts, one per 40 pixels; the reach len + 3 covers the blades' lean.
    for (int i = 0; i < w * h / 40; ++i) {
        const double x = u(rng) * w, y = u(rng) * h, len = 2.5 + u(rng) * 2.5, lean = (u(rng) - 0.5) * 2.5;
        const QColor c = u(rng) < 0.6 ? QColor(118, 146, 52) : QColor(214, 204, 120);
        Wrapped(w, h, x, y, len + 3, [&](double px, double py) {
            g.setPen(QPen(c, 0.9));
            g.drawLine(QPointF(px, py), QPointF(px + lean, py - len));
            g.drawLine(QPointF(px, py), QPointF(px - 1.2 + lean / 2, py - len * 0.7));
        });
    }
    // The flowers are drawn after all the grass, so they show on top of it.
    for (int i = 0; i < w * h / 700; ++i) {
        const double x = u(rng) * w, y = u(rng) * h;
        const QColor flower = u(rng) < 0.5 ? QColor(240, 220, 90) : QColor(230, 236, 240);
        Wrapped(w, h, x, y, 2, [&](double px, double py) {
            g.setPen(Qt::NoPen);
            g.setBrush(flower);
            g.drawEllipse(QPointF(px, py), 0.9, 0.9);
        });
    }
}

void PaintMountains(QImage& img, std::mt19937& rng)
{
    Ground(img, rng, QColor(112, 100, 86), QColor(150, 138, 120), 3, 0.8);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    std::uniform_real_distribution<double> u(0, 1);
    const int w = img.width(), h = img.height();
    // Peaks drawn from the back (top) to the front (bottom) so nearer ones overlap.
    struct Peak { double x, y, half, height; };
    std::vector<Peak> peaks;
    // At least three peaks, otherwise one per 520 pixels.
    const int count = std::max(3, w * h / 520);
    for (int i = 0; i < count; ++i)
        peaks.push_back({u(rng) * w, u(rng) * h, 9 + u(rng) * 7, 12 + u(rng) * 9});
    std::sort(peaks.begin(), peaks.end(), [](const Peak& a, const Peak& b) { return a.y < b.y; });
    for (const Peak& p : peaks) {
        Wrapped(w, h, p.x, p.y, p.half + p.height, [&](double px, double py) {
            const QPointF top(px, py - p.height), left(px - p.half, py), right(px + p.half, py);
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(126, 114, 98));
            g.drawPolygon(QPolygonF{left, top, QPointF(px, py)});
            g.setBrush(QColor(86, 76, 66));
            g.drawPolygon(QPolygonF{top, right, QPointF(px, py)});
            // Snow cap.
            const double s = 0.32;
            // The snow cap covers the top 32% of the height: with height 20 its corners sit 13.6
            // above the base, at 0.32 of the half width.
            const QPointF capL(px - p.half * s, py - p.height * (1 - s)), capR(px + p.half * s, py - p.height * (1 - s));
            g.setBrush(QColor(246, 246, 250));
            g.drawPolygon(QPolygonF{capL, top, capR, QPointF(px + p.half * s * 0.3, py - p.height * (1 - s) + 1.5),
                                    QPointF(px - p.half * s * 0.2, py - p.height * (1 - s) + 1)});
            g.setPen(QPen(QColor(60, 52, 44, 160), 0.8));
            g.setBrush(Qt::NoBrush);
            g.drawPolyline(QPolygonF{left, top, right});
        });
    }
}

} // namespace

QImage TerrainTexture(int kind, int w, int h, uint32_t seed)
{
    // Sizes below 1 are raised to 1, so the painters never divide by a zero width or height.
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    img.fill(Qt::black);
    // Mixing the kind into the seed gives each terrain its own stream under one seed; unsigned
    // arithmetic wraps instead of overflowing.
    std::mt19937 rng(seed * 7919u + uint32_t(kind) * 104729u);
    switch (kind) {
    case 0: PaintOcean(img, rng); break;
    case 1: PaintDesert(img, rng); break;
    case 2: PaintFarmland(img, rng); break;
    case 3: PaintForest(img, rng); break;
    case 4: PaintPrairie(img, rng); break;
    case 5: PaintMountains(img, rng); break;
    // Any other kind gets a flat grey picture and uses no random draws.
    default: img.fill(QColor(128, 128, 128)); break;
    }
    return img;
}

} // namespace terrainart
