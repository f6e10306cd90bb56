#pragma once

// What tells one version of a file from another without reading it: its size and the times its
// contents and its entry last changed. A file rewritten in place or replaced by another (saving
// atomically renames a new file over the old one) gets a new stamp.

#include <QDateTime>
#include <QString>

struct FileStamp {
    QString Path;
    qint64 Size = -1;
    QDateTime Modified;
    QDateTime Changed;

    // The stamp of the file as it is now; an empty stamp when there is no such file.
    static FileStamp Of(const QString& path);
    bool IsValid() const { return Size >= 0; }
    // Both stamps name the same file, and it has not changed in between.
    bool Same(const FileStamp& other) const;
};
