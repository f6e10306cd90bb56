#pragma once

// Everything the main window shows beside and over its board about cells and cities: the
// terrain and city panels, the city popup on up-down boards, the floating city windows torn off
// it, and the city hex panels on left-right boards. It follows the pointer over the board and
// around it, and refills everything after each change of the game.

#include <QObject>
#include <QPointer>
#include "panels/HexPanel.h"
#include <QPoint>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class CityCard;
class CityPanel;
class Float;
class HexPanel;
class MainBoard;
class MainFlow;
class MutuMod;
class QFrame;
class QLabel;
class QTimer;
class QWidget;
class TerrainPanel;

class BoardPanels : public QObject {
    Q_OBJECT
public:
    // host: the widget that holds the board area (pnlBoard) and the popup; pnlRight takes the
    // terrain panel above pnlCity, which the city panel fills.
    BoardPanels(MutuMod& mod, MainFlow& flow, MainBoard& board, QWidget* host, QFrame* pnlRight, QFrame* pnlCity);
    ~BoardPanels() override;

    // ---- The terrain and city panels and the popup.
    void ShowCellInfo(int x, int y);
    void ShowCityPopup(int x, int y);
    void LockCityInfoPanel();
    void KeepCityPopup();
    bool PopupIsFree() const;
    void RefreshCellPanels() { ShowCellInfo(ShownCellX, ShownCellY); }
    void HideTerrainPanel();
    // The city panel and the popup.
    void HideCityPanels();
    void HideCityInfoPanel();
    int ShownCellX = 0, ShownCellY = 0;

    // ---- City cards and floating windows.
    // Fills the popup with city (player, city); without that city the popup hides.
    void UpdateCityFloat(int player, int city);
    // The popup, when it shows the city, every floating window of it and its hex panel.
    void RefreshCity(int player, int city);
    Float* TearOffPopup(bool startDrag, QPoint globalPos = {});
    // Whether the window refuses a person's harvest change in a city of the player (it says
    // why); unset: none refused.
    std::function<bool(int player)> RefusesHarvest;
    bool FloatOpen(const QString& key) const;
    void HighlightFloat(const QString& key);
    void CloseAllFloats();
    // The hex panels alone: they stand over cells of a board that has just been replaced.
    void CloseHexPanels();
    void RefreshCityPanels();
    std::vector<Float*> Floats() const;

    // ---- City hex panels (left-right boards).
    void UpdateCityHexPanel(int player, int city);
    HexPanel* HexPanelAt(int index) const { return hex_[size_t(index)].data(); }

    // ---- The pointer around the board.
    enum class Zone { Around, Panels, Strip };
    void WatchHover(QWidget* widget, Zone zone);
    void WatchStripIcon(QLabel* icon, int k);

    TerrainPanel* pnlTerrain = nullptr;
    CityPanel* City() const { return city_; }
    CityCard* pnlCityInfo = nullptr;
    QTimer* tmrHideCityInfo = nullptr;
    QPoint LastPopupCell;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool UpDown() const;
    void OnHover(Zone zone, int k);
    void FillFloat(Float* f);
    void CycleHarvest(const QString& key, int resource);
    // Sizes, places and shapes the panel over cell (x, y); false when the cell is off the board.
    bool PrepareHexPanel(HexPanel* panel, int x, int y);

    MutuMod& mod_;
    MainFlow& flow_;
    MainBoard& board_;
    QWidget* host_;
    QFrame* pnlRight_;
    CityPanel* city_ = nullptr;
    std::vector<QPointer<Float>> floats_;
    QPointer<Float> dragged_; // torn off by a press on the popup's title
    std::array<QPointer<HexPanel>, 18> hex_{};
};
