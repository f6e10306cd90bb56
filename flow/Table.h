#pragma once

// How the core asks the players: every question and notice of the rules goes through this
// interface. The Qt implementation shows the game's windows; a scripted one answers in tests.

#include <QString>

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
struct NewGameChoice;
class PermissionRound;
class SkillDraw;
class TradeDeal;
struct TutorialCard;

// The message box's flag values and result codes (the stock box's convention).
namespace msg {
enum Buttons : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
};
enum Icons : int { Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum DefaultButtons : int { DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512 };
enum Result { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
} // namespace msg

class Table {
public:
    virtual ~Table() = default;

    // A question: returns the result code of the button pressed. A title of "App.Title" stands
    // for the application's title.
    virtual int AskMessage(const QString& prompt, int buttons, const QString& title) = 0;
    // A notice: every tab of the prompt becomes five spaces, the answer is dropped.
    virtual void ShowMessage(const QString& prompt, int buttons, const QString& title);

    // Shows one tutorial card modally with the "do not show" box ticked in advance when asked;
    // returns whether the box was ticked when the card was closed.
    virtual bool ShowTutorialCard(const QString& title, const TutorialCard& card,
                                  bool boxTicked) = 0;

    // Called over and over while the Banker or the President is to pick a city: the window
    // processes events until a click makes the pick; a scripted player makes it through the
    // board click command.
    virtual void WaitForPick() = 0;

    // ---- A new game.
    // "New Game" and "Choose Players": the type, the number of players, their names and colours.
    // False when the players cancelled; the choice then says nothing.
    virtual bool ChooseNewGame(NewGameChoice& choice) = 0;
    // The map chooser: a map's short name ("Random" for a map just generated), or "" when
    // cancelled. Without cancelAllowed a map must be chosen.
    virtual QString ChooseMap(bool cancelAllowed) = 0;
    // "Draw Skill Cards": every player in the draw draws in turn (SkillDraw::Draw) until it is done.
    virtual void DrawSkillCards(SkillDraw& draw) = 0;

    // ---- During a game.
    // The production window for one city: true when the plan is to be committed ("&OK").
    virtual bool PlanHarvests(HarvestPlan& plan) = 0;
    // The permission window: the players answer until round.Accept(flow) succeeds ("&OK" or the
    // star) or they cancel.
    virtual void AskPermission(MainFlow& flow, PermissionRound& round) = 0;
    // The election window: every voter chooses a candidate (and, with a campaign fund, what to
    // commit); the caller counts.
    virtual void Elect(ElectionBallot& ballot) = 0;
    // "Cost of Education": the paying city chooses a unit or a sum; the window closes by "&OK".
    virtual void ChooseEducationCost(EducationCost& cost) = 0;
    // The barter and the trade windows: the players move units (and money) between the two
    // cities; true for "&OK", false for "&Cancel". The caller makes the exchange.
    virtual bool Barter(BarterDeal& deal) = 0;
    virtual bool Trade(TradeDeal& deal) = 0;
    // "Finance": true for "&OK"; the caller commits the window's values and holds the round.
    virtual bool ManageFinances(FinanceDeal& deal) = 0;
    // "Distribution": the President gives the whole fund away; the window only closes by "&OK"
    // once nothing is left.
    virtual void DistributeFund(FundDistribution& distribution) = 0;
    // The auction notice: each asked player answers whether he takes part.
    virtual void AskToAuction(AuctionNotice& notice) = 0;
    // The auction: the participants bid.
    virtual void Bid(AuctionBids& bids) = 0;
    // The winner hands the goods out over his cities; true for "&OK".
    virtual bool Collect(Collection& collection) = 0;

    // ---- Saved games: the file dialogs, opening in folder with fileName filled in. The full path
    // chosen, or "" when cancelled. The open dialog only accepts a file that exists.
    virtual QString ChooseSaveFile(const QString& folder, const QString& fileName) = 0;
    virtual QString ChooseLoadFile(const QString& folder, const QString& fileName) = 0;
};
