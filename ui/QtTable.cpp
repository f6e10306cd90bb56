#include "ui/QtTable.h"

#include "ui/GameFileDialog.h"

#include "actions/frmAccept.h"
#include "actions/frmBarter.h"
#include "actions/frmEduCost.h"
#include "actions/frmTrade.h"
#include "actions/frmWork.h"
#include "finance/Collections.h"
#include "finance/frmAuction.h"
#include "finance/frmAuctionNotice.h"
#include "finance/frmCollections.h"
#include "finance/frmDistribution.h"
#include "finance/frmFinance.h"
#include "flow/frmElection.h"
#include "flow/NewGameChoice.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmGameInfo.h"
#include "flow/frmNewGame.h"
#include "flow/frmSkillDraw.h"
#include "flow/frmTutorial.h"
#include "ui/frmMsgBox.h"

#include <QCoreApplication>
#include <QLabel>

QtTable::QtTable(QWidget* owner) : owner_(owner) {}

QtTable::~QtTable()
{
    // Windows without an owner are ours to delete; owned ones go with their owner.
    if (!owner_) {
        delete msgBox_.data();
        delete tutorial_.data();
        delete work_.data();
        delete accept_.data();
        delete election_.data();
        delete eduCost_.data();
        delete barter_.data();
        delete trade_.data();
        delete finance_.data();
        delete distribution_.data();
        delete notice_.data();
        delete auction_.data();
        delete collections_.data();
        delete newGame_.data(); // before the windows it refers to
        delete choosePlayers_.data();
        delete gameInfo_.data();
        delete skillDraw_.data();
    }
}

frmMsgBox* QtTable::MsgBox()
{
    if (!msgBox_)
        msgBox_ = new frmMsgBox(owner_);
    return msgBox_;
}

frmTutorial* QtTable::Tutorial()
{
    if (!tutorial_)
        tutorial_ = new frmTutorial(owner_);
    return tutorial_;
}

frmWork* QtTable::Work()
{
    if (!work_)
        work_ = new frmWork(owner_);
    return work_;
}

frmAccept* QtTable::Accept()
{
    if (!accept_)
        accept_ = new frmAccept(owner_);
    return accept_;
}

frmElection* QtTable::Election()
{
    if (!election_)
        election_ = new frmElection(owner_);
    return election_;
}

frmEduCost* QtTable::EduCost()
{
    if (!eduCost_)
        eduCost_ = new frmEduCost(owner_);
    return eduCost_;
}

frmBarter* QtTable::BarterWindow()
{
    if (!barter_)
        barter_ = new frmBarter(owner_);
    return barter_;
}

frmTrade* QtTable::TradeWindow()
{
    if (!trade_)
        trade_ = new frmTrade(owner_);
    return trade_;
}

frmFinance* QtTable::Finance()
{
    if (!finance_)
        finance_ = new frmFinance(owner_);
    return finance_;
}

frmDistribution* QtTable::Distribution()
{
    if (!distribution_)
        distribution_ = new frmDistribution(owner_);
    return distribution_;
}

frmAuctionNotice* QtTable::NoticeWindow()
{
    if (!notice_)
        notice_ = new frmAuctionNotice(owner_);
    return notice_;
}

frmAuction* QtTable::AuctionWindow()
{
    if (!auction_)
        auction_ = new frmAuction(owner_);
    return auction_;
}

frmCollections* QtTable::CollectionsWindow()
{
    if (!collections_)
        collections_ = new frmCollections(owner_);
    return collections_;
}

frmChoosePlayers* QtTable::ChoosePlayers()
{
    if (!choosePlayers_)
        choosePlayers_ = new frmChoosePlayers(*this, owner_);
    return choosePlayers_;
}

frmGameInfo* QtTable::GameInfo()
{
    if (!gameInfo_)
        gameInfo_ = new frmGameInfo(owner_);
    return gameInfo_;
}

frmNewGame* QtTable::NewGameWindow()
{
    if (!newGame_)
        newGame_ = new frmNewGame(*ChoosePlayers(), *GameInfo(), owner_);
    return newGame_;
}

frmSkillDraw* QtTable::SkillDrawWindow()
{
    if (!skillDraw_)
        skillDraw_ = new frmSkillDraw(owner_);
    return skillDraw_;
}

int QtTable::AskMessage(const QString& prompt, int buttons, const QString& title)
{
    return MsgBox()->AskMessage(prompt, buttons, title);
}

void QtTable::ShowMessage(const QString& prompt, int buttons, const QString& title)
{
    MsgBox()->ShowMessage(prompt, buttons, title);
}

bool QtTable::ShowTutorialCard(const QString& title, const TutorialCard& card, bool boxTicked)
{
    return Tutorial()->ShowCard(title, card, boxTicked);
}

void QtTable::WaitForPick() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

QString QtTable::ChooseMap(bool cancelAllowed) { return chooseMap ? chooseMap(cancelAllowed) : QString(); }

QString QtTable::ChooseSaveFile(const QString& folder, const QString& fileName)
{
    return gamefiledialog::Choose(owner_, gamefiledialog::Mode::Save, folder, fileName, nativeFileDialogs);
}

QString QtTable::ChooseLoadFile(const QString& folder, const QString& fileName)
{
    return gamefiledialog::Choose(owner_, gamefiledialog::Mode::Load, folder, fileName, nativeFileDialogs);
}

bool QtTable::ChooseNewGame(NewGameChoice& choice)
{
    frmNewGame* newGame = NewGameWindow();
    const int players = newGame->Ask().toInt();
    if (players < 1)
        return false;
    choice.GameType = newGame->GameType();
    choice.Players = players;
    choice.Names = ChoosePlayers()->Names().mid(0, players);
    choice.Colors = ChoosePlayers()->Colors().mid(0, players);
    choice.Computer = ChoosePlayers()->Computer().mid(0, players);
    return true;
}

void QtTable::DrawSkillCards(SkillDraw& draw) { SkillDrawWindow()->Run(draw); }

bool QtTable::PlanHarvests(HarvestPlan& plan) { return Work()->Plan(plan); }

void QtTable::AskPermission(MainFlow& flow, PermissionRound& round) { Accept()->Ask(flow, round); }

void QtTable::Elect(ElectionBallot& ballot) { Election()->Elect(ballot); }

void QtTable::ChooseEducationCost(EducationCost& cost) { EduCost()->Choose(cost); }

bool QtTable::Barter(BarterDeal& deal) { return BarterWindow()->Exchange(deal); }
bool QtTable::Trade(TradeDeal& deal) { return TradeWindow()->Exchange(deal); }

bool QtTable::ManageFinances(FinanceDeal& deal) { return Finance()->Manage(deal); }

void QtTable::DistributeFund(FundDistribution& distribution) { Distribution()->Distribute(distribution); }

// The notice also prepares the auction's lot and the collection's debtor.
void QtTable::AskToAuction(AuctionNotice& notice)
{
    AuctionWindow()->ShowLot(notice.Lot());
    CollectionsWindow()->lblLoser->setText(notice.Debtor());
    NoticeWindow()->Ask(notice);
}
void QtTable::Bid(AuctionBids& bids) { AuctionWindow()->Run(bids); }
bool QtTable::Collect(Collection& collection) { return CollectionsWindow()->Collect(collection); }
