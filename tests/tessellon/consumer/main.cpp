/*
 * Builds the widget as an outside program would, sets an 8-wide board and a red cell, then maps
 * the centre of cell (2,2) back through GetCoord; it prints ok and exits 0 only when all of these
 * agree.
 */
#include <tessellon/Tessellon.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tessellon::Tessellon board;
    board.SetBoardWidth(8);
    board.SetCellColor(2, 2, tessellon::RGB(255, 0, 0));
    int16_t x = 0, y = 0;
    board.GetCoord(board.CenterX(2, 2), board.CenterY(2, 2), x, y);
    const bool ok = board.BoardWidth() == 8 && x == 2 && y == 2 && board.CellColor(2, 2) == tessellon::RGB(255, 0, 0);
    std::printf("consumer: %s\n", ok ? "ok" : "wrong");
    return ok ? 0 : 1;
}
