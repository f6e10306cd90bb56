/*
 * Sets up a real frmMain on the Tiny map with a game already in the production step, for panel
 * tests that need the drawn board. The constructor shows the window and waits until it is exposed,
 * because Nearest measures cells on the window's tessellated board. Only after that does it fill
 * cells, players, cities and a transport line into mod. It then moves flow to step 1 and pushes
 * every update through the window. AddPlayer and AddCity give mod ownership of what they build and
 * return references for further setup.
 */
#pragma once

// The main window on the Tiny map with a game under way in the production step, set up
// directly: Ann (red, seat 1), Bob (blue, seat 2) and Cy (green, seat 4), one city each, some
// cells given farmland, ocean, deposits and energy sources, a line from Ann's city to Bob's.
// In Making Money Bob's city is the Capitol and Ann's the Bank.

#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "panels/BoardPanels.h"
#include "tests/support/TinyMapFolder.h"
#include "ui/MainBoard.h"

#include <QTest>
#include <cmath>
#include <tessellon/Tessellon.h>
#include <memory>

struct PanelGame {
    TinyMapFolder maps;
    MutuMod mod;
    // flow is built from mod, which is declared, and therefore constructed, before it.
    MainFlow flow{mod};
    std::unique_ptr<frmMain> w;
    int AnnX = 0, AnnY = 0, BobX = 0, BobY = 0, CyX = 0, CyY = 0;

    PanelGame(int orientation, int gameType) : maps(orientation, 5)
    {
        mod.Flow.MapFolder = maps.Path();
        w = std::make_unique<frmMain>(mod, flow);
        w->resize(1000, 720);
        w->show();
        // The window must be exposed first so that tsBoard has its real size when Nearest converts
        // board fractions to cells.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        Nearest(0.25, 0.3, AnnX, AnnY);
        Nearest(0.7, 0.65, BobX, BobY);
        Nearest(0.85, 0.15, CyX, CyY);

        auto cell = [this](int x, int y, uint8_t terrain, int32_t minerals, uint8_t energy) {
            CBoard::Cell c;
            c.Valid = c.Visible = true;
            c.Terrain = terrain;
            c.Minerals = minerals;
            c.Energy = energy;
            c.Sides.fill(5);
            mod.Board.SetCell(x, y, c);
        };
        // The packed mineral and energy values are stored as given. Ann's cell has ocean and
        // farmland; Bob's has farmland and forest.
        cell(AnnX, AnnY, uint8_t(1 << vocab::Ocean | 1 << vocab::Farmland), 2 << (2 * 6), uint8_t(1 << (2 * 3)));
        cell(BobX, BobY, uint8_t(1 << vocab::Farmland | 1 << vocab::Forest), 0, uint8_t(2 | 1 << 4));

        mod.GameType = int16_t(gameType);
        mod.CurrencySymbol = QString::fromLatin1(vocab::GameTypes[size_t(gameType)].CurrencySymbol);
        mod.Generation = 1;
        mod.Flow.GameInProgress = true;
        mod.Flow.ShowTutorialCards = false;
        CPlayer& ann = AddPlayer(1, "Ann", 0);
        CPlayer& bob = AddPlayer(2, "Bob", 3);
        AddPlayer(4, "Cy", 2);
        ann.SetMoney(140);
        bob.SetMoney(35);
        bob.SetBalance(20);
        flow.AdaptToGameType(gameType);

        CCity& a = AddCity(1, AnnX, AnnY, vocab::Privileged);
        for (int k : {0, 0, 0, 0, 1, 1, 3})
            a.AddRes(k, 1000);
        a.SetResourceType(1, vocab::Food);
        a.SetHarvests(1, 2);
        // The city's total of 16 equals the per-kind allocations below: 5 Food, 8 transport and 3
        // education.
        a.SetWorkersAllocated(5 + 8 + 3);
        ann.SetWorkersAllocated(vocab::Food, 1, 1, 5);
        ann.SetWorkersAllocated(vocab::TransportationKind, 1, 1, 8);
        ann.SetWorkersAllocated(vocab::EducationKind, 1, 1, 3);
        a.SetEducation(1);
        CCity& b = AddCity(2, BobX, BobY, vocab::Pioneer);
        b.AddRes(vocab::Wood, 1000);
        AddCity(4, CyX, CyY, vocab::Primitive);
        mod.Transport.Add(mod.CellName(AnnX, AnnY), mod.CellName(BobX, BobY), 1);
        // The transport entry in mod and the line drawn on the board are set separately; DrawLine
        // only paints.
        w->DrawLine(AnnX, AnnY, BobX, BobY, QColor(255, 0, 0), 3);
        if (gameType == vocab::MakingMoney) {
            mod.CapitolLocation = mod.CellName(BobX, BobY);
            mod.BankLocation = mod.CellName(AnnX, AnnY);
            mod.GovernmentFund = 120;
            // In Making Money the player order is set to seats 1 to 6 in turn.
            for (int i = 1; i <= 6; ++i)
                mod.Flow.PlayerOrder[size_t(i)] = int16_t(i);
        }
        // The order is step, then model updates, then pictures and commands, then processEvents,
        // so that pending layout and painting are finished before a test reads the window.
        flow.SetStep(1);
        flow.UpdateEverything();
        w->UpdateAllPics();
        w->ApplyCommands();
        QCoreApplication::processEvents();
    }

    CPlayer& AddPlayer(int seat, const QString& name, int color)
    {
        auto p = std::make_unique<CPlayer>();
        p->SetName(name);
        p->SetColor(int16_t(color));
        // The reference stays valid after the move, because moving the unique_ptr hands over the
        // pointer and leaves the player where it is.
        CPlayer& ref = *p;
        mod.SetPlayers(seat, std::move(p));
        return ref;
    }

    CCity& AddCity(int seat, int x, int y, int skill)
    {
        auto c = std::make_unique<CCity>();
        c->SetPopulation(20);
        c->SetEducationLevel(int16_t(skill));
        c->SetLocation(mod.CellName(x, y));
        CCity& ref = *c;
        // Each seat gets city number 1 only.
        mod.SetCities(seat, 1, std::move(c));
        return ref;
    }

    // The board cell whose centre lies nearest to a point given in fractions of the board.
    void Nearest(double fx, double fy, int& cx, int& cy) const
    {
        const tessellon::Tessellon* ts = w->tsBoard;
        // The target point is converted to twips (fraction × pixel size × twips per pixel), the
        // unit CenterX and CenterY use.
        const double tx = fx * ts->width() * ts->PixelTwips(), ty = fy * ts->height() * ts->PixelTwips();
        // best starts huge so the first cell on the board is always taken. If no cell is on the
        // board, cx and cy keep their old values.
        double best = 1e18;
        for (int16_t x = 1; x <= mod.Board.BoardWidth(); ++x)
            for (int16_t y = 1; y <= mod.Board.BoardHeight(); ++y) {
                if (!ts->OnBoard(x, y))
                    continue;
                const double d = std::hypot(ts->CenterX(x, y) - tx, ts->CenterY(y, x) - ty);
                if (d < best) {
                    best = d;
                    cx = x;
                    cy = y;
                }
            }
    }

    BoardPanels& Panels() const { return *w->Panels(); }
    // Sends a mouse move over cell (x, y) with a zero pixel position, just as the board would when
    // the pointer moves there.
    void Hover(int x, int y) { w->Board()->OnCellMouseMove(0, 0, x, y); }
};
