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
#include "sim/RandomMoves.h"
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

const char* const kTypeKeys[] = {"barter", "majority", "money", "autonomy"};

struct SimFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString MapToPlay(const SimOptions& o)
{
    if (!o.MapName.isEmpty())
        return o.MapName;
    const auto first = FirstCatalogueMap(o.MapFolder);
    return first ? first->Name : QString();
}

class GameDriver {
public:
    GameDriver(const SimOptions& options, int index)
        : options_(options), index_(index), seed_(options.Seed + uint64_t(index)),
          map_(MapToPlay(options)), table_(seed_, options.GameType, options.Players, map_)
    {
        mod_.SetRandom(std::make_unique<SeededRandom>(seed_));
        mod_.SetAsk(&table_);
        mod_.Flow.MapFolder = options.MapFolder;
        mod_.Flow.MapName = map_;
        mod_.Flow.ShowTutorialCards = false;
        table_.onWaitForPick = [this] { MakePick(); };
        table_.onNoticed = [this](const AuctionNotice& notice) { audit_.Noticed(notice); };
        table_.onBidden = [this](const AuctionBids& bids) { audit_.Bidden(bids); };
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
        QStringList cells;
        for (int p = 1; p <= 6; ++p)
            for (int c = 1; c <= 3; ++c)
                if (const CCity* city = mod_.Cities(p, c); city && MutuMod::IsLocationSet(city->Location()))
                    cells << city->Location();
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
            if (options_.MaxSteps > 0 && attempts >= options_.MaxSteps)
                return;
            if (++attempts > 500)
                throw SimFailure("the game does not come to an end");
            switch (mod_.Step) {
            case 0:
                if (!PlayPlacement())
                    return; // no room left on the board
                break;
            case 1: PlanHarvests(); break;
            case 2: TradeAfterProduction(); break;
            default: break;
            }
            const int step = mod_.Step, generation = mod_.Generation;
            const int distributions = table_.Moves[QStringLiteral("distribution")];
            EndPhase(flow_);
            Count(step != mod_.Step || generation != mod_.Generation ? QStringLiteral("end-step")
                                                                     : QStringLiteral("step-not-ended"));
            if (table_.Moves[QStringLiteral("distribution")] > distributions && mod_.GovernmentFund != 0)
                throw SimFailure(QStringLiteral("the fund holds %1 after its distribution").arg(mod_.GovernmentFund).toStdString());
            Observe();
        }
    }

    // The production action: each player, on turn in Making Money, plans some cities through
    // the production window and clicks some harvests straight onto cities.
    void PlanHarvests()
    {
        const bool turns = mod_.GameType == vocab::MakingMoney;
        const int rounds = turns ? int(WaitingSeats().size()) : 1;
        for (int round = 0; round < rounds; ++round) {
            flow_.mnuAMode(0);
            for (int p = 1; p <= 6; ++p) {
                if (!mod_.Players(p) || (turns && p != OnTurn()))
                    continue;
                for (int c = 1; c <= mod_.Generation && c <= 3; ++c) {
                    const CCity* city = mod_.Cities(p, c);
                    if (!city || !MutuMod::IsLocationSet(city->Location()))
                        continue;
                    if (table_.Chance(0.5)) {
                        int x = 0, y = 0;
                        mod_.Naming().CellCoords(city->Location(), &x, &y);
                        dispatch::CellClick(flow_, x, y);
                        Count("plan-window");
                    } else {
                        for (int k = table_.Pick(6); k > 0; --k) {
                            CycleHarvest(flow_, p, c, table_.Pick(5));
                            Count("harvest-click");
                        }
                    }
                    Observe();
                }
            }
            randommoves::Context context{flow_, table_, counts_, [this] { Observe(); }};
            for (int p = 1; p <= 6; ++p) {
                if (!mod_.Players(p) || (turns && p != OnTurn()))
                    continue;
                for (int tries = 0; tries < 3; ++tries)
                    if (table_.Chance(0.6)) {
                        if (turns && table_.Chance(0.5))
                            randommoves::BuildToBank(context, p);
                        else
                            randommoves::BuildLine(context, p);
                    }
                if (table_.Chance(0.25))
                    randommoves::Educate(context, p);
                if (table_.Chance(0.3))
                    randommoves::Trade(context, p);
                // A visit whose line owners may ask a price is the one most easily got wrong.
                if (turns && table_.Chance(randommoves::ReachesBankOverOthersLines(mod_, p) ? 0.9 : 0.3)) {
                    moneyTotal_ += randommoves::Finance(context);
                    Observe();
                }
            }
            if (turns)
                flow_.TurnIndicatorClick();
        }
        flow_.mnuAMode(-1);
    }

    // After production only trading is open.
    void TradeAfterProduction()
    {
        const bool turns = mod_.GameType == vocab::MakingMoney;
        randommoves::Context context{flow_, table_, counts_, [this] { Observe(); }};
        const int rounds = turns ? int(WaitingSeats().size()) : 1;
        for (int round = 0; round < rounds; ++round) {
            for (int p = 1; p <= 6; ++p)
                if (mod_.Players(p) && (!turns || p == OnTurn()) && table_.Chance(0.5))
                    randommoves::Trade(context, p);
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
        return f.PlayerOrder[size_t(std::clamp<int>(f.TurnPosition, 0, 6))];
    }

    // False when a city finds no free site.
    bool PlayPlacement()
    {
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
                p = waiting[table_.Pick(int(waiting.size()))];
            }
            mod_.Click.StripMouseDown = 1;
            if (!placement::PickUpStripIcon(flow_, p - 1))
                throw SimFailure(QStringLiteral("player %1's city cannot be picked up").arg(p).toStdString());
            if (table_.Chance(0.05)) {
                placement::PutBack(flow_);
                Count("put-back");
                Observe();
                continue;
            }
            if (!DropSomewhere(p))
                return false;
            Count("place");
            Observe();
            if (mod_.GameType != vocab::MakingMoney && table_.Chance(0.1) && MoveCity(p))
                Count("move");
        }
        return true;
    }

    // Drops the dragged city on a random free city site; false when the board has none left.
    bool DropSomewhere(int p)
    {
        QList<std::pair<int, int>> free;
        for (int x = 1; x <= mod_.Board.BoardWidth(); ++x)
            for (int y = 1; y <= mod_.Board.BoardHeight(); ++y)
                if (placement::CanDrop(mod_, x, y))
                    free.append({x, y});
        if (free.isEmpty()) {
            Count("no-room");
            return false;
        }
        // In Making Money later cities often settle near the Bank, so that lines join them to
        // it (and to each other) within a game.
        if (const CCity* bank = mod_.CityAt(mod_.BankLocation);
            bank && mod_.GameType == vocab::MakingMoney && table_.Chance(0.5)) {
            int bx = 0, by = 0;
            mod_.Naming().CellCoords(mod_.BankLocation, &bx, &by);
            const tessellon::HexGeometry geo = BoardGeometry(mod_.Board);
            const QPointF centre = geo.Center({int16_t(bx), int16_t(by)});
            auto distance = [&](std::pair<int, int> cell) {
                const QPointF d = geo.Center({int16_t(cell.first), int16_t(cell.second)}) - centre;
                return d.x() * d.x() + d.y() * d.y();
            };
            std::stable_sort(free.begin(), free.end(), [&](auto l, auto r) { return distance(l) < distance(r); });
            free = free.mid(0, 3);
        }
        const auto [x, y] = free[table_.Pick(int(free.size()))];
        dispatch::CellClick(flow_, x, y);
        const CCity* city = mod_.Cities(p, mod_.Generation);
        if (!city || city->Location() != mod_.CellName(x, y))
            throw SimFailure(QStringLiteral("player %1's city was not placed on a free site").arg(p).toStdString());
        return true;
    }

    // Picks the player's city of this generation up again and places it elsewhere.
    bool MoveCity(int p)
    {
        const CCity* city = mod_.Cities(p, mod_.Generation);
        if (!city)
            return false;
        int x = 0, y = 0;
        mod_.Naming().CellCoords(city->Location(), &x, &y);
        dispatch::CellClick(flow_, x, y);
        if (mod_.Click.DraggedStripIndex != p)
            throw SimFailure(QStringLiteral("player %1's new city cannot be moved").arg(p).toStdString());
        Observe();
        return DropSomewhere(p);
    }

    // The Banker or the President picks one of their cities that the rules allow.
    void MakePick()
    {
        Observe(); // the pick step has begun
        QList<std::pair<int, int>> allowed;
        for (int x = 1; x <= mod_.Board.BoardWidth(); ++x)
            for (int y = 1; y <= mod_.Board.BoardHeight(); ++y)
                if (placement::CanPick(mod_, x, y))
                    allowed.append({x, y});
        if (allowed.isEmpty())
            throw SimFailure("the acting player has no city to pick");
        const auto [x, y] = allowed[table_.Pick(int(allowed.size()))];
        dispatch::CellClick(flow_, x, y);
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
    QString auctionFailure_;
};

} // namespace

SimResult SimulateGame(const SimOptions& options, int index)
{
    GameDriver driver(options, index);
    return driver.Run();
}

QByteArray ResultJson(const SimResult& r)
{
    QJsonObject counts;
    for (const auto& [kind, n] : r.Counts)
        counts.insert(kind, n);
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
        for (const auto& columns : score.Generations) {
            QJsonArray values;
            for (long long v : columns)
                values.append(qint64(v));
            generations.append(values);
        }
        scores.append(QJsonObject{{"seat", score.Seat},
                                  {"name", score.Name},
                                  {"generations", generations},
                                  {"final", score.Final}});
    }
    o.insert("scores", scores);
    if (!r.Failure.isEmpty())
        o.insert("failure", r.Failure);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
