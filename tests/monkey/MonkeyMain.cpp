// The monkey's program: mutuara-monkey [--seed S] [--events N] [--seconds T] [--verbose]
// Plays random input into the main window offscreen; status 1 and a line on what broke when
// an error reaches the event dispatch or the game breaks a rule, 0 when the run ends sound.
#include "board/MapFolder.h"
#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "tests/monkey/GamePool.h"
#include "tests/monkey/Monkey.h"
#include "ui/GameApplication.h"
#include "ui/QtTable.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <execinfo.h>
#include <unistd.h>

namespace {

// A window asked to wait while it already waits answers nothing: the run fails there, with the
// stack that asked.
void WatchMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Every message is copied to stderr before any check, so the log leading up to a failure stays
    // complete.
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    // Only a warning carrying this exact text ends the run; every other message is printed and the
    // program goes on.
    if (type == QtWarningMsg && message.contains(QLatin1String("Recursive call detected"))) {
        void* frames[64];
        // backtrace_symbols_fd writes the frames straight to the stderr descriptor, so no string
        // array is built while the program is in a bad state.
        backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
        // The FAILED line goes to stdout and is flushed by hand, because std::_Exit skips stdio
        // flushing and would lose buffered output.
        std::fprintf(stdout, "FAILED: %s\n", text.constData());
        std::fflush(stdout);
        // std::_Exit ends the process at once, with no unwinding and no destructors, so the status
        // is 1 even though the event loop is still inside the recursive call.
        std::_Exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The handler is installed before the application object exists, so messages raised while it
    // is constructed are watched too.
    qInstallMessageHandler(WatchMessages);
    // Offscreen is only the default: a platform the caller chose in the environment is kept. It
    // must be set before GameApplication is constructed, because the platform is picked then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GameApplication app(argc, argv);
    // Test mode points QStandardPaths at test locations, so a run does not write into the user's
    // own settings.
    QStandardPaths::setTestModeEnabled(true);
    Monkey::Options options;
    const QStringList args = QApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // The value is the next argument, or empty at the end of the list. An empty value fails
        // the number conversion, so a trailing "--seed" leads to the usage message.
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        bool ok = true;
        // Options that take a value consume it with ++i. For "--events 500 --verbose", i is 0 when
        // 500 is read, ++i moves it to 1, and the loop's ++i moves it to 2 for "--verbose".
        if (a == QLatin1String("--seed"))
            options.Seed = value.toULongLong(&ok), ++i;
        else if (a == QLatin1String("--events"))
            options.Events = value.toLongLong(&ok), ++i;
        else if (a == QLatin1String("--seconds"))
            options.Seconds = value.toDouble(&ok), ++i;
        else if (a == QLatin1String("--verbose"))
            options.Verbose = true;
        else
            ok = false;
        // An unknown argument or an unparsable number gives status 2, which keeps setup errors
        // apart from status 1 for a run that broke.
        if (!ok) {
            std::fprintf(stderr, "usage: mutuara-monkey [--seed S] [--events N] [--seconds T] [--verbose]\n");
            return 2;
        }
    }
    // A time limit given without "--events" replaces the default 2000 events with the largest
    // qint64. When both are given, both values are kept.
    if (options.Seconds > 0 && !args.contains(QStringLiteral("--events")))
        options.Events = std::numeric_limits<qint64>::max();

    // QTemporaryDir removes the maps, saves and pool folders when work goes out of scope at the
    // end of main.
    QTemporaryDir work;
    const QString maps = work.filePath(QStringLiteral("maps/"));
    QString error;
    // If the shipped maps cannot be copied into the work folder, that is a setup failure: status 2
    // and the error text.
    if (!SeedMapFolder(maps, ShippedMapsFolder(), &error)) {
        std::fprintf(stderr, "mutuara-monkey: %s\n", qPrintable(error));
        return 2;
    }
    const QString saves = work.filePath(QStringLiteral("saves"));
    QDir().mkpath(saves);
    const QStringList pool = MakeGamePool(work.filePath(QStringLiteral("pool")), maps, options.Seed);

    MutuMod mod;
    // The map folder is set before MainFlow and the window are built from mod.
    mod.Flow.MapFolder = maps;
    MainFlow flow(mod);
    int status = 0;
    {
        // Inside this block the monkey is destroyed before the window it refers to, and both are
        // gone before main returns the status.
        frmMain w(mod, flow);
        // Qt's own file dialogs are ordinary widgets, so the monkey can reach them as QFileDialog
        // windows and answer them.
        w.Table().nativeFileDialogs = false;
        w.resize(1100, 760);
        w.show();
        Monkey monkey(w, mod, pool, saves, options);
        monkey.Start();
        // exec blocks until the monkey's run quits the event loop.
        QApplication::exec();
        const double seconds = monkey.Seconds();
        // The events-per-second rate is printed as 0 when no time has passed, which avoids
        // dividing by zero.
        std::printf("seed %llu: %lld events in %.1f s (%.0f events/s), %d saved games in the pool\n%s\n",
                    static_cast<unsigned long long>(options.Seed), monkey.Events(), seconds,
                    seconds > 0 ? monkey.Events() / seconds : 0.0, int(pool.size()), qPrintable(monkey.Summary()));
        if (!monkey.Failure().isEmpty()) {
            std::printf("FAILED at %s\n", qPrintable(monkey.Failure()));
            status = 1;
        }
    }
    return status;
}
