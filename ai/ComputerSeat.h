#pragma once

// The computer player: one strategy for every game type, aimed by the goal its scoring sets
// (ai/Goal.h). Each decision family lives in a file of its own: city sites, production,
// lines, education, exchanges, finance and the table's questions. It sees what a person at the
// seat would see: the board, the cities' stocks and the money window, never another seat's
// choices in an open window. For a given seed it decides the same way every time.

#include "ai/Seat.h"
#include "game/Random.h"

#include <array>
#include <vector>

namespace ai {

struct DecisionTimes {
    long long Count = 0;
    double Seconds = 0; // all decisions
    double Worst = 0;   // the slowest one
    std::vector<float> Each; // every decision's seconds, for the median
};

class ComputerSeat : public Seat {
public:
    explicit ComputerSeat(uint64_t seed);
    QString Kind() const override { return QStringLiteral("cpu"); }
    const DecisionTimes& Times() const { return timing_; }

    std::optional<Cell> CitySite(const MutuMod& mod, int seat, const QList<Cell>& free, bool mayPutBack) override;
    bool MovesCity(const MutuMod&, int) override { return false; }
    Cell Pick(const MutuMod& mod, int seat, const QList<Cell>& allowed) override;
    void PlanProduction(Moves& moves, int seat) override;
    void CityActions(Moves& moves, int seat) override;
    void AfterProduction(Moves& moves, int seat) override;

    int Answer(const MutuMod& mod, int seat, const QString& prompt, const QList<int>& offered) override;
    bool PlanHarvests(const MutuMod& mod, HarvestPlan& plan) override;
    void AnswerRow(const MutuMod& mod, int seat, PermissionRound& round, int row) override;
    RoundMove MoveRound(const MutuMod& mod, int seat, const PermissionRound& round) override;
    void Vote(const MutuMod& mod, int seat, ElectionBallot& ballot, int row) override;
    void ChooseEducationCost(const MutuMod& mod, int seat, EducationCost& cost) override;
    bool ProposeBarter(const MutuMod& mod, int seat, BarterDeal& deal) override;
    bool AgreesToBarter(const MutuMod& mod, int seat, const BarterDeal& deal) override;
    bool ProposeTrade(const MutuMod& mod, int seat, TradeDeal& deal) override;
    bool AgreesToTrade(const MutuMod& mod, int seat, const TradeDeal& deal) override;
    void Issue(const MutuMod& mod, int seat, FinanceDeal& deal, int loansAsked) override;
    int LoansWanted(const MutuMod& mod, int seat, const FinanceDeal& deal) override;
    int LendingLimit(const MutuMod& mod, int seat, const FinanceDeal& deal) override;
    bool Borrow(const MutuMod& mod, int seat, FinanceDeal& deal) override;
    void DistributeFund(const MutuMod& mod, int seat, FundDistribution& distribution) override;
    bool JoinsAuction(const MutuMod& mod, int seat, const AuctionNotice& notice) override;
    void Bid(const MutuMod& mod, int seat, AuctionBids& bids, int round) override;
    bool Collect(const MutuMod& mod, int seat, Collection& collection) override;

    // An exchange the seat means to propose when its window opens: units of each resource the
    // first city gives (positive) or receives (negative), and a price per unit sold.
    struct Intent {
        std::array<int, 5> Units{};
        int Price = 0;
        bool Pending = false;
    };

private:
    friend class DecisionClock;
    void BuildLines(Moves& moves, int seat);
    void Educate(Moves& moves, int seat);
    void Exchange(Moves& moves, int seat, bool afterProduction);
    void Finance(Moves& moves, int seat);
    bool TryExchange(Moves& moves, const struct CityRef& from, const struct CityRef& to,
                     const std::array<int, 5>& units, int price);

    DecisionTimes timing_;
    SeededRandom dice_;
    Intent exchange_;
    int loansPlanned_ = 0;   // loans the seat means to take at its next visit to the bank
    int repayPlanned_ = 0;   // hundreds it means to repay there
    std::array<int, 5> auctionLot_{}; // the lot of the auction the seat was last invited to
};

} // namespace ai
