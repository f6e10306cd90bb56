#pragma once

// A page laid out once as a list of simple items in page units, drawn by one routine on any
// paint device: the window's page widget, a printer or a PDF file.

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

struct SheetItem {
    enum Kind {
        Text,  // Text in Rect with the alignment Flags, font pixel Size, Bold, Color
        Frame, // the outline of Rect, pen width Size, Color
        Fill,  // Rect filled with Color
        Line,  // from Rect's top left to its bottom right, pen width Size, Color
        Hatch, // a cover: Rect filled with Color, hatched and outlined in HatchColor
    };
    Kind kind = Text;
    QRectF Rect;
    QString text;
    int Flags = 0;
    double Size = 1;
    bool Bold = false;
    QColor Color = Qt::black;
    QColor HatchColor;
};

struct SheetDrawing {
    QSizeF Size;
    QColor Paper = Qt::white;
    bool Border = false; // an outline around the whole page
    std::vector<SheetItem> Items;

    void AddText(const QRectF& r, const QString& t, int flags, double size, bool bold = false,
                 const QColor& color = Qt::black);
    void AddFrame(const QRectF& r, double width, const QColor& color);
    void AddFill(const QRectF& r, const QColor& color);
    void AddLine(QPointF from, QPointF to, double width, const QColor& color);
    void AddHatch(const QRectF& r, const QColor& ground, const QColor& hatch);

    // Every text on the page, in drawing order.
    QStringList Texts() const;
    // The items moved down by dy, the page made taller by as much.
    void ShiftDown(double dy);
};

// Draws the page scaled to fit target, keeping its proportions, centred across and from the top.
void PaintSheet(QPainter& painter, const SheetDrawing& page, const QRectF& target);
// The width of a text in page units at a font pixel size.
double SheetTextWidth(const QString& text, double size, bool bold);
