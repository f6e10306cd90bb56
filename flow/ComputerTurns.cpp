/*
 * Plays the computer seats: a poll timer calls Tick, ActNow checks Idle, and Moving runs ActOnce,
 * which acts for each computer seat not yet done in the current generation and step through ActFor
 * and the seat's ai methods. Every move a seat reports comes back through Observed, which puts it
 * into words with Note and waits in Pause. Busy_ counts nested moves in depth_. When a new game
 * starts during a move, NewGameStarted parks the running seats in retired_ and sets abandoned_, so
 * the next Pause throws Abandoned, which the outermost Moving catches. done_, doneKey_ and
 * endFailures_ record which seats have acted in the step and how often ending it failed.
 */
#include "flow/ComputerTurns.h"

#include "actions/Dispatcher.h"
#include "actions/Placement.h"
#include "ai/ComputerSeat.h"
#include "flow/EndPhase.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"

#include <QApplication>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

const QString kPaceKey = QStringLiteral("computer/pace");
// How often an idle table looks whether a computer seat is due; after a move it looks again at
// once. (Each timer event at the top also has the game kept for undoing a failed command.)
constexpr int kPollMs = 150;
// A game of computer seats that cannot end a step stops trying after this many attempts.
constexpr int kEndAttempts = 3;

// Board coordinates run from 1, and x is the outer loop, so the list goes column by column. Its
// first() fallback is therefore the allowed cell with the lowest x, and then the lowest y.
QList<ai::Cell> Cells(const MutuMod& mod, bool (*allowed)(const MutuMod&, int, int))
{
    QList<ai::Cell> cells;
    for (int x = 1; x <= mod.Board.BoardWidth(); ++x)
        for (int y = 1; y <= mod.Board.BoardHeight(); ++y)
            if (allowed(mod, x, y))
                cells.append({x, y});
    return cells;
}

} // namespace

// A computer move under way: the busy sign shows while the outermost one lasts.
struct ComputerTurns::Busy_ {
    explicit Busy_(ComputerTurns& t) : turns(t)
    {
        // Only the outermost move switches the busy sign on, and only the outermost move's end
        // switches it off.
        if (turns.depth_++ == 0 && turns.onThinking)
            turns.onThinking(true);
    }
    ~Busy_()
    {
        // The end of the outermost move also frees seats retired by a new game and clears
        // abandoned_, so the new game starts with neither.
        if (--turns.depth_ > 0)
            return;
        turns.retired_.clear();
        turns.abandoned_ = false;
        turns.acting_ = 0;
        if (turns.onThinking)
            turns.onThinking(false);
    }
    ComputerTurns& turns;
};

int ComputerTurns::PauseMs(Pace pace)
{
    switch (pace) {
    case Pace::Slow: return 1500;
    case Pace::Normal: return 600;
    case Pace::Fast: return 150;
    case Pace::Instant: return 0;
    }
    return 0;
}

QString ComputerTurns::PaceName(Pace pace)
{
    switch (pace) {
    case Pace::Slow: return QStringLiteral("&Slow");
    case Pace::Normal: return QStringLiteral("&Normal");
    case Pace::Fast: return QStringLiteral("&Fast");
    case Pace::Instant: return QStringLiteral("&Instant");
    }
    return {};
}

ComputerTurns::ComputerTurns(MutuMod& mod, MainFlow& flow, QObject* parent)
    : QObject(parent), mod_(mod), flow_(flow), poll_(new QTimer(this))
{
    const int saved = QSettings().value(kPaceKey, int(Pace::Normal)).toInt();
    // A saved value out of range is clamped to the nearest pace, so a stored 99 becomes Instant.
    pace_ = Pace(std::clamp(saved, int(Pace::Slow), int(Pace::Instant)));
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &ComputerTurns::Tick);
}

ComputerTurns::~ComputerTurns() = default;

void ComputerTurns::SetPace(Pace pace, bool remember)
{
    pace_ = pace;
    if (remember)
        QSettings().setValue(kPaceKey, int(pace));
}

// A seat counts as a computer only if the flow marks it so and a player actually sits there.
bool ComputerTurns::IsComputer(int seat) const { return mod_.Flow.IsComputer(seat) && mod_.Players(seat); }

bool ComputerTurns::Seated() const { return mod_.Flow.GameInProgress && mod_.Flow.AnyComputer(); }

bool ComputerTurns::AnyPerson() const
{
    for (int seat = 1; seat <= vocab::MaxPlayers; ++seat)
        if (mod_.Players(seat) && !mod_.Flow.IsComputer(seat))
            return true;
    return false;
}

ai::Seat* ComputerTurns::SeatAt(int seat)
{
    if (!IsComputer(seat))
        return nullptr;
    std::unique_ptr<ai::Seat>& s = seats_[size_t(seat)];
    if (!s)
        s = std::make_unique<ai::ComputerSeat>(uint64_t(mod_.Flow.GameNumber) * 7919 + uint64_t(seat));
    return s.get();
}

QString ComputerTurns::Name(int seat) const
{
    const CPlayer* p = seat >= 1 && seat <= vocab::MaxPlayers ? mod_.Players(seat) : nullptr;
    return p ? p->Name() : QString();
}

int ComputerTurns::OnTurn() const
{
    const FlowState& f = mod_.Flow;
    // The turn position is clamped to 0..6 before it indexes the player order.
    return f.PlayerOrder[size_t(std::clamp<int>(f.TurnPosition, 0, 6))];
}

void ComputerTurns::Note(const QString& line)
{
    record_ << line;
    emit Noted(line);
}

template <typename Move>
void ComputerTurns::Moving(Move&& move)
{
    // Busy_ has already raised depth_, so a depth above 1 means this move runs inside another one.
    // Abandoned is left to pass up to the outermost move, whose catch ends the whole chain.
    const Busy_ busy(*this);
    if (depth_ > 1) {
        move();
        return;
    }
    try {
        move();
    } catch (const Abandoned&) {
        // The game it was made for is gone; the new one starts with nothing of it.
    }
}

void ComputerTurns::NewGameStarted()
{
    for (auto& s : seats_) {
        // A seat whose code is on the stack must outlive this call, so during a move it is moved
        // to retired_ instead of being destroyed.
        if (Busy() && s)
            retired_.push_back(std::move(s));
        s.reset();
    }
    // Only a move under way needs stopping; its next Pause sees the flag and throws.
    abandoned_ = Busy();
    record_.clear();
    // -1 matches no generation and step, so the first ActOnce of the game announces its step.
    doneKey_ = -1;
    done_ = {};
    endFailures_ = 0;
    noPickTold_ = false;
    counts_.clear();
    seen_.clear();
    if (Seated()) {
        poll_->start();
        QStringList names;
        for (int seat = 1; seat <= vocab::MaxPlayers; ++seat)
            if (IsComputer(seat))
                names << Name(seat);
        Note(QStringLiteral("Computer players: %1.").arg(names.join(QStringLiteral(", "))));
    }
}

int ComputerTurns::StillToAct() const
{
    if (!Seated() || mod_.Step < 0 || mod_.Step > 2)
        return 0;
    // Generation and step are packed into one key, for example generation 4, step 1 gives 41. A
    // key other than doneKey_ means no seat has acted in this step yet.
    const int key = mod_.Generation * 10 + mod_.Step;
    for (int seat = 1; seat <= vocab::MaxPlayers; ++seat)
        if (IsComputer(seat) && (key != doneKey_ || !done_[size_t(seat)]))
            return seat;
    return 0;
}

QString ComputerTurns::Refusal(const QString& command) const
{
    // A person's agreement to end the step cannot speak for computer players that have not
    // made their moves in it yet.
    if (command == QLatin1String("End Phase") && !Busy()) {
        const int seat = StillToAct();
        if (seat == 0)
            return {};
        // In the Making Money game the waiting seat is named; other game types get a general
        // message.
        if (mod_.GameType == vocab::MakingMoney)
            return QStringLiteral("%1 has not had a turn in this step yet.").arg(Name(seat));
        return QStringLiteral("The computer players have not finished this step yet.");
    }
    // While a move is under way every command is refused, and saving gets its own message. An "End
    // Phase" sent during a move also gets the general message.
    if (!Busy())
        return {};
    if (command.startsWith(QLatin1String("Save")))
        return QStringLiteral("The game cannot be saved while a computer player is moving. Please save when the move is over.");
    return QStringLiteral("A computer player is moving. Please wait until the move is over.");
}

void ComputerTurns::Pause()
{
    if (onMoved)
        onMoved();
    const int ms = PauseMs(pace_);
    if (ms <= 0) {
        // With no pause, events are still processed once, so the table repaints and a new game
        // started by them is noticed.
        QCoreApplication::processEvents();
        if (abandoned_)
            throw Abandoned{};
        return;
    }
    // The local event loop keeps the window working during the pause, so a new game can start
    // inside it, which is why abandoned_ is checked afterwards.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    if (abandoned_)
        throw Abandoned{};
}

// A move the seat made: told in words, then the pause.
void ComputerTurns::Observed(int seat)
{
    QString kind;
    // The kind reported is one whose count grew since the last snapshot; if several grew, it is
    // the last one met. The snapshot is then taken again, so each change is told once.
    for (const auto& [key, n] : counts_)
        if (n > seen_[key])
            kind = key;
    seen_ = counts_;
    const QString name = Name(seat);
    QString line;
    if (kind == QLatin1String("plan-window")) {
        line = QStringLiteral("%1 set the resource production of a city.").arg(name);
    } else if (kind == QLatin1String("line")) {
        // A new line is the last transport item, and its two ends are read from columns 0 and 1.
        const int last = mod_.Transport.NumItems() - 1;
        line = QStringLiteral("%1 built transportation from %2 to %3.")
                   .arg(name, mod_.Transport.GetListItem(last, 0), mod_.Transport.GetListItem(last, 1));
    } else if (kind == QLatin1String("line-refused")) {
        line = QStringLiteral("%1 wanted to build transportation, but it was not permitted.").arg(name);
    } else if (kind == QLatin1String("educate")) {
        line = QStringLiteral("%1 educated a city.").arg(name);
    } else if (kind == QLatin1String("educate-refused")) {
        line = QStringLiteral("%1 wanted to educate a city, but it was not permitted.").arg(name);
    } else if (kind == QLatin1String("trade")) {
        line = QStringLiteral("%1 made a trade.").arg(name);
    } else if (kind == QLatin1String("trade-refused")) {
        line = QStringLiteral("%1 offered a trade that was not made.").arg(name);
    } else if (kind == QLatin1String("finance")) {
        line = QStringLiteral("%1 dealt with the Bank.").arg(name);
    } else {
        return; // nothing changed: no pause
    }
    Note(line);
    Pause();
}

void ComputerTurns::PlaceCity(int seat)
{
    // The city icons are indexed from 0, so seat 1 uses entry 0.
    if (!flow_.Commands().CityIconVisible[size_t(seat - 1)])
        return;
    mod_.Click.StripMouseDown = 1;
    if (!placement::PickUpStripIcon(flow_, seat - 1))
        return;
    // The free cells are counted after the icon is picked up; with none, the icon is put back so
    // nothing is left on the pointer.
    const QList<ai::Cell> free = Cells(mod_, placement::CanDrop);
    if (free.isEmpty()) {
        placement::PutBack(flow_);
        Note(QStringLiteral("%1 finds no free place for a city.").arg(Name(seat)));
        return;
    }
    std::optional<ai::Cell> site = SeatAt(seat)->CitySite(mod_, seat, free, false);
    // A site the seat chooses outside the free list, or no site at all, is replaced by the first
    // free cell.
    if (!site || !free.contains(*site))
        site = free.first();
    dispatch::CellClick(flow_, site->X, site->Y);
    Note(QStringLiteral("%1 placed a city on %2.").arg(Name(seat), mod_.CellName(site->X, site->Y)));
    Pause();
}

void ComputerTurns::ActFor(int seat, int step)
{
    ai::Seat* s = SeatAt(seat);
    if (!s)
        return;
    acting_ = seat;
    ai::Moves moves{flow_, counts_, [this, seat] { Observed(seat); }, [](long long) {}};
    // The snapshot is taken before the seat starts, so counts from earlier moves are not told
    // again.
    seen_ = counts_;
    switch (step) {
    case 0: PlaceCity(seat); break;
    case 1: {
        // The checked mode is saved, mode 0 is used while the seat plans, and then the old mode is
        // restored. The old mode comes back only if the game is still in step 1 and a mode was
        // checked; otherwise -1 is set.
        const int mode = flow_.Commands().CheckedMode;
        flow_.mnuAMode(0);
        s->PlanProduction(moves, seat);
        s->CityActions(moves, seat);
        flow_.mnuAMode(mod_.Step == 1 && mode >= 0 ? mode : -1);
        break;
    }
    case 2: s->AfterProduction(moves, seat); break;
    default: break;
    }
    acting_ = 0;
}

bool ComputerTurns::PicksNow() const { return mod_.Step == 3 && IsComputer(mod_.Flow.ActingPlayer); }

bool ComputerTurns::MakePick()
{
    if (Cells(mod_, placement::CanPick).isEmpty()) {
        // The note is given once per game, since noPickTold_ is cleared only by NewGameStarted. An
        // empty anchor means the Bank is being chosen, otherwise the Capitol.
        if (!noPickTold_) {
            noPickTold_ = true;
            const bool bank = mod_.Click.AnchorLocation.isEmpty();
            Note(QStringLiteral("%1 has no city that may become the %2.")
                     .arg(Name(mod_.Flow.ActingPlayer), bank ? QStringLiteral("Bank") : QStringLiteral("Capitol")));
        }
        return false;
    }
    Moving([this] { Pick(); });
    return true;
}

void ComputerTurns::Pick()
{
    const int picker = mod_.Flow.ActingPlayer;
    const QList<ai::Cell> allowed = Cells(mod_, placement::CanPick);
    ai::Cell cell = SeatAt(picker)->Pick(mod_, picker, allowed);
    // A pick outside the allowed cells is replaced by the first allowed cell.
    if (!allowed.contains(cell))
        cell = allowed.first();
    const QString what = mod_.Click.AnchorLocation.isEmpty() ? QStringLiteral("Bank") : QStringLiteral("Capitol");
    acting_ = picker;
    dispatch::CellClick(flow_, cell.X, cell.Y);
    acting_ = 0;
    Note(QStringLiteral("%1 chose the city on %2 to become the %3.").arg(Name(picker), mod_.CellName(cell.X, cell.Y), what));
    Pause();
}

bool ComputerTurns::AllActed() const
{
    // Every seat with a player is checked, people included.
    for (int seat = 1; seat <= vocab::MaxPlayers; ++seat)
        if (mod_.Players(seat) && !done_[size_t(seat)])
            return false;
    return true;
}

bool ComputerTurns::Idle() const
{
    // True means the computers have nothing to do now: a move is under way, no game with computer
    // seats is running, or the step is outside 0..2.
    if (depth_ > 0 || !Seated() || mod_.Step < 0 || mod_.Step > 2)
        return true;
    // A person in the middle of a move (a city on the pointer, a line being drawn) finishes first.
    const ClickState& click = mod_.Click;
    if (!click.DragTag.isEmpty() || !click.BuilderLocation.isEmpty() || click.ChoosingLineEnd)
        return true;
    // In the Making Money game only the seat on turn may move, so the table waits unless that seat
    // is a computer.
    if (mod_.GameType == vocab::MakingMoney)
        return !IsComputer(OnTurn());
    if (StillToAct() != 0)
        return false;
    // With every computer seat done, people end the step themselves. An all-computer table keeps
    // trying to end it until kEndAttempts attempts have failed, 3 as set.
    return AnyPerson() || endFailures_ >= kEndAttempts;
}

void ComputerTurns::Tick()
{
    if (!Seated()) {
        poll_->stop(); // started again by the next game with computer seats
        return;
    }
    // After a move the next look comes at once, through a zero timer, instead of after the 150 ms
    // poll interval.
    if (ActNow())
        QTimer::singleShot(0, this, &ComputerTurns::Tick);
}

bool ComputerTurns::ActNow()
{
    // Nothing is done while a modal dialog or a popup is open.
    if (Idle() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    Moving([this] { ActOnce(); });
    return true;
}

void ComputerTurns::ActOnce()
{
    const int generation = mod_.Generation, step = mod_.Step;
    const int key = generation * 10 + step;
    // Entering a new generation or step clears the seats' done marks and the end attempts, and
    // announces the step. The step is 0..2 here because Idle ruled out the others, so it indexes
    // kSteps safely.
    if (key != doneKey_) {
        doneKey_ = key;
        done_ = {};
        endFailures_ = 0;
        static const char* const kSteps[] = {"placing cities", "resource production", "trading"};
        Note(QStringLiteral("Generation %1, %2:").arg(generation).arg(QString::fromLatin1(kSteps[step])));
    }
    // The step counts as over if it changed, the generation changed, or the game ended, and then
    // the loop below stops acting.
    auto stepOver = [&] { return mod_.Step != step || mod_.Generation != generation || !mod_.Flow.GameInProgress; };
    auto endStep = [&] {
        Note(QStringLiteral("The computer players end the step."));
        EndPhase(flow_);
        // An end that leaves the same step in place counts as a failed attempt.
        if (!stepOver())
            ++endFailures_;
        if (onMoved)
            onMoved();
    };

    if (mod_.GameType == vocab::MakingMoney) {
        const int seat = OnTurn();
        // The seat on turn acts at most once in a step. When it is already done, it only passes
        // the turn or ends the step.
        if (!done_[size_t(seat)]) {
            done_[size_t(seat)] = true;
            ActFor(seat, step);
            if (stepOver())
                return;
        }
        // Only an all-computer table where every seat has acted ends the step. Otherwise the turn
        // moves on to the next seat.
        if (!AnyPerson() && AllActed()) {
            endStep();
        } else {
            flow_.TurnIndicatorClick();
            Note(QStringLiteral("%1 passes the turn.").arg(Name(seat)));
            Pause();
        }
        return;
    }

    // Seats act in seat order, and each is marked done before it acts, so a seat cannot act twice
    // even if it stops partway.
    for (int seat = 1; seat <= vocab::MaxPlayers; ++seat) {
        if (!IsComputer(seat) || done_[size_t(seat)])
            continue;
        done_[size_t(seat)] = true;
        ActFor(seat, step);
        if (stepOver())
            return;
    }
    // The computer seats agree to end the step; with people at the table, they end it.
    if (!AnyPerson())
        endStep();
    else if (onMoved)
        onMoved();
}
