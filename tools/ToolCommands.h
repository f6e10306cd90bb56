#pragma once

// The subcommands of mutuara-tool. Each takes the arguments after its name and returns the exit
// code: 0 success, 1 bad input, 2 wrong usage.

#include <QStringList>

int RunMapCheck(const QStringList& args);
int RunRoutes(const QStringList& args);
int RunSaveDump(const QStringList& args);
int RunMakeMapArt(const QStringList& args);
int RunBuildMap(const QStringList& args);
int RunGenerateMap(const QStringList& args);
int RunSimulate(const QStringList& args);
int RunTournament(const QStringList& args);
// Reads a --seats list into seats; returns why it is bad, or "".
QString ParseSeats(const QString& list, QStringList* seats);
// The game's own map folder when it has been set up, else the maps shipped with the program.
QString DefaultMapFolder();
int RunScoreSheet(const QStringList& args);
