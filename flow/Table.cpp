/*
 * A notice defaults to a question whose prompt passes through ShowPrompt and whose answer is
 * dropped.
 */
#include "flow/Table.h"

#include "flow/MessageBoxRules.h"

void Table::ShowMessage(const QString& prompt, int buttons, const QString& title)
{
    AskMessage(mesgbox::ShowPrompt(prompt), buttons, title);
}
