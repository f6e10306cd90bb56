#pragma once

// What the three auction windows share: the lot shown as five resource pictures with their
// names and counts, and the look of their panels.

#include <QString>
#include <array>

class QGridLayout;
class QLabel;
class QWidget;

// These windows call the fifth resource "Fuel".
inline const std::array<QString, 5> kLotNames = {QStringLiteral("Food"), QStringLiteral("Fiber"), QStringLiteral("Wood"),
                                                 QStringLiteral("Metal"), QStringLiteral("Fuel")};

// The panels, names and counts of the auction windows, in the exchange windows' colours.
QString AuctionStyle();

// A resource's picture and name in row of grid at column (picture) and column + 1 (name).
void AddLotName(QGridLayout* grid, int row, int column, int resource, QWidget* parent);
// A count box named name + index.
QLabel* CountLabel(const QString& name, int index, QWidget* parent);
