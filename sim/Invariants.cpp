/*
 * Checks a game's state against rules meant to hold at every moment. Each check walks the seats
 * and their cities, through ForEachCity or the players directly, and stops at the first break,
 * returning its description or an empty string. FirstViolation gathers the four range and
 * placement checks, and MoneyTotal adds up the money so a caller can compare it from move to move.
 */
#include "sim/Invariants.h"

#include "game/MutuMod.h"

#include <QSet>

namespace invariants {
namespace {

// Skips seats and cities that do not exist and wraps the first non-empty answer, so city 2 of
// player 3 with population -1 reads "player 3 city 2: population -1 below 0".
template <typename F>
QString ForEachCity(const MutuMod& mod, F check)
{
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            if (const CCity* city = mod.Cities(p, c))
                if (QString broken = check(p, c, *city); !broken.isEmpty())
                    return QStringLiteral("player %1 city %2: %3").arg(p).arg(c).arg(broken);
    return {};
}

} // namespace

QString CitiesOnValidCells(const MutuMod& mod)
{
    // One set serves the whole walk, so two cities of different players on one cell are caught at
    // the second.
    QSet<QString> taken;
    return ForEachCity(mod, [&](int, int, const CCity& city) -> QString {
        const QString location = city.Location();
        if (!MutuMod::IsLocationSet(location))
            return {};
        // A location with a trailing '*' is checked as the same cell without it.
        const QString bare = location.endsWith(QLatin1Char('*')) ? location.chopped(1) : location;
        int x = 0, y = 0;
        mod.Naming().CellCoords(bare, &x, &y);
        if (x < 1 || y < 1 || x > mod.Board.BoardWidth() || y > mod.Board.BoardHeight())
            return QStringLiteral("stands on %1, off the board").arg(bare);
        if (!mod.Board.CityValid(x, y))
            return QStringLiteral("stands on %1, where no city may stand").arg(bare);
        if (taken.contains(bare))
            return QStringLiteral("shares cell %1 with another city").arg(bare);
        taken.insert(bare);
        return {};
    });
}

QString PeopleInRange(const MutuMod& mod)
{
    return ForEachCity(mod, [](int, int, const CCity& city) -> QString {
        if (city.Population() < 0)
            return QStringLiteral("population %1 below 0").arg(city.Population());
        if (city.WorkersUsed() < 0 || city.WorkersUsed() > city.Population())
            return QStringLiteral("%1 workers used of a population of %2")
                .arg(city.WorkersUsed())
                .arg(city.Population());
        return {};
    });
}

QString StocksInRange(const MutuMod& mod)
{
    return ForEachCity(mod, [](int, int, const CCity& city) -> QString {
        for (int r = 0; r < vocab::ResourceCount; ++r)
            if (city.Resources(r) < 0)
                return QStringLiteral("%1 units of %2").arg(city.Resources(r)).arg(vocab::ResourceName(r));
        if (city.Education() < 0)
            return QStringLiteral("education %1 below 0").arg(city.Education());
        if (city.WorkersAllocated() < 0)
            return QStringLiteral("%1 workers allocated").arg(city.WorkersAllocated());
        return {};
    });
}

QString MoneyInRange(const MutuMod& mod)
{
    if (mod.GovernmentFund < 0)
        return QStringLiteral("the government fund holds %1").arg(mod.GovernmentFund);
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        if (const CPlayer* player = mod.Players(p); player && (player->Money() < 0 || player->Balance() < 0))
            return QStringLiteral("player %1 holds %2 with a loan balance of %3")
                .arg(p)
                .arg(player->Money())
                .arg(player->Balance());
    return {};
}

qint64 MoneyTotal(const MutuMod& mod)
{
    // Loan balances are not part of the total.
    qint64 total = mod.GovernmentFund;
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        if (const CPlayer* player = mod.Players(p))
            total += player->Money();
    return total;
}

QString FirstViolation(const MutuMod& mod)
{
    // The list is built first, so all four checks run, and their order only decides which failure
    // is reported.
    for (QString broken : {CitiesOnValidCells(mod), PeopleInRange(mod), StocksInRange(mod), MoneyInRange(mod)})
        if (!broken.isEmpty())
            return broken;
    return {};
}

} // namespace invariants
