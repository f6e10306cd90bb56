#pragma once

// The table the players sit at: the core's questions shown in the game's own windows.

#include "flow/Table.h"

#include <QPointer>
#include <functional>

class ComputerTurns;
class MutuMod;
class QWidget;
class frmAccept;
class frmBarter;
class frmEduCost;
class frmAuction;
class frmAuctionNotice;
class frmCollections;
class frmDistribution;
class frmFinance;
class frmElection;
class frmChoosePlayers;
class frmGameInfo;
class frmMsgBox;
class frmNewGame;
class frmSkillDraw;
class frmTrade;
class frmTutorial;
class frmWork;

class QtTable : public Table {
public:
    // owner: the main window, which the windows stay above.
    explicit QtTable(QWidget* owner);
    ~QtTable() override;

    int AskMessage(const QString& prompt, int buttons, const QString& title) override;
    void ShowMessage(const QString& prompt, int buttons, const QString& title) override;
    bool ShowTutorialCard(const QString& title, const TutorialCard& card, bool boxTicked) override;
    // The players pick by clicking the board: keep the windows going until something happens.
    void WaitForPick() override;

    bool ChooseNewGame(NewGameChoice& choice) override;
    QString ChooseMap(bool cancelAllowed) override;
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
    QString ChooseSaveFile(const QString& folder, const QString& fileName) override;
    QString ChooseLoadFile(const QString& folder, const QString& fileName) override;

    // The platform's own file dialogs, or Qt's (which tests can answer).
    bool nativeFileDialogs = true;

    // The computer seats of the game: their parts of the questions are answered by them, and a
    // window opens only for the people it asks. Unset: everyone is a person.
    ComputerTurns* computers = nullptr;
    MutuMod* mod = nullptr;

    // The map chooser belongs to the main window's map commands.
    std::function<QString(bool cancelAllowed)> chooseMap;

    // The windows, each made when first asked for and then reused.
    frmMsgBox* MsgBox();
    // Runs ask on the message box, or on a second one while the first is open.
    int OnFreeMsgBox(const std::function<int(frmMsgBox&)>& ask);
    frmTutorial* Tutorial();
    frmWork* Work();
    frmAccept* Accept();
    frmElection* Election();
    frmEduCost* EduCost();
    // Named apart from the Barter and Trade questions.
    frmBarter* BarterWindow();
    frmTrade* TradeWindow();
    frmFinance* Finance();
    frmDistribution* Distribution();
    frmAuctionNotice* NoticeWindow();
    frmAuction* AuctionWindow();
    frmCollections* CollectionsWindow();
    frmNewGame* NewGameWindow();
    frmChoosePlayers* ChoosePlayers();
    frmGameInfo* GameInfo();
    frmSkillDraw* SkillDrawWindow();

private:
    // The computer seat of a player's name or city name; 0 for a person or nobody.
    int ComputerOf(const QString& name) const;
    bool Computer(int seat) const;

    QPointer<QWidget> owner_;
    QPointer<frmMsgBox> msgBox_;
    QPointer<frmTutorial> tutorial_;
    QPointer<frmWork> work_;
    QPointer<frmAccept> accept_;
    QPointer<frmElection> election_;
    QPointer<frmEduCost> eduCost_;
    QPointer<frmBarter> barter_;
    QPointer<frmTrade> trade_;
    QPointer<frmFinance> finance_;
    QPointer<frmDistribution> distribution_;
    QPointer<frmAuctionNotice> notice_;
    QPointer<frmAuction> auction_;
    QPointer<frmCollections> collections_;
    QPointer<frmNewGame> newGame_;
    QPointer<frmChoosePlayers> choosePlayers_;
    QPointer<frmGameInfo> gameInfo_;
    QPointer<frmSkillDraw> skillDraw_;
};
