/*
 * Catches every exception that escapes an event handler at the dispatch and reports it. Only the
 * outermost notify call, at depth 0, decides whether the event starts a command and tells the
 * guard it begins. After dispatch, that call reports CommandFailed or CommandEnded. Nested calls
 * only record failures in failed_. Caught counts each error, writes it to stderr and passes it to
 * the hook, and it tells the guard only the first error of a command.
 */
#include "ui/GameApplication.h"

#include "game/RuntimeError.h"

#include <QEvent>
#include <cstdio>

namespace {
GameApplication::Guard* g_guard = nullptr;
int g_errors = 0;
std::function<void(const QString&)> g_hook;

// Whatever goes wrong while an error is being dealt with stays here.
template <typename F>
void Safely(F f)
{
    try {
        f();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mutuara: %s\n", e.what());
    } catch (...) {
        std::fputs("mutuara: unknown error\n", stderr);
    }
}
} // namespace

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GameApplication::SetGuard(Guard* guard) { g_guard = guard; }
GameApplication::Guard* GameApplication::CurrentGuard() { return g_guard; }
int GameApplication::TopLevelErrors() { return g_errors; }
void GameApplication::SetTopLevelErrorHook(std::function<void(const QString&)> hook) { g_hook = std::move(hook); }

QString GameApplication::ErrorMessage(const std::exception* error)
{
    if (const auto* runtime = dynamic_cast<const RuntimeError*>(error))
        return QStringLiteral("Run-time error '%1':\n\n%2").arg(runtime->Number()).arg(runtime->Text());
    // An exception that is not a RuntimeError gets no number. A null pointer stands for an
    // exception of unknown type.
    return QStringLiteral("Run-time error:\n\n%1")
        .arg(error ? QString::fromLocal8Bit(error->what()) : QStringLiteral("Unknown error"));
}

bool GameApplication::StartsCommand(int type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::FileOpen:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool GameApplication::notify(QObject* receiver, QEvent* event)
{
    const bool outermost = depth_ == 0;
    if (outermost) {
        // Decided once per outermost event and kept for nested ones, so an error in a nested event
        // is judged by the event that started the chain.
        commandEvent_ = StartsCommand(event->type());
        told_ = false;
        if (g_guard)
            Safely([&] {
                if (commandEvent_)
                    g_guard->CommandStarts();
                else
                    g_guard->OtherEventStarts();
            });
    }
    // Counts nested notify calls made while this event is handled, and lowers depth_ again when
    // the block ends, before the outermost check below.
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    };
    bool result = false;
    {
        Depth depth(depth_);
        try {
            result = QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Caught(ErrorMessage(&e), commandEvent_);
        } catch (...) {
            Caught(ErrorMessage(nullptr), commandEvent_);
        }
    }
    // failed_ is cleared here even for events that start no command, so errors in one outermost
    // event never carry over into the next.
    if (outermost && failed_) {
        failed_ = false;
        if (g_guard && commandEvent_)
            Safely([] { g_guard->CommandFailed(); });
    } else if (outermost && g_guard && commandEvent_) {
        Safely([] { g_guard->CommandEnded(); });
    }
    return result;
}

void GameApplication::Caught(const QString& message, bool command)
{
    ++g_errors;
    failed_ = true;
    // Blank lines become spaces so each error takes one line on stderr.
    std::fprintf(stderr, "mutuara: %s\n", qPrintable(QString(message).replace(QLatin1String("\n\n"), QLatin1String(" "))));
    if (g_hook)
        Safely([&] { g_hook(message); });
    // An error in a drawing or pointer event repeats with the next one: the player is told
    // once per command, of the first error.
    if (!command || told_ || !g_guard)
        return;
    told_ = true;
    Safely([&] { g_guard->ErrorCaught(message); });
}
