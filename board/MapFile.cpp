/*
 * Writes the map data format from a CBoard: a fixed header of comment lines and board settings,
 * then one comma-separated line per cell. Each cell line has quoted bit strings for terrain,
 * minerals and energy, followed by the six side values. Both text builders share Header and
 * CellLine and differ only in which cells they visit. The writers then store the Latin-1 text so
 * that the old file is replaced only after a complete write.
 */
#include "board/MapFile.h"

#include "board/CBoard.h"

#include <QFileInfo>
#include <QSaveFile>

namespace mapfile {

QString BitString(quint32 value, int width)
{
    // Starts as width zeros and sets a '1' for each set bit, most significant first. For example,
    // BitString(5, 6) gives "000101". Bits above width are ignored.
    QString out(width, u'0');
    for (int i = 0; i < width; ++i)
        if (value & (1u << (width - 1 - i)))
            out[i] = u'1';
    return out;
}

namespace {
QString CellLine(const CBoard& board, int x, int y)
{
    auto boolean = [](bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); };
    const CBoard::Cell c = board.CellAt(x, y);
    // The field widths follow the packing: 6 terrain bits, 20 mineral bits (ten 2-bit counts) and
    // 8 energy bits (four 2-bit counts).
    QString text = QStringLiteral("%1,%2,%3,%4,\"%5\",\"%6\",\"%7\"")
                       .arg(x)
                       .arg(y)
                       .arg(boolean(c.Valid), boolean(c.Visible), BitString(c.Terrain, 6),
                            BitString(quint32(c.Minerals), 20), BitString(c.Energy, 8));
    // The six side values follow, unquoted, in the cell's column order.
    for (int16_t side : c.Sides)
        text += u',' + QString::number(side);
    return text + QStringLiteral("\r\n");
}

QString Header(const CBoard& board)
{
    QString text;
    text += QStringLiteral(";width and height\r\n");
    text += QStringLiteral("%1,%2\r\n").arg(board.BoardWidth()).arg(board.BoardHeight());
    text += QStringLiteral(";Border, Orientation, FirstCell, Coord Offset, Image Width(pixels)\r\n");
    text += QStringLiteral("%1,%2,%3,%4,%5\r\n")
                .arg(board.Border())
                .arg(board.Orientation())
                .arg(board.FirstCell())
                .arg(board.CoordOffset())
                .arg(board.ImageWidthPixels(), 0, 'g', 10);
    text += QStringLiteral(
        ";x,y,Valid,Visible,Terrain,Mineral,Energy,NorthEast,East,SouthEast,SouthWest,West,NorthWest\r\n");
    return text;
}
} // namespace

QByteArray MapFileText(const CBoard& board, const QList<QPoint>& cells)
{
    QString text = Header(board);
    for (const QPoint& p : cells)
        text += CellLine(board, p.x(), p.y());
    // Latin-1 keeps one byte per character, which matches the plain text format.
    return text.toLatin1();
}

QByteArray MapFileText(const CBoard& board)
{
    QString text = Header(board);
    for (int x = 1; x <= board.BoardWidth(); ++x)
        for (int y = 1; y <= board.BoardHeight(); ++y)
            text += CellLine(board, x, y);
    return text.toLatin1();
}

bool WriteMapFile(const CBoard& board, const QString& path, QString* error)
{
    return WriteMapText(MapFileText(board), path, error);
}

bool WriteMapText(const QByteArray& text, const QString& path, QString* error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and commit replaces the target only when every step
    // succeeded. Any failure therefore leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: cannot write the file (%2)")
                         .arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    return true;
}

} // namespace mapfile
