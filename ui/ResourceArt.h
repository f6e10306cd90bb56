#pragma once

// Pictures of the five resources and of a city's production slots (terrain, mineral and energy
// units), drawn at the size asked for.

#include <QPixmap>
#include <QString>

// Resource 0..4: Food, Fiber, Wood, Metal, Energy.
QPixmap ResourcePixmap(int resource, int size, qreal devicePixelRatio);

// A slot by its kind name ("Ocean", "Prarie", "Iron", "Coal", ...): a tile of its terrain, or
// of rock with the mineral's symbol, or of the energy source. An unknown name gives a blank tile.
QPixmap SlotPixmap(const QString& kindName, int size, qreal devicePixelRatio);

// The kind name as players read it: the key "Prarie" shows as "Prairie".
QString SlotKindLabel(const QString& kindName);
