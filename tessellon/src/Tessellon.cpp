/*
 * Implements the board widget's sizing, painting and layout properties on top of canvas_, which
 * owns the drawn surface and board state. Property setters push a value into canvas_, clear or
 * re-place the overlays, resize the widget to the board's extent in twips and then redraw. The
 * resizing_ flag stops resizeEvent from refitting cells while a setter is resizing the control
 * itself. BeginUpdate and EndUpdate hold the canvas and put off surface resizing until the
 * outermost EndUpdate. paintEvent copies the canvas image, fills any exposed area beyond it with
 * the back colour, and draws the circle and lines over it in twip coordinates.
 */
#include <tessellon/Tessellon.h>

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace tessellon {

namespace {
// Twips per logical pixel of the primary screen, rounded when the control is created.
int16_t ScreenPixelTwips()
{
    // 1440 twips per inch divided by the screen's dpi, so 96 dpi gives 15. When there is no screen
    // or the dpi is not positive, 96 is used; a result of 0 or less becomes 15.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    const long t = std::lround(1440.0 / (dpi > 0 ? dpi : 96.0));
    return int16_t(t > 0 ? t : 15);
}

bool ExplicitlyHidden(const QWidget* w)
{
    // True only when hide() was called on this widget itself, not when it is hidden because an
    // ancestor is.
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}
} // namespace

// Passing 0 makes the main constructor measure the primary screen.
Tessellon::Tessellon(QWidget* parent) : Tessellon(0, parent) {}

Tessellon::Tessellon(int16_t pixelTwips, QWidget* parent)
    : QWidget(parent), canvas_(pixelTwips > 0 ? pixelTwips : ScreenPixelTwips())
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // lines_ always ends with one hidden spare shape, so lines_.size() - 1 is the number of placed
    // lines; the line code relies on this.
    lines_.push_back(LineShape{});
    canvas_.SetPalette(palette());
    // The canvas reports each changed rectangle, and only that part of the widget is repainted.
    canvas_.Changed = [this](const QRect& r) { update(r); };
    // Runs last because it calls the board setters, which need the palette and the Changed hook in
    // place.
    InitProperties();
}

Tessellon::~Tessellon() = default;

QSize Tessellon::sizeHint() const
{
    const double pt = PixelTwips();
    // The extent in twips divided by twips per pixel; for example 9000 twips at 15 gives 600
    // pixels.
    return QSize(int(std::lround(Geometry().ExtentWidth() / pt)), int(std::lround(Geometry().ExtentHeight() / pt)));
}

// ---------------------------------------------------------------- sizing

void Tessellon::SyncSurface()
{
    // Inside a BeginUpdate/EndUpdate batch the new size is only remembered, and EndUpdate applies
    // it.
    if (updating_ > 0) {
        surfaceOwed_ = true;
        return;
    }
    canvas_.SetSurfaceSize(size(), devicePixelRatioF());
}

void Tessellon::BeginUpdate()
{
    ++updating_;
    canvas_.SetHeld(true);
}

void Tessellon::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, and inner ones only decrement the
    // count.
    if (updating_ == 0 || --updating_ > 0)
        return;
    canvas_.SetHeld(false);
    if (surfaceOwed_) {
        surfaceOwed_ = false;
        SyncSurface();
    }
    // Redraws only if something marked the board stale while the canvas was held.
    if (canvas_.Stale())
        RedrawBoard();
}

QSize Tessellon::PixelsFor(double widthTwips, double heightTwips) const
{
    const double pt = PixelTwips();
    return QSize(int(std::lround(widthTwips / pt)), int(std::lround(heightTwips / pt)));
}

void Tessellon::SetOwnSize(std::optional<double> widthTwips, std::optional<double> heightTwips)
{
    // A missing side is converted as 0 but never used; only the sides that were given replace the
    // current size.
    const QSize fitted = PixelsFor(widthTwips.value_or(0), heightTwips.value_or(0));
    QSize s = size();
    if (widthTwips)
        s.setWidth(fitted.width());
    if (heightTwips)
        s.setHeight(fitted.height());
    // Remembers the size the control chose so resizeEvent can tell it apart from a resize made by
    // the host.
    ownSize_ = s;
    resize(s);
    SyncSurface();
}

void Tessellon::resizeEvent(QResizeEvent*)
{
    SyncSurface();
    // A host resize on a non-empty board refits the cell width to the new width, for example 400
    // px at 15 twips is 6000 twips, then snaps both sides to the board's extent. resizing_ keeps
    // the resize made by SetOwnSize from entering this branch again.
    if (BoardWidth() != 0 && BoardHeight() != 0 && !resizing_ && size() != ownSize_) {
        resizing_ = true;
        try {
            ApplyCellWidth(Geometry().FitCellWidth(double(width()) * PixelTwips()));
            SetOwnSize(Geometry().ExtentWidth(), Geometry().ExtentHeight());
        } catch (const RuntimeError&) {
            // An impossible fit keeps the current cells.
        }
        resizing_ = false;
        // Runs whether or not the fit succeeded.
        RedrawBoard();
    }
    // Emitted for every resize, including the ones the control makes itself.
    emit Resize();
}

void Tessellon::RedrawBoard()
{
    canvas_.RedrawBoard();
}

void Tessellon::showEvent(QShowEvent*)
{
    // Drawing resumes before the surface is synced, so a board that went stale while suspended is
    // redrawn at once.
    canvas_.SetSuspended(false);
    SyncSurface();
    if (canvas_.Stale())
        canvas_.RedrawBoard();
}

void Tessellon::hideEvent(QHideEvent*)
{
    // Only an explicitly hidden control stops drawing; a hidden window keeps its surface.
    if (ExplicitlyHidden(this))
        canvas_.SetSuspended(true);
}

void Tessellon::changeEvent(QEvent* e)
{
    // System colours are looked up in the palette, so a palette change has to reach the canvas and
    // the board must be redrawn.
    if (e->type() == QEvent::PaletteChange) {
        canvas_.SetPalette(palette());
        RedrawBoard();
    }
    QWidget::changeEvent(e);
}

void Tessellon::paintEvent(QPaintEvent* e)
{
    // A change in device pixel ratio, for example after moving to another screen, rebuilds the
    // surface before it is drawn.
    if (canvas_.DevicePixelRatio() != devicePixelRatioF()) {
        SyncSurface();
        RedrawBoard();
    }
    QPainter p(this);
    const QImage& surface = canvas_.Image();
    if (!surface.isNull())
        p.drawImage(QPointF(0, 0), surface);
    // WA_OpaquePaintEvent means Qt does not clear the background, so any exposed part beyond the
    // surface is filled here.
    const QRegion outside = QRegion(e->rect()).subtracted(QRect(QPoint(0, 0), canvas_.SurfaceSize()));
    for (const QRect& r : outside)
        p.fillRect(r, canvas_.Resolve(BackColor()));

    // Overlays: the circle, then the lines in the order they were placed.
    const double pt = PixelTwips();
    p.setRenderHint(QPainter::Antialiasing);
    // Overlays are kept in twips, so the painter scales by 1/pt and pen widths are multiplied by
    // pt; a 2-pixel pen at 15 twips is 30 twips wide.
    p.setTransform(QTransform::fromScale(1.0 / pt, 1.0 / pt));
    p.setBrush(Qt::NoBrush);
    if (circle_.Visible && circle_.Rect.width() > 0) {
        p.setPen(QPen(canvas_.Resolve(circle_.Color), 2 * pt));
        p.drawEllipse(circle_.Rect);
    }
    for (const LineShape& line : lines_) {
        // Lines in tsClear are skipped.
        if (!line.Visible || line.Color == tsClear)
            continue;
        QPen pen(canvas_.Resolve(line.Color), double(line.Width) * pt);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(line.Start, line.End);
    }
}

void Tessellon::UpdateTwips(const QRectF& twips)
{
    const double k = 1.0 / PixelTwips();
    // Converts twips to pixels and widens the rectangle by 2 pixels on each side to cover
    // antialiasing and rounding.
    update(QRectF(twips.x() * k, twips.y() * k, twips.width() * k, twips.height() * k).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void Tessellon::Refresh()
{
    update();
}

// ---------------------------------------------------------------- layout properties

void Tessellon::SetBoardWidth(int16_t v)
{
    // Values of 1 or less are rejected with error 380 before anything changes.
    if (v <= 1)
        throw RuntimeError::InvalidPropertyValue();
    canvas_.SetBoardWidth(v);
    // resizing_ stays set during SetOwnSize so resizeEvent does not refit the cells; it is reset
    // before an exception is passed on.
    resizing_ = true;
    CircleOff();
    ClearLines();
    try {
        // Only the width follows the new board width.
        SetOwnSize(Geometry().ExtentWidth(), std::nullopt);
    } catch (...) {
        resizing_ = false;
        throw;
    }
    resizing_ = false;
    RedrawBoard();
    emit PropertyChanged(QStringLiteral("BoardWidth"));
}

void Tessellon::SetBoardHeight(int16_t v)
{
    if (v <= 1)
        throw RuntimeError::InvalidPropertyValue();
    canvas_.SetBoardHeight(v);
    resizing_ = true;
    CircleOff();
    ClearLines();
    try {
        SetOwnSize(std::nullopt, Geometry().ExtentHeight());
    } catch (...) {
        resizing_ = false;
        throw;
    }
    resizing_ = false;
    RedrawBoard();
    emit PropertyChanged(QStringLiteral("BoardHeight"));
}

void Tessellon::SetOrientation(int32_t v)
{
    // The cell height is read before the orientation changes, and it becomes the new cell width.
    const float height = CellHeight();
    canvas_.SetOrientation(v);
    CircleOff();
    ClearLines();
    SetCellWidth(height);
    emit PropertyChanged(QStringLiteral("Orientation"));
}

void Tessellon::SetFirstCell(int32_t v)
{
    canvas_.SetFirstCell(v);
    RedrawBoard();
    emit PropertyChanged(QStringLiteral("FirstCell"));
}

void Tessellon::ApplyCellWidth(float w)
{
    canvas_.SetCellWidth(w);
    ReplaceCircle();
    ReplaceLines();
}

void Tessellon::SetCellWidth(float w)
{
    // The cells are always applied. When this runs inside a resize, the caller does the resizing
    // and redrawing, and no PropertyChanged is emitted.
    ApplyCellWidth(w);
    if (resizing_)
        return;
    resizing_ = true;
    try {
        SetOwnSize(Geometry().ExtentWidth(), Geometry().ExtentHeight());
    } catch (...) {
        resizing_ = false;
        throw;
    }
    resizing_ = false;
    RedrawBoard();
    emit PropertyChanged(QStringLiteral("CellWidth"));
}

void Tessellon::PrepareCellWidths(const std::vector<float>& widths)
{
    std::vector<QSize> sizes;
    for (const float w : widths) {
        // Works on a copy of the geometry, so trying widths leaves the control unchanged; widths
        // the geometry rejects are skipped.
        HexGeometry g = Geometry();
        try {
            g.SetCellWidth(w);
        } catch (const RuntimeError&) {
            continue;
        }
        sizes.push_back(PixelsFor(g.ExtentWidth(), g.ExtentHeight()));
    }
    // The canvas makes the surfaces for these sizes ahead of time, at the current pixel ratio.
    canvas_.PrepareSurfaceSizes(sizes, devicePixelRatioF());
}

void Tessellon::SetCellHeight(float h)
{
    // CellWidth's PropertyChanged is emitted first, then CellHeight's.
    SetCellWidth(Geometry().WidthForHeight(h));
    emit PropertyChanged(QStringLiteral("CellHeight"));
}

// ---------------------------------------------------------------- drawing properties

void Tessellon::DrawEdgeLine(float X, float Y, int EdgeID, std::optional<int32_t> Color)
{
    canvas_.DrawEdgeLine(X, Y, EdgeID, Color);
}

void Tessellon::DrawHex(int16_t X, int16_t Y, std::optional<int32_t> Color)
{
    canvas_.DrawHex(X, Y, Color);
}

void Tessellon::Cls()
{
    // Only the board is redrawn; the line and circle overlays are kept apart from it and stay.
    RedrawBoard();
}

void Tessellon::SetBorderStyle(int32_t s)
{
    canvas_.SetBorderStyle(s);
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

void Tessellon::SetPicture(const QImage& p)
{
    canvas_.SetPicture(p);
    emit PropertyChanged(QStringLiteral("Picture"));
}

void Tessellon::SetBackColor(int32_t c)
{
    canvas_.SetBackColor(c);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void Tessellon::SetBorderColor(int32_t c)
{
    canvas_.SetBorderColor(c);
    emit PropertyChanged(QStringLiteral("BorderColor"));
}

} // namespace tessellon
