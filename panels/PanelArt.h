#pragma once

// The pictures of the panels and cards: the skill pictures (a village, a town, a city), the Bank
// and the Capitol, the transportation, education and person icons. Drawn from our artwork once
// per size and kept, since hovering refills the cards many times a second.

#include "panels/CityCardView.h"

#include <QPixmap>
#include <QSize>

namespace panelart {

// EducationPic(level): 0 Privileged city, 1 Pioneer town, 2 Primitive village.
QPixmap SkillPicture(int level, QSize size, qreal devicePixelRatio);
// A card's picture: the skill picture, or the Bank's or the Capitol's.
QPixmap CardPicture(citycard::Picture picture, int skill, QSize size, qreal devicePixelRatio);
QPixmap BankPicture(int size, qreal devicePixelRatio);
QPixmap CapitolPicture(int size, qreal devicePixelRatio);
QPixmap TransIcon(int size, qreal devicePixelRatio);
QPixmap EducIcon(int size, qreal devicePixelRatio);
QPixmap PersonIcon(int size, qreal devicePixelRatio);
// The small cross of a floating window's close button.
QPixmap CloseIcon(int size, qreal devicePixelRatio);

} // namespace panelart
