#pragma once

// The one shared game state: board, transport network, players and cities, the game-wide values,
// the flow and click state, the random generator, and the lookups everybody calls. The
// application owns one instance; tests build their own.

#include "actions/ClickState.h"
#include "board/CBoard.h"
#include "board/CTransportation.h"
#include "board/Map.h"
#include "flow/FlowState.h"
#include "game/CCity.h"
#include "game/CPlayer.h"
#include "game/CellNames.h"
#include "game/Random.h"
#include "game/Vocabulary.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class Presentation;
class Table;

struct DepletionRecord {
    QString Location;       // cell name
    int16_t MineType = -1;   // mineral 0..9, or -1 for an energy depletion
    int16_t EnergyType = -1; // energy source 0..3, or -1 for a mine depletion
    bool operator==(const DepletionRecord&) const = default;
};

class MutuMod {
public:
    MutuMod();
    ~MutuMod();
    MutuMod(const MutuMod&) = delete;
    MutuMod& operator=(const MutuMod&) = delete;

    // --- The shared state block ---
    CBoard Board;
    CTransportation Transport;
    // The Map module: the generated-map settings of MapSpecs.txt, read once, and the generator's progress.
    Map Maps;

    // Seat i (1..6): the player or nullptr for an empty seat.
    CPlayer* Players(int i) const;
    void SetPlayers(int i, std::unique_ptr<CPlayer> player);
    // (player 1..6, city number 1..3): the city or nullptr when not founded or starved.
    CCity* Cities(int player, int city) const;
    void SetCities(int player, int city, std::unique_ptr<CCity> c);

    std::array<QString, 3> SkillNames;
    int16_t Generation = 0;
    int16_t GameType = 0;
    int16_t Step = -1;
    QString CurrencySymbol;
    int32_t GovernmentFund = 0;
    QString BankLocation;
    QString CapitolLocation;
    int16_t ScoredGeneration = 0;
    // Event messages of the production just run; a single blank entry when reset.
    QStringList EventLog{QString()};
    QList<DepletionRecord> DepletionLog;
    int16_t DepletionCount() const { return int16_t(DepletionLog.size()); }

    // --- Flow and click state, owned by the flow and the dispatcher ---
    FlowState Flow;
    ClickState Click;

    // --- Collaborators ---
    RandomSource& Random() const { return *random_; }
    void SetRandom(std::unique_ptr<RandomSource> random);
    Presentation& View() const { return *view_; }
    void SetView(Presentation* view); // nullptr: a presentation that does nothing
    Table* Ask() const { return table_; }
    void SetAsk(Table* table) { table_ = table; }

    // --- Lookups (seats 1..6, city numbers 1..3, first match) ---
    int16_t RollDie(int sides) const { return ::RollDie(*random_, sides); }
    CCity* CityAt(const QString& location) const;
    int16_t CityOwnerAt(const QString& location) const;
    int16_t CityNumberAt(const QString& location) const;
    QString CityDisplayName(const QString& location) const;
    CPlayer* PlayerByName(const QString& name) const;
    int16_t PlayerIndexByName(const QString& name) const;
    QColor PlayerColorByName(const QString& name) const;
    static QString ResourceName(int index) { return vocab::ResourceName(index); }
    static bool IsLocationSet(const QString& text);
    void InitSkillNames();

    CellNaming Naming() const { return CellNaming::Of(Board); }
    QString CellName(int x, int y) const { return Naming().CellName(x, y); }
    QString CellName(const QString& xy) const { return Naming().CellName(xy); }
    QString CellCoords(const QString& name) const { return Naming().CellCoords(name); }

    // Empties players, cities, links and the game-wide values, as a new game over a running one
    // does before it starts (the board itself is reloaded by the caller).
    void ClearGame();

private:
    std::array<std::unique_ptr<CPlayer>, vocab::MaxPlayers> players_;
    std::array<std::unique_ptr<CCity>, vocab::MaxPlayers * vocab::CitiesPerPlayer> cities_;
    std::unique_ptr<RandomSource> random_;
    Presentation* view_;
    Table* table_ = nullptr;
};
