#pragma once

// What the score sheet shows, control by control: the summary page and one player's page, filled
// from the records for the game type. The window and the printout draw these same values
// (ScoreSheetLayout), so what is printed is what the window shows.

#include <QColor>
#include <QDate>
#include <QString>
#include <array>

class MutuMod;

struct ScoreSummaryPage {
    QString Caption; // "Mutuara Scores for " and the game type's name
    // "Player's Name", "Generation 1 Wealth", "Generation 2 Wealth", "Generation 3 Wealth" and the
    // last column's heading.
    std::array<QString, 5> lblHeading;
    // The "City 1".."City 3" sub-columns and their separators; Making Money shows one cash
    // amount per generation instead.
    bool SubColumns = true;
    std::array<QString, 6> lblPlayer;   // by seat - 1
    std::array<int, 6> PlayerColor{};   // colour 0..5, -1 for an empty seat
    // Index 6 x column + seat - 1, columns generation 1 city 1; generation 2 cities 1, 2;
    // generation 3 cities 1, 2, 3. Making Money uses columns 0, 1 and 4 for the cash.
    std::array<QString, 36> lblSCityWealth;
    std::array<QString, 6> lblFinalGrade;
};

// The index of a summary wealth cell.
constexpr int SummaryCellIndex(int generation, int city, int seat)
{
    const int first[] = {0, 1, 3}; // first column of each generation
    return 6 * (first[generation - 1] + city - 1) + seat - 1;
}

struct ScorePlayerPage {
    int Seat = 0;
    QString Name;
    int Color = -1;
    // Skill name and cell of the city founded in each generation (index generation - 1).
    std::array<QString, 3> lblCitySkill, lblCityLoc;
    // Row of city c in generation g: employment cells 8 x row + kind 0..6 and the total at
    // 8 x row + 7; production and price cells 5 x row + resource (ScoreRow).
    std::array<QString, 48> lblEmp;
    std::array<QString, 30> lblProd, lblPrice;
    // Per generation - 1: the values of the point columns, city wealth and nation column.
    std::array<QString, 3> lblResource, lblFree, lblCash, lblCityWealth, lblNationWealth;
    // Per generation - 1: the captions of the city wealth and nation boxes and the "=".
    std::array<QString, 3> lblWealth, lblNWealth, lblEquals;
    std::array<QString, 9> lblPointName; // 3 x (generation - 1) + column 0..2
    std::array<QString, 6> lblPlus;      // 2 x (generation - 1) + 0..1
    // Covers over the boxes a game type does not score (true = shown, the box covered).
    std::array<bool, 3> shpRes{}, shpFreeTime{}, shpCash{}, shpCityWealth{}, shpNationWealth{},
        shpPrice{};
};

// Row 0..5 of city c (1..generation) in generation g on the player page.
constexpr int ScoreRow(int generation, int city)
{
    return generation * (generation - 1) / 2 + city - 1;
}

ScoreSummaryPage LoadSummary(const MutuMod& m);
ScorePlayerPage LoadScore(const MutuMod& m, int seat);

// What a printed page carries above the sheet: the title, the thick rule after it and, at the
// top right, which game of the run it was and how often it was loaded and saved.
struct ScorePrintDecor {
    QString Title;
    QColor Rule;
    QString Cheat;
};

// "GameNumber:LoadCount:SaveCount date".
QString ScoreCheatText(const MutuMod& m, const QDate& date);
// The Banker's seat, whose page title says so: Making Money only, else 0.
int ScoreBankerTag(const MutuMod& m);
// "Mutuara Scoresheet for " and the name, with " (Banker)" for the Banker's seat.
QString PlayerSheetTitle(const QString& name, int seat, int bankerTag);
// The rule of a player's page is in the player's colour; white would not show on paper, so it
// is light grey.
QColor PlayerRuleColor(int color);
