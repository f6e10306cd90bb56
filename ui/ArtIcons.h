#pragma once

// Our own artwork (SVG, drawn at the size asked for) and the desktop theme's icons with ours
// as the fallback.

#include <QIcon>
#include <QPixmap>
#include <QString>

// name: a path below data/art without ".svg", e.g. "toolbar/barter".
QIcon ArtIcon(const QString& name);
// The desktop theme's icon when it has one, our own otherwise.
QIcon ThemeIcon(const QString& themeName, const QString& artName);
// A crisp picture of size × size logical pixels for the given device pixel ratio.
QPixmap ArtPixmap(const QString& name, int size, qreal devicePixelRatio);
