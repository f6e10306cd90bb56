/*
 * Paints the cover: the ground colour, a diagonal hatch over it, then a border.
 */
#include "ui/CoverPanel.h"

#include <QPainter>

CoverPanel::CoverPanel(QColor ground, QColor hatch, QColor border, QWidget* parent)
    : QFrame(parent), ground_(ground), hatch_(hatch), border_(border)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoverPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Shrunk by one pixel so the border's right and bottom lines fall inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    g.fillRect(rect(), ground_);
    g.fillRect(rect(), QBrush(hatch_, Qt::BDiagPattern));
    g.setPen(border_);
    g.drawRect(r);
}
