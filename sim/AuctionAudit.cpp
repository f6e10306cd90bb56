/*
 * Checks an auction's collection step by step. Noticed records the debtor and the lot, Bidden
 * snapshots the winner, the bid, every seat's money and the government fund, and BeforeCollection
 * runs after the sale. BeforeCollection checks the money moved exactly as the bid says, then runs
 * the collection's Transfer on the live game and checks the goods that moved. Finally it restores
 * both players' cities. It returns an empty string when every check passes, otherwise a
 * description of the first failure.
 */
#include "sim/AuctionAudit.h"

#include "finance/Collections.h"
#include "game/MutuMod.h"

#include <algorithm>
#include <optional>

namespace {

using Cities = std::array<std::optional<CCity>, vocab::CitiesPerPlayer + 1>;

// Index 0 is unused; seats without a city at an index keep an empty optional.
Cities Copy(const MutuMod& mod, int player)
{
    Cities copy;
    for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
        if (const CCity* city = mod.Cities(player, c))
            copy[size_t(c)] = *city;
    return copy;
}

// Only cities present both now and in the snapshot are written back.
void Restore(MutuMod& mod, int player, const Cities& saved)
{
    for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
        if (CCity* city = mod.Cities(player, c); city && saved[size_t(c)])
            *city = *saved[size_t(c)];
}

// Every unit cost of one kind held by a player's cities, sorted.
QList<int> Costs(const MutuMod& mod, int player, int kind)
{
    QList<int> costs;
    for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
        if (const CCity* city = mod.Cities(player, c))
            for (int16_t cost : city->Stock(kind).Items())
                costs << cost;
    std::sort(costs.begin(), costs.end());
    return costs;
}

} // namespace

void AuctionAudit::Noticed(const AuctionNotice& notice)
{
    debtor_ = mod_.PlayerIndexByName(notice.Debtor());
    lot_ = notice.Lot();
}

void AuctionAudit::Bidden(const AuctionBids& bids)
{
    winner_ = bids.HighestBidder();
    bid_ = winner_ > 0 ? bids.Bid(winner_) : 0;
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        money_[size_t(p)] = mod_.Players(p) ? mod_.Players(p)->Money() : 0;
    fund_ = mod_.GovernmentFund;
}

QString AuctionAudit::BeforeCollection(const Collection& collection)
{
    if (winner_ < 1 || debtor_ < 1 || winner_ == debtor_)
        return QStringLiteral("a collection for winner %1 of debtor %2").arg(winner_).arg(debtor_);
    if (bid_ > money_[size_t(winner_)])
        return QStringLiteral("the winning bid %1 exceeds the winner's money %2").arg(bid_).arg(money_[size_t(winner_)]);
    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        // The debtor gains the bid and the winner loses it, e.g. a winner with 100, a debtor with
        // 30 and a bid of 40 should give 60 and 70.
        const qint64 expected = money_[size_t(p)] + (p == debtor_ ? bid_ : 0) - (p == winner_ ? bid_ : 0);
        if (const CPlayer* player = mod_.Players(p); player && player->Money() != expected)
            return QStringLiteral("after the sale player %1 holds %2, not %3").arg(p).arg(player->Money()).arg(expected);
    }
    if (mod_.GovernmentFund != fund_)
        return QStringLiteral("the sale moved the government fund");

    const Cities debtorBefore = Copy(mod_, debtor_), winnerBefore = Copy(mod_, winner_);
    // Unit costs of both players are pooled per kind, so units may change owner as long as the
    // combined multiset of costs stays the same.
    std::array<QList<int>, 5> costsBefore;
    for (int r = 0; r < 5; ++r)
        costsBefore[size_t(r)] = Costs(mod_, debtor_, r) + Costs(mod_, winner_, r);
    // Transfer changes mod_ itself; the Restore calls at the end undo its effect on the two
    // players' cities.
    collection.Transfer(mod_, debtor_);
    QString broken;
    // Kinds 0..4 are checked in order, stopping at the first broken rule.
    for (int r = 0; r < 5 && broken.isEmpty(); ++r) {
        int lost = 0, gained = 0;
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c) {
            if (const CCity* city = mod_.Cities(debtor_, c)) {
                const int before = debtorBefore[size_t(c)]->Resources(r);
                // Only cities whose location ends in '*' may give goods.
                const bool marked = city->Location().endsWith(QLatin1Char('*'));
                if (city->Resources(r) != before && !marked)
                    broken = QStringLiteral("an unmarked city of the debtor gave goods");
                // A marked city may give Food but must keep one unit if it had any: before 3 and
                // after 0 is broken, before 0 and after 0 passes.
                if (r == 0 && marked && city->Resources(r) < std::min(before, 1))
                    broken = QStringLiteral("a marked city gave its last Food");
                lost += before - city->Resources(r);
            }
            if (const CCity* city = mod_.Cities(winner_, c))
                gained += city->Resources(r) - winnerBefore[size_t(c)]->Resources(r);
        }
        QList<int> after = Costs(mod_, debtor_, r) + Costs(mod_, winner_, r);
        std::sort(after.begin(), after.end());
        std::sort(costsBefore[size_t(r)].begin(), costsBefore[size_t(r)].end());
        // The units lost must equal the units gained, must not be negative and must not exceed the
        // lot's count for that kind.
        if (broken.isEmpty() && (lost != gained || lost < 0))
            broken = QStringLiteral("the debtor lost %1 units of kind %2, the winner gained %3").arg(lost).arg(r).arg(gained);
        else if (broken.isEmpty() && lost > lot_[size_t(r)])
            broken = QStringLiteral("%1 units of kind %2 moved, the lot held %3").arg(lost).arg(r).arg(lot_[size_t(r)]);
        else if (broken.isEmpty() && after != costsBefore[size_t(r)])
            broken = QStringLiteral("unit costs of kind %1 changed in the collection").arg(r);
    }
    Restore(mod_, debtor_, debtorBefore);
    Restore(mod_, winner_, winnerBefore);
    return broken;
}
