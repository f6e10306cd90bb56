/*
 * A transparent child of the board that lets clicks through and paints the board's lines again
 * above the board's other children. It filters the board and each widget child. A board resize
 * resizes the layer, new children are watched, and an added or restacked child puts the layer back
 * on top. Painting clips out the middle hexagon of each visible hex panel.
 */
#include "ui/LineLayer.h"

#include <tessellon/Tessellon.h>

#include <QChildEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPolygonF>

LineLayer::LineLayer(tessellon::Tessellon* board) : QWidget(board), board_(board)
{
    setObjectName(QStringLiteral("LineLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(board->size());
    board->installEventFilter(this);
    // Children that exist now are watched here; the filter only sees children added later.
    for (QObject* child : board->children())
        Watch(child);
    raise();
    show();
}

void LineLayer::Watch(QObject* child)
{
    if (child != this && child->isWidgetType())
        child->installEventFilter(this);
}

bool LineLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == board_) {
        if (event->type() == QEvent::Resize)
            resize(board_->size());
        else if (event->type() == QEvent::ChildAdded)
            Watch(static_cast<QChildEvent*>(event)->child());
        // The last child is the topmost one; the layer raises itself only when it is not already
        // there.
        if (event->type() == QEvent::ChildAdded && board_->children().last() != this)
            raise();
    } else if (event->type() == QEvent::ZOrderChange && board_->children().last() != this) {
        // Whatever was raised on the board goes under the lines again.
        raise();
    }
    return false;
}

void LineLayer::paintEvent(QPaintEvent* event)
{
    const std::vector<tessellon::Tessellon::ShownLine> lines = board_->ShownLines();
    if (lines.empty())
        return;
    QRegion clip(event->rect());
    for (const QObject* child : board_->children()) {
        const auto* panel = qobject_cast<const QWidget*>(child);
        // Only visible widgets that carry a hexIndex property count as hex panels; every other
        // child is skipped.
        if (!panel || !panel->isVisible() || !panel->property("hexIndex").isValid())
            continue;
        const QRectF r = panel->geometry();
        const QPointF c = r.center();
        // a and b are the core hexagon's half-width and half-height, and d puts the upper and
        // lower corners halfway in. A 58 x 50 panel gives a = 21.46, b = 18.5 and d = 10.73.
        const double a = r.width() * PanelCore / 2, b = r.height() * PanelCore / 2, d = a / 2;
        const QPolygonF core({c + QPointF(-a, 0), c + QPointF(-d, -b), c + QPointF(d, -b), c + QPointF(a, 0),
                              c + QPointF(d, b), c + QPointF(-d, b)});
        clip -= QRegion(core.toPolygon());
    }
    QPainter p(this);
    p.setClipRegion(clip);
    p.setRenderHint(QPainter::Antialiasing);
    for (const tessellon::Tessellon::ShownLine& line : lines) {
        QPen pen(line.Color, line.Width);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(line.Start, line.End);
    }
}
