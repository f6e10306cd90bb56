#pragma once

// Elections of the President.

#include <QString>

class MainFlow;

// Holds an election among the players and returns the President's seat, 0 for nobody. In
// Making Money the Bank's location decides who may give to the campaign fund.
int RunElection(MainFlow& flow, const QString& bankLocation = QString());
