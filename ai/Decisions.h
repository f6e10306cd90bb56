#pragma once

// The measures behind the computer seat's decisions, for the tests and benchmarks that look at
// one decision at a time.

#include "ai/Goal.h"
#include "ai/Seat.h"

#include <QList>

#include <array>

namespace tessellon {
class HexGeometry;
}

namespace ai {

// What a free city site is worth to a seat whose new city has that skill; withLines weighs the
// line that could join it to the seat's other cities (the dearest part to compute).
double SiteValue(const MutuMod& mod, int seat, int skill, int x, int y, const tessellon::HexGeometry& geo,
                 const QList<CityRef>& own, bool withLines = true);
// What one more harvest of kind r is worth to a city holding `held` units with
// `plannedHarvests` of it planned, in points.
double HarvestValue(int r, int held, int plannedHarvests, int generationsAfter);
// The shortest way of new line edges between the cells joined to two cities, for builders of a
// skill; empty when none within maxEdges.
QList<Cell> LineWay(const MutuMod& mod, const QString& from, const QString& to, int skill, int maxEdges);
// What a city's stocks are worth to its owner; fed: after production, when a city without
// Food is lost.
double StockValue(const int stocks[5], int generationsAfter, bool fed);
// What an auction's lot is worth to a seat, in hundreds: the taxes its units save the seat's
// cities joined to the place the goods go (before or after this generation's upkeep).
double LotWorth(const MutuMod& mod, int seat, const std::array<int, 5>& lot, const QString& place, bool afterUpkeep);
// What agreeing to a proposal is worth to the seat; *mine when the seat is the one acting.
double ProposalWorth(const MutuMod& mod, int seat, const QString& message, bool* mine);

} // namespace ai
