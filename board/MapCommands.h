#pragma once

// The main window's map commands: the map choice (with the random map), "Save Map As...", the
// legend and the terrain window. The windows are made when first needed and reused.

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class MainFlow;
class MutuMod;
class frmChooseMap;
class frmLegend;
class frmMain;
class frmTerrain;

class MapCommands : public QObject {
    Q_OBJECT
public:
    // Registers "Legend", "Show Terrain Info" and "Save Map As" with the flow.
    MapCommands(MutuMod& mod, MainFlow& flow, frmMain& window);

    // Shows the map choice modally: the chosen short name, "Random" for a new generated map
    // ("Random.txt" and "Random.bmp" are then in the map folder), or "" when cancelled.
    QString AskForMap(bool cancelAllowed = true);
    // Start-up: the short name of the catalogue's first usable map. When there is none, says so,
    // shows the main window and makes the player generate a map (the choice cannot be
    // cancelled); "" only when no map could be made at all.
    QString StartUpMapName();
    // Where a generated map's picture goes once its files are written and read back (the board
    // control's picture); a failed generation leaves the board alone.
    std::function<void(const QImage&)> ShowBoardPicture;

    // View menu "&Legend": shows or hides the legend and keeps the check mark in step.
    void ToggleLegend();
    // View menu "Show Terrain &Info": only explains how to see it.
    void ShowTerrainHint();
    // The board's popup "Show &Terrain Info" for a cell name.
    void ShowTerrainInfo(const QString& cellName);
    // Game menu "Save &Map As...".
    void SaveMapAs();

    frmChooseMap* ChooseMap();
    frmLegend* Legend();
    frmTerrain* Terrain();

private:
    MutuMod& mod_;
    frmMain& window_;
    frmChooseMap* chooseMap_ = nullptr;
    frmLegend* legend_ = nullptr;
    frmTerrain* terrain_ = nullptr;
    QString rememberedFriendlyName_;
};
