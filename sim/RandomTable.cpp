/*
 * Routes each question the game asks through its Table interface to the ai::Seat registered for
 * the seat concerned, working out that seat from a player or city name, the acting seat, or the
 * President. Message boxes, permission rounds, ballots, deals, finance, auctions and collections
 * each follow their own order of asking. A few fixed questions are answered without a seat: the
 * new-game setup, the map, tutorial cards, and skill draws. Counters and the audit callbacks
 * record what passed through for the driver that owns the table.
 */
#include "sim/RandomTable.h"

#include "actions/BarterDeal.h"
#include "actions/Education.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "actions/TradeDeal.h"
#include "ai/SeatOf.h"
#include "finance/Collections.h"
#include "finance/FinanceDeal.h"
#include "finance/FundDistribution.h"
#include "flow/Election.h"
#include "flow/MessageBoxRules.h"
#include "flow/SkillDraw.h"
#include "game/MutuMod.h"

#include <stdexcept>

// The seed is scrambled before it reaches dice_, so the table's stream differs from the game
// generator that the driver seeds with the plain seed.
RandomTable::RandomTable(uint64_t seed, int gameType, int players, QString mapName)
    : dice_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL), gameType_(gameType),
      players_(players), mapName_(std::move(mapName))
{
}

// Scales a draw in [0, 1) to a whole index. For example, n = 3 and a draw of 0.7 give int(2.1) =
// 2. The min keeps the result at most n - 1 even when rounding would reach n.
int RandomTable::Pick(int n) { return n < 1 ? 0 : std::min(n - 1, int(dice_.Rnd() * n)); }

// A cached answer is reused as long as the current offer still contains it, and draw runs only
// otherwise. AskMessage clears the cache before each question, so all seats asked about one
// question share the first answer drawn.
int RandomTable::GroupAnswer(const QList<int>& offered, const std::function<int()>& draw)
{
    if (!groupAnswer_ || !offered.contains(*groupAnswer_))
        groupAnswer_ = draw();
    return *groupAnswer_;
}

int RandomTable::SeatOf(const QString& name) const { return mod_ ? ai::SeatOf(*mod_, name) : 0; }

// Tries the acting seat first, then fallback, then the lowest occupied seat 1..6, and gives 0 when
// no seat is occupied. An Acting of 0 falls through, because SeatAt(0) is null.
int RandomTable::ActingOr(int fallback) const
{
    if (SeatAt(Acting))
        return Acting;
    if (SeatAt(fallback))
        return fallback;
    for (int seat = 1; seat <= 6; ++seat)
        if (SeatAt(seat))
            return seat;
    return 0;
}

// Every seat answers; the first that does not take the default button decides.
int RandomTable::AskMessage(const QString& prompt, int buttons, const QString&)
{
    ++Questions;
    const QList<int> offered = mesgbox::ButtonSet(buttons);
    // With no buttons there is nothing to choose: OK is returned without asking any seat, and no
    // refusal is counted.
    if (offered.isEmpty())
        return msg::OK;
    groupAnswer_.reset();
    int answer = offered.first();
    // Seats without a player in the game are skipped. The loop stops at the first seat whose
    // answer is not the default first button.
    for (int seat = 1; seat <= 6 && answer == offered.first(); ++seat)
        if (ai::Seat* s = SeatAt(seat); s && mod_ && mod_->Players(seat))
            answer = s->Answer(*mod_, seat, prompt, offered);
    // An answer outside the offered buttons is treated as the default.
    if (!offered.contains(answer))
        answer = offered.first();
    if (answer != offered.first())
        ++Refusals;
    return answer;
}

void RandomTable::ShowMessage(const QString& prompt, int, const QString&) { LastNotice = prompt; }

// Hands back the tick state unchanged, so showing a card never changes it.
bool RandomTable::ShowTutorialCard(const QString&, const TutorialCard&, bool boxTicked)
{
    return boxTicked;
}

// The driver sets this callback to its pick step. Without one, the pick cannot proceed and a
// logic_error is thrown.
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
    // Colours are drawn without replacement, so each player gets a distinct one of 0..5.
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
    ai::Seat* s = SeatAt(plan.Player());
    return s && mod_ && s->PlanHarvests(*mod_, plan);
}

void RandomTable::AskPermission(MainFlow& flow, PermissionRound& round)
{
    if (!mod_)
        return;
    // The actor presses the round's buttons. It is the acting seat, else the payer's seat, else
    // any occupied seat.
    const int actor = ActingOr(SeatOf(round.Payer()));
    // At most 12 passes. If no Accept succeeds and no seat cancels, the function returns with the
    // round still open.
    for (int attempt = 0; attempt < 12; ++attempt) {
        // Each row is answered by the seat its name belongs to. Rows naming no seat are answered
        // by the actor.
        for (int i = 0; i < round.Rows().size(); ++i) {
            const int seat = SeatOf(round.Rows()[i].Name);
            if (ai::Seat* s = SeatAt(seat ? seat : actor))
                s->AnswerRow(*mod_, seat ? seat : actor, round, i);
        }
        ai::Seat* s = SeatAt(actor);
        switch (s ? s->MoveRound(*mod_, actor, round) : ai::RoundMove::Cancel) {
        case ai::RoundMove::Accept:
            if ((round.OkEnabled() || round.StarEnabled()) && round.Accept(flow))
                return;
            break; // a price could not be paid: that row now says "No"
        case ai::RoundMove::NextGroup:
            if (round.RetryEnabled())
                round.NextGroup();
            break;
        case ai::RoundMove::Cancel: return; // "&Cancel"
        case ai::RoundMove::Wait: break;
        }
    }
}

// Only visible rows among the six get a vote, each from the seat the row names.
void RandomTable::Elect(ElectionBallot& ballot)
{
    for (int i = 0; i < 6; ++i) {
        const ElectionBallot::Row& row = ballot.RowAt(i);
        if (!row.Visible || !mod_)
            continue;
        const int seat = SeatOf(row.Name);
        if (ai::Seat* s = SeatAt(seat))
            s->Vote(*mod_, seat, ballot, i);
    }
}

void RandomTable::ChooseEducationCost(EducationCost& cost)
{
    const int seat = SeatOf(cost.Payer());
    if (ai::Seat* s = SeatAt(seat); s && mod_)
        s->ChooseEducationCost(*mod_, seat, cost);
}

// The first city's seat proposes. The deal stands without further asking when both cities share a
// seat or the second seat is empty.
bool RandomTable::Barter(BarterDeal& deal)
{
    const int first = SeatOf(deal.CityName(0)), second = SeatOf(deal.CityName(1));
    ai::Seat* proposer = SeatAt(first);
    if (!mod_ || !proposer || !proposer->ProposeBarter(*mod_, first, deal))
        return false;
    ai::Seat* partner = SeatAt(second);
    return second == first || !partner || partner->AgreesToBarter(*mod_, second, deal);
}

bool RandomTable::Trade(TradeDeal& deal)
{
    const int first = SeatOf(deal.CityName(0)), second = SeatOf(deal.CityName(1));
    ai::Seat* proposer = SeatAt(first);
    if (!mod_ || !proposer || !proposer->ProposeTrade(*mod_, first, deal))
        return false;
    ai::Seat* partner = SeatAt(second);
    return second == first || !partner || partner->AgreesToTrade(*mod_, second, deal);
}

bool RandomTable::ManageFinances(FinanceDeal& deal)
{
    // Both the customer's and the banker's seats must be occupied. When one seat is both, it asks
    // itself for no loans. Issue runs before Borrow, so the customer sees what the banker offered.
    const int customer = SeatOf(deal.CustomerName()), banker = SeatOf(deal.BankerName());
    ai::Seat* c = SeatAt(customer);
    ai::Seat* b = SeatAt(banker);
    if (!mod_ || !c || !b)
        return false;
    const int asked = customer == banker ? 0 : c->LoansWanted(*mod_, customer, deal);
    b->Issue(*mod_, banker, deal, asked);
    return c->Borrow(*mod_, customer, deal);
}

// The count rises even when no seat ends up acting. The driver compares it across EndPhase to
// check the fund was emptied.
void RandomTable::DistributeFund(FundDistribution& distribution)
{
    ++Moves[QStringLiteral("distribution")];
    const int president = mod_ ? mod_->Flow.President : 0;
    // An occupied President's seat distributes. Otherwise the seat named by the selected entry
    // does.
    const int seat = SeatAt(president) ? president : SeatOf(distribution.Names().value(distribution.Selected()));
    if (ai::Seat* s = SeatAt(seat))
        s->DistributeFund(*mod_, seat, distribution);
}

void RandomTable::AskToAuction(AuctionNotice& notice)
{
    ++Moves[QStringLiteral("auction")];
    // Every occupied seat answers before the audit sees the notice.
    for (int seat = 1; seat <= 6; ++seat)
        if (ai::Seat* s = SeatAt(seat); s && mod_)
            notice.Answer(seat, s->JoinsAuction(*mod_, seat, notice));
    if (onNoticed)
        onNoticed(notice);
}

void RandomTable::Bid(AuctionBids& bids)
{
    // Three bidding rounds, each in seat order 1..6. Only seats the bids currently enable are
    // asked.
    for (int round = 0; round < 3; ++round)
        for (int seat = 1; seat <= 6; ++seat)
            if (ai::Seat* s = SeatAt(seat); s && mod_ && bids.Enabled(seat))
                s->Bid(*mod_, seat, bids, round);
    if (onBidden)
        onBidden(bids);
}

bool RandomTable::Collect(Collection& collection)
{
    ++Moves[QStringLiteral("collection")];
    // The audit sees the collection before any goods are handed out.
    if (onCollecting)
        onCollecting(collection);
    // The owner of the first listed city collects. When no seat owns it, the acting seat, or the
    // other fallbacks of ActingOr, collects.
    const int seat = ActingOr(SeatOf(collection.Cities().value(0)));
    const int winner = SeatOf(collection.Cities().value(0));
    ai::Seat* s = SeatAt(winner ? winner : seat);
    return s && mod_ && s->Collect(*mod_, winner ? winner : seat, collection);
}
