/*
 * Builds and refills the two Qt panels beside the board from the view structs of cellpanel.
 * TerrainPanel creates fixed rows of captions and five hidden box labels per row, and draws its
 * terrain, deposit and energy pixmaps once at the screen's pixel ratio. Its Fill shows as many
 * boxes as each list holds. CityPanel puts its labels and resource bars into a frame it is handed,
 * and its Fill resizes the bars and recolours the resource names. Neither panel computes game
 * figures; each Fill only copies and lays out what the view carries.
 */
#include "panels/CellPanels.h"

#include "board/CellPictures.h"
#include "board/TerrainArt.h"
#include "game/Vocabulary.h"
#include "panels/CityCardView.h"
#include "panels/PanelArt.h"

#include <QLabel>
#include <QPainter>

namespace {
// kBox is the side of a terrain box in pixels; kTwips converts the view's twip bar lengths to
// pixels, at 15 twips a pixel.
constexpr int kBox = 26;
constexpr int kTwips = 15;

// Creates a child label at a fixed position; an empty name leaves the object name unset, which the
// caption labels use.
QLabel* Label(QWidget* parent, const QString& name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QFont Bold(QFont f, bool bold = true)
{
    f.setBold(bold);
    return f;
}

// A plain box background whose pixel size is scaled by dpr and then tagged with it, so it still
// lays out as 26 logical pixels but keeps full resolution on high-density screens.
QPixmap Ground(qreal dpr)
{
    QPixmap p(qRound(kBox * dpr), qRound(kBox * dpr));
    p.fill(QColor(238, 232, 218));
    p.setDevicePixelRatio(dpr);
    return p;
}

// The energy symbol is drawn with a 3-pixel margin; the constructor uses opacity 1.0 for the Water
// Power picture and 0.35 for the faint backdrop behind a source letter.
QPixmap EnergyBox(qreal dpr, double opacity)
{
    QPixmap p = Ground(dpr);
    QPainter g(&p);
    g.setOpacity(opacity);
    g.drawImage(QRectF(3, 3, kBox - 6, kBox - 6), cellart::EnergySymbol(int((kBox - 6) * dpr)));
    return p;
}

// An invalid back colour leaves the palette's Window colour as it was, so callers may set only the
// text colour.
void SetInk(QLabel* label, const QColor& text, const QColor& back = QColor())
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    if (back.isValid())
        pal.setColor(QPalette::Window, back);
    label->setPalette(pal);
}
} // namespace

TerrainPanel::TerrainPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlTerrain"));
    setFrameShape(QFrame::StyledPanel);
    // Four rows of a box plus 6 pixels of gap, with 10 pixels to spare: 4*32+10 = 138.
    setFixedHeight(4 * (kBox + 6) + 10);
    const qreal dpr = devicePixelRatioF();
    // Six textures, one for each terrain index that Fill can select after clamping to 0..5.
    for (int k = 0; k < 6; ++k) {
        QPixmap p = QPixmap::fromImage(terrainart::TerrainTexture(k, qRound(kBox * dpr), qRound(kBox * dpr), 2));
        p.setDevicePixelRatio(dpr);
        terrain_[size_t(k)] = p;
    }
    mineral_ = Ground(dpr);
    waterPower_ = EnergyBox(dpr, 1.0);
    source_ = EnergyBox(dpr, 0.35);

    const char* captions[4] = {"Location:", "Terrain:", "Minerals:", "Energy:"};
    for (int row = 0; row < 4; ++row)
        Label(this, QString(), QLatin1String(captions[row]), QRect(6, 6 + row * (kBox + 6), 62, kBox));
    lblLocation = Label(this, QStringLiteral("lblLocation"), QString(), QRect(70, 6, 110, kBox));
    lblLocation->setFont(Bold(font()));
    QFont letter = font();
    letter.setBold(true);
    letter.setPixelSize(14);
    // Column i starts at 68 + i*27, so the five boxes of each row sit one pixel apart to the right
    // of the captions.
    for (int i = 0; i < 5; ++i) {
        const int x = 68 + i * (kBox + 1);
        auto box = [&](const QString& name, int row) {
            QLabel* l = Label(this, name.arg(i), QString(), QRect(x, 6 + row * (kBox + 6), kBox, kBox));
            l->setFrameShape(QFrame::Box);
            l->setScaledContents(true);
            // Boxes start hidden and Fill shows only as many as the view lists.
            l->hide();
            return l;
        };
        picTerrain[size_t(i)] = box(QStringLiteral("picTerrain%1"), 1);
        picMineral[size_t(i)] = box(QStringLiteral("picMineral%1"), 2);
        picMineral[size_t(i)]->setPixmap(mineral_);
        picEnergy[size_t(i)] = box(QStringLiteral("picEnergy%1"), 3);
        // The letter labels are children of their box and cover its whole rect, so a symbol is
        // drawn centred on top of the box's pixmap.
        lblMineral[size_t(i)] = Label(picMineral[size_t(i)], QStringLiteral("lblMineral%1").arg(i), QString(), picMineral[size_t(i)]->rect());
        lblEnergy[size_t(i)] = Label(picEnergy[size_t(i)], QStringLiteral("lblEnergy%1").arg(i), QString(), picEnergy[size_t(i)]->rect());
        for (QLabel* l : {lblMineral[size_t(i)], lblEnergy[size_t(i)]}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFont(letter);
        }
        SetInk(lblMineral[size_t(i)], QColor(200, 0, 0));
    }
}

void TerrainPanel::Fill(const cellpanel::TerrainPanelView& v)
{
    lblLocation->setText(v.Location);
    for (int i = 0; i < 5; ++i) {
        const bool terrain = i < v.Terrain.size();
        picTerrain[size_t(i)]->setVisible(terrain);
        if (terrain) {
            // Indices are clamped to 0..5, so an out-of-range kind shows the nearest texture and
            // name instead of indexing past the six entries.
            picTerrain[size_t(i)]->setPixmap(terrain_[size_t(qBound(0, v.Terrain[i], 5))]);
            picTerrain[size_t(i)]->setToolTip(QString::fromLatin1(vocab::Terrains[size_t(qBound(0, v.Terrain[i], 5))].Name));
        }
        const bool mineral = i < v.Minerals.size();
        picMineral[size_t(i)]->setVisible(mineral);
        if (mineral)
            lblMineral[size_t(i)]->setText(v.Minerals[i]);
        const bool energy = i < v.Energy.size();
        picEnergy[size_t(i)]->setVisible(energy);
        if (energy) {
            // EnergyLetters is indexed with the same i as Energy, so it must be at least as long;
            // an empty letter marks a source that shows a picture.
            const bool lettered = !v.EnergyLetters[i].isEmpty();
            // Only the first box carries the Water Power picture; the others read a letter.
            picEnergy[size_t(i)]->setPixmap(i == 0 && !lettered ? waterPower_ : lettered ? source_ : mineral_);
            lblEnergy[size_t(i)]->setText(v.EnergyLetters[i]);
            // With no letter the overlay label hides, and any box but the first then shows only
            // the plain ground pixmap.
            lblEnergy[size_t(i)]->setVisible(lettered);
            // Energy kinds are clamped to 0..3 before the tooltip name is looked up.
            picEnergy[size_t(i)]->setToolTip(QString::fromLatin1(vocab::EnergySources[size_t(qBound(0, v.Energy[i], 3))].Name));
        }
    }
}

// The panel is a QObject child of the frame it fills, so it is deleted with that frame, and all of
// its labels are placed in the frame too.
CityPanel::CityPanel(QFrame* frame) : QObject(frame), pnlCity(frame)
{
    QWidget* p = pnlCity;
    const QFont bold = Bold(p->font());
    Label(p, QString(), QStringLiteral("City"), QRect(6, 6, 40, 20));
    lblName = Label(p, QStringLiteral("lblName"), QString(), QRect(48, 6, 112, 20));
    lblName->setAutoFillBackground(true);
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setFont(bold);
    lblCityNum = Label(p, QStringLiteral("lblCityNum"), QString(), QRect(164, 6, 28, 20));
    lblCityNum->setAlignment(Qt::AlignCenter);
    lblCityNum->setFont(bold);
    lblWealthText = Label(p, QStringLiteral("lblWealthText"), QStringLiteral("Wealth"), QRect(6, 32, 80, 18));
    lblWealth = Label(p, QStringLiteral("lblWealth"), QString(), QRect(88, 32, 100, 18));
    lblWealth->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblWealth->setFont(bold);
    Label(p, QString(), QStringLiteral("Free Time"), QRect(6, 52, 80, 18));
    lblWorkers = Label(p, QStringLiteral("lblWorkers"), QString(), QRect(88, 52, 100, 18));
    lblWorkers->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblWorkers->setFont(bold);

    Label(p, QString(), QStringLiteral("Resources"), QRect(6, 76, 80, 18));
    constexpr int barLeft = 96;
    const char* ticks[3] = {"0", "5", "10"};
    for (int t = 0; t < 3; ++t) {
        // Each tick sits under the bar end for 0, 5 and 10 units: (30 + t*300)/15 puts them 2, 22
        // and 42 pixels right of barLeft, and the -10 centres the 20-pixel label there.
        QLabel* tick = Label(p, QString(), QLatin1String(ticks[t]), QRect(barLeft + (30 + t * 5 * 60) / kTwips - 10, 82, 20, 14));
        tick->setAlignment(Qt::AlignCenter);
        QFont small = tick->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        tick->setFont(small);
    }
    for (int r = 0; r < 5; ++r) {
        const int y = 96 + r * 18;
        lblRes[size_t(r)] = Label(p, QStringLiteral("lblRes%1").arg(r), QString::fromLatin1(vocab::Resources[size_t(r)].Name),
                                  QRect(barLeft - 62, y, 56, 16));
        lblRes[size_t(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shpRes[size_t(r)] = new QFrame(p);
        shpRes[size_t(r)]->setObjectName(QStringLiteral("shpRes%1").arg(r));
        shpRes[size_t(r)]->setFrameShape(QFrame::Box);
        shpRes[size_t(r)]->setAutoFillBackground(true);
        QPalette pal = shpRes[size_t(r)]->palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(vocab::Resources[size_t(r)].LabelBackground));
        shpRes[size_t(r)]->setPalette(pal);
        // Bars start with zero width; Fill gives them their length.
        shpRes[size_t(r)]->setGeometry(barLeft, y + 2, 0, 12);
    }
    Label(p, QString(), QStringLiteral("Skill Level"), QRect(6, 190, 80, 18));
    picCityLevel = Label(p, QStringLiteral("picCityLevel"), QString(), QRect(6, 210, 56, 48));
    picCityLevel->setAlignment(Qt::AlignCenter);
    lblCityLevel = Label(p, QStringLiteral("lblCityLevel"), QString(), QRect(70, 216, 110, 18));
    lblCityLevel->setFont(bold);
    lblUpgrade = Label(p, QStringLiteral("lblUpgrade"), QString(), QRect(70, 236, 110, 18));
    lblUpgrade->setFont(bold);
    SetInk(lblUpgrade, Qt::red);

    // The figures in plain words for the pointer resting on them.
    lblName->setToolTip(QStringLiteral("The city's owner, in the owner's colour"));
    lblCityNum->setToolTip(QStringLiteral("The city's number: city n is founded in generation n"));
    lblWorkers->setToolTip(QStringLiteral("People with free time: neither employed on harvests, on lines nor teaching"));
    for (int r = 0; r < 5; ++r) {
        const QString name = QString::fromLatin1(vocab::Resources[size_t(r)].Name);
        // Only the Food row at index 0 adds the red warning to its tip, matching the check in
        // Fill.
        const QString tip = QStringLiteral("%1 the city holds: the bar's length against the scale 0, 5, 10; the "
                                           "name is highlighted while a harvest is planned")
                                .arg(name) +
                            (r == 0 ? QStringLiteral(", and in red when no Food is held or coming") : QString());
        lblRes[size_t(r)]->setToolTip(tip);
        shpRes[size_t(r)]->setToolTip(tip);
    }
    picCityLevel->setToolTip(QStringLiteral("The skill of the city's people"));
    lblCityLevel->setToolTip(picCityLevel->toolTip());
    lblUpgrade->setToolTip(citycard::UpgradeMarkTip());
}

void CityPanel::Fill(const cellpanel::CityPanelView& v)
{
    lblName->setText(v.Name);
    SetInk(lblName, v.NameText, v.NameBack);
    lblCityNum->setText(QString::number(v.CityNum));
    lblWealthText->setText(v.WealthCaption);
    lblWealth->setToolTip(QStringLiteral("%1 of this city this generation").arg(v.WealthCaption));
    lblWealth->setText(v.Wealth);
    lblWorkers->setText(v.Workers);
    // The frame's own palette supplies the normal and highlighted ink, so the name colours follow
    // the widget style.
    const QPalette normal = pnlCity->palette();
    for (int r = 0; r < 5; ++r) {
        QFrame* bar = shpRes[size_t(r)];
        const int width = v.BarTwips[size_t(r)] / kTwips;
        // The width is capped so a long bar stops 4 pixels short of the frame's right edge, and a
        // width of 0 hides the bar instead.
        bar->resize(qMin(width, pnlCity->width() - bar->x() - 4), bar->height());
        bar->setVisible(width > 0);
        QLabel* label = lblRes[size_t(r)];
        QFont f = label->font();
        QColor ink = v.Planned[size_t(r)] ? normal.color(QPalette::Highlight) : normal.color(QPalette::ButtonText);
        // Bold is cleared on each fill because the same labels are reused; only the Food warning
        // turns it back on.
        f.setBold(false);
        if (r == 0 && v.FoodWarning) {
            ink = QColor(255, 0, 0); // light red: no Food and none coming
            f.setBold(true);
        }
        label->setFont(f);
        SetInk(label, ink);
    }
    // The picture is redrawn on every fill at the frame's pixel ratio, sized to the picture label.
    picCityLevel->setPixmap(panelart::CardPicture(v.Pic, v.Skill, picCityLevel->size(), pnlCity->devicePixelRatioF()));
    lblCityLevel->setText(v.SkillName);
    lblUpgrade->setText(v.Upgrade);
    lblUpgrade->setVisible(!v.Upgrade.isEmpty());
}
