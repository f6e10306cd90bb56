#include "board/ApplyMapSpecs.h"

#include "board/Map.h"

#include <tessellon/Tessellon.h>

void ApplyMapSpecsToBoard(tessellon::Tessellon& board, const Map& maps)
{
    const bool visible = board.isVisible();
    board.hide();
    board.SetBoardWidth(maps.SpecWidth());
    board.SetBoardHeight(maps.SpecHeight());
    board.SetBorderStyle(maps.SpecBorder());
    board.SetOrientation(maps.SpecOrientation());
    board.SetFirstCell(maps.SpecFirstCell());
    // The control fits its cells to its width (in pixels here: one twip scale for the screen).
    board.resize(maps.SpecImageWidth(), board.height());
    board.setVisible(visible);
}
