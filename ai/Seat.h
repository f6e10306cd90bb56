#pragma once

// A seat at the table: whoever decides for one player. Moves on the board are made through the
// same commands a player's clicks reach, and each question of the table is handed to the seat
// it concerns, so a person, a random player and a computer player are interchangeable.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

class AuctionBids;
class AuctionNotice;
class BarterDeal;
class Collection;
class EducationCost;
class ElectionBallot;
class FinanceDeal;
class FundDistribution;
class HarvestPlan;
class MainFlow;
class MutuMod;
class PermissionRound;
class TradeDeal;

namespace ai {

struct Cell {
    int X = 0, Y = 0;
    bool operator==(const Cell&) const = default;
};

// What a seat's moves may use besides the game: counters of what was done, and the check to
// run after every move that changed something.
struct Moves {
    MainFlow& Flow;
    std::map<QString, int>& Counts;
    std::function<void()> Observe;
    // Money the Bank issued in a move (Making Money), told before the move is observed.
    std::function<void(long long)> Issued;
};

// What a seat does with the permission window once its rows are answered.
enum class RoundMove { Accept, NextGroup, Cancel, Wait };

class Seat {
public:
    virtual ~Seat() = default;
    // "cpu" or "random".
    virtual QString Kind() const = 0;

    // ---- Moves on the board.
    // Step 0: where the seat's new city goes (one of free), or, when mayPutBack, nothing to put
    // it back on the strip.
    virtual std::optional<Cell> CitySite(const MutuMod& mod, int seat, const QList<Cell>& free, bool mayPutBack) = 0;
    // Step 0, after placing: whether to pick the new city up again and place it elsewhere.
    virtual bool MovesCity(const MutuMod& mod, int seat) = 0;
    // Step 3: the Banker's or the President's pick among the allowed cells.
    virtual Cell Pick(const MutuMod& mod, int seat, const QList<Cell>& allowed) = 0;
    // Step 1: the production of the seat's cities, then its other actions.
    virtual void PlanProduction(Moves& moves, int seat) = 0;
    virtual void CityActions(Moves& moves, int seat) = 0;
    // Step 2: trading and finance after production.
    virtual void AfterProduction(Moves& moves, int seat) = 0;

    // ---- Questions of the table.
    // A message box (ending a step, for instance): one of offered, the first being the default.
    virtual int Answer(const MutuMod& mod, int seat, const QString& prompt, const QList<int>& offered) = 0;
    // The production window of one of the seat's cities: true for "&OK".
    virtual bool PlanHarvests(const MutuMod& mod, HarvestPlan& plan) = 0;
    // The seat's row of the permission window (yes or no, a price).
    virtual void AnswerRow(const MutuMod& mod, int seat, PermissionRound& round, int row) = 0;
    // The acting seat's button of the permission window once the rows are answered.
    virtual RoundMove MoveRound(const MutuMod& mod, int seat, const PermissionRound& round) = 0;
    // The seat's row of the election window.
    virtual void Vote(const MutuMod& mod, int seat, ElectionBallot& ballot, int row) = 0;
    // The paying city's choice in "Cost of Education".
    virtual void ChooseEducationCost(const MutuMod& mod, int seat, EducationCost& cost) = 0;
    // The exchange windows: the first city's owner (proposer) moves the units and says "&OK";
    // the second city's owner then agrees or not.
    virtual bool ProposeBarter(const MutuMod& mod, int seat, BarterDeal& deal) = 0;
    virtual bool AgreesToBarter(const MutuMod& mod, int seat, const BarterDeal& deal) = 0;
    virtual bool ProposeTrade(const MutuMod& mod, int seat, TradeDeal& deal) = 0;
    virtual bool AgreesToTrade(const MutuMod& mod, int seat, const TradeDeal& deal) = 0;
    // The finance window: the Banker issues (and, dealing with himself, does all), the
    // customer borrows or repays; true for "&OK".
    virtual void Issue(const MutuMod& mod, int seat, FinanceDeal& deal, int loansAsked) = 0;
    virtual int LoansWanted(const MutuMod& mod, int seat, const FinanceDeal& deal) = 0;
    // A person's visit to the seat as Banker: the balance up to which it lends him on demand
    // (FinanceDeal::SetLendingLimit), since what he will ask is known only in the window.
    virtual int LendingLimit(const MutuMod& mod, int seat, const FinanceDeal& deal) = 0;
    virtual bool Borrow(const MutuMod& mod, int seat, FinanceDeal& deal) = 0;
    // The President hands out the whole fund.
    virtual void DistributeFund(const MutuMod& mod, int seat, FundDistribution& distribution) = 0;
    // Auctions: taking part, one round of bids, handing the goods out over the winner's cities.
    virtual bool JoinsAuction(const MutuMod& mod, int seat, const AuctionNotice& notice) = 0;
    virtual void Bid(const MutuMod& mod, int seat, AuctionBids& bids, int round) = 0;
    virtual bool Collect(const MutuMod& mod, int seat, Collection& collection) = 0;
};

} // namespace ai
