#pragma once

// The pictures of the two windows that stand between the steps while the rules work: the land
// producing its resources, and the cities consuming them.

#include <QPixmap>
#include <QSize>

QPixmap ProducingPicture(QSize size, qreal devicePixelRatio);
QPixmap ConsumingPicture(QSize size, qreal devicePixelRatio);
