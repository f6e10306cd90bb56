#pragma once

// The program's application object. No error raised while an event is handled ends the
// program: it is caught where the events are dispatched and handed to the guard (the main
// window), which tells the player and puts the game back as it was before the command.

#include <QApplication>
#include <QString>
#include <functional>
#include <stdexcept>

class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Who answers for the game when an error reaches the dispatch. Only one at a time; nullptr
    // for none (the error is then only counted and written to the error output).
    class Guard {
    public:
        virtual ~Guard() = default;
        // An event that may run a command is about to be handled and no command is running.
        virtual void CommandStarts() = 0;
        // Any other event is about to be handled with no command running: nothing to put back.
        virtual void OtherEventStarts() = 0;
        // The first error that reached the dispatch during a command.
        virtual void ErrorCaught(const QString& message) = 0;
        // The outermost event during which errors were caught is over.
        virtual void CommandFailed() = 0;
        // An event that could run a command is over and no error was caught during it.
        virtual void CommandEnded() {}
    };
    static void SetGuard(Guard* guard);
    static Guard* CurrentGuard();

    // Errors that reached the dispatch in this run, and a hook told of each one (for tests
    // that must notice them).
    static int TopLevelErrors();
    static void SetTopLevelErrorHook(std::function<void(const QString& message)> hook);

    // The text shown for an error: the run-time error's number and text.
    static QString ErrorMessage(const std::exception* error);
    // Events that can start a command: input, timers, queued calls, closing a window.
    static bool StartsCommand(int eventType);

private:
    void Caught(const QString& message, bool command);
    int depth_ = 0;
    bool failed_ = false;
    bool commandEvent_ = false;
    bool told_ = false;
};
