#include "tools/ToolCommands.h"

#include "savegame/SaveJson.h"
#include "savegame/SaveReader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

// save-dump FILE: prints a saved game as one JSON object. Only reads the file: unlike loading a
// game, it does not count a load in it.
int RunSaveDump(const QStringList& args)
{
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: mutuara-tool save-dump FILE\n";
        return 2;
    }
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << args[0] << ": " << file.errorString() << "\n";
        return 1;
    }
    QString error;
    const auto saved =
        savegame::ParseSaveGame(file.readAll(), QFileInfo(args[0]).fileName(), &error);
    if (!saved) {
        QTextStream(stderr) << error << "\n";
        return 1;
    }
    QTextStream(stdout) << QJsonDocument(savegame::SavedGameJson(*saved)).toJson(QJsonDocument::Compact)
                        << "\n";
    return 0;
}
