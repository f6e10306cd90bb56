#pragma once

// Off-screen drawing of a hexagonal board into a persistent QImage: per-cell colour, visibility,
// picture and mask over an optional background picture. Needs a QGuiApplication, not widgets;
// the Tessellon widget shows one of these, and programs can use it alone to render boards.
//
// Lengths are twips (HexGeometry); the surface is allocated in logical pixels times the device
// pixel ratio and painted through a scale, so it stays sharp on high-density screens. Colours
// are codes as in TessellonColor.h. Pictures are QImages shared with the caller (implicit
// sharing: handing the same image to many cells costs nothing).

#include <tessellon/HexGeometry.h>
#include <tessellon/TessellonColor.h>

#include <QImage>
#include <QPalette>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessellon {

class PictureCache;
class SurfacePreparer;

class TESSELLON_EXPORT HexCanvas {
public:
    explicit HexCanvas(int16_t pixelTwips = 15);
    ~HexCanvas();
    HexCanvas(const HexCanvas&) = delete;
    HexCanvas& operator=(const HexCanvas&) = delete;

    const HexGeometry& Geometry() const { return geo_; }

    // --- Layout. These change no pixels; call RedrawBoard (and size the surface) afterwards.
    // Board size and orientation re-create the cell tables empty: no colours, no pictures, and
    // every cell visible at the next full redraw. Sizes <= 1 raise error 380.
    void SetBoardWidth(int16_t v);
    void SetBoardHeight(int16_t v);
    void SetOrientation(int32_t v);
    // Keeps the cell tables; every cell becomes visible at the next full redraw.
    void SetFirstCell(int32_t v);
    // Below 6 pixels raises error 380.
    void SetCellWidth(float w) { geo_.SetCellWidth(w); }
    void SetCellHeight(float h) { geo_.SetCellHeight(h); }
    // Stores W without the minimum check (restoring stored settings).
    void StoreCellWidth(float w) { geo_.StoreCellWidth(w); }

    // --- Surface.
    // Re-allocates the surface; what was drawn stays in the overlapping part.
    void SetSurfaceSize(QSize logicalPixels, qreal devicePixelRatio = 1.0);
    // Sizes the surface to the board's outer extent (rounded up to whole pixels).
    void FitSurfaceToBoard(qreal devicePixelRatio = 1.0);
    // Has a worker thread make, for each of these sizes, what SetSurfaceSize to it will need:
    // the surface and the background picture stretched over it. On a large board that is the
    // costly part of a zoom, so a host prepares the sizes it expects next. Replaces the sizes
    // asked for before; a new picture or back colour has them made again.
    void PrepareSurfaceSizes(const std::vector<QSize>& logicalPixels, qreal devicePixelRatio = 1.0);
    // Blocks until the prepared sizes are made.
    void WaitForPreparedSizes();
    // The sizes asked for last.
    const std::vector<QSize>& PreparedSurfaceSizes() const { return preparedSizes_; }
    QSize SurfaceSize() const { return size_; }
    qreal DevicePixelRatio() const { return dpr_; }
    // The persistent drawing surface (device pixels, with its device pixel ratio set).
    const QImage& Image() const { return image_; }
    // Palette for the desktop colour codes (default: the application palette).
    void SetPalette(const QPalette& p) { palette_ = p; }
    QColor Resolve(int32_t code) const { return ToQColor(code, palette_); }

    // While suspended, RedrawBoard only remembers that it is owed (Stale()).
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    bool Suspended() const { return suspended_; }
    // Large boards are redrawn on two threads (the default); false keeps RedrawBoard on the
    // calling thread. The pixels are the same either way.
    void SetParallelRedraw(bool on) { parallel_ = on; }
    bool ParallelRedraw() const { return parallel_; }
    bool Stale() const { return stale_; }
    // While held, RedrawBoard also only remembers that it is owed, and drawing one cell from its
    // state is skipped once a full redraw is owed (that redraw paints it). A host changing many
    // settings at once holds the canvas and redraws once at the end.
    void SetHeld(bool held) { held_ = held; }
    bool Held() const { return held_; }

    // Called with the logical-pixel rectangle that changed after every drawing operation.
    std::function<void(const QRect&)> Changed;

    // --- Board-wide drawing state. Setters redraw what they affect.
    QImage Picture() const { return picture_; }
    void SetPicture(const QImage& p);          // background stretched over the surface
    bool HasPicture() const { return !picture_.isNull(); }
    bool HasPicture(int16_t X, int16_t Y) const;
    int32_t BackColor() const { return backColor_; }
    void SetBackColor(int32_t c);
    int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(int32_t c) { foreColor_ = c; }  // default for sides drawn without a colour
    int32_t BorderColor() const { return borderColor_; }
    void SetBorderColor(int32_t c);
    int32_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int32_t s);
    bool StretchCellPics() const { return stretch_; }
    void SetStretchCellPics(bool b);           // redraws only when it changes
    // Sets the stored values without drawing (restoring stored settings).
    void StoreBorderColor(int32_t c) { borderColor_ = c; }
    void StoreBorderStyle(int32_t s) { borderStyle_ = s; }
    void StoreStretchCellPics(bool b) { stretch_ = b; }
    void StorePicture(const QImage& p) { picture_ = p; }
    void StoreBackColor(int32_t c) { backColor_ = c; }

    // --- Per-cell state. Indices outside the cell tables raise error 9 (the tables reach one
    // cell beyond the board on every side). Writing a colour off the board is ignored.
    int32_t CellColor(int16_t X, int16_t Y) const;       // tsClear when uncoloured
    void SetCellColor(int16_t X, int16_t Y, int32_t c);  // 0 follows BorderColor
    bool CellVisible(int16_t X, int16_t Y) const;
    void SetCellVisible(int16_t X, int16_t Y, bool v);
    QImage CellPicture(int16_t X, int16_t Y) const;
    // A picture is drawn through the cell's mask when one is set: white in the mask lets the
    // board show through, black shows the picture (which should be black outside its figure).
    void SetCellPicture(int16_t X, int16_t Y, const QImage& p);
    QImage CellMask(int16_t X, int16_t Y) const;
    void SetCellMask(int16_t X, int16_t Y, const QImage& m);  // draws nothing: set it first
    void ShowAllCells();
    void HideAllCells();

    // --- Drawing.
    void RedrawBoard();
    void DrawCell(int16_t X, int16_t Y);       // one cell in place; off the board: nothing
    void ClearCell(int16_t X, int16_t Y);      // restores the background, redraws neighbours
    void DrawCellPicture(int16_t X, int16_t Y);
    // The six sides of cell (X, Y) (no board check); tsClear draws nothing; default ForeColor.
    void DrawHex(int16_t X, int16_t Y, std::optional<int32_t> color = {});
    // Side EdgeID of the cell centred at (x, y) twips.
    void DrawEdgeLine(float x, float y, int EdgeID, std::optional<int32_t> color = {});
    // Stretches Picture into the background buffer that ClearCell restores from.
    void PrepareBackground();

private:
    struct CellState {
        int32_t code = 0;        // 0: no colour, -1: BorderColor, else the colour
        bool visible = false;
        QImage picture;
        QImage mask;
    };

    void ResetCells();
    int Index(int16_t X, int16_t Y) const;     // error 9 outside the tables
    CellState& At(int16_t X, int16_t Y) { return cells_[size_t(Index(X, Y))]; }
    const CellState& At(int16_t X, int16_t Y) const { return cells_[size_t(Index(X, Y))]; }
    static int32_t EncodeColor(int32_t c);
    QColor DecodeColor(int32_t code) const;
    QRect DeviceRect(const QRectF& twips) const;
    QRect LogicalRect(const QRectF& twips) const;
    QRectF CellBox(int16_t X, int16_t Y) const;
    void Notify(const QRectF& twips);
    void NotifyAll();
    void Outline(class QPainter& p, int16_t X, int16_t Y, const QColor& c);
    void PaintCellPicture(class QPainter& p, int16_t X, int16_t Y, const CellState& cell);
    void PaintBand(uchar* bits, int top, int bottom, bool copyBack);
    template <typename F>
    void ForEachCell(F f) const;
    // Boards at least this large are redrawn in two bands at once.
    static constexpr int kMinBandRows = 256;
    static constexpr qsizetype kMinSplitPixels = 1 << 20;
    void ClearRect(const QRectF& twips);
    // Held with a full redraw owed: single cells need not be drawn.
    bool RedrawOwed() const;
    // Keeps a stretched picture for its size, most recent first.
    void RememberBackground(const QImage& stretched, QRgb back);
    void PrepareAgain();

    HexGeometry geo_;
    int colsX_ = 0, rowsY_ = 0;                // table bounds 0..colsX_-1, 0..rowsY_-1
    std::vector<CellState> cells_;
    bool pending_ = true;
    bool pendingValue_ = true;

    QImage picture_;
    QImage back_;
    struct BackgroundEntry {
        qint64 picture;
        qreal dpr;
        QRgb back;
        QImage image;
    };
    static constexpr size_t kBackgroundCacheSize = 3;
    std::vector<BackgroundEntry> backCache_; // most recent first
    int32_t backColor_ = ButtonFaceColor;
    int32_t foreColor_ = ButtonTextColor;
    int32_t borderColor_ = 0;
    int32_t borderStyle_ = tsFixedSingle;
    bool stretch_ = true;
    QPalette palette_;

    QSize size_;
    qreal dpr_ = 1.0;
    QImage image_;
    bool suspended_ = false;
    bool held_ = false;
    bool parallel_ = true;
    bool stale_ = false;
    std::unique_ptr<PictureCache> cache_;
    std::unique_ptr<SurfacePreparer> preparer_;
    std::vector<QSize> preparedSizes_; // logical pixels
    qreal preparedDpr_ = 1.0;
};

} // namespace tessellon
