#pragma once

// Sets the board control up for a generated map from the size and settings of MapSpecs.txt.

class Map;
namespace tessellon {
class Tessellon;
}

// The control is hidden while its size, border, orientation and first cell change, and gets
// the picture width of MapSpecs.txt; its visibility is restored afterwards.
void ApplyMapSpecsToBoard(tessellon::Tessellon& board, const Map& maps);
