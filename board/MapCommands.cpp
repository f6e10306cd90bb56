/*
 * Wires the main window's map commands into the flow and holds the map-related windows, each made
 * on first use with the main window as parent and then reused. The map choice dialog passes a
 * newly generated board picture on through ShowBoardPicture. Start-up falls back to that dialog
 * when the catalogue has no usable map. A save under a new name that does not fail drops the
 * dialog, so the next use builds a new one.
 */
#include "board/MapCommands.h"

#include "board/MapCatalogue.h"
#include "board/SaveMapAs.h"
#include "board/frmChooseMap.h"
#include "board/frmLegend.h"
#include "board/frmTerrain.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "ui/Stacking.h"

#include <QAction>
#include <QInputDialog>

MapCommands::MapCommands(MutuMod& mod, MainFlow& flow, frmMain& window)
    : QObject(&window), mod_(mod), window_(window)
{
    // Made checkable so that ToggleLegend and the legend's Closed signal can show its visibility
    // as a check mark.
    window_.mnuVLegend->setCheckable(true);
    flow.RegisterCommand(QStringLiteral("Legend"), [this] { ToggleLegend(); });
    flow.RegisterCommand(QStringLiteral("Show Terrain Info"), [this] { ShowTerrainHint(); });
    flow.RegisterCommand(QStringLiteral("Save Map As"), [this] { SaveMapAs(); });
}

frmChooseMap* MapCommands::ChooseMap()
{
    if (!chooseMap_) {
        chooseMap_ = new frmChooseMap(mod_, &window_);
        // The lambda reads ShowBoardPicture only when it fires. A handler assigned after the
        // dialog was made still gets pictures, and with no handler set the picture is dropped.
        chooseMap_->ShowBoardPicture = [this](const QImage& picture) {
            if (ShowBoardPicture)
                ShowBoardPicture(picture);
        };
    }
    return chooseMap_;
}

frmLegend* MapCommands::Legend()
{
    if (!legend_) {
        legend_ = new frmLegend(mod_, &window_);
        // Closing the legend through its own window clears the menu check, as ToggleLegend does
        // when the menu is used.
        connect(legend_, &frmLegend::Closed, this, [this] { window_.mnuVLegend->setChecked(false); });
    }
    return legend_;
}

frmTerrain* MapCommands::Terrain()
{
    if (!terrain_)
        terrain_ = new frmTerrain(&window_);
    return terrain_;
}

QString MapCommands::AskForMap(bool cancelAllowed)
{
    frmChooseMap* choose = ChooseMap();
    // The list is rebuilt on every call, so catalogue changes since the last choice appear.
    choose->BuildList();
    choose->SetCancelEnabled(cancelAllowed);
    ExecModal(choose);
    return choose->Tag();
}

QString MapCommands::StartUpMapName()
{
    if (const auto first = FirstCatalogueMap(mod_.Flow.MapFolder))
        return first->Name;
    if (mod_.Ask())
        mod_.Ask()->ShowMessage(QStringLiteral("There are no maps defined in the Maps.txt file, please generate one now."),
                                int(msg::OKOnly), QStringLiteral("App.Title"));
    // The choice is shown over the main window. The window is made visible for it and hidden again
    // afterwards if it was hidden before.
    const bool wasVisible = window_.isVisible();
    window_.show();
    const QString name = AskForMap(false);
    // Later choices made from the menu can be cancelled again.
    ChooseMap()->SetCancelEnabled(true);
    if (!wasVisible)
        window_.hide();
    return name;
}

void MapCommands::ToggleLegend()
{
    frmLegend* legend = Legend();
    const bool show = !legend->isVisible();
    legend->setVisible(show);
    window_.mnuVLegend->setChecked(show);
}

void MapCommands::ShowTerrainHint()
{
    if (mod_.Ask())
        mod_.Ask()->ShowMessage(QStringLiteral("Right-click on the hex where you want to see the terrain info."),
                                int(msg::OKOnly) | int(msg::Information), QStringLiteral("Terrain"));
}

void MapCommands::ShowTerrainInfo(const QString& cellName)
{
    if (cellName.isEmpty())
        return;
    // x and y start at 0, and CellCoords fills them from the cell name.
    int x = 0, y = 0;
    mod_.Naming().CellCoords(cellName, &x, &y);
    Terrain()->LoadTerrainInfo(mod_, x, y);
    ExecModal(Terrain());
}

void MapCommands::SaveMapAs()
{
    // For any current map that IsGeneratedMapName rejects, the command does nothing.
    if (!IsGeneratedMapName(mod_.Flow.MapName))
        return;
    SaveMapAsDialogs dialogs;
    // A cancelled input dialog becomes nullopt, which is kept apart from an accepted empty text.
    dialogs.Input = [this](const QString& prompt, const QString& title, const QString& proposal) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(&window_, title, prompt, QLineEdit::Normal, proposal, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    };
    dialogs.Notice = [this](const QString& text) {
        if (mod_.Ask())
            mod_.Ask()->ShowMessage(text, int(msg::OKOnly), QStringLiteral("App.Title"));
    };
    QString error;
    // Any result other than Failed falls through and drops the choice dialog.
    if (::SaveMapAs(mod_.Flow.MapFolder, mod_.Flow.MapName, rememberedFriendlyName_, dialogs, &error)
        == SaveMapAsResult::Failed) {
        dialogs.Notice(QStringLiteral("The map could not be saved.\n%1").arg(error));
        return;
    }
    // The next map choice lists the new map.
    delete chooseMap_;
    // With the pointer reset, ChooseMap builds a new dialog on its next call, with a fresh list
    // and ShowBoardPicture forwarding.
    chooseMap_ = nullptr;
}
