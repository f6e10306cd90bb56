/*
 * Records drawing primitives in page units into a SheetDrawing's item list, and PaintSheet replays
 * them in list order on any QPainter, scaled into a target rectangle. The list order is the
 * stacking order. SheetFont serves both painting and SheetTextWidth, so widths measured during
 * layout match the drawn text. ShiftDown moves every item and grows the page to make room above.
 */
#include "scoring/SheetDrawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {
QFont SheetFont(double size, bool bold)
{
    QFont font;
    // Rounds to the nearest pixel size and never goes below 1, e.g. 0.3 gives 1 and 10.6 gives 11.
    font.setPixelSize(std::max(1, int(size + 0.5)));
    font.setBold(bold);
    // The same glyph widths on the screen and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
} // namespace

void SheetDrawing::AddText(const QRectF& r, const QString& t, int flags, double size, bool bold,
                           const QColor& color)
{
    // Empty text adds no item, so Texts never lists an empty string.
    if (t.isEmpty())
        return;
    SheetItem item;
    item.kind = SheetItem::Text;
    item.Rect = r;
    item.text = t;
    item.Flags = flags;
    item.Size = size;
    item.Bold = bold;
    item.Color = color;
    Items.push_back(item);
}

void SheetDrawing::AddFrame(const QRectF& r, double width, const QColor& color)
{
    SheetItem item;
    item.kind = SheetItem::Frame;
    item.Rect = r;
    item.Size = width;
    item.Color = color;
    Items.push_back(item);
}

void SheetDrawing::AddFill(const QRectF& r, const QColor& color)
{
    SheetItem item;
    item.kind = SheetItem::Fill;
    item.Rect = r;
    item.Color = color;
    Items.push_back(item);
}

void SheetDrawing::AddLine(QPointF from, QPointF to, double width, const QColor& color)
{
    SheetItem item;
    item.kind = SheetItem::Line;
    // QRectF built from two points keeps from as topLeft and to as bottomRight without
    // normalising, so PaintSheet redraws the line between the same two points.
    item.Rect = QRectF(from, to);
    item.Size = width;
    item.Color = color;
    Items.push_back(item);
}

void SheetDrawing::AddHatch(const QRectF& r, const QColor& ground, const QColor& hatch)
{
    SheetItem item;
    item.kind = SheetItem::Hatch;
    item.Rect = r;
    item.Color = ground;
    item.HatchColor = hatch;
    Items.push_back(item);
}

QStringList SheetDrawing::Texts() const
{
    QStringList texts;
    for (const SheetItem& item : Items)
        if (item.kind == SheetItem::Text)
            texts << item.text;
    return texts;
}

void SheetDrawing::ShiftDown(double dy)
{
    for (SheetItem& item : Items)
        item.Rect.translate(0, dy);
    // A negative dy moves the items up and shrinks the page by as much.
    Size.setHeight(Size.height() + dy);
}

double SheetTextWidth(const QString& text, double size, bool bold)
{
    return QFontMetricsF(SheetFont(size, bold)).horizontalAdvance(text);
}

void PaintSheet(QPainter& painter, const SheetDrawing& page, const QRectF& target)
{
    if (page.Size.isEmpty() || target.isEmpty())
        return;
    // The smaller ratio makes the whole page fit. Example: an 800×600 page in a 1000×600 target
    // gets scale 1 and is offset 100 across, while in a 400×600 target it gets scale 0.5 and
    // offset 0.
    const double scale = std::min(target.width() / page.Size.width(),
                                  target.height() / page.Size.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.left() + (target.width() - page.Size.width() * scale) / 2,
                      target.top());
    painter.scale(scale, scale);
    const QRectF whole(QPointF(0, 0), page.Size);
    // The paper is filled first so that every item lands on top of it.
    painter.fillRect(whole, page.Paper);
    for (const SheetItem& item : page.Items) {
        switch (item.kind) {
        case SheetItem::Text:
            painter.setFont(SheetFont(item.Size, item.Bold));
            painter.setPen(item.Color);
            painter.drawText(item.Rect, item.Flags, item.text);
            break;
        case SheetItem::Frame:
            painter.setPen(QPen(item.Color, item.Size));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.Rect);
            break;
        case SheetItem::Fill:
            painter.fillRect(item.Rect, item.Color);
            break;
        case SheetItem::Line:
            painter.setPen(QPen(item.Color, item.Size, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(item.Rect.topLeft(), item.Rect.bottomRight());
            break;
        case SheetItem::Hatch: {
            // Drawn as lines rather than a pattern brush, so it looks the same at any resolution.
            painter.fillRect(item.Rect, item.Color);
            painter.save();
            painter.setClipRect(item.Rect);
            painter.setPen(QPen(item.HatchColor, 1));
            const QRectF& r = item.Rect;
            // Lines rise at 45° every 8 page units. They start one rect height left of the rect so
            // the lower left corner is hatched too; the clip cuts off the overhang.
            for (double x = r.left() - r.height(); x < r.right(); x += 8)
                painter.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
            // The clip is dropped before the outline so the outline is not cut.
            painter.restore();
            painter.setPen(QPen(item.HatchColor, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.Rect);
            break;
        }
        }
    }
    if (page.Border) {
        painter.setPen(QPen(QColor(200, 185, 138), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by 1 so the 2-wide pen stays on the page.
        painter.drawRect(whole.adjusted(1, 1, -1, -1));
    }
    painter.restore();
}
