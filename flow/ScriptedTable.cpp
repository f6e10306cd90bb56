#include "flow/ScriptedTable.h"

#include "flow/MessageBoxRules.h"
#include "flow/TutorialCards.h"

#include <stdexcept>

int ScriptedTable::AskMessage(const QString& prompt, int buttons, const QString& title)
{
    if (answers_.empty())
        throw std::logic_error("unscripted question: " + prompt.toStdString());
    const int answer = answers_.front();
    answers_.pop_front();
    if (!mesgbox::UsesStockBox(buttons) && !mesgbox::ButtonSet(buttons).contains(answer))
        throw std::logic_error("scripted answer " + std::to_string(answer) +
                               " is not a button of: " + prompt.toStdString());
    messages.append({mesgbox::LayoutPrompt(prompt), buttons, mesgbox::ResolveTitle(title), false,
                     answer});
    return answer;
}

void ScriptedTable::ShowMessage(const QString& prompt, int buttons, const QString& title)
{
    const int answer = mesgbox::ButtonSet(buttons).value(0, msg::OK);
    messages.append({mesgbox::ShowPrompt(prompt), buttons, mesgbox::ResolveTitle(title), true,
                     answer});
}

bool ScriptedTable::ShowTutorialCard(const QString& title, const TutorialCard& card,
                                     bool boxTicked)
{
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
