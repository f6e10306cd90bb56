#pragma once

// Cell pictures of generated and built maps: the six sector masks of a hexagon, the hexagon
// mask, a cell picture composed of terrain pictures per sector, and the deposit markers.

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <vector>

namespace cellart {

// The sector masks of a cell w x h pixels: mask i (1..6, index i - 1) is black inside sector i
// and white outside. Sector i faces the cell's side i - 1 (clockwise from North for left-right
// cells, from West for up-down ones). Every pixel of the hexagon lies in exactly one sector; the
// hexagon is grown by half a pixel so that neighbouring cells leave no seam.
std::array<QImage, 6> MakeSectorMasks(int w, int h, bool upDown);

// The union of the six sector masks: black inside the hexagon, white outside.
QImage ComposeHexMask(const std::array<QImage, 6>& masks);

// The picture of a cell whose sector i shows picture sectorTypes[i - 1] (an index into
// typePictures): each terrain picture cut to its sector, black outside the hexagon. Terrain
// pictures repeat when they are smaller than the cell; origin is where the cell's top-left
// pixel falls in the repeated picture, so cells that pass their place on the board continue one
// another's texture. Anything but six entries gives a null picture.
QImage ComposeCellPicture(const std::array<QImage, 6>& masks, const std::vector<QImage>& typePictures,
                          const std::vector<int>& sectorTypes, QPoint origin = {});

// Beaches and shallows: land next to water turns to sand for a pixel or two, and water near land
// grows lighter. water is white where water lies and black on land, the size of the picture.
void DrawShores(QImage& picture, const QImage& water);

// Where a marker in sector 1..6 sits in a picture w x h.
QPoint MarkerCentre(int w, int h, int sector, bool upDown);

// Draws a marker into sector 1..6: "*METAL*" a mine cart in colour, "*ENERGY*" the energy symbol,
// "*SQUARE*" a filled box, "*CIRCLE*" a circle; any other text is printed centred.
void DrawCellMarker(QImage& pic, const QString& label, int sector, bool upDown, const QColor& color);
// The same marker centred on a point of any picture.
void DrawMarkerAt(QImage& pic, const QString& label, QPoint centre, const QColor& color);

// The energy symbol (a lightning bolt on a transparent ground) and the mine cart, drawn for a
// square of size pixels (16 on the board).
QImage EnergySymbol(int size = 16);
QImage MetalSymbol(const QColor& color = QColor(255, 0, 0), int size = 16);

} // namespace cellart
