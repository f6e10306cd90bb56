/*
 * Plays whole games headless, one GameDriver per game index. Each driver wires a MutuMod, a
 * RandomTable and one seat per place, then either starts a new game or resumes a saved one. It
 * walks the steps, running each step's actions and then EndPhase, until the game ends or a cap is
 * reached. Observe runs after every move: it checks the game's invariants and that money is
 * conserved, and saves a snapshot once per step. Any breach is thrown and ends up as the result's
 * Failure text. ResultJson flattens a result into one compact JSON object.
 */
#include "sim/Simulator.h"

#include "actions/Dispatcher.h"
#include "actions/HarvestPlan.h"
#include "actions/Placement.h"
#include "board/BoardGeometry.h"
#include "board/MapCatalogue.h"
#include "flow/MainFlow.h"
#include "flow/EndPhase.h"
#include "flow/GameFiles.h"
#include "flow/NewGame.h"
#include "game/MutuMod.h"
#include "savegame/SaveGameFile.h"
#include "scoring/ScoreValues.h"
#include "sim/AuctionAudit.h"
#include "sim/Invariants.h"
#include "ai/ComputerSeat.h"
#include "sim/RandomSeat.h"
#include "sim/RandomTable.h"

#include <QDir>
#include <QPointF>
#include <QFile>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <stdexcept>

namespace {

// Indexed by the game type, clamped to 0..3 in ResultJson.
const char* const kTypeKeys[] = {"barter", "majority", "money", "autonomy"};

// Caught in Run with every other std::exception and turned into the result's Failure text.
struct SimFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An explicit map name wins; otherwise the first catalogue map in the folder is used. An empty
// name makes Run fail with "no map to play on".
QString MapToPlay(const SimOptions& o)
{
    if (!o.MapName.isEmpty())
        return o.MapName;
    const auto first = FirstCatalogueMap(o.MapFolder);
    return first ? first->Name : QString();
}

// Member order matters here. mod_ is built before flow_ and audit_, which take it by reference.
// table_ is built after seed_ and map_, from which it is constructed. seats_ comes after table_,
// so the random seats, which hold a reference to the table, are destroyed before it.
class GameDriver {
public:
    // Each game's seed is options.Seed + index, so a single game of a batch can be replayed alone
    // with the same options and index.
    GameDriver(const SimOptions& options, int index)
        : options_(options), index_(index), seed_(options.Seed + uint64_t(index)),
          map_(MapToPlay(options)), table_(seed_, options.GameType, options.Players, map_)
    {
        // The game's dice take seed_ directly, while the table scrambles its copy of seed_, so the
        // two streams stay apart.
        mod_.SetRandom(std::make_unique<SeededRandom>(seed_));
        mod_.SetAsk(&table_);
        mod_.Flow.MapFolder = options.MapFolder;
        mod_.Flow.MapName = map_;
        mod_.Flow.ShowTutorialCards = false;
        table_.SetGame(&mod_);
        for (int seat = 1; seat <= 6; ++seat) {
            const int n = int(options.Seats.size());
            // With rotation, seat s takes the kind at (s - 1 + index) mod n. For example, with
            // kinds ["cpu", "random"] in game 1, seat 1 gets entry 1 (random) and seat 2 gets
            // entry 0 (cpu). Seats beyond n, and all seats without rotation, take entry s - 1, and
            // a missing entry means "random".
            const int turned = options.RotateSeats && n > 0 && seat <= n ? (seat - 1 + index) % n : seat - 1;
            const QString kind = options.Seats.value(turned, QStringLiteral("random"));
            if (kind == QLatin1String("cpu")) {
                // Each computer seat gets its own seed, derived from the game seed and the seat
                // number.
                auto cpu = std::make_unique<ai::ComputerSeat>(seed_ * 7919 + uint64_t(seat));
                // The raw pointer is kept only to read decision timings in ScoreOf; seats_ owns
                // the seat.
                cpus_[size_t(seat)] = cpu.get();
                seats_[size_t(seat)] = std::move(cpu);
            } else {
                seats_[size_t(seat)] = std::make_unique<RandomSeat>(table_);
            }
            table_.SetSeat(seat, seats_[size_t(seat)].get());
        }
        table_.onWaitForPick = [this] { MakePick(); };
        table_.onNoticed = [this](const AuctionNotice& notice) { audit_.Noticed(notice); };
        table_.onBidden = [this](const AuctionBids& bids) { audit_.Bidden(bids); };
        // Only the first auction breach is kept. Observe throws it on its next call, ahead of the
        // invariant check.
        table_.onCollecting = [this](const Collection& collection) {
            if (QString broken = audit_.BeforeCollection(collection); !broken.isEmpty() && auctionFailure_.isEmpty())
                auctionFailure_ = broken;
        };
    }

    SimResult Run()
    {
        SimResult r;
        r.Seed = seed_;
        r.GameType = options_.GameType;
        r.Players = options_.Players;
        r.MapName = map_;
        try {
            // A resumed game reports the type and map it was saved with, and counts its occupied
            // seats as the players.
            if (!options_.LoadFile.isEmpty()) {
                ContinueSavedGame();
                r.GameType = mod_.GameType;
                r.MapName = mod_.Flow.MapName;
                r.Players = 0;
                for (int p = 1; p <= 6; ++p)
                    r.Players += mod_.Players(p) ? 1 : 0;
            } else if (map_.isEmpty()) {
                throw SimFailure("no map to play on");
            } else if (NewGame(flow_)) {
                Count("new-game");
                moneyTotal_ = invariants::MoneyTotal(mod_);
                Observe();
                PlayGame();
                CheckRoutesSurviveSaveAndLoad();
            } else {
                Count("refused-start");
            }
        } catch (const std::exception& e) {
            r.Failure = QStringLiteral("game %1, generation %2, step %3: %4")
                            .arg(index_)
                            .arg(mod_.Generation)
                            .arg(mod_.Step)
                            .arg(QString::fromUtf8(e.what()));
        }
        if (!options_.SaveDir.isEmpty() && (mod_.Flow.GameInProgress || mod_.Flow.GameFinished))
            Save(QStringLiteral("game%1-end.svg").arg(index_), &r);
        r.Generation = mod_.Generation;
        r.Step = mod_.Step;
        r.Finished = mod_.Flow.GameFinished;
        r.Counts = counts_;
        // The table's window counts are merged into the driver's counts, adding up under the same
        // key.
        for (const auto& [kind, n] : table_.Moves)
            r.Counts[kind] += n;
        for (int seat = 1; seat <= 6; ++seat)
            if (mod_.Players(seat))
                r.Scores.push_back(ScoreOf(seat));
        return r;
    }

private:
    void Count(const QString& kind) { ++counts_[kind]; }

    SimScore ScoreOf(int seat) const
    {
        SimScore score;
        score.Seat = seat;
        score.Name = mod_.Players(seat)->Name();
        const PlayerScore ps = ComputePlayerScore(mod_, seat);
        for (int g = 0; g < 3; ++g)
            if (ps.Generations[size_t(g)].Filled)
                score.Generations.push_back(ps.Generations[size_t(g)].Value);
        const ScoreSummary summary = ComputeScoreSummary(mod_);
        score.Final = summary.Rows[size_t(seat)].FinalEntry;
        score.Kind = seats_[size_t(seat)]->Kind();
        const CPlayer* player = mod_.Players(seat);
        // A city site is counted for every location set for the player. It counts as starved when
        // the game holds no city object for it.
        for (int c = 1; c <= 3; ++c)
            if (MutuMod::IsLocationSet(player->CityLocation(c, c))) {
                ++score.Cities;
                if (!mod_.Cities(seat, c))
                    ++score.Starved;
            }
        // Timing figures exist only for computer seats; random seats leave them at their defaults.
        if (const ai::ComputerSeat* cpu = cpus_[size_t(seat)]) {
            score.Decisions = cpu->Times().Count;
            score.DecisionSeconds = cpu->Times().Seconds;
            score.WorstDecisionSeconds = cpu->Times().Worst;
            score.EachDecisionSeconds = cpu->Times().Each;
        }
        return score;
    }

    // A saved game is loaded as the program loads it and played on to its end. The program
    // writes the raised load count back into the file, so a copy is loaded.
    void ContinueSavedGame()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("continued.svg"));
        if (!QFile::copy(options_.LoadFile, copy))
            throw SimFailure(("cannot read " + options_.LoadFile).toStdString());
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        // A negative total tells Observe to adopt the loaded game's money as the expected total on
        // its first call.
        moneyTotal_ = -1; // taken from the game once it is loaded (a resumed pick observes first)
        if (!gamefiles::LoadGameFile(flow_, copy))
            throw SimFailure(("cannot load " + options_.LoadFile + ": " +
                              (table_.LastNotice.isEmpty() ? QStringLiteral("unreadable") : table_.LastNotice))
                                 .toStdString());
        Count("loaded");
        Observe();
        if (mod_.Flow.GameInProgress)
            PlayGame();
    }

    // A saved and loaded game finds the same routes between every two cities.
    void CheckRoutesSurviveSaveAndLoad()
    {
        if (mod_.Transport.NumItems() == 0)
            return;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("routes.svg"));
        const int16_t saves = mod_.Flow.SaveCount;
        const QString file = mod_.Flow.GameFileName;
        QString error;
        if (!savegame::SaveGame(path, mod_, {}, &error))
            throw SimFailure(("cannot save for the route check: " + error).toStdString());
        mod_.Flow.SaveCount = saves; // the check is not a save of the game
        mod_.Flow.GameFileName = file;
        MutuMod loaded;
        loaded.Flow.MapFolder = mod_.Flow.MapFolder;
        if (!savegame::LoadGame(path, loaded, nullptr, &error))
            throw SimFailure(("the saved game does not load: " + error).toStdString());
        // The placed cities of every player are compared pairwise, each pair once (i < j).
        QStringList cells;
        for (int p = 1; p <= 6; ++p)
            for (int c = 1; c <= 3; ++c)
                if (const CCity* city = mod_.Cities(p, c); city && MutuMod::IsLocationSet(city->Location()))
                    cells << city->Location();
        // Exact paths are compared only while the network has at most 40 items. Beyond that, only
        // whether each pair is connected is compared.
        const bool listRoutes = mod_.Transport.NumItems() <= 40;
        for (int i = 0; i < cells.size(); ++i)
            for (int j = i + 1; j < cells.size(); ++j) {
                const bool same = listRoutes ? mod_.Transport.GetPath(cells[i], cells[j]) ==
                                                   loaded.Transport.GetPath(cells[i], cells[j])
                                             : mod_.Transport.IsConnected(cells[i], cells[j]) ==
                                                   loaded.Transport.IsConnected(cells[i], cells[j]);
                if (!same)
                    throw SimFailure(QStringLiteral("routes between %1 and %2 differ after a save and load")
                                         .arg(cells[i], cells[j])
                                         .toStdString());
            }
    }

    // Steps until the game is over; each step's actions, then its end until the players agree.
    void PlayGame()
    {
        int attempts = 0;
        while (mod_.Flow.GameInProgress) {
            // The optional MaxSteps cap stops quietly. The fixed cap of 500 passes counts as a
            // failure.
            if (options_.MaxSteps > 0 && attempts >= options_.MaxSteps)
                return;
            if (++attempts > 500)
                throw SimFailure("the game does not come to an end");
            // Step 0 is city placement, step 1 production and step 2 the trading after production.
            // Other steps go straight to EndPhase.
            switch (mod_.Step) {
            case 0:
                if (!PlayPlacement())
                    return; // no room left on the board
                break;
            case 1: PlanHarvests(); break;
            case 2: TradeAfterProduction(); break;
            default: break;
            }
            table_.Acting = 0;
            const int step = mod_.Step, generation = mod_.Generation;
            const int distributions = table_.Moves[QStringLiteral("distribution")];
            EndPhase(flow_);
            // A step that neither moved nor changed generation means the players did not agree to
            // end it, and the loop simply tries again.
            Count(step != mod_.Step || generation != mod_.Generation ? QStringLiteral("end-step")
                                                                     : QStringLiteral("step-not-ended"));
            // If a distribution window ran during EndPhase, the government fund must be empty
            // afterwards.
            if (table_.Moves[QStringLiteral("distribution")] > distributions && mod_.GovernmentFund != 0)
                throw SimFailure(QStringLiteral("the fund holds %1 after its distribution").arg(mod_.GovernmentFund).toStdString());
            Observe();
        }
    }

    // The production action: each player, on turn in Making Money, plans his cities, then makes
    // his other moves.
    void PlanHarvests()
    {
        const bool turns = mod_.GameType == vocab::MakingMoney;
        // In Making Money there is one round per player, in which only the player on turn acts
        // before the turn indicator passes the turn on. Other types use one round in which every
        // player acts.
        const int rounds = turns ? int(WaitingSeats().size()) : 1;
        for (int round = 0; round < rounds; ++round) {
            flow_.mnuAMode(0);
            // The second callback adds newly issued money to the expected total, so issuing does
            // not trip the money check in Observe.
            ai::Moves moves{flow_, counts_, [this] { Observe(); }, [this](long long issued) { moneyTotal_ += issued; }};
            for (int p = 1; p <= 6; ++p)
                if (mod_.Players(p) && (!turns || p == OnTurn())) {
                    // Every acting player plans production before any of them takes city actions.
                    table_.Acting = p;
                    seats_[size_t(p)]->PlanProduction(moves, p);
                }
            for (int p = 1; p <= 6; ++p)
                if (mod_.Players(p) && (!turns || p == OnTurn())) {
                    table_.Acting = p;
                    seats_[size_t(p)]->CityActions(moves, p);
                }
            table_.Acting = 0;
            if (turns)
                flow_.TurnIndicatorClick();
        }
        flow_.mnuAMode(-1);
    }

    // After production only trading and finance are open.
    void TradeAfterProduction()
    {
        const bool turns = mod_.GameType == vocab::MakingMoney;
        const int rounds = turns ? int(WaitingSeats().size()) : 1;
        for (int round = 0; round < rounds; ++round) {
            ai::Moves moves{flow_, counts_, [this] { Observe(); }, [this](long long issued) { moneyTotal_ += issued; }};
            for (int p = 1; p <= 6; ++p)
                if (mod_.Players(p) && (!turns || p == OnTurn())) {
                    table_.Acting = p;
                    seats_[size_t(p)]->AfterProduction(moves, p);
                }
            table_.Acting = 0;
            if (turns)
                flow_.TurnIndicatorClick();
        }
    }

    QList<int> WaitingSeats() const
    {
        QList<int> seats;
        for (int p = 1; p <= 6; ++p)
            if (mod_.Players(p))
                seats << p;
        return seats;
    }

    // After every move: the invariants, and a saved game at the start of each step.
    void Observe()
    {
        // A pending auction breach takes the place of the invariant check.
        QString broken = auctionFailure_.isEmpty() ? invariants::FirstViolation(mod_) : auctionFailure_;
        const qint64 money = invariants::MoneyTotal(mod_);
        if (moneyTotal_ < 0)
            moneyTotal_ = money;
        if (broken.isEmpty() && money != moneyTotal_)
            broken = QStringLiteral("money was made or lost: players and fund held %1, now %2")
                         .arg(moneyTotal_)
                         .arg(money);
        if (!broken.isEmpty())
            throw SimFailure(broken.toStdString());
        const std::pair<int, int> at{mod_.Generation, mod_.Step};
        // At most one snapshot is saved per (generation, step). None is saved without a save
        // folder or while the step is negative. The initial savedAt_ matches no real step, so the
        // first real step is saved.
        if (at == savedAt_ || options_.SaveDir.isEmpty() || mod_.Step < 0)
            return;
        savedAt_ = at;
        SimResult ignored;
        Save(QStringLiteral("game%1-g%2-s%3.svg").arg(index_).arg(at.first).arg(at.second), &ignored);
        if (!ignored.Failure.isEmpty())
            throw SimFailure(ignored.Failure.toStdString());
    }

    void Save(const QString& name, SimResult* r)
    {
        QString error;
        if (!savegame::SaveGame(QDir(options_.SaveDir).filePath(name), mod_, {}, &error) &&
            r->Failure.isEmpty())
            r->Failure = QStringLiteral("game %1: cannot save %2: %3").arg(index_).arg(name, error);
    }

    // A player waits while their city icon is still visible on the strip; PlayPlacement ends the
    // placement step when nobody waits.
    QList<int> WaitingPlayers() const
    {
        QList<int> waiting;
        for (int p = 1; p <= vocab::MaxPlayers; ++p)
            if (flow_.Commands().CityIconVisible[size_t(p - 1)])
                waiting << p;
        return waiting;
    }

    int OnTurn() const
    {
        const FlowState& f = mod_.Flow;
        // TurnPosition is clamped to 0..6 before it indexes PlayerOrder.
        return f.PlayerOrder[size_t(std::clamp<int>(f.TurnPosition, 0, 6))];
    }

    // False when a city finds no free site.
    bool PlayPlacement()
    {
        // Counts turns passed in a row without reaching a waiting player. More than MaxPlayers
        // such turns means a full round missed everyone still to place.
        int passes = 0;
        while (mod_.Step == 0) {
            const QList<int> waiting = WaitingPlayers();
            if (waiting.isEmpty())
                return true; // everyone has placed
            int p = 0;
            if (mod_.GameType == vocab::MakingMoney) {
                p = OnTurn();
                if (!waiting.contains(p)) {
                    // A full round of turns must reach everyone still to place.
                    if (++passes > vocab::MaxPlayers)
                        throw SimFailure(QStringLiteral("the turn never reaches player %1, who has a city to place")
                                             .arg(waiting.first())
                                             .toStdString());
                    flow_.TurnIndicatorClick();
                    Count("pass-turn");
                    continue;
                }
                passes = 0;
            } else {
                // Outside Making Money, the next player to place is drawn at random from those
                // waiting.
                p = waiting[table_.Pick(int(waiting.size()))];
            }
            mod_.Click.StripMouseDown = 1;
            if (!placement::PickUpStripIcon(flow_, p - 1))
                throw SimFailure(QStringLiteral("player %1's city cannot be picked up").arg(p).toStdString());
            table_.Acting = p;
            const int dropped = DropSomewhere(p, true);
            if (dropped < 0)
                return false;
            if (dropped == 0) {
                Count("put-back");
                Observe();
                continue;
            }
            Count("place");
            Observe();
            // After placing, the seat may move its city once. The move counts only when the second
            // drop actually places it (DropSomewhere returns 1).
            if (seats_[size_t(p)]->MovesCity(mod_, p) && MoveCity(p) > 0)
                Count("move");
        }
        table_.Acting = 0;
        return true;
    }

    // Scans the whole board, column by column from (1, 1), keeping the cells the rule allows.
    QList<ai::Cell> Cells(bool (*allowed)(const MutuMod&, int, int)) const
    {
        QList<ai::Cell> cells;
        for (int x = 1; x <= mod_.Board.BoardWidth(); ++x)
            for (int y = 1; y <= mod_.Board.BoardHeight(); ++y)
                if (allowed(mod_, x, y))
                    cells.append({x, y});
        return cells;
    }

    // Drops the dragged city where its seat chooses: 1 placed, 0 put back on the strip (only when
    // mayPutBack), -1 no free city site left on the board.
    int DropSomewhere(int p, bool mayPutBack)
    {
        const QList<ai::Cell> free = Cells(placement::CanDrop);
        if (free.isEmpty()) {
            Count("no-room");
            return -1;
        }
        const std::optional<ai::Cell> site = seats_[size_t(p)]->CitySite(mod_, p, free, mayPutBack);
        if (!site) {
            placement::PutBack(flow_);
            return 0;
        }
        // The site is checked against the free list before the click, and afterwards the city of
        // this generation must lie on that very cell.
        if (!free.contains(*site))
            throw SimFailure(QStringLiteral("player %1 chose a site that is not free").arg(p).toStdString());
        dispatch::CellClick(flow_, site->X, site->Y);
        const CCity* city = mod_.Cities(p, mod_.Generation);
        if (!city || city->Location() != mod_.CellName(site->X, site->Y))
            throw SimFailure(QStringLiteral("player %1's city was not placed on a free site").arg(p).toStdString());
        return 1;
    }

    // Picks the player's city of this generation up again and places it elsewhere.
    int MoveCity(int p)
    {
        const CCity* city = mod_.Cities(p, mod_.Generation);
        if (!city)
            return 0;
        int x = 0, y = 0;
        mod_.Naming().CellCoords(city->Location(), &x, &y);
        // Clicking the city's own cell should pick it up again. The dragged strip index confirms
        // that player p now holds it.
        dispatch::CellClick(flow_, x, y);
        if (mod_.Click.DraggedStripIndex != p)
            throw SimFailure(QStringLiteral("player %1's new city cannot be moved").arg(p).toStdString());
        Observe();
        return DropSomewhere(p, false);
    }

    // The Banker or the President picks one of their cities that the rules allow.
    void MakePick()
    {
        // The pick step begins with an invariant check before anything is chosen.
        Observe(); // the pick step has begun
        const QList<ai::Cell> allowed = Cells(placement::CanPick);
        if (allowed.isEmpty())
            throw SimFailure("the acting player has no city to pick");
        const int picker = mod_.Flow.ActingPlayer;
        ai::Seat* seat = table_.SeatAt(picker);
        if (!seat)
            throw SimFailure(QStringLiteral("nobody sits in seat %1 to make the pick").arg(picker).toStdString());
        // The seat's choice is checked against the allowed cells before it is clicked.
        const ai::Cell cell = seat->Pick(mod_, picker, allowed);
        if (!allowed.contains(cell))
            throw SimFailure(QStringLiteral("player %1 picked a city the rules do not allow").arg(picker).toStdString());
        dispatch::CellClick(flow_, cell.X, cell.Y);
        Count("pick");
    }

    SimOptions options_;
    int index_;
    uint64_t seed_;
    QString map_;
    MutuMod mod_;
    RandomTable table_;
    MainFlow flow_{mod_};
    std::map<QString, int> counts_;
    std::pair<int, int> savedAt_{-9, -9};
    qint64 moneyTotal_ = 0;
    AuctionAudit audit_{mod_};
    std::array<std::unique_ptr<ai::Seat>, 7> seats_;
    std::array<ai::ComputerSeat*, 7> cpus_{};
    QString auctionFailure_;
};

} // namespace

// Only the two kinds the driver builds seats for are accepted.
bool IsSeatKind(const QString& kind) { return kind == QLatin1String("cpu") || kind == QLatin1String("random"); }

SimResult SimulateGame(const SimOptions& options, int index)
{
    // Every game is built and run on its own, sharing nothing with other indices except the
    // options.
    GameDriver driver(options, index);
    return driver.Run();
}

QByteArray ResultJson(const SimResult& r)
{
    QJsonObject counts;
    for (const auto& [kind, n] : r.Counts)
        counts.insert(kind, n);
    // The type is clamped, so out-of-range types are written as the first or last key.
    QJsonObject o{
        {"seed", qint64(r.Seed)},
        {"type", QString::fromLatin1(kTypeKeys[std::clamp(r.GameType, 0, 3)])},
        {"players", r.Players},
        {"map", r.MapName},
        {"generation", r.Generation},
        {"step", r.Step},
        {"finished", r.Finished},
        {"counts", counts},
    };
    QJsonArray scores;
    for (const SimScore& score : r.Scores) {
        QJsonArray generations;
        // Each filled generation is written as a nested array of its values.
        for (const auto& columns : score.Generations) {
            QJsonArray values;
            for (long long v : columns)
                values.append(qint64(v));
            generations.append(values);
        }
        scores.append(QJsonObject{{"seat", score.Seat},
                                  {"name", score.Name},
                                  {"generations", generations},
                                  {"final", score.Final},
                                  {"kind", score.Kind}});
    }
    o.insert("scores", scores);
    // The key appears only for failed games, so its absence marks a game that ran without a
    // breach.
    if (!r.Failure.isEmpty())
        o.insert("failure", r.Failure);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
