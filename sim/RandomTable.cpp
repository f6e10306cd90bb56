#include "sim/RandomTable.h"

#include "actions/BarterDeal.h"
#include "actions/Education.h"
#include "actions/TradeDeal.h"
#include "finance/Collections.h"
#include "finance/FinanceDeal.h"
#include "finance/FundDistribution.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "flow/Election.h"
#include "flow/MessageBoxRules.h"
#include "flow/SkillDraw.h"

#include <stdexcept>

namespace {
// Players agree far more often than not, so games move on while refusals still happen.
constexpr double kAgree = 0.85;
} // namespace

RandomTable::RandomTable(uint64_t seed, int gameType, int players, QString mapName)
    : dice_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL), gameType_(gameType),
      players_(players), mapName_(std::move(mapName))
{
}

int RandomTable::Pick(int n) { return n < 1 ? 0 : std::min(n - 1, int(dice_.Rnd() * n)); }

int RandomTable::AskMessage(const QString&, int buttons, const QString&)
{
    ++Questions;
    const QList<int> offered = mesgbox::ButtonSet(buttons);
    if (offered.isEmpty())
        return msg::OK;
    if (offered.size() == 1 || Chance(kAgree))
        return offered.first();
    ++Refusals;
    return offered[1 + Pick(int(offered.size()) - 1)];
}

void RandomTable::ShowMessage(const QString& prompt, int, const QString&) { LastNotice = prompt; }

bool RandomTable::ShowTutorialCard(const QString&, const TutorialCard&, bool boxTicked)
{
    return boxTicked;
}

void RandomTable::WaitForPick()
{
    if (!onWaitForPick)
        throw std::logic_error("nobody makes the pick");
    onWaitForPick();
}

bool RandomTable::ChooseNewGame(NewGameChoice& choice)
{
    choice.GameType = gameType_;
    choice.Players = players_;
    choice.Names.clear();
    choice.Colors.clear();
    QList<int> colors{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < players_; ++i) {
        choice.Names << QStringLiteral("Player %1").arg(i + 1);
        choice.Colors << colors.takeAt(Pick(int(colors.size())));
    }
    return true;
}

QString RandomTable::ChooseMap(bool) { return mapName_; }

void RandomTable::DrawSkillCards(SkillDraw& draw)
{
    while (!draw.Done())
        draw.Draw();
}

bool RandomTable::PlanHarvests(HarvestPlan& plan)
{
    const int clicks = Pick(12);
    for (int i = 0; i < clicks && plan.SlotCount() > 0; ++i) {
        const int t = 1 + Pick(plan.SlotCount());
        const int r = Pick(5);
        if (Chance(0.85))
            plan.Up(r, t);
        else
            plan.Down(r, t);
    }
    return Chance(0.9);
}

void RandomTable::AskPermission(MainFlow& flow, PermissionRound& round)
{

    for (int attempt = 0; attempt < 12; ++attempt) {
        for (int i = 0; i < round.Rows().size(); ++i) {
            if (round.CostPanel() && !round.CostItems().isEmpty() && Chance(0.5))
                round.ChooseCostItem(i, Chance(0.6) ? 0 : Pick(int(round.CostItems().size())));
            if (round.CostPanel() && round.CostItems().isEmpty() && Chance(0.3))
                round.SetPrice(i, Pick(30));
            if (round.CostPanel() && !round.CostItems().isEmpty() && round.Rows()[i].CostItem < 0)
                round.ChooseCostItem(i, 0);
            round.SetYes(i, Chance(0.8));
        }
        if ((round.OkEnabled() || round.StarEnabled()) && Chance(0.9)) {
            if (round.Accept(flow))
                return;
            continue; // a price could not be paid: that row now says "No"
        }
        if (round.RetryEnabled() && Chance(0.5))
            round.NextGroup();
        else if (Chance(0.15))
            return; // "&Cancel"
    }
}

void RandomTable::Elect(ElectionBallot& ballot)
{
    for (int i = 0; i < 6; ++i) {
        const ElectionBallot::Row& row = ballot.RowAt(i);
        if (!row.Visible)
            continue;
        ballot.ClickName(i);
        ballot.Choose(i, Chance(0.1) || row.Candidates.isEmpty()
                             ? QString()
                             : row.Candidates[Pick(int(row.Candidates.size()))]);
        if (ballot.CampaignFund()) {
            if (Chance(0.5))
                ballot.SetMoney(i, Pick(row.MoneyMax / 4 + 1));
            if (Chance(0.5))
                ballot.SetWorkers(i, Pick(row.WorkersMax + 1));
        }
        ballot.ClickName(i);
    }
}

void RandomTable::ChooseEducationCost(EducationCost& cost)
{
    if (cost.MoneyGame()) {
        if (Chance(0.6))
            cost.SetMoney(Pick(cost.SliderMax() + 1));
        return;
    }
    for (int tries = 0; tries < 3; ++tries) {
        cost.ChooseTab(1 + Pick(6));
        if (cost.OkEnabled())
            return;
    }
    cost.ChooseTab(1); // "None"
}

bool RandomTable::Barter(BarterDeal& deal)
{
    for (int clicks = Pick(6); clicks > 0; --clicks) {
        const int r = Pick(5);
        if (Chance(0.5))
            deal.Right(r);
        else
            deal.Left(r);
    }
    return deal.OkEnabled() && Chance(0.85);
}

bool RandomTable::Trade(TradeDeal& deal)
{
    for (int clicks = Pick(8); clicks > 0; --clicks) {
        const int s = Pick(2);
        deal.SelectTab(s, 1 + Pick(deal.MoneyTab() ? 6 : 5));
        if (deal.SideAt(s).PriceEnabled && deal.SideAt(s).SliderEnabled) {
            deal.SetSlider(s, Pick(deal.SideAt(s).SliderMax + 1));
            deal.SetPrice(s);
        } else if (deal.SideAt(s).Tab == 6) {
            deal.SetSlider(s, Pick(deal.SideAt(s).SliderMax / 4 + 1));
        }
        deal.Arrow(s);
    }
    return Chance(0.85);
}

bool RandomTable::ManageFinances(FinanceDeal& deal)
{
    // The Banker mostly issues money and customers mostly borrow, so that money reaches the
    // players and later auctions have bidders.
    if (!deal.CustomerShown() && Chance(0.7))
        for (int k = 1 + Pick(3); k > 0; --k)
            deal.Up();
    if (deal.CustomerShown() && Chance(0.5))
        deal.Right();
    for (int clicks = Pick(4); clicks > 0; --clicks) {
        switch (Pick(3)) {
        case 0:
            // A customer may press the up arrow too; the Banker is then asked.
            if (!deal.CustomerShown() || Chance(0.2))
                deal.Up();
            break;
        case 1: deal.Right(); break;
        default:
            deal.SetSlider(Pick(deal.SliderMax() + 1));
            deal.Left();
            break;
        }
    }
    return Chance(0.85);
}

void RandomTable::DistributeFund(FundDistribution& distribution)
{
    ++Moves[QStringLiteral("distribution")];
    for (int guard = 0; guard < 20 && !distribution.OkEnabled(); ++guard) {
        distribution.Select(Pick(int(distribution.Names().size())));
        if (Chance(0.4))
            distribution.SetSlider(Pick(distribution.SliderMax() + 1));
        distribution.Give();
    }
}

void RandomTable::AskToAuction(AuctionNotice& notice)
{
    ++Moves[QStringLiteral("auction")];
    for (int seat = 1; seat <= 6; ++seat)
        notice.Answer(seat, Chance(0.5));
    if (onNoticed)
        onNoticed(notice);
}

void RandomTable::Bid(AuctionBids& bids)
{
    for (int round = 0; round < 3; ++round)
        for (int seat = 1; seat <= 6; ++seat)
            if (bids.Enabled(seat) && Chance(0.8)) {
                bids.Place(seat, bids.Bid(seat) + Pick(bids.MaxBid(seat) - bids.Bid(seat) + 1));
                ++Moves[QStringLiteral("bid")];
            }
    if (onBidden)
        onBidden(bids);
}

bool RandomTable::Collect(Collection& collection)
{
    ++Moves[QStringLiteral("collection")];
    if (onCollecting)
        onCollecting(collection);
    for (int clicks = Pick(10); clicks > 0; --clicks) {
        collection.Select(Pick(int(collection.Cities().size())));
        collection.Right(Pick(5));
    }
    return Chance(0.9);
}
