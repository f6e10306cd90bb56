/*
 * Declares the random seat, an ai::Seat whose only state is a reference to the RandomTable it was
 * built with. Every seat built on one table therefore shares that table's draw sequence, and the
 * order in which the table asks them shapes each seat's draws.
 */
#pragma once

// The random player: every move and every answer a random legal choice, drawn from the table's
// seeded generator, with the checks that only the move itself can make.

#include "ai/Seat.h"

class RandomTable;

class RandomSeat : public ai::Seat {
public:
    explicit RandomSeat(RandomTable& table) : table_(table) {}
    QString Kind() const override { return QStringLiteral("random"); }

    // Returning no cell makes the driver put the city back on the strip. A cell outside free makes
    // the driver throw.
    std::optional<ai::Cell> CitySite(const MutuMod& mod, int seat, const QList<ai::Cell>& free, bool mayPutBack) override;
    bool MovesCity(const MutuMod& mod, int seat) override;
    // The returned cell must be one of allowed, or the driver's pick step throws.
    ai::Cell Pick(const MutuMod& mod, int seat, const QList<ai::Cell>& allowed) override;
    void PlanProduction(ai::Moves& moves, int seat) override;
    void CityActions(ai::Moves& moves, int seat) override;
    void AfterProduction(ai::Moves& moves, int seat) override;

    int Answer(const MutuMod& mod, int seat, const QString& prompt, const QList<int>& offered) override;
    bool PlanHarvests(const MutuMod& mod, HarvestPlan& plan) override;
    void AnswerRow(const MutuMod& mod, int seat, PermissionRound& round, int row) override;
    ai::RoundMove MoveRound(const MutuMod& mod, int seat, const PermissionRound& round) override;
    void Vote(const MutuMod& mod, int seat, ElectionBallot& ballot, int row) override;
    void ChooseEducationCost(const MutuMod& mod, int seat, EducationCost& cost) override;
    bool ProposeBarter(const MutuMod& mod, int seat, BarterDeal& deal) override;
    // Accepts every barter. RandomTable::Barter asks only when the partner city belongs to a
    // different occupied seat than the proposer.
    bool AgreesToBarter(const MutuMod&, int, const BarterDeal&) override { return true; }
    bool ProposeTrade(const MutuMod& mod, int seat, TradeDeal& deal) override;
    bool AgreesToTrade(const MutuMod&, int, const TradeDeal&) override { return true; }
    void Issue(const MutuMod& mod, int seat, FinanceDeal& deal, int loansAsked) override;
    // Never asks for a loan, so in RandomTable::ManageFinances the banker's Issue always receives
    // zero loans asked from a random customer.
    int LoansWanted(const MutuMod&, int, const FinanceDeal&) override { return 0; }
    int LendingLimit(const MutuMod& mod, int seat, const FinanceDeal& deal) override;
    bool Borrow(const MutuMod& mod, int seat, FinanceDeal& deal) override;
    void DistributeFund(const MutuMod& mod, int seat, FundDistribution& distribution) override;
    bool JoinsAuction(const MutuMod& mod, int seat, const AuctionNotice& notice) override;
    void Bid(const MutuMod& mod, int seat, AuctionBids& bids, int round) override;
    bool Collect(const MutuMod& mod, int seat, Collection& collection) override;

private:
    // Not owned: the table must outlive the seat. The driver keeps its seats in a member declared
    // after the table, so the seats are destroyed first.
    RandomTable& table_;
};
