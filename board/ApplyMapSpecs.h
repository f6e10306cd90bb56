#pragma once

// Sets the board control up for a generated map from the size and settings of MapSpecs.txt.

class Map;
namespace tessellon {
class Tessellon;
}

// The control is hidden while its size, border, orientation and first cell change, and gets
// the picture width of MapSpecs.txt; its own visibility flag is restored afterwards, so a control
// in a window that is not shown yet is not left hidden.
void ApplyMapSpecsToBoard(tessellon::Tessellon& board, const Map& maps);
