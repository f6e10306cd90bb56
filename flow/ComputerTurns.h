#pragma once

// The computer seats at the table in the running program. When a computer seat must act (its
// turn in Making Money; once in each step in the other types) its moves are made through the
// same commands a player's clicks reach, one at a time with a pause of the chosen pace between
// them, each told in the move record. A game of computer seats only also ends its steps. The
// pauses are local event loops, so the window stays responsive; while a move is under way the
// people's own game commands wait (Refusal says why).

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class MainFlow;
class MutuMod;
class QTimer;
namespace ai {
class Seat;
}

class ComputerTurns : public QObject {
    Q_OBJECT
public:
    enum class Pace { Slow, Normal, Fast, Instant };
    // Milliseconds of the pause after each move at a pace.
    static int PauseMs(Pace pace);
    static QString PaceName(Pace pace); // "&Slow" .. "&Instant"

    ComputerTurns(MutuMod& mod, MainFlow& flow, QObject* parent = nullptr);
    ~ComputerTurns() override;

    // The pace, remembered in the settings unless told otherwise.
    Pace CurrentPace() const { return pace_; }
    void SetPace(Pace pace, bool remember = true);

    // Whether a computer seat's move is under way.
    bool Busy() const { return depth_ > 0; }
    // The seat whose move is under way (0 none).
    int ActingSeat() const { return acting_; }
    // Seats of the running game played by the computer, and whether any person sits at it.
    bool IsComputer(int seat) const;
    bool Seated() const; // a game in progress with a computer seat
    bool AnyPerson() const;
    // The strategy of a computer seat (nullptr for a person or an empty seat).
    ai::Seat* SeatAt(int seat);

    // The Banker or the President to pick is a computer seat: it picks now. False when it has
    // no city it may pick (the game cannot go on; the people may load or begin another).
    bool PicksNow() const;
    bool MakePick();

    // Does whatever the computer seats have to do now, if nothing else is under way; true when
    // something was done. Runs by itself on a timer while a game with computer seats goes on.
    bool ActNow();
    // Whether ActNow would find nothing to do (tests wait for this).
    bool Idle() const;

    // The move record of the game: one line per computer move, in order.
    const QStringList& Record() const { return record_; }
    void Note(const QString& line);
    // A new or loaded game starts its record and its seats afresh. A move still under way (a
    // game replaced while it paused) stops at its next pause; its seats live until it returns.
    void NewGameStarted();

    // Why a person's command must wait now, or "" when it may run.
    QString Refusal(const QString& command) const;

    // The window refreshes after every move; "thinking" shows the busy sign.
    std::function<void()> onMoved;
    std::function<void(bool thinking)> onThinking;

signals:
    void Noted(const QString& line);

private:
    struct Busy_;
    struct Abandoned {};
    // Runs a move as the outermost one or inside one; a move abandoned ends quietly at the top.
    template <typename Move>
    void Moving(Move&& move);
    void Tick();
    void ActOnce();
    void Pick();
    // A computer seat that has not yet made its moves in this step (0 none).
    int StillToAct() const;
    void Pause();
    void ActFor(int seat, int step);
    void PlaceCity(int seat);
    void Observed(int seat);
    QString Name(int seat) const;
    int OnTurn() const;
    bool AllActed() const;

    MutuMod& mod_;
    MainFlow& flow_;
    QTimer* poll_ = nullptr;
    Pace pace_ = Pace::Normal;
    int depth_ = 0;
    int acting_ = 0;
    std::array<std::unique_ptr<ai::Seat>, 7> seats_;
    // Seats of a replaced game whose move is still on the stack.
    std::vector<std::unique_ptr<ai::Seat>> retired_;
    bool abandoned_ = false;
    // The step whose moves are done, and by whom; failed attempts to end it.
    int doneKey_ = -1;
    std::array<bool, 7> done_{};
    int endFailures_ = 0;
    bool noPickTold_ = false;
    std::map<QString, int> counts_, seen_;
    int links_ = 0;
    QStringList record_;
};
