#pragma once

// The chores the rules ask of the screen: redraws, refreshes and windows that only show
// something. The main window implements every one of them and NullPresentation does nothing, for
// games played without windows. There are no default bodies, so a chore an implementation
// forgets does not compile. Nothing here decides anything: questions to the players go through
// the Table, and rules are called directly.

#include <QColor>
#include <QString>
#include <QStringList>

class Presentation {
public:
    virtual ~Presentation() = default;

    // ---- The main window.
    // The flow's commands changed (MainFlow::Commands()): show them.
    virtual void CommandsChanged() = 0;
    // The turn indicator shows a new player: blink it this many times.
    virtual void BlinkTurn(int times) = 0;
    virtual void LayoutMainWindow() = 0;
    // Leaving the program: the window may become any size again.
    virtual void ReleaseSizeLimits() = 0;
    // A click the rules ignore: the status bar says why for a few seconds, with no window.
    virtual void ExplainIgnoredClick(const QString& why) = 0;

    // ---- The board.
    // Cell labels and the whole board drawn again.
    virtual void RedrawBoard() = 0;
    // Every placed city's picture drawn again.
    virtual void UpdateAllPics() = 0;
    // The cities and markers of the remembered cell drawn again.
    virtual void RedrawCitiesAndMarkers() = 0;
    // The city picture on cell (x, y) for the player at the given skill; it shows the wealth.
    virtual void UpdateCityPic(int x, int y, int player, int skill) = 0;
    // A city's picture and mask taken off its cell.
    virtual void RemoveCityPicture(int x, int y) = 0;
    // Every city picture and every line taken off the board.
    virtual void ClearBoardPictures() = 0;
    // The board picture of a map about to be shown; false, with *error, when it cannot be read.
    virtual bool LoadMapPicture(const QString& path, QString* error) = 0;
    // The board model changed: the control takes its settings and draws it.
    virtual void ApplyBoardSettings() = 0;
    // The board's pointer back to the ordinary arrow (the strip's too).
    virtual void ResetBoardPointer() = 0;
    // While a city is dragged the board and the strip show its picture as the pointer.
    virtual void ShowDragPointer(int picture) = 0;
    // The white outline of the marked cell, and its removal (the cell drawn again without it).
    virtual void MarkCell(int x, int y) = 0;
    virtual void UnmarkCell(int x, int y) = 0;
    // How the board is looked at: the checked zoom entry (2, 4, 8, 99 "Fit to Window", -1 none)
    // and the scroll bars. A saved game keeps it; restoring applies the zoom when another entry
    // is checked (the cell resource labels follow) and then the scroll values.
    struct BoardView {
        int ZoomEntry = -1;
        int HScroll = 0;
        int VScroll = 0;
        bool operator==(const BoardView&) const = default;
    };
    virtual BoardView CurrentBoardView() const = 0;
    virtual void RestoreBoardView(const BoardView& view) = 0;
    // A line between two cells with 0.1 left out at each end; PopLine removes the last one.
    virtual void DrawLine(int x1, int y1, int x2, int y2, const QColor& color, int width) = 0;
    virtual void PopLine() = 0;
    // The right-button popup of the clicked cell; "Show &City Info" enabled only for a city.
    virtual void ShowCellMenu(bool cityInfoEnabled) = 0;
    // The player's city icon on the strip shows the skill of the next city to place.
    virtual void SetCityIcon(int player, int skill) = 0;

    // ---- Panels and windows beside the board.
    // The terrain and city panels show cell (x, y); (0, 0) clears them.
    virtual void ShowCellPanels(int x, int y) = 0;
    virtual void RefreshCellPanels() = 0;
    // The city panel shows the city of the player being placed, whatever the pointer is over.
    virtual void LockCityInfoPanel(int player, int city) = 0;
    virtual void HideCityInfoPanel() = 0;
    // Floating city windows: all of them, one city's, closing them all.
    virtual void RefreshCityPanels() = 0;
    virtual void UpdateCityFloat(int player, int city) = 0;
    virtual void CloseAllFloats() = 0;
    virtual void UpdateMoneyWindow() = 0;
    // In Making Money and Autonomy the money window opens when a game starts or is loaded.
    virtual void OpenMoneyWindow() = 0;

    // ---- The player information window.
    // The resource values of the all-players table take clicks (the harvest cursor) or not.
    virtual void InfoHarvestCursor(bool on) = 0;
    // Fills the window in a mode: 1 new production, 2 current resources.
    virtual void UpdateInfoWindow(int mode) = 0;
    virtual bool InfoWindowVisible() const = 0;
    virtual void ShowInfoWindow(const QString& caption, int page, int player) = 0;

    // ---- Windows that only show something and close when the players have looked.
    // "Producing Resources !" (3 s) and "Consuming Resources !" (2 s), closing themselves.
    virtual void ShowProducing() = 0;
    virtual void ShowConsuming() = 0;
    // The events window gets the generation's production events; modal shows it at once.
    virtual void ShowEvents(int generation, const QStringList& events, bool modal) = 0;
    // "Order of Game Play": the players in order; the Banker's name when one was just drawn.
    virtual void ShowPlayOrder(const QStringList& lines, const QString& banker) = 0;
    // "Election Results": the winner, and the campaign fund when it is not empty.
    virtual void ShowElectionResults(const QString& winner, const QString& fund) = 0;
    // The scores window, prepared and shown modally; printing the score sheet.
    virtual void ShowScores() = 0;
    virtual void PrintScores() = 0;
};
