#pragma once

// Floating city windows stay above everything; every modal window the game shows is lifted
// above them while it is open and put back afterwards, so no dialog is ever hidden.

class QDialog;
class QWidget;

// Floating city windows are the top-level widgets named "Float".
bool IsFloatingWindow(const QWidget* window);
void SetTopmost(QWidget* window, bool onTop);
// Showing them leaves out the windows whose property kSteppedAside is true.
void ShowFloats(bool visible);
inline constexpr char kSteppedAside[] = "steppedAside";
// Shows a dialog modally under the stacking rule; returns its result. A dialog already waiting
// further down is not run twice: the second call returns Rejected.
int ExecModal(QDialog* dialog);
