#pragma once

// A fresh game state with a scripted table, the flow over it, and a hook log.

#include "flow/MainFlow.h"
#include "flow/ScriptedTable.h"
#include "game/MutuMod.h"

#include <QStringList>
#include <memory>

struct FlowFixture {
    MutuMod mod;
    ScriptedTable table;
    MainFlow flow{mod};
    QStringList calls; // hooks in the order they ran

    FlowFixture()
    {
        mod.SetAsk(&table);
        FlowHooks& h = flow.Hooks();
        auto log = [this](const char* name) { return [this, name] { calls << name; }; };
        h.RedrawBoard = log("RedrawBoard");
        h.UpdateAllPics = log("UpdateAllPics");
        h.RefreshCellPanels = log("RefreshCellPanels");
        h.InfoHarvestCursor = log("InfoHarvestCursor");
        h.LayoutMainWindow = log("LayoutMainWindow");
        h.RedrawCitiesAndMarkers = log("RedrawCitiesAndMarkers");
        h.UpdateScores = log("UpdateScores");
        h.RefreshCityPanels = log("RefreshCityPanels");
        h.UpdateMoneyWindow = log("UpdateMoneyWindow");
        h.PopLine = log("PopLine");
        h.RemoveHighlight = log("RemoveHighlight");
        h.ReleaseSizeLimits = log("ReleaseSizeLimits");
        h.BlinkTurn = [this](int times) { calls << QStringLiteral("BlinkTurn %1").arg(times); };
    }

    // Seats 1..n with players named after their seat ("P1", ...), colour = seat - 1.
    void Seat(int n)
    {
        for (int i = 1; i <= n; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->SetName(QStringLiteral("P%1").arg(i));
            p->SetColor(int16_t(i - 1));
            mod.SetPlayers(i, std::move(p));
        }
    }

    void StartGame(int gameType, int players, int generation = 1)
    {
        Seat(players);
        mod.GameType = int16_t(gameType);
        mod.Generation = int16_t(generation);
        mod.Flow.GameInProgress = true;
    }
};
