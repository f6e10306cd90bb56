/*
 * Paints resource icons and production-slot tiles at a requested logical size. SlotPixmap draws at
 * that size times the device pixel ratio and clips to a rounded frame. It then matches the kind
 * name against the terrain slot names, then the mineral names, then the energy source names, in
 * that order. A match gets a terrain texture, a rock tile with metal art and a symbol badge, or a
 * shaded ground with the energy symbol; any other name gets a grey tile. SlotKindLabel undoes the
 * slot key's spelling of Prairie.
 */
#include "ui/ResourceArt.h"

#include "board/CellPictures.h"
#include "board/TerrainArt.h"
#include "game/Vocabulary.h"
#include "ui/ArtIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// Indexed by resource number, so entry 3 is the metal art that mineral tiles also use.
const char* const kResourceArt[vocab::ResourceCount] = {"resource/food", "resource/fiber", "resource/wood",
                                                        "resource/metal", "resource/fuel"};
// The slot tabs spell Prairie the way the production window always has.
constexpr std::array<const char*, 6> kTerrainSlots = {"Ocean", "Desert", "Farmland", "Forest", "Prarie",
                                                      "Mountains"};

// A linear search in which the first equal name wins and -1 means the name is absent.
template <size_t N>
int IndexOf(const QString& name, const std::array<const char*, N>& names)
{
    for (size_t i = 0; i < N; ++i)
        if (name == QLatin1String(names[i]))
            return int(i);
    return -1;
}

// The deposit's symbol in a white badge, as the board's markers read.
void Badge(QPainter& g, const QRectF& tile, const QString& text)
{
    QFont font = g.font();
    font.setBold(true);
    font.setPixelSize(int(tile.height() * 0.34));
    g.setFont(font);
    const QFontMetricsF fm(font);
    // The box ends 4% of the width in from the right edge (0.16 back, 0.12 wide) and 6% of the
    // height up from the bottom; for a 64-pixel tile the font is int(64 * 0.34) = 21 pixels.
    const QRectF box(tile.right() - fm.horizontalAdvance(text) - tile.width() * 0.16,
                     tile.bottom() - fm.height() - tile.height() * 0.06,
                     fm.horizontalAdvance(text) + tile.width() * 0.12, fm.height());
    g.setPen(QPen(QColor(40, 40, 40), 1));
    g.setBrush(QColor(255, 255, 255, 230));
    g.drawRoundedRect(box, 3, 3);
    g.drawText(box, Qt::AlignCenter, text);
}

void Waves(QPainter& g, const QRectF& r)
{
    g.setPen(QPen(QColor(235, 246, 255), r.height() / 16, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        // Two rows sit at 70% and 84% of the height, each made of three quarter-width swells
        // running from 12% to 87% of the width.
        const double y = r.top() + r.height() * (0.7 + 0.14 * row);
        wave.moveTo(r.left() + r.width() * 0.12, y);
        for (int k = 0; k < 3; ++k) {
            const double x = r.left() + r.width() * (0.12 + 0.25 * k);
            wave.quadTo(x + r.width() * 0.0625, y - r.height() * 0.08, x + r.width() * 0.125, y);
            wave.quadTo(x + r.width() * 0.1875, y + r.height() * 0.08, x + r.width() * 0.25, y);
        }
        g.drawPath(wave);
    }
}

} // namespace

QPixmap ResourcePixmap(int resource, int size, qreal devicePixelRatio)
{
    if (resource < 0 || resource >= vocab::ResourceCount)
        return {};
    return ArtPixmap(QString::fromLatin1(kResourceArt[resource]), size, devicePixelRatio);
}

QPixmap SlotPixmap(const QString& kindName, int size, qreal devicePixelRatio)
{
    // Size 32 at ratio 2 paints 64 device pixels; setting the ratio at the end makes the pixmap
    // lay out as 32.
    const int device = qRound(size * devicePixelRatio);
    QPixmap pixmap(device, device);
    pixmap.fill(Qt::transparent);
    QPainter g(&pixmap);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0.5, 0.5, device - 1.0, device - 1.0);
    QPainterPath frame;
    frame.addRoundedRect(tile, device / 8.0, device / 8.0);
    g.setClipPath(frame);

    // Takes the first ten mineral names and the first four energy names, so a match's index is
    // also its vocab index.
    std::array<const char*, 10> minerals{};
    for (size_t i = 0; i < minerals.size(); ++i)
        minerals[i] = vocab::Minerals[i].Name;
    std::array<const char*, 4> energy{};
    for (size_t i = 0; i < energy.size(); ++i)
        energy[i] = vocab::EnergySources[i].Name;

    if (const int t = IndexOf(kindName, kTerrainSlots); t >= 0) {
        g.drawImage(0, 0, terrainart::TerrainTexture(t, device, device));
    } else if (const int m = IndexOf(kindName, minerals); m >= 0) {
        g.drawImage(0, 0, terrainart::TerrainTexture(vocab::Mountains, device, device, 7));
        g.drawPixmap(QPointF(device * 0.06, device * 0.04),
                     ArtPixmap(QStringLiteral("resource/metal"), device * 5 / 8, 1.0));
        Badge(g, tile, vocab::MineralSymbol(m));
    } else if (const int e = IndexOf(kindName, energy); e >= 0) {
        // There is one ground colour per energy source index, and source 0 also gets waves.
        static const QColor grounds[4] = {QColor(52, 112, 178), QColor(60, 52, 44), QColor(84, 96, 128),
                                          QColor(46, 46, 50)};
        QLinearGradient shade(0, 0, 0, device);
        shade.setColorAt(0, grounds[e].lighter(135));
        shade.setColorAt(1, grounds[e]);
        g.fillRect(tile, shade);
        if (e == 0)
            Waves(g, tile);
        const int bolt = device * 11 / 16;
        g.drawImage(QPointF(device * 0.08, device * 0.06), cellart::EnergySymbol(bolt));
        if (const QString symbol = vocab::EnergySymbol(e); !symbol.isEmpty())
            Badge(g, tile, symbol);
    } else {
        g.fillRect(tile, QColor(230, 230, 230));
    }
    // Clipping is turned off so the whole frame stroke shows, not just its inner half.
    g.setClipping(false);
    g.setPen(QPen(QColor(60, 60, 60, 200), devicePixelRatio));
    g.setBrush(Qt::NoBrush);
    g.drawPath(frame);
    g.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QString SlotKindLabel(const QString& kindName)
{
    // Relies on kTerrainSlots following the vocab terrain order, so vocab::Prairie picks the
    // Prarie key.
    if (kindName == QLatin1String(kTerrainSlots[vocab::Prairie]))
        return QString::fromLatin1(vocab::Terrains[vocab::Prairie].Name);
    return kindName;
}
