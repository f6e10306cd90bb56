/*
 * Reads a PDF back through poppler's pdfinfo and pdftotext, so tests can check the page count and
 * the text of each page.
 */
#pragma once

// What a PDF file holds, read back with poppler's command-line tools (scripts/install-deps).

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

inline QString RunPoppler(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A run that takes over 60 s or exits non-zero records a test failure and yields an empty
    // string.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (poppler-utils comes with scripts/install-deps): "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PdfPageCount(const QString& path)
{
    const QString info = RunPoppler(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Returns -1 when no "Pages:" line is found, as after a failed run.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of page 1..n.
inline QString PdfPageText(const QString& path, int page)
{
    // -f and -l bound the range to the one page, and "-" sends the text to standard output.
    return RunPoppler(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                       path, QStringLiteral("-")});
}
