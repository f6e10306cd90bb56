#pragma once

// Where windows open: the main window fills most of its screen the first time and comes back
// where the player left it, never larger than the screen; dialogs and notices open centred on
// the main window and wholly on the screen.

#include <QByteArray>
#include <QRect>

class QWidget;

namespace windowplace {

// The frame of a window of frameSize centred on over, moved as little as needed to lie within
// screen (a frame larger than the screen keeps its top left corner on it).
QRect CentredWithin(const QSize& frameSize, const QRect& over, const QRect& screen);

// The main window of the application: the visible top-level window that is not a dialog.
QWidget* MainWindow(const QWidget* besides = nullptr);

// Moves a top-level window so that it is centred on the main window and on its screen; with no
// main window shown, centred on the screen.
void CentreOnMainWindow(QWidget* window);

// Gives the main window the size and place remembered in the settings under key, or, the first
// time, most of its screen; either way no larger than the screen's free area.
void RestoreMainWindow(QWidget* window, const QString& key);
// Once the window is shown and its frame known: shrinks and moves it to lie wholly on its screen.
void KeepOnScreen(QWidget* window);
// Remembers size, place and maximised state under key.
void RememberMainWindow(const QWidget* window, const QString& key);

} // namespace windowplace
