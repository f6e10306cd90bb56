/*
 * Derives every number on the score sheet from the player records. ComputePlayerScore walks the
 * generations reached and takes either MoneyScore (Making Money) or PointScore (every other type),
 * then blanks the columns the game type covers. ComputeScoreSummary fills one row per occupied
 * seat: city wealth cells, or cash in Making Money, plus a final value that becomes a grade, a
 * rank or a running Autonomy number. Seats run 1..MaxPlayers, and cities and generations are
 * 1-based. In generation g only cities 1..g are read.
 */
#include "scoring/ScoreValues.h"

#include "game/MutuMod.h"
#include "game/Numeric.h"
#include "game/Vocabulary.h"
#include "scoring/ScoreFormat.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Cash points measure the distance from the starting H20,000, counted in thousands.
constexpr long long StartingCash = 20;

// Rounds through num::RoundHalfEven and converts to a whole number; every averaged column passes
// through here.
long long R(double v) { return (long long)num::RoundHalfEven(v); }

// Counts the occupied seats; it is the divisor of the nation averages.
int PlayerCount(const MutuMod& m)
{
    int n = 0;
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        if (m.Players(p))
            ++n;
    return n;
}

// Sums the city wealth of generation g over cities 1..g only.
long long WealthSum(const CPlayer& player, int g)
{
    long long sum = 0;
    for (int c = 1; c <= g; ++c)
        sum += player.CityWealth(c, g);
    return sum;
}

// Generation 3 counts any distance from the starting cash against the player.
long long CashDistance(const CPlayer& player)
{
    // Deviation in either direction costs the same: CashPoints(3) of 23 and of 17 both give 3.
    return std::llabs(StartingCash - player.CashPoints(3));
}

// Point columns for one generation. Free time is population minus the workers employed, cash is
// counted from StartingCash, and city wealth and nation wealth are averaged over the g
// generations.
GenerationScore PointScore(const MutuMod& m, const CPlayer& player, int g)
{
    // Works as a multiplier: in Autonomy only, cash is folded into the city wealth column.
    const long long a = m.GameType == vocab::Autonomy ? 1 : 0;
    GenerationScore s;
    long long resource = 0, population = 0, employed = 0;
    for (int c = 1; c <= g; ++c) {
        resource += player.ResourceScore(c, g);
        population += player.Population(c, g);
        for (int k = 0; k < vocab::WorkerKindCount; ++k)
            employed += std::max<int>(0, player.WorkersAllocated(k, c, g));
    }
    s.Value[ResourceColumn] = resource;
    s.Value[FreeTimeColumn] = population - employed;
    const long long cash = player.CashPoints(g) - StartingCash;
    // In generations 1 and 2 the distance keeps its sign; in generation 3 it is always a penalty.
    s.Value[CashColumn] = g < 3 ? cash : -CashDistance(player);
    const long long wealth = WealthSum(player, g);
    // Example for g = 2 with wealth 31 and cash points 25 in Autonomy: (31 + 5) / 2 = 18. In
    // another type it is 31 / 2 = 15.5, which rounds half to even to 16.
    if (g == 1)
        s.Value[CityWealthColumn] = wealth + a * cash;
    else if (g == 2)
        s.Value[CityWealthColumn] = R((wealth + a * cash) / 2.0);
    else
        s.Value[CityWealthColumn] = R((wealth - a * CashDistance(player)) / 3.0);

    long long nation = 0;
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        if (const CPlayer* other = m.Players(p))
            nation += WealthSum(*other, g) - (g == 3 ? a * CashDistance(*other) : 0);
    // Averages over players and generations, e.g. three players, g = 2 and a total of 60 give 60 /
    // 6 = 10.
    s.Value[NationColumn] = R(double(nation) / (PlayerCount(m) * g));

    for (int col = 0; col < ScoreColumnCount; ++col)
        s.Text[col] = QString::number(s.Value[col]);
    return s;
}

// ResourceScore holds two amounts: the remainder by 100 is the resource penalty and the quotient
// is the unemployment tax, e.g. 330 gives 30 and 3.
GenerationScore MoneyScore(const MutuMod& m, const CPlayer& player, int g)
{
    GenerationScore s;
    for (int c = 1; c <= g; ++c) {
        s.Value[ResourceColumn] += player.ResourceScore(c, g) % 100;
        s.Value[FreeTimeColumn] += player.ResourceScore(c, g) / 100;
    }
    s.Value[CashColumn] = player.CashPoints(g);
    s.Value[CityWealthColumn] = player.Debt(g);
    // Nation debt is the sum of every occupied seat's debt, the player's own included.
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        if (const CPlayer* other = m.Players(p))
            s.Value[NationColumn] += other->Debt(g);

    const QString& symbol = m.CurrencySymbol;
    s.Text[ResourceColumn] = FormatAmount(s.Value[ResourceColumn], 10000, symbol);
    s.Text[FreeTimeColumn] = FormatAmount(s.Value[FreeTimeColumn], 10000, symbol);
    s.Text[CashColumn] = FormatAmount(s.Value[CashColumn], 10000, symbol);
    s.Text[CityWealthColumn] = FormatAmount(s.Value[CityWealthColumn], 1000, symbol);
    s.Text[NationColumn] = FormatAmount(s.Value[NationColumn], 1000, symbol);
    return s;
}

// The grade followed by its number, e.g. 12 gives GradeFor(12) + " (12)".
QString GradeEntry(long long v) { return GradeFor(v) + " (" + QString::number(v) + ")"; }
} // namespace

// Gives an empty string outside 0..ScoreColumnCount-1. Making Money takes the money captions and
// every other type takes the point captions.
QString ScoreColumnCaption(int gameType, int column)
{
    static const char* const points[] = {"Resource Points", "Free Time Points", "Cash Points",
                                         "City Wealth", "Nation Wealth"};
    static const char* const money[] = {"Resource Penalty", "Unemp. Tax", "Cash", "Debt",
                                        "Nation Debt"};
    if (column < 0 || column >= ScoreColumnCount)
        return QString();
    return QString::fromLatin1(gameType == vocab::MakingMoney ? money[column] : points[column]);
}

bool ScoreColumnCovered(int gameType, int column)
{
    switch (gameType) {
    case vocab::Barter:
        return column == CashColumn || column == NationColumn;
    case vocab::MajorityRule:
        return column == CashColumn;
    default:
        return false;
    }
}

bool PricesCovered(int gameType)
{
    return gameType == vocab::Barter || gameType == vocab::MajorityRule;
}

// An empty seat gives a score with nothing Filled. Generations beyond m.Generation stay unfilled.
// Covered columns are computed first and then zeroed and cleared.
PlayerScore ComputePlayerScore(const MutuMod& m, int seat)
{
    PlayerScore score;
    const CPlayer* player = m.Players(seat);
    if (!player)
        return score;
    for (int g = 1; g <= vocab::Generations && g <= m.Generation; ++g) {
        GenerationScore s = m.GameType == vocab::MakingMoney ? MoneyScore(m, *player, g)
                                                             : PointScore(m, *player, g);
        for (int col = 0; col < ScoreColumnCount; ++col) {
            if (ScoreColumnCovered(m.GameType, col)) {
                s.Value[col] = 0;
                s.Text[col].clear();
            }
        }
        s.Filled = true;
        score.Generations[g - 1] = s;
    }
    return score;
}

// Empty seats count as -1 so they sort last. Ties resolve to the first match: money 50, 80, 50
// sorts to 80, 50, 50, -1…, so both 50s rank 2.
int MoneyRank(const MutuMod& m, int seat)
{
    std::array<long long, vocab::MaxPlayers> money{};
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        money[p - 1] = m.Players(p) ? m.Players(p)->Money() : -1;
    const long long own = money[seat - 1];
    std::sort(money.begin(), money.end(), std::greater<>());
    return int(std::find(money.begin(), money.end(), own) - money.begin()) + 1;
}

ScoreSummary ComputeScoreSummary(const MutuMod& m)
{
    ScoreSummary summary;
    summary.Caption = "Mutuara Scores for " + vocab::GameTypeName(m.GameType);
    // Wealth cells appear for the reached generations; grades wait for generation 3.
    const bool finalGeneration = m.Generation >= 3;
    switch (m.GameType) {
    case vocab::MakingMoney:
        summary.FinalHeading = "Rank";
        break;
    case vocab::Autonomy:
        summary.FinalHeading = finalGeneration ? "Final Grade" : "With Cash Points";
        break;
    default:
        summary.FinalHeading = "Final Grade";
        break;
    }

    // Majority Rule grades the nation as a whole: one value for everybody.
    long long nation = 0;
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        if (const CPlayer* player = m.Players(p))
            nation += WealthSum(*player, 3);
    const int n = PlayerCount(m);

    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        const CPlayer* player = m.Players(p);
        if (!player)
            continue;
        SummaryRow& row = summary.Rows[p];
        row.Present = true;
        row.Name = player->Name();
        for (int g = 1; g <= vocab::Generations && g <= m.Generation; ++g) {
            if (m.GameType == vocab::MakingMoney) {
                row.Cells[g - 1][0] = num::FormatMoney(m.CurrencySymbol, player->CashPoints(g));
                continue;
            }
            for (int c = 1; c <= g; ++c)
                row.Cells[g - 1][c - 1] = QString::number(player->CityWealth(c, g));
        }

        switch (m.GameType) {
        case vocab::Barter:
            if (finalGeneration)
                row.FinalValue = R(WealthSum(*player, 3) / 3.0);
            break;
        case vocab::MajorityRule:
            if (finalGeneration)
                row.FinalValue = R(double(nation) / (3 * n));
            break;
        case vocab::MakingMoney:
            row.FinalValue = MoneyRank(m, p);
            row.FinalEntry = QString::number(*row.FinalValue);
            break;
        case vocab::Autonomy:
            // The running Autonomy value, e.g. in generation 1 cash points 23 and city wealth 5
            // give 23 + 5 - 20 = 8. Before generation 3 it is shown as a plain number.
            if (m.Generation <= 1)
                row.FinalValue = player->CashPoints(1) + player->CityWealth(1, 1) - StartingCash;
            else if (m.Generation == 2)
                row.FinalValue = R((WealthSum(*player, 2) + player->CashPoints(2) - StartingCash)
                                   / 2.0);
            else
                row.FinalValue = R((WealthSum(*player, 3) - CashDistance(*player)) / 3.0);
            if (!finalGeneration)
                row.FinalEntry = QString::number(*row.FinalValue);
            break;
        default:
            break;
        }
        // In the final generation a grade replaces any earlier entry for every type except Making
        // Money, but only where a value was set.
        if (finalGeneration && m.GameType != vocab::MakingMoney && row.FinalValue)
            row.FinalEntry = GradeEntry(*row.FinalValue);
    }
    return summary;
}
