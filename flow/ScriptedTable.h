#pragma once

// A table that answers from a script: for tests and headless games. Every question and notice
// is recorded; a question without a scripted answer, or with an answer its box does not offer,
// is an error of the script.

#include "flow/NewGameChoice.h"
#include "flow/Table.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

class ScriptedTable : public Table {
public:
    struct Message {
        QString prompt;
        int buttons = 0;
        QString title; // "App.Title" already resolved
        bool notice = false;
        int answer = 0;
    };
    struct Card {
        QString title;
        int number = 0;
        bool boxTicked = false; // as shown
    };

    // Queues the result code of the next question.
    void AnswerMessage(int code) { answers_.push_back(code); }
    // Queues the state of the "do not show" box when the next card closes; without one the
    // box is closed as it was shown.
    void AnswerCard(bool boxTicked) { cardAnswers_.push_back(boxTicked); }
    bool Exhausted() const { return answers_.empty() && cardAnswers_.empty(); }

    int AskMessage(const QString& prompt, int buttons, const QString& title) override;
    void ShowMessage(const QString& prompt, int buttons, const QString& title) override;
    bool ShowTutorialCard(const QString& title, const TutorialCard& card, bool boxTicked) override;
    // Runs onWaitForPick; without one a pick is an error of the script.
    void WaitForPick() override;
    // The next queued choice (nullopt: cancelled); none queued is an error of the script.
    bool ChooseNewGame(NewGameChoice& choice) override;
    // The next queued map name ("" cancels); none queued is an error of the script.
    QString ChooseMap(bool cancelAllowed) override;
    // Every player draws in turn.
    void DrawSkillCards(SkillDraw& draw) override;

    // Each runs the window's part: the players' clicks on the working state. Without one the
    // question is an error of the script.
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
    std::function<void(AuctionNotice&)> onAuctionNotice;
    std::function<void(AuctionBids&)> onBid;
    std::function<bool(Collection&)> onCollect;
    std::function<void(FundDistribution&)> onDistribute;
    std::function<bool(FinanceDeal&)> onFinance;
    std::function<bool(BarterDeal&)> onBarter;
    std::function<bool(TradeDeal&)> onTrade;
    std::function<void(EducationCost&)> onEducationCost;
    std::function<bool(HarvestPlan&)> onPlanHarvests;
    std::function<void(MainFlow&, PermissionRound&)> onPermission;
    std::function<void(ElectionBallot&)> onElect;

    std::deque<std::optional<NewGameChoice>> newGames;
    std::deque<QString> maps;
    QStringList skillDrawers; // the players who drew, in order

    std::function<void()> onWaitForPick;

    // The next queued path ("" cancels); none queued is an error of the script. The dialogs'
    // folder and file name are recorded as "folder|name".
    QString ChooseSaveFile(const QString& folder, const QString& fileName) override;
    QString ChooseLoadFile(const QString& folder, const QString& fileName) override;
    std::deque<QString> saveFiles;
    std::deque<QString> loadFiles;
    QStringList fileDialogs;

    QList<Message> messages;
    QList<Card> cards;

private:
    std::deque<int> answers_;
    std::deque<bool> cardAnswers_;
};
