#pragma once

// The table of games played without windows: each question goes to the seat it concerns (a
// random or a computer player). The random players draw from the table's own seeded generator;
// the game's own dice are separate, so the players' choices do not shift the rules' rolls.

#include "ai/Seat.h"
#include "flow/NewGameChoice.h"
#include "flow/Table.h"
#include "game/Random.h"

#include <array>
#include <functional>
#include <map>
#include <optional>

class RandomTable : public Table {
public:
    RandomTable(uint64_t seed, int gameType, int players, QString mapName);

    // The game whose players sit here, and who sits in each seat 1..6.
    void SetGame(const MutuMod* mod) { mod_ = mod; }
    void SetSeat(int seat, ai::Seat* s) { seats_[size_t(seat)] = s; }
    ai::Seat* SeatAt(int seat) const { return seat >= 1 && seat <= 6 ? seats_[size_t(seat)] : nullptr; }
    // The seat whose move is under way (0 none): it presses the permission window's buttons
    // and proposes the exchanges it started.
    int Acting = 0;

    // 0..n-1; 0 when n < 1.
    int Pick(int n);
    bool Chance(double probability) { return dice_.Rnd() < probability; }
    // The random players' one answer to the current question, drawn the first time it is asked.
    int GroupAnswer(const QList<int>& offered, const std::function<int()>& draw);

    int AskMessage(const QString& prompt, int buttons, const QString& title) override;
    void ShowMessage(const QString& prompt, int buttons, const QString& title) override;
    bool ShowTutorialCard(const QString& title, const TutorialCard& card, bool boxTicked) override;
    void WaitForPick() override;
    bool ChooseNewGame(NewGameChoice& choice) override;
    QString ChooseMap(bool cancelAllowed) override;
    // The players never save or load.
    QString ChooseSaveFile(const QString&, const QString&) override { return {}; }
    QString ChooseLoadFile(const QString&, const QString&) override { return {}; }
    void DrawSkillCards(SkillDraw& draw) override;
    bool PlanHarvests(HarvestPlan& plan) override;
    void AskPermission(MainFlow& flow, PermissionRound& round) override;
    void Elect(ElectionBallot& ballot) override;
    void ChooseEducationCost(EducationCost& cost) override;
    bool Barter(BarterDeal& deal) override;
    bool Trade(TradeDeal& deal) override;
    bool ManageFinances(FinanceDeal& deal) override;
    void DistributeFund(FundDistribution& distribution) override;
    void AskToAuction(AuctionNotice& notice) override;
    void Bid(AuctionBids& bids) override;
    bool Collect(Collection& collection) override;

    // The acting player makes a Bank or Capitol pick on the board.
    std::function<void()> onWaitForPick;
    // Each auction's steps, for the driver's audit: the answered notice, the bids, and the
    // collection before the winner hands the goods out.
    std::function<void(const AuctionNotice&)> onNoticed;
    std::function<void(const AuctionBids&)> onBidden;
    std::function<void(const Collection&)> onCollecting;
    // Questions asked and refused, by kind, for the game's counters.
    int Questions = 0;
    QString LastNotice; // the text of the last notice shown
    // Windows the players went through, by kind, for the game's counters.
    std::map<QString, int> Moves;
    int Refusals = 0;

private:
    // The seat of a player's name or of a city's display name ("Alex City 1"); 0 when none.
    int SeatOf(const QString& name) const;
    int ActingOr(int fallback) const;

    SeededRandom dice_;
    int gameType_;
    int players_;
    QString mapName_;
    const MutuMod* mod_ = nullptr;
    std::array<ai::Seat*, 7> seats_{};
    std::optional<int> groupAnswer_;
};
