#include "board/ApplyMapSpecs.h"

#include "board/Map.h"

#include <tessellon/Tessellon.h>

void ApplyMapSpecsToBoard(tessellon::Tessellon& board, const Map& maps)
{
    // The control's own flag: a control in a window that is not shown yet is not hidden.
    const bool visible = !board.isHidden();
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
