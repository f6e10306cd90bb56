/*
 * Builds a fixed-size dialog that shows what one board cell holds, with terrain kinds, mineral
 * deposits and energy sources in three rows of up to five slots. The constructor creates every
 * slot hidden and makes one texture picture per terrain kind. LoadTerrainInfo then fills and shows
 * only as many slots as the cell's info lists, copying terrain pictures from those prepared ones.
 * Energy slots switch between two prebuilt pixmaps: a faded symbol under a letter, or a full one
 * alone.
 */
#include "board/frmTerrain.h"

#include "board/CellPictures.h"
#include "board/SaveMapAs.h"
#include "board/TerrainArt.h"
#include "board/TerrainInfo.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Picture side in pixels; each slot label is two pixels larger so its one-pixel box frame does not
// cover the picture.
constexpr int kSlot = 48;

QImage SlotGround()
{
    // Filled with an opaque colour, so images painted onto it have a solid background even though
    // the format has alpha.
    QImage img(kSlot, kSlot, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(238, 232, 218));
    return img;
}

// Under a source's letter the symbol is pale enough for the letter to read.
QImage EnergyPicture(double opacity)
{
    QImage img = SlotGround();
    QPainter p(&img);
    p.setOpacity(opacity);
    // The symbol is drawn 36 pixels wide (48 − 12) at offset 6, leaving a 6-pixel margin on every
    // side.
    p.drawImage(6, 6, cellart::EnergySymbol(kSlot - 12));
    return img;
}

QLabel* Slot(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Fixed to 50×50 so every slot in the grid has the same size whatever its pixmap.
    label->setFixedSize(kSlot + 2, kSlot + 2);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A bold Arial letter centred over its slot.
QLabel* Letter(QLabel* slot, const QString& name, const QColor& colour)
{
    auto* label = new QLabel(slot);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"), 18);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // The letter covers the whole slot as a child, so AlignCenter centres it over the picture; the
    // slot's fixed size keeps this geometry valid.
    label->setGeometry(slot->rect());
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}
} // namespace

frmTerrain::frmTerrain(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTerrain"));
    setWindowTitle(QStringLiteral("Terrain"));
    auto* layout = new QVBoxLayout(this);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    layout->addLayout(grid);
    const char* rows[3] = {"Terrain:", "Minerals:", "Energy:"};
    for (int r = 0; r < 3; ++r)
        grid->addWidget(new QLabel(QLatin1String(rows[r]), this), r, 0, Qt::AlignRight | Qt::AlignVCenter);

    // Terrain kinds 0 to 5 each get one picture here, which LoadTerrainInfo later copies by index.
    for (int c = 0; c < 6; ++c) {
        Terrain[size_t(c)] = new QLabel(this);
        Terrain[size_t(c)]->setObjectName(QStringLiteral("Terrain%1").arg(c));
        Terrain[size_t(c)]->setPixmap(QPixmap::fromImage(terrainart::TerrainTexture(c, kSlot, kSlot, 2)));
        Terrain[size_t(c)]->setToolTip(QLatin1String(vocab::Terrains[size_t(c)].Name));
        // These labels are never added to a layout; they only hold the pixmaps.
        Terrain[size_t(c)]->hide();
    }
    const QPixmap ground = QPixmap::fromImage(SlotGround());
    for (int i = 0; i < 5; ++i) {
        picTerrain[size_t(i)] = Slot(this, QStringLiteral("picTerrain%1").arg(i));
        picMineral[size_t(i)] = Slot(this, QStringLiteral("picMineral%1").arg(i));
        // Mineral slots keep the plain ground, and their red letter is the content; energy slots
        // get their pixmap on each load.
        picMineral[size_t(i)]->setPixmap(ground);
        lblMineral[size_t(i)] = Letter(picMineral[size_t(i)], QStringLiteral("lblMineral%1").arg(i), QColor(255, 0, 0));
        picEnergy[size_t(i)] = Slot(this, QStringLiteral("picEnergy%1").arg(i));
        lblEnergy[size_t(i)] = Letter(picEnergy[size_t(i)], QStringLiteral("lblEnergy%1").arg(i), Qt::black);
        grid->addWidget(picTerrain[size_t(i)], 0, i + 1);
        grid->addWidget(picMineral[size_t(i)], 1, i + 1);
        grid->addWidget(picEnergy[size_t(i)], 2, i + 1);
        // Hidden slots keep their place so the rows stay aligned.
        for (QLabel* l : {picTerrain[size_t(i)], picMineral[size_t(i)], picEnergy[size_t(i)]}) {
            // Without RetainSizeWhenHidden the grid would collapse hidden slots and shift the
            // visible ones out of line.
            QSizePolicy keep = l->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            l->setSizePolicy(keep);
            l->hide();
        }
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Both energy pictures are built once here and reused, so a load only picks one of them.
    energyPlain_ = QPixmap::fromImage(EnergyPicture(1.0));
    energyLettered_ = QPixmap::fromImage(EnergyPicture(0.35));
    cmdClose = new QPushButton(QStringLiteral("&OK"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
}

void frmTerrain::LoadTerrainInfo(const MutuMod& mod, int x, int y)
{
    // A column below 1 is not a cell, and the window keeps its last contents.
    if (x < 1)
        return;
    // The leading :: calls the free function that gathers the cell's info, not this method.
    const TerrainInfo info = ::LoadTerrainInfo(mod.Board, mod.Naming(), x, y, IsGeneratedMapName(mod.Flow.MapName));
    setWindowTitle(info.Caption);
    // Slot arrays hold five labels, so TerrainInfo::Slots must not exceed five.
    for (int i = 0; i < TerrainInfo::Slots; ++i) {
        QLabel* t = picTerrain[size_t(i)];
        t->setVisible(i < info.Terrain.size());
        if (i < info.Terrain.size()) {
            // Index picks one of the six prepared terrain pictures and must lie between 0 and 5.
            t->setPixmap(Terrain[size_t(info.Terrain[i].Index)]->pixmap());
            t->setToolTip(info.Terrain[i].Name);
        }
        QLabel* m = picMineral[size_t(i)];
        m->setVisible(i < info.Minerals.size());
        if (i < info.Minerals.size()) {
            lblMineral[size_t(i)]->setText(info.Minerals[i].Symbol);
            m->setToolTip(info.Minerals[i].Name);
            lblMineral[size_t(i)]->setToolTip(info.Minerals[i].Name);
        }
        QLabel* e = picEnergy[size_t(i)];
        e->setVisible(i < info.Energy.size());
        if (i < info.Energy.size()) {
            // An energy entry with index 0 shows the full symbol with its letter hidden; any other
            // index fades the symbol and shows the letter.
            const bool lettered = info.Energy[i].Index != 0;
            e->setPixmap(lettered ? energyLettered_ : energyPlain_);
            lblEnergy[size_t(i)]->setVisible(lettered);
            lblEnergy[size_t(i)]->setText(info.Energy[i].Symbol);
            e->setToolTip(info.Energy[i].Name);
            lblEnergy[size_t(i)]->setToolTip(info.Energy[i].Name);
        }
    }
}
