#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QStringList>

// Runs mutuara-tool and collects what it printed.
struct ToolRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

inline ToolRun RunTool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(MUTUARA_TOOL_PATH), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Writes a file of the test's scratch folder and returns its path.
inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}
