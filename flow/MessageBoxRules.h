#pragma once

// The message box's rules, free of windows: which buttons a flag value gives, which icon and
// default button, the single-letter keys, and what happens to tabs in the prompt.

#include <QChar>
#include <QList>
#include <QString>

namespace mesgbox {

// The title that "App.Title" stands for.
QString AppTitle();
QString ResolveTitle(const QString& title);

// Flags beyond button set, icon and default button go to the platform's stock box.
bool UsesStockBox(int buttons);

// Result codes of the buttons of the set in buttons AND 15, left to right; empty outside 0..5.
QList<int> ButtonSet(int buttons);
// "&OK", "&Cancel", ... for the result codes 1..7.
QString ButtonCaption(int code);
// The result code of the set's cancel button, 0 when it has none.
int CancelButton(int buttons);
// 0 critical, 1 question, 2 exclamation, 3 information, -1 no icon.
int IconNumber(int buttons);
// Position (0-based, left to right) of the default button among the set's buttons.
int DefaultButtonPosition(int buttons);
// The result code a key stands for when that button is in the set, 0 otherwise.
int KeyResult(QChar key, int buttons);

// ShowMessage puts five spaces in place of every tab; the layout then turns the remaining tabs
// into single spaces.
QString ShowPrompt(const QString& prompt);
QString LayoutPrompt(const QString& prompt);

} // namespace mesgbox
