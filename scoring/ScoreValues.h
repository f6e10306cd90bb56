#pragma once

// The values of the score sheet, derived from the player records for every game type: the
// point columns of each player and generation, and the summary's wealth cells and final column.
// The sheet only lays them out.

#include <QString>
#include <array>
#include <optional>

class MutuMod;

// The point columns of a generation on a player's page.
enum ScoreColumn {
    ResourceColumn = 0, // "Resource Points" | Making Money "Resource Penalty"
    FreeTimeColumn,     // "Free Time Points" | "Unemp. Tax"
    CashColumn,         // "Cash Points" | "Cash"
    CityWealthColumn,   // "City Wealth" | "Debt"
    NationColumn,       // "Nation Wealth" | "Nation Debt"
};
inline constexpr int ScoreColumnCount = 5;

QString ScoreColumnCaption(int gameType, int column);
// True when the game type does not score the column: the sheet covers it and it stays empty.
bool ScoreColumnCovered(int gameType, int column);
// Barter and Majority Rule do not score the selling prices.
bool PricesCovered(int gameType);

struct GenerationScore {
    bool Filled = false;                          // the game has reached this generation
    std::array<long long, ScoreColumnCount> Value{}; // by ScoreColumn; 0 when covered
    std::array<QString, ScoreColumnCount> Text;    // as shown; empty when covered or not filled
};

struct PlayerScore {
    std::array<GenerationScore, 3> Generations; // index generation - 1
};

// One player's point columns for generations 1..3.
PlayerScore ComputePlayerScore(const MutuMod& m, int seat);

struct SummaryRow {
    bool Present = false; // the seat holds a player
    QString Name;
    // Wealth cells [generation - 1][city - 1]: the city wealths; Making Money shows the
    // generation's cash in the first cell instead and leaves the others empty.
    std::array<std::array<QString, 3>, 3> Cells;
    std::optional<long long> FinalValue; // the number behind the final entry, when there is one
    QString FinalEntry;                   // grade, rank or Autonomy value; empty before it is due
};

struct ScoreSummary {
    QString Caption;      // "Mutuara Scores for " and the game type's name
    // "Final Grade", "Rank" or, in Autonomy before generation 3, "With Cash Points".
    QString FinalHeading;
    std::array<SummaryRow, 7> Rows; // by seat 1..6; index 0 unused
};

ScoreSummary ComputeScoreSummary(const MutuMod& m);

// Making Money: 1..6, the first position of the player's money among all six seats' money
// (-1 for an empty seat) sorted in descending order; equal amounts share the better rank.
int MoneyRank(const MutuMod& m, int seat);
