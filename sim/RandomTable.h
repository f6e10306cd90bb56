#pragma once

// A table whose players answer every question with a random legal choice from their own seeded
// generator, for games played without windows. The game's own dice are separate, so the
// players' choices do not shift the rules' rolls.

#include "flow/NewGameChoice.h"
#include "flow/Table.h"
#include "game/Random.h"

#include <functional>
#include <map>

class RandomTable : public Table {
public:
    RandomTable(uint64_t seed, int gameType, int players, QString mapName);

    // 0..n-1; 0 when n < 1.
    int Pick(int n);
    bool Chance(double probability) { return dice_.Rnd() < probability; }

    int AskMessage(const QString& prompt, int buttons, const QString& title) override;
    void ShowMessage(const QString& prompt, int buttons, const QString& title) override;
    bool ShowTutorialCard(const QString& title, const TutorialCard& card, bool boxTicked) override;
    void WaitForPick() override;
    bool ChooseNewGame(NewGameChoice& choice) override;
    QString ChooseMap(bool cancelAllowed) override;
    // The random players never save or load.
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
    SeededRandom dice_;
    int gameType_;
    int players_;
    QString mapName_;
};
