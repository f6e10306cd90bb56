/*
 * Test fixture built on GameFixture. It fills a 10 by 10 board with valid, visible cells that
 * share one terrain and one side value, adds the requested number of named players with colours
 * from 0 upward, and sets a scripted table as the model's ask handler. Tests choose how permission
 * rounds are answered with AcceptAll or Refuse and then run building actions through flow. Next
 * and Name turn a cell and a direction into the neighbouring coordinates and the cell's name.
 */
#pragma once

// A 10 x 10 board whose every cell is a valid site with all six sides of one value, a flow and
// a scripted table, for the building actions.

#include "actions/Permission.h"
#include "board/BoardGeometry.h"
#include "flow/MainFlow.h"
#include "flow/ScriptedTable.h"
#include "tests/support/GameFixture.h"

struct ActionFixture : GameFixture {
    // Built from m, which the base class has already constructed.
    MainFlow flow{m};
    ScriptedTable table;

    explicit ActionFixture(int gameType, int sideValue = 2, int players = 2) : GameFixture(gameType)
    {
        // table is a member, so the pointer stays valid for as long as the fixture lives.
        m.SetAsk(&table);
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                CBoard::Cell cell;
                cell.Valid = cell.Visible = true;
                cell.Terrain = 1 << 2;
                // All six sides of every cell get the same value.
                cell.Sides.fill(int16_t(sideValue));
                m.Board.SetCell(x, y, cell);
            }
        const char* names[] = {"Alex", "Betty", "Charles", "Doug"};
        for (int i = 1; i <= players; ++i)
            AddPlayer(i, names[i - 1]).SetColor(int16_t(i - 1));
        m.Flow.ShowTutorialCards = false;
        // The first voter list is empty, and the second holds the first `players` names.
        m.Flow.Voters = {QStringList{}, QStringList{"Alex", "Betty", "Charles", "Doug"}.mid(0, players)};
    }

    std::pair<int, int> Next(std::pair<int, int> cell, int direction) const
    {
        int16_t x = int16_t(cell.first), y = int16_t(cell.second);
        // MoveCoord changes x and y in place by one step in the given direction.
        BoardGeometry(m.Board).MoveCoord(x, y, direction);
        return {x, y};
    }
    QString Name(std::pair<int, int> cell) const { return m.CellName(cell.first, cell.second); }

    // Accepts whatever is asked: every row says Yes.
    void AcceptAll(QStringList* captions = nullptr, QStringList* asked = nullptr)
    {
        // For each row it records the caption and row names when asked to, picks the first cost
        // item when a cost panel offers any, and answers Yes; then it accepts the round.
        table.onPermission = [captions, asked](MainFlow& flow, PermissionRound& round) {
            if (captions)
                *captions << round.Caption();
            for (int i = 0; i < round.Rows().size(); ++i) {
                if (asked)
                    *asked << round.Rows()[i].Name;
                if (round.CostPanel() && !round.CostItems().isEmpty())
                    round.ChooseCostItem(i, 0);
                round.SetYes(i, true);
            }
            round.Accept(flow);
        };
    }
    void Refuse()
    {
        // The handler answers no row and never calls Accept.
        table.onPermission = [](MainFlow&, PermissionRound&) {};
    }
};
