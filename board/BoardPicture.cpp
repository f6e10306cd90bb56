/*
 * Derives everything about a board picture from a BoardLayout. The cell width is fitted to the
 * layout's picture width, and the picture height, cell pixel size and picture origins all follow
 * from that fitted geometry. LayOutBoardCanvas applies the same settings to a canvas. BoardOrder
 * gives the drawing sequence of cells, and SaveBmp writes the finished image.
 */
#include "board/BoardPicture.h"

#include "board/CBoard.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cmath>

namespace {
// No cell width is set here; each caller fits or sets its own.
tessellon::HexGeometry GeometryOf(const BoardLayout& layout)
{
    tessellon::HexGeometry geo(TwipsPerPixel);
    geo.SetOrientation(layout.Orientation);
    geo.SetFirstCell(layout.FirstCell);
    geo.SetBoardWidth(layout.Width);
    geo.SetBoardHeight(layout.Height);
    return geo;
}
} // namespace

void LayOutBoardCanvas(tessellon::HexCanvas& canvas, const BoardLayout& layout)
{
    canvas.SetOrientation(layout.Orientation);
    canvas.SetFirstCell(layout.FirstCell);
    canvas.SetBoardWidth(layout.Width);
    canvas.SetBoardHeight(layout.Height);
    // The fit is done in twips, the picture width times TwipsPerPixel.
    canvas.SetCellWidth(canvas.Geometry().FitCellWidth(layout.ImageWidthPixels * TwipsPerPixel));
    canvas.StoreBorderStyle(tessellon::tsNone);
    canvas.StoreStretchCellPics(false);
    canvas.StoreBackColor(BoardGroundColor);
    canvas.SetSurfaceSize(BoardPictureSize(layout));
}

QSize BoardPictureSize(const BoardLayout& layout)
{
    // The picture is exactly as wide as the map file says; the board's extent may round up.
    tessellon::HexGeometry geo = GeometryOf(layout);
    geo.SetCellWidth(geo.FitCellWidth(layout.ImageWidthPixels * TwipsPerPixel));
    // The small margin keeps a height that is whole up to rounding from gaining a pixel:
    // 2038.0000001 stays 2038.
    const double height = std::ceil(geo.ExtentHeight() / TwipsPerPixel - 1e-6);
    // Both sides are capped at 2^30 so the int conversion cannot overflow; BoardPictureFits then
    // refuses such sizes.
    return {int(std::min(std::lround(layout.ImageWidthPixels), 1L << 30)), int(std::min(height, double(1 << 30)))};
}

bool BoardPictureFits(QSize size)
{
    // At most 32767 pixels a side and 64 Mi pixels in all, which is 256 MiB at four bytes a pixel.
    return size.width() >= 1 && size.height() >= 1 && size.width() <= 32767 && size.height() <= 32767
           && qint64(size.width()) * size.height() <= 64LL * 1024 * 1024;
}

double CellWidthPixels(const BoardLayout& layout)
{
    const tessellon::HexGeometry geo = GeometryOf(layout);
    return geo.FitCellWidth(layout.ImageWidthPixels * TwipsPerPixel) / TwipsPerPixel;
}

double ImageWidthForCells(const BoardLayout& layout, double cellWidthPixels)
{
    tessellon::HexGeometry geo = GeometryOf(layout);
    geo.SetCellWidth(float(cellWidthPixels * TwipsPerPixel));
    // The board's full extent, rounded to whole pixels, so it can round up past the exact width.
    return std::round(geo.ExtentWidth() / TwipsPerPixel);
}

QSize CellPixelSize(const BoardLayout& layout)
{
    tessellon::HexGeometry geo = GeometryOf(layout);
    geo.SetCellWidth(geo.FitCellWidth(layout.ImageWidthPixels * TwipsPerPixel));
    return {int(std::lround(geo.CellWidth() / TwipsPerPixel)), int(std::lround(geo.CellHeight() / TwipsPerPixel))};
}

QPoint CellPictureOrigin(const tessellon::HexGeometry& geo, int16_t X, int16_t Y, QSize pictureSize)
{
    // The picture is centred on the cell's centre and rounded: a centre x of 100.4 with a 116-wide
    // picture gives 100.4 - 58 = 42.4, so 42.
    const double cx = geo.CenterX(X, Y) / TwipsPerPixel, cy = geo.CenterY(Y, X) / TwipsPerPixel;
    return {int(std::lround(cx - pictureSize.width() / 2.0)), int(std::lround(cy - pictureSize.height() / 2.0))};
}

QList<QPoint> BoardOrder(const tessellon::HexGeometry& geo)
{
    QList<QPoint> order;
    // Up-down boards go column by column, each to its own RowHeight; left-right boards go row by
    // row to each RowWidth.
    if (geo.UpDown()) {
        for (int x = 1; x <= geo.BoardWidth(); ++x)
            for (int y = 1; y <= geo.RowHeight(int16_t(x)); ++y)
                order.append({x, y});
    } else {
        for (int y = 1; y <= geo.BoardHeight(); ++y)
            for (int x = 1; x <= geo.RowWidth(int16_t(y)); ++x)
                order.append({x, y});
    }
    return order;
}

bool SaveBmp(const QImage& image, const QString& path, QString* error)
{
    QSaveFile file(path);
    QImageWriter writer(&file, "BMP");
    // Converted to RGB888 for a 24-bit BMP. The target file is replaced only by a successful
    // commit; otherwise the QSaveFile discards the partial write.
    if (file.open(QIODevice::WriteOnly) && writer.write(image.convertToFormat(QImage::Format_RGB888)) && file.commit())
        return true;
    // The file's error is reported when there is one, otherwise the writer's.
    if (error)
        *error = QStringLiteral("%1: cannot write the picture (%2)")
                     .arg(QFileInfo(path).fileName(), file.error() != QFileDevice::NoError ? file.errorString()
                                                                                          : writer.errorString());
    return false;
}
