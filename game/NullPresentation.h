/*
 * Serves as the screen MutuMod falls back to when no view is set. Each override ignores its
 * arguments, so rules that call View() run unchanged with nothing drawn. Only the three methods
 * that return something give fixed answers.
 */
#pragma once

// The presentation of a game played without windows: every chore does nothing, the board
// picture always loads and the information window is never open.

#include "game/Presentation.h"

class NullPresentation final : public Presentation {
public:
    void CommandsChanged() override {}
    void BlinkTurn(int) override {}
    void LayoutMainWindow() override {}
    void ReleaseSizeLimits() override {}
    void ExplainIgnoredClick(const QString&) override {}
    void RedrawBoard() override {}
    void UpdateAllPics() override {}
    void RedrawCitiesAndMarkers() override {}
    void UpdateCityPic(int, int, int, int) override {}
    void RemoveCityPicture(int, int) override {}
    void ClearBoardPictures() override {}
    // Reports success without writing to *error, so after a true result the caller's error text is
    // whatever it held before.
    bool LoadMapPicture(const QString&, QString*) override { return true; }
    void ApplyBoardSettings() override {}
    void ResetBoardPointer() override {}
    void ShowDragPointer(int) override {}
    void MarkCell(int, int) override {}
    void UnmarkCell(int, int) override {}
    // A default BoardView: zoom entry -1, meaning no entry is checked, and both scroll values 0.
    BoardView CurrentBoardView() const override { return {}; }
    void RestoreBoardView(const BoardView&) override {}
    void DrawLine(int, int, int, int, const QColor&, int) override {}
    void PopLine() override {}
    void ShowCellMenu(bool) override {}
    void SetCityIcon(int, int) override {}
    void ShowCellPanels(int, int) override {}
    void RefreshCellPanels() override {}
    void LockCityInfoPanel(int, int) override {}
    void HideCityInfoPanel() override {}
    void RefreshCityPanels() override {}
    void UpdateCityFloat(int, int) override {}
    void CloseAllFloats() override {}
    void UpdateMoneyWindow() override {}
    void OpenMoneyWindow() override {}
    void InfoHarvestCursor(bool) override {}
    void UpdateInfoWindow(int) override {}
    // Reports the window as closed, so code that refreshes it only while it is open skips that
    // work.
    bool InfoWindowVisible() const override { return false; }
    void ShowInfoWindow(const QString&, int, int) override {}
    void ShowProducing() override {}
    void ShowConsuming() override {}
    // The events are discarded even when modal is true, so nothing waits for a player.
    void ShowEvents(int, const QStringList&, bool) override {}
    void ShowPlayOrder(const QStringList&, const QString&) override {}
    void ShowElectionResults(const QString&, const QString&) override {}
    void ShowScores() override {}
    void PrintScores() override {}
};
