/*
 * Builds the election window's state, weighs the votes and moves campaign money. RunElection makes
 * an ElectionBallot from the game and hands it to the table's Elect, which fills it in through
 * ClickName, Choose, SetMoney and SetWorkers. It then asks Count for the President's seat. With a
 * campaign fund, being joined to the Bank decides who may vote, who may be voted for and who may
 * win, all through OnOrJoinedTo. Afterwards each visible row's committed money leaves its player
 * for the government fund.
 */
#include "flow/Election.h"
#include "game/MoneyText.h"

#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "game/MutuMod.h"
#include "game/Random.h"

#include <stdexcept>

namespace {

bool OnOrJoinedTo(const MutuMod& mod, const QString& location, const QString& bank)
{
    // An unset location on either side never counts as joined; this check comes before the
    // equality test, so two unset locations are not joined either.
    if (!MutuMod::IsLocationSet(location) || !MutuMod::IsLocationSet(bank))
        return false;
    return location == bank || mod.Transport.IsConnected(location, bank);
}

} // namespace

bool ConnectedToBank(const MutuMod& mod, int player, int banker, const QString& bank)
{
    // The Banker counts as joined without any city. Count passes 0 as the Banker, so there every
    // seat must show a joined city.
    if (player == banker)
        return true;
    // Only cities 1 up to the current generation are looked at, capped at the per-player limit: in
    // generation 2 that is cities 1 and 2.
    for (int c = 1; c <= mod.Generation && c <= vocab::CitiesPerPlayer; ++c)
        if (const CCity* city = mod.Cities(player, c); city && OnOrJoinedTo(mod, city->Location(), bank))
            return true;
    return false;
}

ElectionBallot::ElectionBallot(const MutuMod& mod, bool campaignFund, const QString& bank)
    : fund_(campaignFund), bank_(bank), currency_(mod.CurrencySymbol)
{
    QStringList names;
    for (int s = 1; s <= vocab::MaxPlayers; ++s)
        if (const CPlayer* p = mod.Players(s))
            names << p->Name();
    for (int i = 0; i < vocab::MaxPlayers; ++i) {
        Row& row = rows_[size_t(i)];
        const CPlayer* p = mod.Players(i + 1);
        if (!p)
            continue;
        row.Visible = true;
        row.Name = p->Name();
        row.Color = p->Color();
        // Every row starts with all present players as candidates, its own name included; with a
        // fund each voter's default choice is itself.
        row.Candidates = names;
        if (fund_)
            row.Choice = row.Name;
    }
    if (!fund_)
        return;
    for (int i = 0; i < vocab::MaxPlayers; ++i) {
        Row& row = rows_[size_t(i)];
        const CPlayer* p = mod.Players(i + 1);
        if (!p)
            continue;
        int connected = 0;
        for (int c = 1; c <= mod.Generation && c <= vocab::CitiesPerPlayer; ++c)
            if (const CCity* city = mod.Cities(i + 1, c); city && OnOrJoinedTo(mod, city->Location(), bank))
                connected += city->Population();
        // The money limit is the player's money, held between 0 and 30000; the workers limit is
        // the total population of the cities joined to the Bank.
        row.MoneyMax = std::clamp<int>(p->Money(), 0, 30000);
        row.WorkersMax = connected;
        if (connected == 0) {
            // Not joined to the Bank: no vote, and nobody can vote for this player.
            row.Visible = false;
            // The removal reaches this player's own row too, so its default choice of itself is
            // cleared by the loop below.
            for (Row& other : rows_)
                other.Candidates.removeAll(p->Name());
        }
    }
    // This runs in both modes: any choice no longer among a row's candidates becomes no choice.
    for (Row& row : rows_)
        if (!row.Candidates.contains(row.Choice))
            row.Choice.clear();
}

void ElectionBallot::ClickName(int i)
{
    if (i < 0 || i >= 6 || !rows_[size_t(i)].Visible)
        return;
    const bool uncover = rows_[size_t(i)].Covered;
    for (Row& row : rows_)
        row.Covered = true;
    rows_[size_t(i)].Covered = !uncover;
}

void ElectionBallot::Choose(int i, const QString& candidate)
{
    if (i < 0 || i >= 6)
        return;
    Row& row = rows_[size_t(i)];
    // An empty candidate clears the choice; a name not among the row's candidates leaves the
    // previous choice in place.
    row.Choice = candidate.isEmpty() || row.Candidates.contains(candidate) ? candidate : row.Choice;
}

void ElectionBallot::SetMoney(int i, int hundreds)
{
    if (i >= 0 && i < 6)
        rows_[size_t(i)].Money = std::clamp(hundreds, 0, rows_[size_t(i)].MoneyMax);
}

void ElectionBallot::SetWorkers(int i, int thousands)
{
    if (i >= 0 && i < 6)
        rows_[size_t(i)].Workers = std::clamp(thousands, 0, rows_[size_t(i)].WorkersMax);
}

QString ElectionBallot::MoneyLabel(int i) const
{
    return MoneyText(currency_, rows_[size_t(i)].Money);
}

QString ElectionBallot::WorkersLabel(int i) const
{
    return QString::number(rows_[size_t(i)].Workers) + QLatin1Char('K');
}

std::array<int, 7> ElectionBallot::Votes() const
{
    std::array<int, 7> votes{};
    for (int s = 1; s <= 6; ++s)
        votes[size_t(s)] = rows_[size_t(s - 1)].Name.isEmpty() ? -1 : 0;
    for (const Row& voter : rows_) {
        if (voter.Name.isEmpty() || voter.Choice.isEmpty())
            continue;
        for (int c = 1; c <= 6; ++c)
            if (!rows_[size_t(c - 1)].Name.isEmpty() && rows_[size_t(c - 1)].Name == voter.Choice)
                votes[size_t(c)] += fund_ ? 10 * voter.Workers + voter.Money : 1;
    }
    return votes;
}

int ElectionBallot::Count(const MutuMod& mod, RandomSource& random) const
{
    const std::array<int, 7> votes = Votes();
    // best starts at 0, so empty seats at -1 never tie. When nobody chose anyone, every present
    // seat ties at 0 and the die picks among them.
    int best = 0;
    for (int s = 1; s <= 6; ++s)
        best = std::max(best, votes[size_t(s)]);
    QList<int> tied;
    for (int s = 1; s <= 6; ++s)
        if (votes[size_t(s)] == best)
            tied << s;
    if (tied.isEmpty())
        return 0;
    auto draw = [&] {
        return tied.size() == 1 ? tied.first() : tied[RollDie(random, int(tied.size())) - 1];
    };
    int winner = draw();
    if (!fund_)
        return winner;
    bool anyConnected = false;
    for (int s : tied)
        anyConnected = anyConnected || ConnectedToBank(mod, s, 0, bank_);
    if (!anyConnected)
        return 0; // nobody who could hold the office; the draw would never end
    // Redraws until the die lands on a joined seat; the check above makes sure at least one such
    // seat is in the tie.
    while (!ConnectedToBank(mod, winner, 0, bank_))
        winner = draw();
    return winner;
}

int RunElection(MainFlow& flow, const QString& bankLocation)
{
    MutuMod& mod = flow.Mod();
    if (!mod.Ask())
        throw std::logic_error("an election needs a table to ask the players at");
    const bool fund = mod.GameType == vocab::MakingMoney;
    ElectionBallot ballot(mod, fund, bankLocation);
    mod.Ask()->Elect(ballot);
    const int winner = ballot.Count(mod, mod.Random());
    if (fund)
        for (int i = 0; i < vocab::MaxPlayers; ++i) {
            const ElectionBallot::Row& row = ballot.RowAt(i);
            CPlayer* p = mod.Players(i + 1);
            // Only visible rows pay, and the money moves whoever won; committed workers are not
            // taken from anyone.
            if (!row.Visible || !p || row.Money <= 0)
                continue;
            mod.GovernmentFund += row.Money;
            p->SetMoney(p->Money() - row.Money);
        }
    return winner;
}
