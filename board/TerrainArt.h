#pragma once

// Terrain textures painted in code: one seamless picture per terrain kind (the board bits
// Ocean, Desert, Farmland, Forest, Prairie, Mountains). The same seed gives the same pixels, so
// the shipped terrain pictures can be made again at will.

#include <QImage>
#include <cstdint>

namespace terrainart {

// A texture of terrain kind 0..5 (board bit) that repeats without seams when tiled.
QImage TerrainTexture(int kind, int w, int h, uint32_t seed = 1);

} // namespace terrainart
