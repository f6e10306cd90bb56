#pragma once

// Sets the board control up for a generated map from the specification's size and settings.

class Map;
namespace tessellon {
class Tessellon;
}

// The control is hidden while its size, border, orientation and first cell change, and gets
// the specification's picture width; its visibility is restored afterwards.
void ApplyMapSpecsToBoard(tessellon::Tessellon& board, const Map& maps);
