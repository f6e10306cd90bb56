/*
 * Builds and drives the board view. tsBoard is scrolled by moving it to negative offsets inside
 * pnlBoard, and the scroll bars turn their twip-based values into those offsets. Zoom changes the
 * control's cell width and keeps the view's centre in place. The event filter on pnlBoard, tsBoard
 * and their labels and panels routes wheel, middle-drag, resize, label and hex panel events.
 * Callbacks tell the rest of the window about zoom entries, resizes and the marked cell, and unset
 * callbacks are skipped.
 */
#include "ui/MainBoard.h"

#include "ui/LineLayer.h"

#include "game/MutuMod.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <tessellon/Tessellon.h>
#include <vector>

namespace {
constexpr int32_t kDarkGrey = tessellon::RGB(128, 128, 128); // palette colour 8
} // namespace

MainBoard::MainBoard(MutuMod& mod, QFrame* board, int16_t pixelTwips)
    : QObject(board), pnlBoard(board), mod_(mod),
      // City pictures stay sharp at 200 % on the densest screen.
      pictures_(std::max(4, int(std::ceil(2 * QGuiApplication::primaryScreen()->devicePixelRatio()))))
{
    tsBoard = new tessellon::Tessellon(pixelTwips, pnlBoard);
    tsBoard->setObjectName(QStringLiteral("tsBoard"));
    tsBoard->SetBackColor(kDarkGrey);
    tsBoard->move(0, 0);

    hsbScroll = new QScrollBar(Qt::Horizontal, pnlBoard);
    hsbScroll->setObjectName(QStringLiteral("hsbScroll"));
    vsbScroll = new QScrollBar(Qt::Vertical, pnlBoard);
    vsbScroll->setObjectName(QStringLiteral("vsbScroll"));
    // Both bars start disabled; UpdateScrollBars enables them from the computed ranges.
    for (QScrollBar* bar : {hsbScroll, vsbScroll}) {
        bar->setSingleStep(boardzoom::ScrollSmallChange);
        bar->setEnabled(false);
        connect(bar, &QScrollBar::valueChanged, this,
                [this, bar](int v) { ScrollTo(bar->orientation(), v); });
    }
    picHide = new QWidget(pnlBoard);
    picHide->setObjectName(QStringLiteral("picHide"));
    picHide->setAutoFillBackground(true);
    picHide->setBackgroundRole(QPalette::Button);

    tmrZoomFit = new QTimer(this);
    tmrZoomFit->setObjectName(QStringLiteral("tmrZoomFit"));
    tmrZoomFit->setInterval(50);
    tmrZoomFit->setSingleShot(true);
    connect(tmrZoomFit, &QTimer::timeout, this, [this] {
        tmrZoomFit->stop();
        zoom_.UncheckFit();
        Zoom(boardzoom::Fit);
    });

    // The first resource label exists from the start, hidden; it gives the others their size.
    cellRes0_ = MakeLabel(0);

    pnlHex0 = new QFrame(tsBoard);
    pnlHex0->setObjectName(QStringLiteral("pnlHex0"));
    pnlHex0->resize(58, 50);
    pnlHex0->hide();
    AttachHexPanel(pnlHex0, 0);
    // Made after pnlHex0 and the first label so it starts above them; afterwards it keeps itself
    // raised.
    new LineLayer(tsBoard);

    using tessellon::Tessellon;
    connect(tsBoard, &Tessellon::CellClick, this,
            [this](short b, short s, short x, short y) { OnCellClick(b, s, x, y); });
    connect(tsBoard, &Tessellon::CellDblClick, this,
            [this](short b, short s, short x, short y) { OnCellClick(b, s, x, y); });
    connect(tsBoard, &Tessellon::CellMouseDown, this,
            [this](short b, short s, short x, short y) { OnCellMouseDown(b, s, x, y); });
    connect(tsBoard, &Tessellon::CellMouseMove, this,
            [this](short b, short s, short x, short y) { OnCellMouseMove(b, s, x, y); });
    connect(tsBoard, &Tessellon::MouseMove, this, [this] { OnMouseMove(); });

    // The panel is filtered for resizes and the wheel, the control for the wheel and middle-button
    // panning.
    pnlBoard->installEventFilter(this);
    tsBoard->installEventFilter(this);
    LayoutPanel();
}

MainBoard::~MainBoard() = default;

bool MainBoard::eventFilter(QObject* watched, QEvent* event)
{
    // Panning is checked first and never consumes the event, so a middle click still reaches the
    // other handlers.
    PanEvent(watched, event);
    if (event->type() == QEvent::Wheel && (watched == pnlBoard || watched == tsBoard))
        return WheelEvent(event);
    if (watched == pnlBoard && event->type() == QEvent::Resize) {
        LayoutPanel();
        return false;
    }
    if (auto* label = qobject_cast<QLabel*>(watched); label && label->parent() == tsBoard)
        return LabelEvent(label, event);
    if (auto* panel = qobject_cast<QWidget*>(watched); panel && panel->property("hexIndex").isValid())
        return HexPanelEvent(panel, event);
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- layout and scrolling

void MainBoard::LayoutPanel()
{
    const QRect inner = pnlBoard->contentsRect();
    const int bar = pnlBoard->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The vertical bar runs along the right edge and the horizontal bar along the bottom, each
    // shortened by the bar thickness. picHide fills the corner square where they meet.
    vsbScroll->setGeometry(inner.right() + 1 - bar, inner.top(), bar, inner.height() - bar);
    hsbScroll->setGeometry(inner.left(), inner.bottom() + 1 - bar, inner.width() - bar, bar);
    picHide->setGeometry(inner.right() + 1 - bar, inner.bottom() + 1 - bar, bar, bar);
    // Raised above tsBoard, which can be larger than pnlBoard and would otherwise cover them.
    for (QWidget* w : {static_cast<QWidget*>(vsbScroll), static_cast<QWidget*>(hsbScroll), picHide})
        w->raise();
    if (zoom_.FitChecked())
        tmrZoomFit->start(); // restarts: a burst of resizes fits once, after the last
    else
        UpdateScrollBars();
}

double MainBoard::PixelTwips() const { return tsBoard->PixelTwips(); }

void MainBoard::UpdateScrollBars()
{
    const QRect inner = pnlBoard->contentsRect();
    const double pt = PixelTwips();
    // Every length is turned into twips, pixels times PixelTwips, before RangeFor sees it.
    const double hbar = hsbScroll->height() * pt, vbar = vsbScroll->width() * pt;
    vRange_ = boardzoom::RangeFor(tsBoard->height() * pt, inner.height() * pt, hbar);
    hRange_ = boardzoom::RangeFor(tsBoard->width() * pt, inner.width() * pt, vbar);
    auto apply = [](QScrollBar* bar, const boardzoom::ScrollRange& r) {
        bar->setEnabled(r.Enabled);
        bar->setPageStep(std::max(0, r.LargeChange));
        bar->setMaximum(r.Maximum);
    };
    apply(vsbScroll, vRange_);
    apply(hsbScroll, hRange_);
    // A bar that is switched off leaves its side of the board at the start.
    if (!vRange_.Enabled)
        vsbScroll->setValue(0);
    if (!hRange_.Enabled)
        hsbScroll->setValue(0);
}

void MainBoard::ScrollHome()
{
    hsbScroll->setValue(0);
    vsbScroll->setValue(0);
    tsBoard->move(0, 0);
}

void MainBoard::ScrollTo(Qt::Orientation o, int value)
{
    // One scroll unit is 15 twips: one pixel at 96 dpi.
    const int pixels = int(std::lround(value * double(boardzoom::ScrollUnitTwips) / PixelTwips()));
    if (o == Qt::Horizontal)
        tsBoard->move(-pixels, tsBoard->y());
    else
        tsBoard->move(tsBoard->x(), -pixels);
    tsBoard->Refresh();
}

void MainBoard::ScrollByPixels(Qt::Orientation o, double pixels)
{
    QScrollBar* bar = o == Qt::Horizontal ? hsbScroll : vsbScroll;
    // Nothing scrolls along a disabled bar.
    if (!bar->isEnabled())
        return;
    const double units = pixels * PixelTwips() / boardzoom::ScrollUnitTwips;
    // Pixels become scroll units, rounded and clamped. setValue then reaches ScrollTo through
    // valueChanged, which moves the board.
    bar->setValue(std::clamp(bar->value() + int(std::lround(units)), bar->minimum(), bar->maximum()));
}

bool MainBoard::WheelEvent(QEvent* event)
{
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint delta = wheel->angleDelta();
    if (wheel->modifiers() & Qt::ControlModifier) {
        // A sideways-only wheel zooms too. LevelIn and LevelOut return 0 when there is no further
        // level, and then nothing zooms, but the event is still consumed.
        const int steps = delta.y() != 0 ? delta.y() : delta.x();
        const int level = steps > 0 ? zoom_.LevelIn() : steps < 0 ? zoom_.LevelOut() : 0;
        if (level != 0)
            ZoomAbout(level, wheel->globalPosition());
        return true;
    }
    // Three steps of a scroll bar arrow per notch; Shift, or a sideways wheel, goes across.
    const double notch = 3.0 * boardzoom::ScrollSmallChange * boardzoom::ScrollUnitTwips / PixelTwips() / 120;
    const bool across = (wheel->modifiers() & Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
    const int amount = delta.y() != 0 ? delta.y() : delta.x();
    // Negated so that wheeling up, a positive delta, scrolls toward the top.
    ScrollByPixels(across ? Qt::Horizontal : Qt::Vertical, -amount * notch);
    return true;
}

void MainBoard::ZoomAbout(int level, QPointF globalPos)
{
    // The board point under the pointer, as a share of the board, stays under the pointer.
    const QPointF on = tsBoard->mapFromGlobal(globalPos);
    // An empty board falls back to its middle and avoids dividing by zero.
    const QPointF share(tsBoard->width() > 0 ? on.x() / tsBoard->width() : 0.5,
                        tsBoard->height() > 0 ? on.y() / tsBoard->height() : 0.5);
    Zoom(level);
    const QPointF now = tsBoard->mapFromGlobal(globalPos);
    // After the zoom, the board scrolls by the gap between where that share now lies and where the
    // pointer is.
    ScrollByPixels(Qt::Horizontal, share.x() * tsBoard->width() - now.x());
    ScrollByPixels(Qt::Vertical, share.y() * tsBoard->height() - now.y());
}

void MainBoard::PanEvent(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the control and its direct child widgets, such as labels and panels, take part in a
    // pan.
    if (!widget || (widget != tsBoard && widget->parentWidget() != tsBoard))
        return;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A middle press starts a pan at the pointer's global position. Moves pan only while the
    // middle button is still held, and releasing that button ends the pan.
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::MiddleButton) {
        panning_ = true;
        panFrom_ = mouse->globalPosition();
    } else if (type == QEvent::MouseMove && panning_ && (mouse->buttons() & Qt::MiddleButton)) {
        const QPointF step = mouse->globalPosition() - panFrom_;
        panFrom_ = mouse->globalPosition();
        // The board follows the hand.
        ScrollByPixels(Qt::Horizontal, -step.x());
        ScrollByPixels(Qt::Vertical, -step.y());
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::MiddleButton) {
        panning_ = false;
    }
}

// ---------------------------------------------------------------- zoom

void MainBoard::Zoom(int level)
{
    ApplyZoom(level);
    RemarkCell();
}

void MainBoard::RemarkCell()
{
    if (mod_.Click.MarkedX > 0 && callbacks_.MarkCell)
        callbacks_.MarkCell();
}

void MainBoard::ApplyZoom(int level)
{
    const boardzoom::Entries e = zoom_.Apply(level);
    // A fit tells its entries once it has measured itself (Zoom In and Out depend on its size).
    const bool measuresFit = e.Level == boardzoom::Fit && mod_.Board.IsLoaded();
    if (callbacks_.ZoomChanged && !measuresFit)
        callbacks_.ZoomChanged(e);
    // Without a loaded board only the entries change and no size is applied.
    if (!mod_.Board.IsLoaded())
        return;

    // The view's centre is taken as a fraction of each range before the size changes, so
    // ValueForCentre can restore it afterwards.
    const double fy = boardzoom::CentreFraction(vRange_, vsbScroll->value());
    const double fx = boardzoom::CentreFraction(hRange_, hsbScroll->value());
    QWidget* window = pnlBoard->window();
    // The wait cursor covers the whole window. Errors from setting the size are caught below, so
    // the cursor is still reset after them.
    window->setCursor(Qt::WaitCursor);
    try {
        double width;
        if (e.Level == boardzoom::Fit) {
            // The visible area ends where the bars begin: vsbScroll's x and hsbScroll's y, in
            // pixels, turned into twips.
            const double visibleWidth = vsbScroll->x() * PixelTwips();
            const double visibleHeight = hsbScroll->y() * PixelTwips();
            tessellon::HexGeometry g = tsBoard->Geometry();
            g.SetCellWidth(g.FitCellWidth(visibleWidth));
            width = boardzoom::FitWidth(visibleWidth, g.ExtentHeight(), visibleHeight);
            // The fit is recorded as a multiple of the level-1 width, and only when that width is
            // positive. A fit width of 3000 twips over a level-1 width of 1500 records 2.
            if (const double quarter = WidthAt(1); quarter > 0)
                zoom_.SetFitLevel(width / quarter);
        } else {
            width = WidthAt(e.Level);
        }
        // The control is sized by cell width, so the wanted board width first goes through the
        // geometry to get a cell width.
        tsBoard->SetCellWidth(tsBoard->Geometry().FitCellWidth(width));
    } catch (const std::exception&) {
        // A size the control refuses keeps the current one.
    }
    if (measuresFit && callbacks_.ZoomChanged)
        callbacks_.ZoomChanged(zoom_.Current());
    // The next zoom in or out is made ready while the player looks at this one.
    std::vector<float> next;
    // A level of 0, meaning none further in or out, is skipped, so next holds zero, one or two
    // widths.
    for (const int level : {zoom_.LevelIn(), zoom_.LevelOut()})
        if (level != 0)
            next.push_back(tsBoard->Geometry().FitCellWidth(WidthAt(level)));
    tsBoard->PrepareCellWidths(next);
    PlaceLabels();
    if (callbacks_.Resized)
        callbacks_.Resized();
    // The ranges are rebuilt for the new size before the saved centre fractions are applied. A
    // disabled bar stays at 0.
    UpdateScrollBars();
    if (vRange_.Enabled)
        vsbScroll->setValue(boardzoom::ValueForCentre(vRange_, fy));
    if (hRange_.Enabled)
        hsbScroll->setValue(boardzoom::ValueForCentre(hRange_, fx));
    window->unsetCursor();
}

// An image 1000 pixels wide at 15 twips per pixel gives 15000 twips, which BoardWidthAt then
// scales for the level.
double MainBoard::WidthAt(int level) const
{
    // The picture's width in the control's twips: at 100 % one picture pixel per pixel.
    return boardzoom::BoardWidthAt(mod_.Board.ImageWidthPixels() * PixelTwips(), level);
}

void MainBoard::ZoomIn()
{
    // LevelIn returns 0 when there is no closer level, and the command then does nothing.
    if (const int level = zoom_.LevelIn())
        Zoom(level);
}

void MainBoard::ZoomOut()
{
    if (const int level = zoom_.LevelOut())
        Zoom(level);
}
