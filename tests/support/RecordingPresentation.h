/*
 * Implements the Presentation interface by appending one text line per call to Calls, so rules
 * tests can check what was asked of the display; no call draws anything. Each line starts with the
 * method name, followed by its arguments in a fixed format. Matching filters the lines by prefix.
 * Besides Calls, only the info-window flag and the board view keep state that later calls return.
 */
#pragma once

// A presentation that writes down what the rules asked of it, one line per call.

#include "game/Presentation.h"

#include <QString>
#include <QStringList>

class RecordingPresentation : public Presentation {
public:
    QStringList Calls;
    // Set by ShowInfoWindow and read back by InfoWindowVisible. Nothing in this class sets it
    // false again.
    bool InfoOpen = false;

    void CommandsChanged() override {} // too frequent to be worth a line
    void BlinkTurn(int times) override { Log("BlinkTurn", times); }
    void LayoutMainWindow() override { Log("LayoutMainWindow"); }
    void ReleaseSizeLimits() override { Log("ReleaseSizeLimits"); }
    void ExplainIgnoredClick(const QString& why) override { Calls << "ExplainIgnoredClick " + why; }
    void RedrawBoard() override { Log("RedrawBoard"); }
    void UpdateAllPics() override { Log("UpdateAllPics"); }
    void RedrawCitiesAndMarkers() override { Log("RedrawCitiesAndMarkers"); }
    // Logged with a fixed layout, e.g. "UpdateCityPic 3,4 player 2 skill 1".
    void UpdateCityPic(int x, int y, int player, int skill) override
    {
        Calls << QString("UpdateCityPic %1,%2 player %3 skill %4").arg(x).arg(y).arg(player).arg(skill);
    }
    void RemoveCityPicture(int x, int y) override
    {
        Calls << QString("RemoveCityPicture %1,%2").arg(x).arg(y);
    }
    void ClearBoardPictures() override { Log("ClearBoardPictures"); }
    // Logs the path and reports success without loading anything. The error text is left
    // untouched.
    bool LoadMapPicture(const QString& path, QString*) override
    {
        Calls << "LoadMapPicture " + path;
        return true;
    }
    void ApplyBoardSettings() override { Log("ApplyBoardSettings"); }
    void ResetBoardPointer() override { Log("ResetBoardPointer"); }
    void ShowDragPointer(int picture) override { Log("ShowDragPointer", picture); }
    void MarkCell(int x, int y) override { Calls << QString("MarkCell %1,%2").arg(x).arg(y); }
    void UnmarkCell(int x, int y) override { Calls << QString("UnmarkCell %1,%2").arg(x).arg(y); }
    // CurrentBoardView returns whatever was last stored here, either by a test or by
    // RestoreBoardView.
    BoardView View;
    BoardView CurrentBoardView() const override { return View; }
    void RestoreBoardView(const BoardView& v) override
    {
        View = v;
        Calls << QString("RestoreBoardView %1 %2,%3").arg(v.ZoomEntry).arg(v.HScroll).arg(v.VScroll);
    }
    // color.name() writes the colour as "#rrggbb", e.g. "DrawLine 1,2 3,4 #ff0000 2".
    void DrawLine(int x1, int y1, int x2, int y2, const QColor& color, int width) override
    {
        Calls << QString("DrawLine %1,%2 %3,%4 %5 %6")
                     .arg(x1).arg(y1).arg(x2).arg(y2).arg(color.name()).arg(width);
    }
    void PopLine() override { Log("PopLine"); }
    void ShowCellMenu(bool cityInfo) override
    {
        Calls << QString("ShowCellMenu %1").arg(cityInfo ? "city" : "terrain");
    }
    void SetCityIcon(int player, int skill) override
    {
        Calls << QString("SetCityIcon player %1 skill %2").arg(player).arg(skill);
    }
    void ShowCellPanels(int x, int y) override
    {
        Calls << QString("ShowCellPanels %1,%2").arg(x).arg(y);
    }
    void RefreshCellPanels() override { Log("RefreshCellPanels"); }
    void LockCityInfoPanel(int player, int city) override
    {
        Calls << QString("LockCityInfoPanel %1 %2").arg(player).arg(city);
    }
    void HideCityInfoPanel() override { Log("HideCityInfoPanel"); }
    void RefreshCityPanels() override { Log("RefreshCityPanels"); }
    void UpdateCityFloat(int player, int city) override
    {
        Calls << QString("UpdateCityFloat %1 %2").arg(player).arg(city);
    }
    void CloseAllFloats() override { Log("CloseAllFloats"); }
    void UpdateMoneyWindow() override { Log("UpdateMoneyWindow"); }
    void OpenMoneyWindow() override { Log("OpenMoneyWindow"); }
    // The flag is logged as 1 or 0, e.g. "InfoHarvestCursor 1".
    void InfoHarvestCursor(bool on) override { Log("InfoHarvestCursor", on ? 1 : 0); }
    void UpdateInfoWindow(int mode) override { Log("UpdateInfoWindow", mode); }
    bool InfoWindowVisible() const override { return InfoOpen; }
    void ShowInfoWindow(const QString& caption, int page, int player) override
    {
        InfoOpen = true;
        Calls << QString("ShowInfoWindow %1 %2 %3").arg(caption).arg(page).arg(player);
    }
    void ShowProducing() override { Log("ShowProducing"); }
    void ShowConsuming() override { Log("ShowConsuming"); }
    // Only the number of events is logged, with " modal" appended for a modal window, e.g.
    // "ShowEvents 2 (3 entries) modal".
    void ShowEvents(int generation, const QStringList& events, bool modal) override
    {
        Calls << QString("ShowEvents %1 (%2 entries)%3")
                     .arg(generation).arg(events.size()).arg(modal ? " modal" : "");
    }
    // The lines are joined with '|', and the banker part is left off when the name is empty.
    void ShowPlayOrder(const QStringList& lines, const QString& banker) override
    {
        Calls << "ShowPlayOrder " + lines.join("|") + (banker.isEmpty() ? "" : " banker " + banker);
    }
    // The fund text is appended only when it is non-empty.
    void ShowElectionResults(const QString& winner, const QString& fund) override
    {
        Calls << "ShowElectionResults " + winner + (fund.isEmpty() ? "" : " " + fund);
    }
    void ShowScores() override { Log("ShowScores"); }
    void PrintScores() override { Log("PrintScores"); }

    // The calls that start with the prefix.
    QStringList Matching(const QString& prefix) const
    {
        // Keeps the order of Calls; for example, Matching("MarkCell") returns every MarkCell line
        // in the order it was logged.
        QStringList out;
        for (const QString& call : Calls)
            if (call.startsWith(prefix))
                out << call;
        return out;
    }

private:
    void Log(const char* name) { Calls << QString::fromLatin1(name); }
    // The value follows the name after one space, e.g. "BlinkTurn 3".
    void Log(const char* name, int value) { Calls << QString("%1 %2").arg(name).arg(value); }
};
