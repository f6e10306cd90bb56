/*
 * Answers every Table question from queues and callbacks that a test fills in beforehand. Each
 * question takes the front of its queue or runs its callback. A std::logic_error is thrown when
 * the script has nothing left, or when it gives an answer the box does not offer. Messages, cards,
 * file dialogs and skill drawers are appended to public lists, so a test can check afterwards what
 * was asked and in what order.
 */
#include "flow/ScriptedTable.h"

#include "flow/MessageBoxRules.h"
#include "flow/SkillDraw.h"
#include "flow/TutorialCards.h"

#include <stdexcept>
#include <string>

int ScriptedTable::AskMessage(const QString& prompt, int buttons, const QString& title)
{
    if (answers_.empty())
        throw std::logic_error("unscripted question: " + prompt.toStdString());
    const int answer = answers_.front();
    answers_.pop_front();
    // The answer is checked against ButtonSet only for boxes that UsesStockBox rejects; a stock
    // box takes any queued code.
    if (!mesgbox::UsesStockBox(buttons) && !mesgbox::ButtonSet(buttons).contains(answer))
        throw std::logic_error("scripted answer " + std::to_string(answer) +
                               " is not a button of: " + prompt.toStdString());
    // Recorded as a question (notice false), with the prompt passed through LayoutPrompt, the
    // title resolved and the scripted code as the answer.
    messages.append({mesgbox::LayoutPrompt(prompt), buttons, mesgbox::ResolveTitle(title), false,
                     answer});
    return answer;
}

void ScriptedTable::ShowMessage(const QString& prompt, int buttons, const QString& title)
{
    // A notice consumes no queued answer. It records the first code of the box's button set, or
    // msg::OK when the set is empty, and lays the prompt out with ShowPrompt instead of
    // LayoutPrompt.
    const int answer = mesgbox::ButtonSet(buttons).value(0, msg::OK);
    messages.append({mesgbox::ShowPrompt(prompt), buttons, mesgbox::ResolveTitle(title), true,
                     answer});
}

bool ScriptedTable::ShowTutorialCard(const QString& title, const TutorialCard& card,
                                     bool boxTicked)
{
    // Recorded before the queue is read, so the Card keeps the box as it was shown, not as it was
    // closed.
    cards.append({title, card.number, boxTicked});
    if (cardAnswers_.empty())
        return boxTicked;
    const bool answer = cardAnswers_.front();
    cardAnswers_.pop_front();
    return answer;
}

void ScriptedTable::WaitForPick()
{
    if (!onWaitForPick)
        throw std::logic_error("unscripted pick");
    onWaitForPick();
}

namespace {

// Shared by both file dialogs: pops the next path and names the dialog in the error when its queue
// is empty.
QString NextFile(std::deque<QString>& files, const char* dialog)
{
    if (files.empty())
        throw std::logic_error(std::string("the script has no ") + dialog + " file left");
    const QString path = files.front();
    files.pop_front();
    return path;
}

} // namespace

QString ScriptedTable::ChooseSaveFile(const QString& folder, const QString& fileName)
{
    // Recorded before the queue is checked, so a dialog that throws still appears in fileDialogs.
    fileDialogs << folder + QLatin1Char('|') + fileName;
    return NextFile(saveFiles, "save");
}

QString ScriptedTable::ChooseLoadFile(const QString& folder, const QString& fileName)
{
    fileDialogs << folder + QLatin1Char('|') + fileName;
    return NextFile(loadFiles, "load");
}

bool ScriptedTable::ChooseNewGame(NewGameChoice& choice)
{
    if (newGames.empty())
        throw std::logic_error("the script has no New Game choice left");
    // A queued nullopt is a cancelled dialog and leaves choice untouched.
    const std::optional<NewGameChoice> next = newGames.front();
    newGames.pop_front();
    if (!next)
        return false;
    choice = *next;
    return true;
}

QString ScriptedTable::ChooseMap(bool)
{
    if (maps.empty())
        throw std::logic_error("the script has no map choice left");
    const QString name = maps.front();
    maps.pop_front();
    return name;
}

void ScriptedTable::DrawSkillCards(SkillDraw& draw)
{
    // Records each drawer's name before Draw moves the draw on to the next seat, so skillDrawers
    // follows the seat order.
    while (!draw.Done()) {
        skillDrawers << draw.CurrentName();
        draw.Draw();
    }
}

bool ScriptedTable::PlanHarvests(HarvestPlan& plan)
{
    // Like every callback question below, an unset callback throws, and the result is whatever the
    // callback returns.
    if (!onPlanHarvests)
        throw std::logic_error("the script has no production window answer");
    return onPlanHarvests(plan);
}

void ScriptedTable::AskPermission(MainFlow& flow, PermissionRound& round)
{
    if (!onPermission)
        throw std::logic_error("the script has no permission round answer");
    onPermission(flow, round);
}

void ScriptedTable::Elect(ElectionBallot& ballot)
{
    if (!onElect)
        throw std::logic_error("the script has no election answer");
    onElect(ballot);
}

void ScriptedTable::ChooseEducationCost(EducationCost& cost)
{
    if (!onEducationCost)
        throw std::logic_error("the script has no education cost answer");
    onEducationCost(cost);
}

bool ScriptedTable::Barter(BarterDeal& deal)
{
    if (!onBarter)
        throw std::logic_error("the script has no barter answer");
    return onBarter(deal);
}

bool ScriptedTable::Trade(TradeDeal& deal)
{
    if (!onTrade)
        throw std::logic_error("the script has no trade answer");
    return onTrade(deal);
}

bool ScriptedTable::ManageFinances(FinanceDeal& deal)
{
    if (!onFinance)
        throw std::logic_error("the script has no finance answer");
    return onFinance(deal);
}

void ScriptedTable::DistributeFund(FundDistribution& distribution)
{
    if (!onDistribute)
        throw std::logic_error("the script has no distribution answer");
    onDistribute(distribution);
}

void ScriptedTable::AskToAuction(AuctionNotice& notice)
{
    if (!onAuctionNotice)
        throw std::logic_error("the script has no auction notice answer");
    onAuctionNotice(notice);
}

void ScriptedTable::Bid(AuctionBids& bids)
{
    if (!onBid)
        throw std::logic_error("the script has no bids");
    onBid(bids);
}

bool ScriptedTable::Collect(Collection& collection)
{
    if (!onCollect)
        throw std::logic_error("the script has no collection answer");
    return onCollect(collection);
}
