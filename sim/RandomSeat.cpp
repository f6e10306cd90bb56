/*
 * Implements a seat whose choices all come from the RandomTable: siting and moving cities,
 * planning production, answering questions, and filling in the dialogs for permission rounds,
 * elections, education costs, barter, trades, finance, fund distribution and auctions. Most
 * methods click through the same controls a person would. Their fixed chances lean towards
 * agreeing and accepting so games keep moving. City actions go through randommoves with a Context
 * built on this seat's table and the Moves counters and observer.
 */
#include "sim/RandomSeat.h"

#include "actions/BarterDeal.h"
#include "board/BoardGeometry.h"
#include "actions/Dispatcher.h"
#include "actions/Education.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "actions/TradeDeal.h"
#include "finance/Collections.h"
#include "finance/FinanceDeal.h"
#include "finance/FundDistribution.h"
#include "flow/Election.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "sim/RandomMoves.h"
#include "sim/RandomTable.h"

#include <algorithm>

namespace {
// Players agree far more often than not, so games move on while refusals still happen.
constexpr double kAgree = 0.85;
} // namespace

// 5% of the time, when allowed, no site is taken. In Making Money with a city at the Bank, half
// the choices fall on one of the three free cells nearest to it, and the stable sort keeps the
// given order among ties.
std::optional<ai::Cell> RandomSeat::CitySite(const MutuMod& mod, int, const QList<ai::Cell>& free, bool mayPutBack)
{
    if (mayPutBack && table_.Chance(0.05))
        return std::nullopt;
    // In Making Money later cities often settle near the Bank, so that lines join them to it
    // (and to each other) within a game.
    if (const CCity* bank = mod.CityAt(mod.BankLocation);
        bank && mod.GameType == vocab::MakingMoney && table_.Chance(0.5)) {
        int bx = 0, by = 0;
        mod.Naming().CellCoords(mod.BankLocation, &bx, &by);
        const tessellon::HexGeometry geo = BoardGeometry(mod.Board);
        auto distance = [&](const ai::Cell& cell) { return CentreDistance2(geo, cell.X, cell.Y, bx, by); };
        QList<ai::Cell> near = free;
        std::stable_sort(near.begin(), near.end(),
                         [&](const ai::Cell& l, const ai::Cell& r) { return distance(l) < distance(r); });
        near = near.mid(0, 3);
        return near[table_.Pick(int(near.size()))];
    }
    return free[table_.Pick(int(free.size()))];
}

// Never in Making Money; otherwise 10% of the time.
bool RandomSeat::MovesCity(const MutuMod& mod, int)
{
    return mod.GameType != vocab::MakingMoney && table_.Chance(0.1);
}

ai::Cell RandomSeat::Pick(const MutuMod&, int, const QList<ai::Cell>& allowed)
{
    return allowed[table_.Pick(int(allowed.size()))];
}

// Each city is planned either through the production window or by harvest clicks straight
// onto it.
void RandomSeat::PlanProduction(ai::Moves& m, int p)
{
    MutuMod& mod = m.Flow.Mod();
    for (int c = 1; c <= mod.Generation && c <= 3; ++c) {
        const CCity* city = mod.Cities(p, c);
        if (!city || !MutuMod::IsLocationSet(city->Location()))
            continue;
        // Half of the cities get a click on their own cell; the others get a random number of
        // harvest cycles, each on a random resource.
        if (table_.Chance(0.5)) {
            int x = 0, y = 0;
            mod.Naming().CellCoords(city->Location(), &x, &y);
            dispatch::CellClick(m.Flow, x, y);
            ++m.Counts["plan-window"];
        } else {
            for (int k = table_.Pick(6); k > 0; --k) {
                CycleHarvest(m.Flow, p, c, table_.Pick(5));
                ++m.Counts["harvest-click"];
            }
        }
        m.Observe();
    }
}

// Gives three 60% chances at a line, half of them aimed at the Bank in Making Money, then
// education at 25% and trade at 30%. The Bank visit comes last, at 90% when the player reaches the
// Bank only over others' lines and 30% otherwise; its issued money goes to m.Issued before
// Observe.
void RandomSeat::CityActions(ai::Moves& m, int p)
{
    randommoves::Context context{m.Flow, table_, m.Counts, m.Observe};
    const bool turns = m.Flow.Mod().GameType == vocab::MakingMoney;
    for (int tries = 0; tries < 3; ++tries)
        if (table_.Chance(0.6)) {
            if (turns && table_.Chance(0.5))
                randommoves::BuildToBank(context, p);
            else
                randommoves::BuildLine(context, p);
        }
    if (table_.Chance(0.25))
        randommoves::Educate(context, p);
    if (table_.Chance(0.3))
        randommoves::Trade(context, p);
    // A visit whose line owners may ask a price is the one most easily got wrong.
    if (turns && table_.Chance(randommoves::ReachesBankOverOthersLines(m.Flow.Mod(), p) ? 0.9 : 0.3)) {
        m.Issued(randommoves::Finance(context));
        m.Observe();
    }
}

void RandomSeat::AfterProduction(ai::Moves& m, int p)
{
    randommoves::Context context{m.Flow, table_, m.Counts, m.Observe};
    if (table_.Chance(0.5))
        randommoves::Trade(context, p);
}

int RandomSeat::Answer(const MutuMod&, int, const QString&, const QList<int>& offered)
{
    // The random players answer a question together, once.
    return table_.GroupAnswer(offered, [&] {
        // A single option, or 85% of the time, gives the first; otherwise one of the rest is
        // chosen, never the first.
        if (offered.size() == 1 || table_.Chance(kAgree))
            return offered.first();
        return offered[1 + table_.Pick(int(offered.size()) - 1)];
    });
}

bool RandomSeat::PlanHarvests(const MutuMod&, HarvestPlan& plan)
{
    // Stops early when the plan has no slots. Slots are numbered from 1, and 85% of the clicks
    // raise.
    const int clicks = table_.Pick(12);
    for (int i = 0; i < clicks && plan.SlotCount() > 0; ++i) {
        const int t = 1 + table_.Pick(plan.SlotCount());
        const int r = table_.Pick(5);
        if (table_.Chance(0.85))
            plan.Up(r, t);
        else
            plan.Down(r, t);
    }
    return table_.Chance(0.9);
}

void RandomSeat::AnswerRow(const MutuMod&, int, PermissionRound& round, int i)
{
    if (round.CostPanel() && !round.CostItems().isEmpty() && table_.Chance(0.5))
        round.ChooseCostItem(i, table_.Chance(0.6) ? 0 : table_.Pick(int(round.CostItems().size())));
    if (round.CostPanel() && round.CostItems().isEmpty() && table_.Chance(0.3))
        round.SetPrice(i, table_.Pick(30));
    // This runs after the two random cost steps, so a row whose cost panel offers items never
    // reaches SetYes without one.
    if (round.CostPanel() && !round.CostItems().isEmpty() && round.Rows()[i].CostItem < 0)
        round.ChooseCostItem(i, 0);
    round.SetYes(i, table_.Chance(0.8));
}

// Accepting comes first, then the next group when retry is enabled, then cancelling at 15% or
// waiting.
ai::RoundMove RandomSeat::MoveRound(const MutuMod&, int, const PermissionRound& round)
{
    if ((round.OkEnabled() || round.StarEnabled()) && table_.Chance(0.9))
        return ai::RoundMove::Accept;
    if (round.RetryEnabled() && table_.Chance(0.5))
        return ai::RoundMove::NextGroup;
    return table_.Chance(0.15) ? ai::RoundMove::Cancel : ai::RoundMove::Wait;
}

// The name is clicked before and after the choice. The money goes up to a quarter of MoneyMax, for
// example 0 to 250 for 1,000.
void RandomSeat::Vote(const MutuMod&, int, ElectionBallot& ballot, int i)
{
    const ElectionBallot::Row& row = ballot.RowAt(i);
    ballot.ClickName(i);
    ballot.Choose(i, table_.Chance(0.1) || row.Candidates.isEmpty()
                         ? QString()
                         : row.Candidates[table_.Pick(int(row.Candidates.size()))]);
    if (ballot.CampaignFund()) {
        if (table_.Chance(0.5))
            ballot.SetMoney(i, table_.Pick(row.MoneyMax / 4 + 1));
        if (table_.Chance(0.5))
            ballot.SetWorkers(i, table_.Pick(row.WorkersMax + 1));
    }
    ballot.ClickName(i);
}

void RandomSeat::ChooseEducationCost(const MutuMod&, int, EducationCost& cost)
{
    if (cost.MoneyGame()) {
        if (table_.Chance(0.6))
            cost.SetMoney(table_.Pick(cost.SliderMax() + 1));
        return;
    }
    // Up to three random tabs are tried until OK is enabled.
    for (int tries = 0; tries < 3; ++tries) {
        cost.ChooseTab(1 + table_.Pick(6));
        if (cost.OkEnabled())
            return;
    }
    cost.ChooseTab(1); // "None"
}

bool RandomSeat::ProposeBarter(const MutuMod&, int, BarterDeal& deal)
{
    for (int clicks = table_.Pick(6); clicks > 0; --clicks) {
        const int r = table_.Pick(5);
        if (table_.Chance(0.5))
            deal.Right(r);
        else
            deal.Left(r);
    }
    return deal.OkEnabled() && table_.Chance(0.85);
}

bool RandomSeat::ProposeTrade(const MutuMod&, int, TradeDeal& deal)
{
    // Tab 6 is picked only when MoneyTab is set, and its slider goes to at most a quarter of its
    // maximum. Slider and price are set together only when both are enabled.
    for (int clicks = table_.Pick(8); clicks > 0; --clicks) {
        const int s = table_.Pick(2);
        deal.SelectTab(s, 1 + table_.Pick(deal.MoneyTab() ? 6 : 5));
        if (deal.SideAt(s).PriceEnabled && deal.SideAt(s).SliderEnabled) {
            deal.SetSlider(s, table_.Pick(deal.SideAt(s).SliderMax + 1));
            deal.SetPrice(s);
        } else if (deal.SideAt(s).Tab == 6) {
            deal.SetSlider(s, table_.Pick(deal.SideAt(s).SliderMax / 4 + 1));
        }
        deal.Arrow(s);
    }
    return table_.Chance(0.85);
}

// The Banker dealing with himself mostly issues money, so that money reaches the players and
// later auctions have bidders; with a customer at the window he leaves it to the customer.
void RandomSeat::Issue(const MutuMod&, int, FinanceDeal& deal, int)
{
    // One to three Up clicks, and only when no customer is shown.
    if (!deal.CustomerShown() && table_.Chance(0.7))
        for (int k = 1 + table_.Pick(3); k > 0; --k)
            deal.Up();
}

// Any credit from none to five loans.
int RandomSeat::LendingLimit(const MutuMod&, int, const FinanceDeal&) { return 200 * table_.Pick(6); }

bool RandomSeat::Borrow(const MutuMod&, int, FinanceDeal& deal)
{
    // Customers mostly borrow, so that money reaches the players and later auctions have bidders.
    if (deal.CustomerShown() && table_.Chance(0.5))
        deal.Right();
    // Up to three further random clicks: up, right, or a slider value followed by left.
    for (int clicks = table_.Pick(4); clicks > 0; --clicks) {
        switch (table_.Pick(3)) {
        case 0:
            // A customer may press the up arrow too; the Banker is then asked.
            if (!deal.CustomerShown() || table_.Chance(0.2))
                deal.Up();
            break;
        case 1: deal.Right(); break;
        default:
            deal.SetSlider(table_.Pick(deal.SliderMax() + 1));
            deal.Left();
            break;
        }
    }
    return table_.Chance(0.85);
}

void RandomSeat::DistributeFund(const MutuMod&, int, FundDistribution& distribution)
{
    // At most 20 rounds of select, maybe slide, then give; the loop may end with OK still
    // disabled.
    for (int guard = 0; guard < 20 && !distribution.OkEnabled(); ++guard) {
        distribution.Select(table_.Pick(int(distribution.Names().size())));
        if (table_.Chance(0.4))
            distribution.SetSlider(table_.Pick(distribution.SliderMax() + 1));
        distribution.Give();
    }
}

bool RandomSeat::JoinsAuction(const MutuMod&, int, const AuctionNotice&) { return table_.Chance(0.5); }

void RandomSeat::Bid(const MutuMod&, int seat, AuctionBids& bids, int)
{
    if (table_.Chance(0.8)) {
        // The new bid lies between the current bid and MaxBid inclusive: with 100 and 300,
        // anything from 100 to 300.
        bids.Place(seat, bids.Bid(seat) + table_.Pick(bids.MaxBid(seat) - bids.Bid(seat) + 1));
        ++table_.Moves[QStringLiteral("bid")];
    }
}

bool RandomSeat::Collect(const MutuMod&, int, Collection& collection)
{
    // Each click moves a random resource right in a randomly selected city.
    for (int clicks = table_.Pick(10); clicks > 0; --clicks) {
        collection.Select(table_.Pick(int(collection.Cities().size())));
        collection.Right(table_.Pick(5));
    }
    return table_.Chance(0.9);
}
