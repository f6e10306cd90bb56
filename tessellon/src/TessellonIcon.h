#pragma once

#include <QIcon>

namespace tessellon {
// The control's icon: a small cluster of hexagons, painted at any size.
QIcon TessellonIcon();
}
