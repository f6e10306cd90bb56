/*
 * Builds a legend tool window. Each terrain type from the map specs gets one row with the centre
 * square of its picture, its name and its description. Two fixed rows follow for the metal and
 * energy markers, drawn by cellart. The specs are read from MapSpecs.txt if they are not loaded
 * yet, and a read failure adds a label with the error. Closing only hides the window and emits
 * Closed.
 */
#include "board/frmLegend.h"

#include "board/CellPictures.h"
#include "board/Map.h"
#include "game/MutuMod.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
QLabel* Picture(QWidget* parent, const QImage& image)
{
    auto* label = new QLabel(parent);
    // The 34 x 34 box leaves a 1 px frame around a 32 x 32 picture.
    label->setFixedSize(34, 34);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}
} // namespace

QImage frmLegend::CentreSquare(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // Offsets centre the square: a 64 x 48 picture copies the area at (16, 8). A null picture
    // gives a null image.
    return picture.copy((picture.width() - 32) / 2, (picture.height() - 32) / 2, 32, 32);
}

frmLegend::frmLegend(MutuMod& mod, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmLegend"));
    setWindowTitle(QStringLiteral("Legend"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    layout->addLayout(grid);

    Map& maps = mod.Maps;
    QString error;
    // error is filled only when loading is attempted and fails, so specs loaded earlier never show
    // the error label.
    if (maps.TerrainTypeCount() == 0)
        maps.LoadMapSpecs(QDir(mod.Flow.MapFolder).filePath(QStringLiteral("MapSpecs.txt")), &error);
    for (int n = 1; n <= maps.TerrainTypeCount(); ++n) {
        QLabel* img = Picture(this, CentreSquare(maps.TerrainTypePicture(n)));
        // Object names and grid rows count from 0, while terrain types count from 1.
        img->setObjectName(QStringLiteral("imgTerrain%1").arg(n - 1));
        auto* desc = new QLabel(maps.TerrainTypeName(n) + QStringLiteral(" - ") + maps.TerrainTypeDescription(n), this);
        desc->setObjectName(QStringLiteral("lblDesc%1").arg(n - 1));
        grid->addWidget(img, n - 1, 0);
        grid->addWidget(desc, n - 1, 1);
        imgTerrain.push_back(img);
        lblDesc.push_back(desc);
    }
    if (!error.isEmpty()) {
        auto* missing = new QLabel(QStringLiteral("The terrain types cannot be shown.\n%1").arg(error), this);
        missing->setWordWrap(true);
        layout->addWidget(missing);
    }

    pnlAddon = new QFrame(this);
    pnlAddon->setObjectName(QStringLiteral("pnlAddon"));
    pnlAddon->setFrameShape(QFrame::NoFrame);
    auto* addon = new QGridLayout(pnlAddon);
    addon->setContentsMargins(0, 6, 0, 0);
    addon->setHorizontalSpacing(10);
    // Draws a 28 px symbol at offset 2 on a filled 32 x 32 tile, leaving a 2 px margin on every
    // side.
    auto symbol = [](const QImage& drawn) {
        QImage tile(32, 32, QImage::Format_ARGB32_Premultiplied);
        tile.fill(QColor(236, 230, 214));
        QPainter(&tile).drawImage(2, 2, drawn);
        return tile;
    };
    Metal = Picture(pnlAddon, symbol(cellart::MetalSymbol(QColor(255, 0, 0), 28)));
    Metal->setObjectName(QStringLiteral("Metal"));
    Energy = Picture(pnlAddon, symbol(cellart::EnergySymbol(28)));
    Energy->setObjectName(QStringLiteral("Energy"));
    addon->addWidget(Metal, 0, 0);
    addon->addWidget(new QLabel(QStringLiteral("Metal Mine - Allows the production of metal"), pnlAddon), 0, 1);
    addon->addWidget(Energy, 1, 0);
    addon->addWidget(new QLabel(QStringLiteral("Energy Source - Allows the production of energy"), pnlAddon), 1, 1);
    addon->setColumnStretch(1, 1);
    layout->addWidget(pnlAddon);
}

void frmLegend::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the dialog alive so it can be shown again; Closed tells the owner
    // it was hidden.
    event->ignore();
    hide();
    emit Closed();
}
