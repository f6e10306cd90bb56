#pragma once

// A small game for rules tests: a 10 x 10 board, players added by name, cities placed on
// chosen cells, and scripted dice.

#include "board/CBoard.h"
#include "game/MutuMod.h"
#include "game/Random.h"
#include "tests/support/RecordingPresentation.h"

#include <memory>

class GameFixture {
public:
    MutuMod m;
    ScriptedRandom* dice = nullptr;
    RecordingPresentation view;

    explicit GameFixture(int gameType = 0, int generation = 1)
    {
        m.Board.Reset(10, 10);
        m.Board.SetSettings(0, 0, 0, 5, 100); // cell names such as "D4"
        auto scripted = std::make_unique<ScriptedRandom>();
        dice = scripted.get();
        m.SetRandom(std::move(scripted));
        m.SetView(&view);
        m.GameType = int16_t(gameType);
        m.Generation = int16_t(generation);
        m.Step = 1;
    }
    ~GameFixture() { m.SetView(nullptr); }

    CPlayer& AddPlayer(int seat, const QString& name, int cardSkill = 0)
    {
        auto player = std::make_unique<CPlayer>();
        player->SetName(name);
        player->SetCitySkill(1, 1, int16_t(cardSkill));
        CPlayer& ref = *player;
        m.SetPlayers(seat, std::move(player));
        return ref;
    }

    // A city with the given people and skill on cell (x, y); x = 0 leaves it unplaced.
    CCity& AddCity(int seat, int number, int x, int y, int population = 20, int skill = 0)
    {
        auto city = std::make_unique<CCity>();
        city->SetPopulation(int16_t(population));
        city->SetEducationLevel(int16_t(skill));
        if (x > 0)
            city->SetLocation(m.CellName(x, y));
        CCity& ref = *city;
        m.SetCities(seat, number, std::move(city));
        return ref;
    }

    void SetCell(int x, int y, uint8_t terrain, int32_t minerals = 0, uint8_t energy = 0)
    {
        CBoard::Cell cell;
        cell.Valid = true;
        cell.Visible = true;
        cell.Terrain = terrain;
        cell.Minerals = minerals;
        cell.Energy = energy;
        m.Board.SetCell(x, y, cell);
    }

    // One unit of each resource kind listed, at cost 1000.
    static void Stock(CCity& city, std::initializer_list<int> kinds)
    {
        for (int k : kinds)
            city.AddRes(k, 1000);
    }

    void Roll(int sides, std::initializer_list<int> faces)
    {
        for (int face : faces)
            dice->AppendDie(sides, face);
    }
};

// Packs a mineral (0..9) or energy source (0..3) amount into the board's two-bit fields.
inline int32_t Deposit(int index, int amount) { return int32_t(amount) << (2 * index); }
