// The main window's side of the rules: the chores they ask of the screen.
#include "flow/frmMain.h"
#include "ui/SeatMark.h"
#include "flow/ComputerTurns.h"

#include "flow/MainFlow.h"
#include "flow/PhasePictures.h"
#include "flow/frmElectionResults.h"
#include "flow/frmEvents.h"
#include "flow/frmTimedNotice.h"
#include "flow/frmInfo.h"
#include "flow/frmPlayOrder.h"
#include "scoring/frmScore.h"
#include "game/MutuMod.h"
#include "panels/BoardPanels.h"
#include "panels/MoneyView.h"
#include "ui/CityPictures.h"
#include "ui/CityStamp.h"
#include "ui/MainBoard.h"
#include "ui/Stacking.h"
#include "ui/frmMoney.h"

#include <QCursor>
#include <QScrollBar>
#include <QStatusBar>
#include <algorithm>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <tessellon/Tessellon.h>
#include <tessellon/TessellonColor.h>

namespace {
// Drawing chores never stop the game: a cell off the board simply shows nothing.
template <typename F>
void Quietly(F f)
{
    // Only errors derived from std::exception are swallowed. Anything else still propagates.
    try {
        f();
    } catch (const std::exception&) {
    }
}
} // namespace

void frmMain::LayoutMainWindow() { board_->LayoutPanel(); }

void frmMain::ReleaseSizeLimits() { sizeSpec_.StopSizeLimits(this); }

// A passing message hides the status text until it expires, then the text shows again.
void frmMain::ExplainIgnoredClick(const QString& why) { statusBar()->showMessage(why, kIgnoredClickMs); }

// The labels are filled, and the city panels write theirs, before tsBoard->Refresh, so the single
// repaint shows them all.
void frmMain::RedrawBoard()
{
    board_->ShowCellLabels(false, true);
    board_->FillCellLabels();
    Quietly([&] { panels_->RefreshCityPanels(); }); // the hex panels write their cells' labels
    tsBoard->Refresh();
}

void frmMain::UpdateAllPics() { board_->UpdateAllPics(); }

// The same call as UpdateAllPics: cities and markers are redrawn together.
void frmMain::RedrawCitiesAndMarkers() { board_->UpdateAllPics(); }

void frmMain::UpdateCityPic(int x, int y, int player, int skill)
{
    board_->UpdateCityPic(x, y, player, skill);
}

void frmMain::RemoveCityPicture(int x, int y) { board_->RemoveCityPicture(x, y); }

void frmMain::ClearBoardPictures() { board_->ClearPictures(); }

bool frmMain::LoadMapPicture(const QString& path, QString* error)
{
    return board_->ShowMapPicture(path, error);
}

void frmMain::ApplyBoardSettings()
{
    // The hex panels are closed before the new settings reach the board.
    panels_->CloseHexPanels();
    board_->ApplyBoardSettings();
    board_->ShowCellLabels(false, false);
}

void frmMain::ResetBoardPointer() { tsBoard->SetMousePointer(0); }

// A negative picture clears the tag, returns both pointers to normal and ends the drag look.
// Otherwise the tag holds the picture number as text, and the board and the strip both show that
// figure as the pointer.
void frmMain::ShowDragPointer(int picture)
{
    if (picture < 0) {
        tsBoard->SetTag(QString());
        tsBoard->SetMousePointer(0);
        pnlDragCity->unsetCursor();
        return;
    }
    const QImage figure = board_->Pictures().Figure(picture);
    tsBoard->SetTag(QString::number(picture));
    tsBoard->SetMouseIcon(figure);
    tsBoard->SetMousePointer(99);
    QPixmap icon = QPixmap::fromImage(figure);
    // The figure is drawn at Scale() pixels per unit, so the ratio keeps the cursor at its logical
    // size. SetCityIcon does the same.
    icon.setDevicePixelRatio(board_->Pictures().Scale());
    pnlDragCity->setCursor(QCursor(icon));
}

void frmMain::MarkCell(int x, int y)
{
    // The coordinates are narrowed to int16_t for the control. An error for a cell off the board
    // is swallowed.
    Quietly([&] { tsBoard->DrawHex(int16_t(x), int16_t(y), tessellon::RGB(255, 255, 255)); });
}

void frmMain::UnmarkCell(int x, int y)
{
    // Hiding and showing the cell draws it again without the outline.
    Quietly([&] {
        tsBoard->SetCellVisible(int16_t(x), int16_t(y), false);
        tsBoard->SetCellVisible(int16_t(x), int16_t(y), true);
    });
}

// Fit wins over the levels. Otherwise the first checked level is taken, and -1 when none is
// checked. For example, Fit on gives Fit even if level 4 is checked too.
Presentation::BoardView frmMain::CurrentBoardView() const
{
    const boardzoom::Entries& e = board_->ZoomSetting().Current();
    int entry = e.Fit ? boardzoom::Fit : -1;
    for (size_t i = 0; i < boardzoom::Levels.size() && entry < 0; ++i)
        if (e.Checked[i])
            entry = boardzoom::Levels[i];
    return {entry, board_->hsbScroll->value(), board_->vsbScroll->value()};
}

void frmMain::RestoreBoardView(const BoardView& view)
{
    // An unknown entry, such as the -1 from CurrentBoardView, leaves the zoom as it is.
    const bool known = view.ZoomEntry == boardzoom::Fit ||
                       std::find(boardzoom::Levels.begin(), boardzoom::Levels.end(), view.ZoomEntry) !=
                           boardzoom::Levels.end();
    // Zooming only on a change avoids an extra relabel. The scroll values are set after the zoom,
    // so they fall within the new ranges.
    if (known && view.ZoomEntry != CurrentBoardView().ZoomEntry) {
        board_->Zoom(view.ZoomEntry);
        board_->FillCellLabels();
    }
    // Values beyond the bars' ranges (another window size) stop at the ends.
    board_->hsbScroll->setValue(view.HScroll);
    board_->vsbScroll->setValue(view.VScroll);
}

void frmMain::DrawLine(int x1, int y1, int x2, int y2, const QColor& color, int width)
{
    Quietly([&] {
        tsBoard->DrawLine(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2),
                          tessellon::FromQColor(color), 0.1f, 0.1f, int16_t(width));
    });
}

void frmMain::PopLine() { tsBoard->PopLine(); }

void frmMain::SetCityIcon(int player, int skill)
{
    // Seats outside 1..6 are ignored.
    const CPlayer* p = player >= 1 && player <= 6 ? mod_.Players(player) : nullptr;
    if (!p)
        return;
    // Any orientation other than 1 is treated as 0.
    const int orientation = mod_.Board.Orientation() == 1 ? 1 : 0;
    const int i = citypic::PictureIndex(orientation, p->Color(), skill);
    QLabel* label = picCity[size_t(player - 1)];
    QPixmap icon = QPixmap::fromImage(board_->Pictures().Figure(i));
    icon.setDevicePixelRatio(board_->Pictures().Scale());
    label->setFixedSize(citypic::Width(orientation), citypic::Height(orientation));
    label->setPixmap(icon);
    label->setToolTip(p->Name());
    // The picture index is kept on the label, so a later reader of the strip knows which figure it
    // shows.
    label->setProperty("picture", i);
}

// The panels, cards and windows beside the board only show: whatever they cannot show, the
// game goes on without.
void frmMain::ShowCellPanels(int x, int y) { Quietly([&] { panels_->ShowCellInfo(x, y); }); }
void frmMain::RefreshCellPanels() { Quietly([&] { panels_->RefreshCellPanels(); }); }

void frmMain::LockCityInfoPanel(int player, int city)
{
    Quietly([&] {
        panels_->UpdateCityFloat(player, city);
        panels_->LockCityInfoPanel();
    });
}

void frmMain::HideCityInfoPanel() { panels_->HideCityInfoPanel(); }
void frmMain::RefreshCityPanels() { Quietly([&] { panels_->RefreshCityPanels(); }); }
void frmMain::UpdateCityFloat(int player, int city) { Quietly([&] { panels_->RefreshCity(player, city); }); }
void frmMain::CloseAllFloats() { panels_->CloseAllFloats(); }
// Row i is seat i+1. Each name is marked when that seat is a computer before the window is filled.
void frmMain::UpdateMoneyWindow()
{
    Quietly([&] {
        money::MoneyView view = money::MoneyWindow(mod_);
        for (int i = 0; i < 6; ++i)
            view.Rows[size_t(i)].Name = seatmark::Named(view.Rows[size_t(i)].Name, mod_.Flow.IsComputer(i + 1));
        money_->Fill(view);
    });
}

void frmMain::OpenMoneyWindow()
{
    // Opens the window only when the Money entry is not already checked.
    if (!flow_.Commands().MoneyChecked)
        SetMoneyShown(true);
}

void frmMain::InfoHarvestCursor(bool on) { info_->SetResMousePointer(on ? 99 : 0); }
void frmMain::UpdateInfoWindow(int mode) { info_->UpdateInfoWindow(mode); }
bool frmMain::InfoWindowVisible() const { return info_ && info_->isVisible(); }
void frmMain::ShowInfoWindow(const QString& caption, int page, int player)
{
    info_->ShowInfoWindow(caption, page, player);
}

namespace {
constexpr QSize kScene(380, 210);
}

void frmMain::ShowProducing()
{
    // At Instant pace, with only computers seated, the notice is skipped. Otherwise it stays 3000
    // ms, and Consuming stays 2000 ms.
    if (Spectating() && computers_->CurrentPace() == ComputerTurns::Pace::Instant)
        return;
    notice_->ShowFor(QStringLiteral("Producing Resources !"), ProducingPicture(kScene, devicePixelRatioF()), 3000);
}

void frmMain::ShowConsuming()
{
    if (Spectating() && computers_->CurrentPace() == ComputerTurns::Pace::Instant)
        return;
    notice_->ShowFor(QStringLiteral("Consuming Resources !"), ConsumingPicture(kScene, devicePixelRatioF()), 2000);
}

// The events are always stored. A non-modal call only updates the window. A modal call blocks with
// ExecModal unless only computers are seated, in which case the window is shown without waiting.
void frmMain::ShowEvents(int generation, const QStringList& events, bool modal)
{
    events_->SetEvents(generation, events);
    if (modal && Spectating())
        events_->show();
    else if (modal)
        ExecModal(events_);
}

// Same pattern as ShowEvents: modeless while spectating, otherwise waited on through ExecModal.
void frmMain::ShowPlayOrder(const QStringList& lines, const QString& banker)
{
    playOrder_->SetOrder(lines, banker);
    if (Spectating())
        playOrder_->show();
    else
        ExecModal(playOrder_);
}
void frmMain::ShowElectionResults(const QString& winner, const QString& fund)
{
    results_->SetResults(winner, fund);
    if (Spectating())
        results_->show();
    else
        ExecModal(results_);
}
void frmMain::ShowScores()
{
    score_->Setup();
    if (Spectating())
        score_->show();
    else
        ExecModal(score_);
}
void frmMain::PrintScores() { score_->PrintScores(); }
