// Making Money's finance and government. Money decides the rank, so the seat keeps what it has:
// it borrows nothing it cannot put to work and repays before the generation-3 balance falls
// due; as the Banker it issues money only to lend it to a customer who asks, and a person at
// the window gets loans on demand up to a limit. A campaign costs
// no money when backed by the people of cities joined to the Bank (every thousand weighs ten
// votes), so the seat backs itself with all of them and half its money; as President it hands
// the fund to itself.

#include "ai/ComputerSeat.h"
#include "ai/DecisionClock.h"
#include "ai/Goal.h"
#include "finance/FinanceAction.h"
#include "finance/FinanceDeal.h"
#include "finance/FundDistribution.h"
#include "flow/Election.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"

namespace ai {

void ComputerSeat::Finance(Moves& moves, int seat)
{
    MutuMod& mod = moves.Flow.Mod();
    const CPlayer* me = mod.Players(seat);
    if (!me || seat == mod.Flow.Banker)
        return;
    // Repay what the money covers; borrow nothing.
    repayPlanned_ = std::min(me->Balance(), me->Money());
    loansPlanned_ = 0;
    if (repayPlanned_ <= 0)
        return;
    const qint64 before = me->Money();
    FinanceAction(moves.Flow);
    ++moves.Counts[me->Money() != before ? QStringLiteral("finance") : QStringLiteral("finance-nothing")];
    moves.Observe();
    repayPlanned_ = 0;
}

int ComputerSeat::LoansWanted(const MutuMod&, int, const FinanceDeal&)
{
    const DecisionClock clock(*this);
    return loansPlanned_;
}

// Lending pays the Banker: the interest of every generation and, at the game's end, the whole
// balance come to it, and new money costs it nothing. So it lends a person what he asks, up to
// five loans owed: beyond that a debt may outgrow what he can pay, and an auction of his goods
// seldom covers it.
constexpr int kLendingLimit = 1000;

int ComputerSeat::LendingLimit(const MutuMod&, int, const FinanceDeal& deal)
{
    const DecisionClock clock(*this);
    return deal.CustomerShown() ? kLendingLimit : 0;
}

void ComputerSeat::Issue(const MutuMod&, int, FinanceDeal& deal, int loansAsked)
{
    const DecisionClock clock(*this);
    if (!deal.CustomerShown())
        return; // money it would only lend to itself
    while (deal.BankMoney() < 200 * loansAsked)
        deal.Up();
}

bool ComputerSeat::Borrow(const MutuMod&, int, FinanceDeal& deal)
{
    const DecisionClock clock(*this);
    if (!deal.CustomerShown())
        return false;
    for (int k = 0; k < loansPlanned_ && deal.RightEnabled(); ++k)
        deal.Right();
    if (repayPlanned_ > 0) {
        deal.SetSlider(std::min(repayPlanned_, deal.SliderMax()));
        deal.Left();
    }
    return !deal.Summary().isEmpty();
}

void ComputerSeat::Vote(const MutuMod& mod, int seat, ElectionBallot& ballot, int row)
{
    const DecisionClock clock(*this);
    const ElectionBallot::Row& r = ballot.RowAt(row);
    const QString me = mod.Players(seat) ? mod.Players(seat)->Name() : QString();
    ballot.ClickName(row);
    if (r.Candidates.contains(me)) {
        ballot.Choose(row, me);
        if (ballot.CampaignFund()) {
            ballot.SetWorkers(row, r.WorkersMax);
            // Half its money as well: the President hands the fund, this money included, back
            // to himself.
            ballot.SetMoney(row, r.MoneyMax / 2);
        }
    } else {
        // Majority Rule without a chance: the candidate with most people, for the nation.
        QString best;
        int most = -1;
        for (const QString& name : r.Candidates) {
            const int p = mod.PlayerIndexByName(name);
            int people = 0;
            for (const CityRef& c : PlacedCities(mod, p))
                people += c.City->Population();
            if (people > most) {
                most = people;
                best = name;
            }
        }
        ballot.Choose(row, best);
    }
    ballot.ClickName(row);
}

void ComputerSeat::DistributeFund(const MutuMod& mod, int seat, FundDistribution& distribution)
{
    const DecisionClock clock(*this);
    const QString me = mod.Players(seat) ? mod.Players(seat)->Name() : QString();
    int mine = int(distribution.Names().indexOf(me));
    if (mine < 0)
        mine = 0;
    for (int guard = 0; guard < 50 && !distribution.OkEnabled(); ++guard) {
        distribution.Select(mine);
        distribution.SetSlider(distribution.SliderMax());
        distribution.Give();
        if (!distribution.OkEnabled() && distribution.Remaining() > 0 && guard > 10)
            mine = (mine + 1) % int(std::max<qsizetype>(1, distribution.Names().size()));
    }
}

} // namespace ai
