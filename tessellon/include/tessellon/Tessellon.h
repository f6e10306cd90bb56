#pragma once

// Tessellon: a hexagonal board widget. It draws a grid of hexagonal cells with per-cell colours,
// visibility and pictures (optionally masked) over a background picture, floats lines between
// cell centres and one circle marker above the board, converts between positions and cell
// coordinates, and reports mouse and key input with the cell under the pointer.
//
// Lengths are twips: PixelTwips() per logical pixel (15 at 96 dpi). Colours are 32-bit codes
// (TessellonColor.h): 0x00RRGGBB, tsClear = -1. Failing members throw tessellon::RuntimeError
// with its number: 5 bad direction, 6 overflow, 9 cell index outside the tables, 380 invalid
// property value.
//
// The widget sizes itself to its board: setting the board size or the cell width resizes it,
// and when a host resizes it the cell width is fitted to the new width and both sides snap to
// the board's extent.

#include <tessellon/HexCanvas.h>
#include <tessellon/PropertyBag.h>

#include <QWidget>
#include <optional>
#include <vector>

namespace tessellon {

class TESSELLON_EXPORT Tessellon : public QWidget {
    Q_OBJECT
    // For form editors: values that the setters refuse are ignored here instead of thrown.
    Q_PROPERTY(int BoardWidth READ BoardWidth WRITE PropertyBoardWidth)
    Q_PROPERTY(int BoardHeight READ BoardHeight WRITE PropertyBoardHeight)
    Q_PROPERTY(int Orientation READ Orientation WRITE PropertyOrientation)
    Q_PROPERTY(int FirstCell READ FirstCell WRITE SetFirstCell)
    Q_PROPERTY(float CellWidth READ CellWidth WRITE PropertyCellWidth)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(int BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(bool StretchCellPics READ StretchCellPics WRITE SetStretchCellPics)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE PropertyMousePointer)

public:
    // A new control with the defaults of a freshly placed one: a 5 x 5 tsLeftRight board,
    // first cell tsLeft, cells 600 twips wide, every cell outlined in the border colour.
    explicit Tessellon(QWidget* parent = nullptr);
    // The same with the twips per logical pixel fixed by the host (for a device other than the
    // primary screen, or a test); pixelTwips <= 0 takes the primary screen's.
    Tessellon(int16_t pixelTwips, QWidget* parent);
    ~Tessellon() override;

    // Circle marker centred on cell (X, Y); its diameter is Radius times the smaller cell side.
    void PutCircle(int16_t X, int16_t Y, float Radius, std::optional<int32_t> Color = {});
    // Side EdgeID of the cell centred at (X, Y) twips, on the drawing surface.
    void DrawEdgeLine(float X, float Y, int EdgeID, std::optional<int32_t> Color = {});
    float CenterX(int16_t X, int16_t Y) const { return Geometry().CenterX(X, Y); }
    float CenterY(int16_t Y, int16_t X) const { return Geometry().CenterY(Y, X); }
    // Board size (see HexGeometry); <= 1 raises 380. Removes lines and circle, empties the
    // cell tables, makes every cell visible and resizes the widget to the board.
    int16_t BoardWidth() const { return Geometry().BoardWidth(); }
    void SetBoardWidth(int16_t v);
    int16_t BoardHeight() const { return Geometry().BoardHeight(); }
    void SetBoardHeight(int16_t v);
    int32_t FirstCell() const { return Geometry().FirstCell(); }
    void SetFirstCell(int32_t v);
    // Below 6 pixels raises 380. Lines and the circle follow the cells.
    float CellWidth() const { return Geometry().CellWidth(); }
    void SetCellWidth(float w);
    float CellHeight() const { return Geometry().CellHeight(); }
    void SetCellHeight(float h);
    // Has what SetCellWidth to these widths will need made on a worker thread (the surface and
    // the stretched background picture), so that the first zoom to one of them is as quick as
    // the later ones on a large board. Replaces the widths asked for before; widths the control
    // refuses are left out.
    void PrepareCellWidths(const std::vector<float>& widths);
    // Blocks until what PrepareCellWidths asked for is made.
    void WaitForPreparedSizes() { canvas_.WaitForPreparedSizes(); }
    // The widget sizes, in pixels, that PrepareCellWidths asked for last.
    const std::vector<QSize>& PreparedSizes() const { return canvas_.PreparedSurfaceSizes(); }
    // A line from centre to centre floating above the board (not part of Image()). percent1
    // and percent2 are the drawn fractions of the halves towards the start and the end cell;
    // lwidth is the pen width in pixels (0: 2). A line from a cell to itself is not drawn.
    void DrawLine(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, std::optional<int32_t> c = {},
                  float percent1 = 1, float percent2 = 1, int16_t lwidth = 2);
    // The lines shown, in pixels, in the order they were placed: for a layer that paints them
    // again above the control's child widgets.
    struct ShownLine {
        QPointF Start, End;
        QColor Color;
        int Width = 2;
    };
    std::vector<ShownLine> ShownLines() const;
    // Repaints the widget from its drawing surface.
    void Refresh();
    // Between BeginUpdate and EndUpdate the settings that redraw the whole board (board size,
    // orientation, first cell, border style, cell width, picture) and the cells shown or hidden
    // take effect at once, but the surface is resized and the board redrawn only once, by
    // EndUpdate. Pairs nest. Sides and outlines drawn directly (DrawEdgeLine, DrawHex) in between
    // are lost when a full redraw is owed.
    void BeginUpdate();
    void EndUpdate();
    // Redraws the whole board from the per-cell state.
    void Cls();
    void DrawHex(int16_t X, int16_t Y, std::optional<int32_t> Color = {});
    int RowWidth(int16_t Y) const { return Geometry().RowWidth(Y); }
    int RowHeight(int16_t X) const { return Geometry().RowHeight(X); }
    // tsClear reads back as tsClear; 0 follows the border colour. Off the board: ignored.
    int32_t CellColor(int16_t X, int16_t Y) const { return canvas_.CellColor(X, Y); }
    void SetCellColor(int16_t X, int16_t Y, int32_t c) { canvas_.SetCellColor(X, Y, c); }
    void MoveCoord(int16_t& X, int16_t& Y, int mDir) const { Geometry().MoveCoord(X, Y, mDir); }
    bool IsNorth(int Direction) const { return HexGeometry::IsNorth(Direction); }
    bool IsWest(int Direction) const { return HexGeometry::IsWest(Direction); }
    bool IsEast(int Direction) const { return HexGeometry::IsEast(Direction); }
    bool IsSouth(int Direction) const { return HexGeometry::IsSouth(Direction); }
    // Turning the board keeps the cell area's proportions: the new width is the old height.
    int32_t Orientation() const { return Geometry().Orientation(); }
    void SetOrientation(int32_t v);
    // The cell nearest to the point (X, Y) in twips; test the result with OnBoard.
    void GetCoord(float X, float Y, int16_t& xc, int16_t& yc) const { Geometry().GetCoord(X, Y, xc, yc); }
    bool OnBoard(int16_t X, int16_t Y) const { return Geometry().OnBoard(X, Y); }
    int32_t BorderStyle() const { return canvas_.BorderStyle(); }
    void SetBorderStyle(int32_t s);
    bool Neighbor(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) const
    {
        return Geometry().Neighbor(X1, Y1, X2, Y2);
    }
    // Background picture, stretched over the whole board.
    QImage Picture() const { return canvas_.Picture(); }
    void SetPicture(const QImage& p);
    int32_t ForeColor() const { return canvas_.ForeColor(); }
    void SetForeColor(int32_t c)
    {
        canvas_.SetForeColor(c);
        emit PropertyChanged(QStringLiteral("ForeColor"));
    }
    void CircleOff();
    // Removes the most recent line; nothing when there is none.
    void PopLine();
    void ClearLines();
    void ClearCell(int16_t X, int16_t Y) { canvas_.ClearCell(X, Y); }
    int32_t BackColor() const { return canvas_.BackColor(); }
    void SetBackColor(int32_t c);
    int32_t BorderColor() const { return canvas_.BorderColor(); }
    void SetBorderColor(int32_t c);
    QImage CellPicture(int16_t X, int16_t Y) const { return canvas_.CellPicture(X, Y); }
    void SetCellPicture(int16_t X, int16_t Y, const QImage& p) { canvas_.SetCellPicture(X, Y, p); }
    // Set the mask before the picture: setting the mask alone draws nothing.
    QImage CellMask(int16_t X, int16_t Y) const { return canvas_.CellMask(X, Y); }
    void SetCellMask(int16_t X, int16_t Y, const QImage& m) { canvas_.SetCellMask(X, Y, m); }
    bool CellVisible(int16_t X, int16_t Y) const { return canvas_.CellVisible(X, Y); }
    void SetCellVisible(int16_t X, int16_t Y, bool v) { canvas_.SetCellVisible(X, Y, v); }
    void ShowAllCells() { canvas_.ShowAllCells(); }
    void HideAllCells() { canvas_.HideAllCells(); }
    // Returns/sets the type of mouse pointer displayed when over part of an object.
    // 0 default, 1 arrow, 2 cross, 3 I-beam, 5 size all, 6 size NE-SW, 7 size N-S, 8 size
    // NW-SE, 9 size W-E, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass,
    // 14 arrow and question mark, 15 size all, 99 the custom MouseIcon. Others raise 380.
    int16_t MousePointer() const { return mousePointer_; }
    void SetMousePointer(int16_t v);
    // Sets a custom mouse icon.
    QImage MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const QImage& icon);
    // Shows the "About Tessellon" box.
    void About();
    // The persistent drawing surface (without lines and circle).
    const QImage& Image() const { return canvas_.Image(); }
    bool StretchCellPics() const { return canvas_.StretchCellPics(); }
    void SetStretchCellPics(bool b)
    {
        canvas_.SetStretchCellPics(b);
        emit PropertyChanged(QStringLiteral("StretchCellPics"));
    }

    // ---- Beyond the control's interface.
    // Free text the host keeps with the control (not drawn, not stored by WriteProperties).
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }
    int16_t PixelTwips() const { return Geometry().PixelTwips(); }
    const HexGeometry& Geometry() const { return canvas_.Geometry(); }
    const HexCanvas& Canvas() const { return canvas_; }

    struct LineRecord {
        int16_t X1, Y1, X2, Y2;
        int32_t Color;
        float Percent1, Percent2;
        int16_t Width;
    };
    // Where a line is shown, in twips.
    struct LineShape {
        QPointF Start, End;
        int32_t Color = 0;
        int Width = 2;
        bool Visible = false;
    };
    struct CircleRecord {
        int16_t X = 0, Y = 0;
        float Radius = 0;
        int32_t Color = 0;
    };
    struct CircleShape {
        QRectF Rect;            // twips
        int32_t Color = SystemColor(0x08);
        bool Visible = false;
    };
    const std::vector<LineRecord>& LineRecords() const { return lineRecords_; }
    const std::vector<LineShape>& Lines() const { return lines_; }
    const CircleRecord& Circle() const { return circleRecord_; }
    const CircleShape& CircleMarker() const { return circle_; }

    // Stored properties: the new-instance defaults, reading and writing a host's bag (values
    // equal to their defaults are not written).
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {6, 6}; }

signals:
    // Button: 1 left, 2 right, 4 middle (pressed buttons for moves). Shift: 1 shift,
    // 2 control, 4 alt. Cell events carry the cell; the plain mouse events carry twips.
    // A cell event only reports a visible cell on the board; a cell click needs the button to
    // go down and up over the same cell. Clicks are left-button clicks.
    void CellClick(short Button, short Shift, short X, short Y);
    void CellDblClick(short Button, short Shift, short X, short Y);
    void CellMouseDown(short Button, short Shift, short X, short Y);
    void CellMouseMove(short Button, short Shift, short X, short Y);
    void CellMouseUp(short Button, short Shift, short X, short Y);
    void Click();
    void DblClick();
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);
    void Resize();
    // KeyCode is the Qt key code (letters and digits are their upper-case character codes).
    void KeyUp(int KeyCode, short Shift);
    void KeyPress(int KeyAscii);
    void KeyDown(int KeyCode, short Shift);
    // A stored property changed (the host may want to save again).
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void PropertyBoardWidth(int v);
    void PropertyBoardHeight(int v);
    void PropertyOrientation(int v);
    void PropertyCellWidth(float v);
    void PropertyMousePointer(int v);
    // The widget's size in pixels for a board extent in twips.
    QSize PixelsFor(double widthTwips, double heightTwips) const;
    void SetOwnSize(std::optional<double> widthTwips, std::optional<double> heightTwips);
    void SyncSurface();
    void RedrawBoard();
    void ApplyCellWidth(float w);
    void PlaceLine(size_t i, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, std::optional<int32_t> c,
                   float percent1, float percent2, int16_t lwidth);
    void ReplaceLines();
    void PlaceCircle(int16_t X, int16_t Y, float Radius, std::optional<int32_t> Color);
    void ReplaceCircle();
    void UpdateTwips(const QRectF& twips);
    void UpdateCursor();
    Cell CellUnder(QPointF pos) const;
    bool Qualifies(Cell c) const;

    HexCanvas canvas_;
    bool resizing_ = false;
    int updating_ = 0;
    bool surfaceOwed_ = false;
    QSize ownSize_;
    std::vector<LineShape> lines_;
    std::vector<LineRecord> lineRecords_;
    CircleShape circle_;
    CircleRecord circleRecord_;
    QString tag_;
    int16_t mousePointer_ = 0;
    QImage mouseIcon_;
    Cell pressedCell_{-1, -1};
    Cell hoverCell_{-1, -1};
    short lastButton_ = 0;
    short lastShift_ = 0;
    bool afterDoubleClick_ = false;
    bool pressInside_ = false;
};

} // namespace tessellon
