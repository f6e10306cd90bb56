#pragma once

// The program's command line: a saved game to open, "/fillp" (pre-filled players), "/anysize"
// (no minimum window size), also spelled "--fillp" and "--anysize", "--map-folder DIR",
// "--help" and "--version".

#include <QString>
#include <QStringList>

struct CommandLine {
    bool FillPlayers = false;
    bool AnySize = false;
    bool Help = false;
    bool Version = false;
    QString GamePath;  // "" none
    QString MapFolder; // "" the default folder
    QString Error;     // "" when the line was understood

    // args: the arguments without the program name.
    static CommandLine Parse(const QStringList& args);
    static QString Usage(const QString& program);
};
