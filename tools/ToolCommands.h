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
int RunScoreSheet(const QStringList& args);
