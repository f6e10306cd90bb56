/*
 * Implements the tournament subcommand, which plays K games of each chosen type with the --seats
 * kinds rotated one place each game and prints a table per type. Options are parsed like those of
 * simulate, and the first catalogue map is used when no --map is given. For each type, RunGames
 * feeds results into a KindTally per seat kind. The tables, a random-only baseline for type 1,
 * decision-time lines and a games-per-second line are then printed. Any failed game makes the exit
 * code 1, but every type is still played.
 */
#include "tools/ToolCommands.h"
#include "tools/SimFlags.h"

#include "board/MapCatalogue.h"
#include "scoring/ScoreFormat.h"
#include "sim/GameRunner.h"
#include "sim/Simulator.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

namespace {

const char* const kUsage =
    "usage: mutuara-tool tournament --seats LIST --games K [--types T,...] [--seed S] [--jobs N]\n"
    "         [--map NAME] [--map-folder DIR]\n"
    "  Plays K games of each type (barter, majority, money, autonomy by default) with the seats\n"
    "  of LIST (cpu or random, separated by commas), turned one place each game, and prints a\n"
    "  table per type. Only its lines of decision times and games per second change from run to run.\n";


// Prints the reason and the usage text, then returns exit code 2.
int BadUsage(const QString& why)
{
    QTextStream(stderr) << "mutuara-tool tournament: " << why << "\n" << kUsage;
    return 2;
}

// What one seat kind did over a type's games.
struct KindTally {
    int Seats = 0;          // seat-games
    double ValueSum = 0;    // final value (city wealth; Making Money: money)
    // Seat-games whose final value could be read, used as the divisor of the mean value.
    int Valued = 0;
    int RankOne = 0;        // seat-games ranked first (Making Money)
    int GamesFirst = 0;     // games where a seat of the kind ranked first
    // The sum of the ranks read in money games, divided later by Seats.
    double RankSum = 0;
    // Summed over seat-games; Starved is shown as a share of Cities.
    int Cities = 0, Starved = 0;
    long long Decisions = 0;
    // Seconds is the total decision time, and Worst is the longest single decision.
    double Seconds = 0, Worst = 0;
    std::vector<float> Each; // every decision's seconds
};

// The middle one of the decision times (the mean of the two middle ones for an even count).
double Median(std::vector<float> times)
{
    // No decisions gives a median of 0.
    if (times.empty())
        return 0;
    const size_t half = times.size() / 2;
    // Taking the vector by value lets nth_element reorder a copy. Afterwards nothing before index
    // half is greater than times[half], so the largest of them is the lower middle one: for
    // {4,1,3,2}, half is 2, upper is 3, the lower middle is 2, and the median is 2.5.
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(half), times.end());
    const double upper = times[half];
    if (times.size() % 2 == 1)
        return upper;
    return (double(*std::max_element(times.begin(), times.begin() + std::ptrdiff_t(half))) + upper) / 2;
}

// The value in "A (65)", or the rank "1".
std::optional<double> FinalValue(const QString& final)
{
    // The first bracketed integer, which may be negative, is the value: "A (65)" gives 65.
    // Otherwise the whole text must be a number, so "1" gives 1 and "A" gives nullopt.
    static const QRegularExpression inBrackets(QStringLiteral("\\((-?\\d+)\\)"));
    const QRegularExpressionMatch m = inBrackets.match(final);
    if (m.hasMatch())
        return m.captured(1).toDouble();
    bool ok = false;
    const double v = final.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

QString Fixed(double v, int decimals = 1) { return QString::number(v, 'f', decimals); }

} // namespace

int RunTournament(const QStringList& args)
{
    SimOptions o;
    SimFlags flags;
    // All four types are played unless --types is given.
    QList<int> types{0, 1, 2, 3};
    // The default seed is 1; --seed replaces it.
    o.Seed = 1;
    for (int i = 0; i < args.size(); ++i) {
        const QString& flag = args[i];
        if (i + 1 >= args.size())
            return BadUsage(QStringLiteral("%1 needs a value").arg(flag));
        const QString value = args[++i];
        if (const std::optional<QString> why = TakeSharedFlag(flag, value, o, flags)) {
            if (!why->isEmpty())
                return BadUsage(*why);
            continue;
        }
        // --types is the only option that tournament adds to the shared ones.
        if (flag != QLatin1String("--types"))
            return BadUsage(QStringLiteral("unknown option %1").arg(flag));
        // A repeated --types replaces the earlier list.
        types.clear();
        bool ok = true;
        for (const QString& key : value.split(QLatin1Char(','))) {
            const std::optional<int> t = TypeFromKey(key);
            // Each key must be known and listed once; "money,money" is rejected. A bad key's
            // placeholder 0 is never used, because the whole value is rejected.
            ok = ok && t && !types.contains(*t);
            types << t.value_or(0);
        }
        if (!ok)
            return BadUsage(QStringLiteral("bad value for %1: \"%2\"").arg(flag, value));
    }
    // --seed, --types and the map are optional, but the seats and the game count are not.
    if (!flags.HaveSeats || !flags.HaveGames)
        return BadUsage(QStringLiteral("--seats and --games are required"));
    o.MapFolder = MapFolderOf(flags);
    if (o.MapName.isEmpty()) {
        // With no catalogue map the name stays empty, which is reported as no map.
        const auto first = FirstCatalogueMap(o.MapFolder);
        o.MapName = first ? first->Name : QString();
    }
    if (o.MapName.isEmpty() || !QFileInfo::exists(o.MapFolder + o.MapName + QStringLiteral(".txt")))
        return BadUsage(QStringLiteral("no map \"%1\" in %2").arg(o.MapName, o.MapFolder));
    o.Players = int(o.Seats.size());
    // The player count comes from the seats, and RotateSeats turns them one place each game.
    o.RotateSeats = true;

    QTextStream out(stdout);
    // Game n of a type uses seed + n - 1, so seed 1 with 10 games prints "seeds 1..10".
    out << "tournament on " << o.MapName << ": seats " << o.Seats.join(QLatin1Char(','))
        << " turned each game, " << o.Games << " games per type, seeds " << o.Seed << ".."
        << o.Seed + uint64_t(o.Games) - 1 << "\n";
    int status = 0;
    for (int type : types) {
        o.GameType = type;
        // std::map keeps the table rows sorted by seat kind name.
        std::map<QString, KindTally> tally;
        int failures = 0, unfinished = 0;
        QString firstFailure;
        const auto started = std::chrono::steady_clock::now();
        RunGames(o, o.Games, flags.Jobs, [&](int, const SimResult& r) {
            // A failed game adds nothing to the tally; only its count and the first message are
            // kept, and play goes on.
            if (!r.Failure.isEmpty()) {
                if (failures++ == 0)
                    firstFailure = r.Failure;
                return true;
            }
            // Unfinished games are still tallied.
            unfinished += r.Finished ? 0 : 1;
            // Records which kinds had a seat ranked 1, so each kind counts a game at most once
            // even when two of its seats rank first.
            QMap<QString, bool> first;
            for (const SimScore& s : r.Scores) {
                KindTally& t = tally[s.Kind];
                ++t.Seats;
                t.Cities += s.Cities;
                t.Starved += s.Starved;
                t.Decisions += s.Decisions;
                t.Seconds += s.DecisionSeconds;
                t.Worst = std::max(t.Worst, s.WorstDecisionSeconds);
                t.Each.insert(t.Each.end(), s.EachDecisionSeconds.begin(), s.EachDecisionSeconds.end());
                const std::optional<double> v = FinalValue(s.Final);
                if (type == 2) {
                    // In money games every seat-game is valued: the value is the third entry of
                    // the last generation times 100, or 0 with no generations, while Final gives
                    // only the rank.
                    const double money = s.Generations.empty() ? 0 : double(s.Generations.back()[2]) * 100;
                    t.ValueSum += money;
                    ++t.Valued;
                    if (v) {
                        t.RankSum += *v;
                        if (*v == 1) {
                            ++t.RankOne;
                            first[s.Kind] = true;
                        }
                    }
                } else if (v) {
                    t.ValueSum += *v;
                    ++t.Valued;
                }
            }
            for (auto it = first.begin(); it != first.end(); ++it)
                ++tally[it.key()].GamesFirst;
            return true;
        });
        // The time covers only this type's main games, not the random-only run below.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        out << "\n" << TypeKey(type) << ": " << o.Games << " games";
        if (failures)
            out << ", " << failures << " failed (first: " << firstFailure << ")";
        if (unfinished)
            out << ", " << unfinished << " unfinished";
        out << "\n";
        if (type == 2)
            out << "  kind    seats  mean money  mean rank  rank 1 (seats)  rank 1 (games)  cities  starved\n";
        else
            out << "  kind    seats  mean score  grade  cities  starved\n";
        for (const auto& [kind, t] : tally) {
            // Nothing valued gives a mean of 0.
            const double mean = t.Valued ? t.ValueSum / t.Valued : 0;
            // For example, 3 starved of 40 cities prints "3 (7.50%)".
            const QString starved = QStringLiteral("%1 (%2%)").arg(t.Starved).arg(Fixed(t.Cities ? 100.0 * t.Starved / t.Cities : 0, 2));
            if (type == 2)
                out << "  " << kind.leftJustified(6) << "  " << QString::number(t.Seats).rightJustified(5)
                    << "  " << Fixed(mean, 0).rightJustified(10) << "  " << Fixed(t.Seats ? t.RankSum / t.Seats : 0, 2).rightJustified(9)
                    << "  " << (Fixed(t.Seats ? 100.0 * t.RankOne / t.Seats : 0) + "%").rightJustified(14)
                    << "  " << (Fixed(100.0 * t.GamesFirst / o.Games) + "%").rightJustified(14)
                    << "  " << QString::number(t.Cities).rightJustified(6) << "  " << starved << "\n";
            else
                out << "  " << kind.leftJustified(6) << "  " << QString::number(t.Seats).rightJustified(5)
                    << "  " << Fixed(mean).rightJustified(10) << "  " << GradeFor(std::llround(mean)).leftJustified(5)
                    << "  " << QString::number(t.Cities).rightJustified(6) << "  " << starved << "\n";
        }
        if (type == 1) {
            // The nation's grade with these seats against a table of random seats only, over the
            // same seeds.
            SimOptions all = o;
            // The copy keeps the map, the seeds and the game count; only the seat kinds change.
            all.Seats = QStringList(o.Players, QStringLiteral("random"));
            double sum = 0;
            int n = 0;
            RunGames(all, all.Games, flags.Jobs, [&](int, const SimResult& r) {
                // The nation value is read from the first score's Final, and failed or unreadable
                // games are skipped.
                if (r.Failure.isEmpty() && !r.Scores.empty())
                    if (const auto v = FinalValue(r.Scores.front().Final)) {
                        sum += *v;
                        ++n;
                    }
                return true;
            });
            const double mean = n ? sum / n : 0;
            out << "  all seats random: nation " << Fixed(mean) << " " << GradeFor(std::llround(mean)) << "\n";
        }
        // Timing lines are printed only for kinds that made decisions, in milliseconds.
        for (const auto& [kind, t] : tally)
            if (t.Decisions > 0)
                out << "  " << kind << " decisions: " << t.Decisions << ", median " << Fixed(1000.0 * Median(t.Each), 4)
                    << " ms, mean " << Fixed(1000.0 * t.Seconds / double(t.Decisions), 4) << " ms, worst "
                    << Fixed(1000.0 * t.Worst, 1) << " ms\n";
        // The rate divides all games, failed ones included, by the elapsed time; the 1e-9 floor
        // avoids dividing by zero.
        out << "  games: " << Fixed(o.Games / std::max(seconds, 1e-9)) << " per second on " << flags.Jobs
            << (flags.Jobs == 1 ? " thread\n" : " threads\n");
        out.flush();
        if (failures)
            status = 1;
    }
    return status;
}
