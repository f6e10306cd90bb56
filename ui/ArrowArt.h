#pragma once

// The broad arrows of the exchange windows: on the buttons that move goods from one city to the
// other, and beside the barter balance.

#include <QColor>
#include <QIcon>
#include <QPixmap>

QPixmap ArrowPixmap(bool left, QSize size, QColor fill, qreal devicePixelRatio);
// A button's arrow, blue, and grey while the button is disabled.
QIcon ArrowIcon(bool left, QSize size, qreal devicePixelRatio);
