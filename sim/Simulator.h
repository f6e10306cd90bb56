#pragma once

// Whole games without windows: every question answered and every move made at random among the
// legal ones, with the rules' invariants checked as the game goes. The same options give the
// same games.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <array>
#include <map>
#include <vector>

struct SimOptions {
    int GameType = 0;
    int Players = 1;
    uint64_t Seed = 0;
    int Games = 1;
    QString MapName;   // "" the first map of the catalogue
    QString MapFolder; // ends with "/"
    QString SaveDir;   // "" no saved games
    QString LoadFile;  // a saved game to continue instead of a new game
    int MaxSteps = 0;  // 0 plays to the end; else stops after this many steps
    // The kind of each seat from seat 1 on, "cpu" or "random"; seats beyond the list are random.
    QStringList Seats;
    // Game k seats the kinds of Seats turned by k places (seat i takes kind i + k), so that over
    // a series no seat position favours a kind.
    bool RotateSeats = false;
};

// The seat kinds simulate knows.
bool IsSeatKind(const QString& kind);

struct SimScore {
    int Seat = 0;
    QString Name;
    // Per generation reached, the score sheet's point columns (resource, free time, cash, city
    // wealth, nation).
    std::vector<std::array<long long, 5>> Generations;
    QString Final; // the summary's grade, rank or value
    QString Kind;  // "cpu" or "random"
    int Cities = 0;   // cities the seat founded and placed
    int Starved = 0;  // of those, the ones that starved
    // The seat's decisions and the time they took (computer seats only; never in the JSON).
    long long Decisions = 0;
    double DecisionSeconds = 0, WorstDecisionSeconds = 0;
    std::vector<float> EachDecisionSeconds;
};

struct SimResult {
    uint64_t Seed = 0;
    int GameType = 0;
    int Players = 0;
    QString MapName;
    int Generation = 0;
    int Step = -1;
    bool Finished = false;
    std::map<QString, int> Counts; // actions taken, by kind
    std::vector<SimScore> Scores;  // occupied seats
    QString Failure;               // "" or the broken rule, with where it broke
};

// Plays game number index (0-based; seed = options.Seed + index).
SimResult SimulateGame(const SimOptions& options, int index);

// One line of JSON for a game.
QByteArray ResultJson(const SimResult& result);
