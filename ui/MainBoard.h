#pragma once

// The board in the main window: the board control tsBoard inside pnlBoard with its scroll bars
// and corner box, the zoom command and its fit-to-window timer, the city pictures, the cell
// resource labels and the hex panel outline, and the routing of mouse activity on the board to
// the click dispatcher, the information panels and the pointer feedback.

#include "board/FileStamp.h"
#include "ui/BoardHover.h"
#include "ui/BoardZoom.h"
#include "ui/CellLabels.h"
#include "ui/CityPictures.h"

#include <QColor>
#include <QObject>
#include <QPolygon>
#include <QPointF>
#include <QString>
#include <functional>
#include <map>

class MutuMod;
class QFrame;
class QLabel;
class QScrollBar;
class QTimer;
class QWidget;
namespace tessellon {
class Tessellon;
}

// What the board hands on to other parts of the main window. Unset ones do nothing.
struct BoardCallbacks {
    // The board click dispatcher (a double click counts as a click).
    std::function<void(int button, int shift, int x, int y)> CellClick;
    // The right-button popup.
    std::function<void(int button, int shift, int x, int y)> CellMouseDown;
    // Information panels: show a cell; hide the terrain panel; hide the city panel and popup.
    std::function<void(int x, int y)> ShowCellInfo;
    std::function<void()> HideTerrainPanel;
    std::function<void()> HideCityPanel;
    // A left click on a resource label in step 1 adds a harvest of it to the cell's cities.
    std::function<void(int x, int y, int resource)> CycleHarvest;
    // Draws the marked cell's outline again after a zoom.
    std::function<void()> MarkCell;
    // Hex panels: whether action entry a is enabled, and choosing it.
    std::function<bool(int action)> ActionEnabled;
    std::function<void(int action)> SelectAction;
    // The cells have their new size and the labels their new places (after a zoom).
    std::function<void()> Resized;
    // The zoom entries changed.
    std::function<void(const boardzoom::Entries&)> ZoomChanged;
};

class MainBoard : public QObject {
    Q_OBJECT
public:
    // Builds the control, scroll bars and corner box inside pnlBoard. The control's twips per
    // pixel (pixelTwips, or the screen's when 0) rule every length the board works out here.
    MainBoard(MutuMod& mod, QFrame* pnlBoard, int16_t pixelTwips = 0);
    ~MainBoard() override;

    BoardCallbacks& Callbacks() { return callbacks_; }

    tessellon::Tessellon* tsBoard = nullptr;
    QScrollBar* hsbScroll = nullptr;
    QScrollBar* vsbScroll = nullptr;
    QWidget* picHide = nullptr;
    QTimer* tmrZoomFit = nullptr;
    QFrame* pnlBoard = nullptr;
    // City hex panel 0 (the others float over city cells once they have contents).
    QFrame* pnlHex0 = nullptr;
    // Panel i stands for the city of seat i \ 3 + 1, number i Mod 3 + 1, and passes its mouse
    // activity on to that city's cell.
    void AttachHexPanel(QWidget* panel, int index);
    // The size of the skill picture the panels show (their action buttons lie on it).
    void SetHexSkillPictureSize(QSize size) { hexSkillPicture_ = size; }

    // ---- Board rendering.
    void ApplyBoardSettings();
    void UpdateCityPic(int x, int y, int player, int skill);
    void UpdateAllPics();
    void ShowCellLabels(bool showSites, bool showCities);
    void FillCellLabels();
    void TrimPanelToHex(QWidget* panel);
    // Whether the cells are large enough to show their resource labels at this zoom.
    bool LabelsShown() const { return labelScale_.Shown; }
    // The same for a panel over a cell: its outline in the panel's pixels.
    void TrimPanelToHex(QWidget* panel, const QPolygon& outline);
    // The cell's labels go above whatever was raised over them.
    void RaiseCellLabels(int x, int y);
    // Takes every placed city's picture, every line and the cell labels off the board.
    void ClearPictures();
    // ClearPictures, and the cities and links themselves are forgotten.
    void ClearBoard();
    // Takes a city's picture and mask off its cell.
    void RemoveCityPicture(int x, int y);
    // Whether the control is laid out for the board of the model (not so while a game or a map
    // replaces the model's board, until its settings are applied).
    bool ShowsModelBoard() const;
    CityPictures& Pictures() { return pictures_; }
    // Past the placing step a city's hex panel writes its cell's labels: text, colours (an
    // invalid back is the button face) and pointer (0 default, 12 no-drop, 99 harvest).
    // False when the label showed exactly that already.
    bool SetCellLabel(int x, int y, int resource, const QString& text, const QColor& back, const QColor& ink,
                      int pointer,
                      const QString& tip = {});
    // The five labels of a cell widened alike to hold the longest text, centred on the cell.
    void FitCellLabels(int x, int y);
    // The resource label k, or nullptr while it has not been made.
    QLabel* CellRes(int k) const;
    // Loads a board picture and a map data file and applies them. On failure nothing changes
    // and *error says why. progress, when set, hears each stage as it begins.
    bool LoadMap(const QString& picturePath, const QString& dataPath, QString* error = nullptr,
                 const std::function<void(const QString&)>& progress = {});
    // Shows the board picture of that file. The picture shown is kept when it was read from the
    // same file and the file has not changed since: reading and stretching a large picture is
    // most of the time a saved game takes to load.
    bool ShowMapPicture(const QString& path, QString* error = nullptr);

    // ---- Zoom and scrolling.
    // level: 2, 4, 8, boardzoom::Fit, or negative to re-apply the current setting.
    void Zoom(int level);
    void ZoomIn();
    void ZoomOut();
    const boardzoom::ZoomState& ZoomSetting() const { return zoom_; }
    void UpdateScrollBars();
    // Shows the board from its top-left corner.
    void ScrollHome();
    // Places the scroll bars and the corner box in pnlBoard and re-fits or updates the bars.
    void LayoutPanel();
    const boardzoom::ScrollRange& HorizontalRange() const { return hRange_; }
    const boardzoom::ScrollRange& VerticalRange() const { return vRange_; }

    // ---- Mouse activity on the board (also reached from labels and panels on top of it).
    void OnCellClick(int button, int shift, int x, int y);
    void OnCellMouseDown(int button, int shift, int x, int y);
    void OnCellMouseMove(int button, int shift, int x, int y);
    void OnMouseMove();
    const boardhover::HoverState& Hover() const { return hover_; }
    void ForgetHoverCell() { hover_.Forget(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Twips per logical pixel of the control.
    double PixelTwips() const;
    // The control's width in twips at a fixed zoom level.
    double WidthAt(int level) const;
    void ScrollTo(Qt::Orientation o, int value);
    QLabel* MakeLabel(int k);
    void PrepareLabel(int k, QLabel* label);
    void PlaceLabel(int k, QLabel* label);
    void PaintLabel(QLabel* label, int resource);
    void PlaceLabels();
    // The labels' size and type follow the cells' size.
    void ScaleLabels();
    void ShowLabel(QLabel* label);
    // The picture of the file, the one shown when that is still the file's (see ShowMapPicture).
    bool ReadMapPicture(const QString& path, QImage* picture, FileStamp* stamp, QString* error);
    void SetMapPicture(const QImage& picture, const FileStamp& stamp);
    // The zoom without marking the picked cell again.
    void ApplyZoom(int level);
    void RemarkCell();
    bool LabelEvent(QLabel* label, QEvent* event);
    // The wheel scrolls (Shift: sideways); Ctrl+wheel zooms about the pointer.
    bool WheelEvent(QEvent* event);
    // A middle-button drag anywhere on the board pans it; the clicks go on as before.
    void PanEvent(QObject* watched, QEvent* event);
    void ScrollByPixels(Qt::Orientation o, double pixels);
    void ZoomAbout(int level, QPointF globalPos);
    bool HexPanelEvent(QWidget* panel, QEvent* event);
    template <typename F>
    void ForEachPlacedCity(F f) const;

    MutuMod& mod_;
    BoardCallbacks callbacks_;
    CityPictures pictures_;
    boardzoom::ZoomState zoom_;
    boardzoom::ScrollRange hRange_, vRange_;
    boardhover::HoverState hover_;
    QLabel* cellRes0_ = nullptr;
    celllabels::LabelScale labelScale_;
    std::map<int, QLabel*> cellRes_; // k >= 1, made on demand
    QSize hexSkillPicture_;
    FileStamp pictureFile_; // where the picture on the control was read from
    qint64 pictureKey_ = 0; // that picture, as long as nobody else replaced it
    bool panning_ = false;
    QPointF panFrom_; // global position of the last pan step
};
