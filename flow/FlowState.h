#pragma once

// The game-wide flow variables: whether a game runs, the President and Banker, the Making Money
// turn order, the acting player, voters, tutorial bookkeeping and the saved-game counters.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct FlowState {
    bool GameInProgress = false;
    bool GameFinished = false;
    // > 0: only that player's cities may be clicked; -1 any, during an action mode; 0 otherwise.
    int16_t ActingPlayer = 0;
    int16_t President = 0;
    int16_t Banker = 0;
    // Making Money: player indices in playing order (index 1..6; 0 unused and unused slots last).
    std::array<int16_t, 7> PlayerOrder{};
    int16_t TurnPosition = 0;
    // The permission round's voters: groups of player names; group 0 stays empty (no route),
    // group 1 holds every player in seat order.
    QList<QStringList> Voters;
    int16_t VotesNeeded = 0;
    std::array<bool, 4> TutorialShown{};
    // "&Show Tutorial Cards": lives for the run, checked at start.
    bool ShowTutorialCards = true;
    // The game type whose lines the tutorial cards carry (set when a game is initialised).
    int16_t TutorialLinesType = 0;
    QString MapFolder;
    QString MapName;
    QString GameFileName;
    int16_t GameNumber = 0;
    int16_t LoadCount = 0;
    int16_t SaveCount = 0;
    // Two words of the saved-game header kept from the last load and written back unchanged.
    std::array<int16_t, 2> SaveReserved{};
    // Seats 1..6 played by the computer (index 0 unused); all false in a game of people.
    std::array<bool, 7> Computer{};

    bool IsComputer(int seat) const { return seat >= 1 && seat <= 6 && Computer[size_t(seat)]; }
    bool AnyComputer() const
    {
        for (int seat = 1; seat <= 6; ++seat)
            if (Computer[size_t(seat)])
                return true;
        return false;
    }

    bool operator==(const FlowState&) const = default;
};
