#pragma once

// A fresh game state with a scripted table, the flow over it, and a log of the chores.

#include "flow/MainFlow.h"
#include "flow/ScriptedTable.h"
#include "game/MutuMod.h"
#include "tests/support/RecordingPresentation.h"

#include <QStringList>
#include <memory>

struct FlowFixture {
    MutuMod mod;
    ScriptedTable table;
    MainFlow flow{mod};
    RecordingPresentation view;
    QStringList& calls = view.Calls; // chores in the order they ran

    FlowFixture()
    {
        mod.SetAsk(&table);
        mod.SetView(&view);
    }
    ~FlowFixture() { mod.SetView(nullptr); }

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
