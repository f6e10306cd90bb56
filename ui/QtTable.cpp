#include "ui/QtTable.h"

#include "flow/frmTutorial.h"
#include "ui/frmMsgBox.h"

#include <QCoreApplication>

QtTable::QtTable(QWidget* owner) : owner_(owner) {}

QtTable::~QtTable()
{
    // Windows without an owner are ours to delete; owned ones go with their owner.
    if (!owner_) {
        delete msgBox_.data();
        delete tutorial_.data();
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

// The New Game and Draw Skill Cards dialogs are being built.
bool QtTable::ChooseNewGame(NewGameChoice&) { return false; }
void QtTable::DrawSkillCards(SkillDraw&) {}

// The production, permission and election windows are being built.
bool QtTable::PlanHarvests(HarvestPlan&) { return false; }
void QtTable::AskPermission(MainFlow&, PermissionRound&) {}
void QtTable::Elect(ElectionBallot&) {}

// The "Cost of Education" window is being built; until then nothing is paid.
void QtTable::ChooseEducationCost(EducationCost&) {}

// The barter and trade windows are being built; until then every exchange is cancelled.
bool QtTable::Barter(BarterDeal&) { return false; }
bool QtTable::Trade(TradeDeal&) { return false; }
