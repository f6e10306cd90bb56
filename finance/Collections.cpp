/*
 * Runs the end-of-generation collections and auctions of Making Money. Each collect function
 * charges every joined player, takes all the money of anyone who falls short, and returns those
 * debtors with what they still owe. RunAuctions then takes them in turn. AuctionNotice marks the
 * debtor's joined cities with a trailing '*' and totals their goods, AuctionBids gathers rising
 * bids, and Collection lets the winner spread the lot over his joined cities before Transfer moves
 * units out of the marked cities.
 */
#include "finance/Collections.h"

#include "flow/Election.h"
#include "game/MoneyText.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "game/MutuMod.h"

#include <cmath>
#include <optional>

namespace {

bool Joined(const MutuMod& mod, const QString& location, const QString& to)
{
    if (!MutuMod::IsLocationSet(location) || !MutuMod::IsLocationSet(to))
        return false;
    // A trailing '*' marks a city whose goods are being auctioned, so it is dropped before
    // comparing names.
    const QString bare = location.endsWith(QLatin1Char('*')) ? location.chopped(1) : location;
    return bare == to || mod.Transport.IsConnected(location, to);
}

QString Amount(const MutuMod& mod, int hundreds)
{
    return MoneyText(mod.CurrencySymbol, hundreds);
}

} // namespace

Debtors CollectInterestFrom(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    Debtors debtors;
    debtors.Location = mod.BankLocation;
    CPlayer* banker = mod.Players(mod.Flow.Banker);
    QString text;
    for (int i = 1; i <= 6; ++i) {
        CPlayer* p = mod.Players(i);
        if (!p || !banker || i == mod.Flow.Banker || !ConnectedToBank(mod, i, mod.Flow.Banker, mod.BankLocation))
            continue;
        // Before generation 3 interest is a tenth of the balance, rounded to the nearest integer:
        // a balance of 254 owes 25.
        const int due = mod.Generation >= 3 ? p->Balance() : int(std::nearbyint(p->Balance() * 0.1));
        // A player short of money hands all of it to the Banker, and the shortfall is recorded as
        // owed.
        if (p->Money() < due) {
            debtors.Names << p->Name();
            banker->SetMoney(banker->Money() + p->Money());
            debtors.Owed << due - p->Money();
            p->SetMoney(0);
        } else {
            text += QStringLiteral("\r\n") + p->Name() + QStringLiteral(" paid ") + Amount(mod, due) +
                    QStringLiteral(" to the Banker.");
            p->SetMoney(p->Money() - due);
            banker->SetMoney(banker->Money() + due);
        }
    }
    // A blank line separates the payments from the list of players who cannot pay.
    if (!text.isEmpty())
        text += QStringLiteral("\r\n\r\n");
    for (const QString& name : debtors.Names)
        text += QStringLiteral("\r\n") + name + QStringLiteral(" cannot pay the Banker. Resources will be auctioned!");
    if (mod.Ask())
        mod.Ask()->ShowMessage(text, int(msg::Information),
                               mod.Generation >= 3 ? QStringLiteral("Balance Paid") : QStringLiteral("Interest Paid"));
    return debtors;
}

Debtors CollectTaxesFrom(MainFlow& flow, const TaxBases& bases)
{
    MutuMod& mod = flow.Mod();
    Debtors debtors;
    debtors.Location = mod.CapitolLocation;
    QString text;
    for (int i = 1; i <= 6; ++i) {
        CPlayer* p = mod.Players(i);
        if (!p || !ConnectedToBank(mod, i, 0, mod.CapitolLocation))
            continue;
        const int tax = bases.Missing[size_t(i)] + bases.Unemployed[size_t(i)];
        if (p->Money() < tax) {
            debtors.Names << p->Name();
            // Taxes go to the government fund, not to a player.
            mod.GovernmentFund += p->Money();
            debtors.Owed << tax - p->Money();
            p->SetMoney(0);
        } else {
            if (!text.isEmpty())
                text += QStringLiteral("\r\n");
            text += p->Name() + QStringLiteral(" paid ") + Amount(mod, tax) + QStringLiteral(" in Taxes.");
            p->SetMoney(p->Money() - tax);
            mod.GovernmentFund += tax;
        }
    }
    if (!text.isEmpty())
        text += QStringLiteral("\r\n");
    for (const QString& name : debtors.Names)
        text += QStringLiteral("\r\n") + name + QStringLiteral(" cannot pay the Government. Resources will be auctioned!");
    if (mod.Ask())
        mod.Ask()->ShowMessage(text, int(msg::Information), QStringLiteral("Taxes Paid"));
    return debtors;
}

AuctionNotice::AuctionNotice(MutuMod& mod, const QString& debtor) : debtor_(debtor)
{
    const int d = mod.PlayerIndexByName(debtor);
    for (int c = 1; c <= mod.Generation && c <= 3 && d > 0; ++c) {
        CCity* city = mod.Cities(d, c);
        if (!city || !Joined(mod, city->Location(), mod.BankLocation))
            continue;
        for (int r = 0; r < 5; ++r)
            lot_[size_t(r)] += r == 0 ? std::max(0, city->Resources(0) - 1) : city->Resources(r);
        // The star is what Collection::Transfer later looks for, and the check stops it from being
        // appended twice.
        if (!city->Location().endsWith(QLatin1Char('*')))
            city->SetLocation(city->Location() + QLatin1Char('*'));
    }
    for (int i = 1; i <= 6; ++i)
        if (const CPlayer* p = mod.Players(i)) {
            names_[size_t(i)] = p->Name();
            // Only seats with money that are joined to the Bank are asked.
            asked_[size_t(i)] = p->Money() > 0 && ConnectedToBank(mod, i, mod.Flow.Banker, mod.BankLocation);
        }
}

QString AuctionNotice::Title() const { return QStringLiteral("Auctioning ") + debtor_ + QStringLiteral("'s Resources"); }

QString AuctionNotice::Question() const
{
    return QStringLiteral("Would you like to participate in the auction of ") + debtor_ + QStringLiteral("'s resources?");
}

void AuctionNotice::Answer(int seat, bool yes)
{
    // Answers for out-of-range or unasked seats are ignored.
    if (seat >= 1 && seat <= 6 && asked_[size_t(seat)])
        yes_[size_t(seat)] = yes;
}

bool AuctionNotice::AnyoneTakesPart() const
{
    for (int i = 1; i <= 6; ++i)
        if (TakesPart(i))
            return true;
    return false;
}

AuctionBids::AuctionBids(const MutuMod& mod, const AuctionNotice& notice)
{
    for (int i = 1; i <= 6; ++i)
        if (const CPlayer* p = mod.Players(i); p && notice.TakesPart(i)) {
            names_[size_t(i)] = p->Name();
            part_[size_t(i)] = true;
            enabled_[size_t(i)] = true;
            max_[size_t(i)] = std::max(0, p->Money());
        }
}

void AuctionBids::Place(int seat, int hundreds)
{
    if (seat < 1 || seat > 6 || !Enabled(seat))
        return;
    const size_t s = size_t(seat);
    // The current bid is the lower bound. With a bid of 30 and a maximum of 100, placing 20 leaves
    // 30 and placing 150 gives 100.
    bid_[s] = std::clamp(hundreds, bid_[s], max_[s]); // a bid only rises
    if (bid_[s] >= max_[s])
        enabled_[s] = false; // all his money is offered
}

int AuctionBids::HighestBidder() const
{
    int best = 0;
    for (int i = 1; i <= 6; ++i)
        if (part_[size_t(i)] && bid_[size_t(i)] > 0 && (best == 0 || bid_[size_t(i)] > bid_[size_t(best)]))
            best = i;
    return best;
}

Collection::Collection(const MutuMod& mod, int winner, const QString& location, const std::array<int, 5>& lot)
    : mod_(mod), winner_(winner), lot_(lot)
{
    const CPlayer* w = mod.Players(winner);
    for (int c = 1; c <= mod.Generation && c <= 3 && w; ++c)
        if (const CCity* city = mod.Cities(winner, c); city && Joined(mod, city->Location(), location)) {
            // items_ and numbers_ run in parallel: the display name and the city number 1 to 3 of
            // each joined city.
            items_ << w->Name() + QStringLiteral(" City ") + QString::number(c);
            numbers_ << c;
        }
    Reset();
}

void Collection::Reset()
{
    left_ = lot_;
    for (int c = 1; c <= 3; ++c)
        for (int r = 0; r < 5; ++r) {
            const CCity* city = mod_.Cities(winner_, c);
            // Targets start at every city's present stock, including unjoined ones, so Transfer
            // never sends those cities anything.
            targets_[size_t(c)][size_t(r)] = city ? city->Resources(r) : 0;
        }
    selected_ = 0;
}

void Collection::Select(int i)
{
    if (i >= 0 && i < items_.size())
        selected_ = i;
}

int Collection::Target(int r) const
{
    // numbers_ turns the selected list index into the city number that targets_ is indexed by.
    return items_.isEmpty() ? 0 : targets_[size_t(numbers_[selected_])][size_t(r)];
}

void Collection::Right(int r)
{
    if (!RightEnabled(r))
        return;
    --left_[size_t(r)];
    ++targets_[size_t(numbers_[selected_])][size_t(r)];
}

void Collection::Transfer(MutuMod& mod, int debtor) const
{
    for (int r = 0; r < 5; ++r)
        for (int i = 1; i <= mod.Generation && i <= 3; ++i) {
            CCity* from = mod.Cities(debtor, i);
            // Takes units only from marked cities and stops at the kept Food, so a city with 3
            // Food gives at most 2.
            while (from && from->Location().endsWith(QLatin1Char('*')) && from->Resources(r) > (r == 0 ? 1 : 0)) {
                CCity* to = nullptr;
                for (int k = 1; k <= mod.Generation && k <= 3 && !to; ++k)
                    if (CCity* city = mod.Cities(winner_, k); city && city->Resources(r) < targets_[size_t(k)][size_t(r)])
                        to = city;
                // No city wants more of this resource, so the rest stays with the debtor.
                if (!to)
                    break;
                to->AddRes(r, from->PopRes(r));
            }
        }
}

int RunAuctions(MainFlow& flow, Debtors debtors)
{
    MutuMod& mod = flow.Mod();
    int paid = 0;
    while (!debtors.Names.isEmpty() && mod.Ask()) {
        const QString name = debtors.Names.takeFirst();
        const int owed = debtors.Owed.takeFirst();
        const int d = mod.PlayerIndexByName(name);
        AuctionNotice notice(mod, name);
        mod.Ask()->AskToAuction(notice);
        if (notice.AnyoneTakesPart()) {
            AuctionBids bids(mod, notice);
            mod.Ask()->Bid(bids);
            // Nobody bid, or a winner with no city joined to the location has nowhere to put the
            // goods: no sale.
            const int w = bids.HighestBidder();
            std::optional<Collection> collection =
                w > 0 ? std::optional<Collection>(std::in_place, mod, w, debtors.Location, notice.Lot()) : std::nullopt;
            // The winner pays only when he has a joined city to receive the goods.
            if (collection && !collection->Cities().isEmpty()) {
                const int bid = bids.Bid(w);
                mod.Players(w)->SetMoney(mod.Players(w)->Money() - bid);
                mod.Players(d)->SetMoney(mod.Players(d)->Money() + bid);
                // The goods move only if the collection dialog is confirmed; the bid has already
                // been paid by then.
                if (mod.Ask()->Collect(*collection))
                    collection->Transfer(mod, d);
            }
        }
        if (CPlayer* debtor = mod.Players(d); debtor && debtor->Money() > 0) {
            // The debtor pays out at most what he owes: owing 80 after a bid of 50 he pays 50, and
            // after a bid of 120 he pays 80 and keeps 40.
            const int part = std::min(owed, debtor->Money());
            debtor->SetMoney(debtor->Money() - part);
            paid += part; // the rest of the debt is dropped
        }
    }
    return paid;
}
