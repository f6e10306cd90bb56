#include "board/MapFolder.h"
#include "flow/CommandLine.h"
#include "flow/MainFlow.h"
#include "flow/RecoveryFile.h"
#include "flow/frmMain.h"
#include "flow/frmSplash.h"
#include "game/MutuMod.h"
#include "ui/GameApplication.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdio>

namespace {
QStringList RawArguments(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}
} // namespace

int main(int argc, char* argv[])
{
    // Help and version need no display.
    const CommandLine early = CommandLine::Parse(RawArguments(argc, argv));
    if (early.Help || early.Version) {
        const QString text = early.Help ? CommandLine::Usage(QStringLiteral("mutuara"))
                                        : QStringLiteral("mutuara " MUTUARA_VERSION "\n");
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }

    // No error raised while an event is handled ends the program (see GameApplication).
    GameApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mutuara"));
    QApplication::setApplicationVersion(QStringLiteral(MUTUARA_VERSION));
    // Ties the windows to the installed menu entry and its icon. No display name: the platform
    // would append it to every window's own title.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mutuara.Mutuara"));
    // Qt has taken its own options out of the arguments by now.
    const CommandLine line = CommandLine::Parse(QApplication::arguments().mid(1));
    if (!line.Error.isEmpty()) {
        std::fprintf(stderr, "mutuara: %s\n%s", qPrintable(line.Error),
                     qPrintable(CommandLine::Usage(QStringLiteral("mutuara"))));
        return 2;
    }

    MutuMod mod;
    QString folder = line.MapFolder.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                         : QDir(line.MapFolder).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    mod.Flow.MapFolder = folder;
    QString seedError;
    if (!SeedMapFolder(folder, ShippedMapsFolder(), &seedError))
        std::fprintf(stderr, "mutuara: %s\n", qPrintable(seedError));

    MainFlow flow(mod);
    frmSplash splash;
    frmMain window(mod, flow, line, &splash);
    // A game cut short by a crash or a killed process is offered again at the next start.
    window.UseRecoveryFile(RecoveryFile::DefaultPath());
    window.ShowAtStart();
    return app.exec();
}
