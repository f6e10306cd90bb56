#pragma once

// What "View Money" shows: every seated player's cash and, in Making Money, the national debt
// and an estimate of the government fund once this generation's taxes are in.

#include <QColor>
#include <QString>
#include <array>

class MutuMod;

namespace money {

struct Row {
    bool Visible = false; // the seat holds a player
    QString Name;
    QColor Color;
    QString Cash; // "$14,000"
};

struct MoneyView {
    std::array<Row, 6> Rows;  // seat i + 1
    int LastRow = 0;          // the last row that shows (row 0 when no other does)
    bool Government = false;  // Making Money's debt and fund
    QString Debt;
    QString GovFund;
};

MoneyView MoneyWindow(const MutuMod& m);

} // namespace money
