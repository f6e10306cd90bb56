/*
 * Shows a SheetDrawing in a widget: SetDrawing stores it and schedules a repaint, and each paint
 * scales it to the widget's whole rectangle.
 */
#include "scoring/ScorePageView.h"

#include <QPainter>

ScorePageView::ScorePageView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(500, 260);
}

void ScorePageView::SetDrawing(SheetDrawing drawing)
{
    drawing_ = std::move(drawing);
    update();
}

QSize ScorePageView::sizeHint() const
{
    // An empty drawing size gives a 1000 x 500 hint.
    return drawing_.Size.isEmpty() ? QSize(1000, 500) : drawing_.Size.toSize();
}

void ScorePageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintSheet(painter, drawing_, QRectF(rect()));
}
