/*
 * Builds hex geometry from a loaded board, maps neighbour directions to the side numbers
 * PassTerrain uses, and compares cells by squared centre distance.
 */
#include "board/BoardGeometry.h"

#include "board/CBoard.h"

tessellon::HexGeometry BoardGeometry(const CBoard& board)
{
    tessellon::HexGeometry geo(TwipsPerPixel);
    geo.SetOrientation(board.Orientation());
    geo.SetFirstCell(board.FirstCell());
    // The geometry refuses sizes of 1 and below; such a board has no neighbours to walk to.
    if (board.BoardWidth() > 1)
        geo.SetBoardWidth(board.BoardWidth());
    if (board.BoardHeight() > 1)
        geo.SetBoardHeight(board.BoardHeight());
    return geo;
}

int SideOfDirection(int direction, int orientation)
{
    // The remainder can come out 0 or negative, for example orientation 0 and direction 5 give (5
    // + 1) % 6 = 0, which the next step turns into side 6.
    int side = orientation == 0 ? (direction + 1) % 6 : (direction - 1) % 6;
    if (side <= 0)
        side += 6;
    return side;
}

double CentreDistance2(const tessellon::HexGeometry& geo, int x1, int y1, int x2, int y2)
{
    const QPointF d = geo.Center({int16_t(x1), int16_t(y1)}) - geo.Center({int16_t(x2), int16_t(y2)});
    return d.x() * d.x() + d.y() * d.y();
}
