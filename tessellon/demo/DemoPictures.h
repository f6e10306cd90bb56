#pragma once

// Pictures painted in code for the demo: a background landscape and a small town figure with its
// mask (white where the board shows through, black under the figure).

#include <QImage>
#include <utility>

QImage DemoBackground(QSize size);
std::pair<QImage, QImage> DemoTown(QColor roof);
