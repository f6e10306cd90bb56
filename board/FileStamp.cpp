/*
 * Stamps a file by its absolute path, size and both change times. Same needs two valid stamps that
 * agree on all four, so a missing file matches nothing.
 */
#include "board/FileStamp.h"

#include <QFileInfo>

FileStamp FileStamp::Of(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return {info.absoluteFilePath(), info.size(), info.lastModified(), info.metadataChangeTime()};
}

bool FileStamp::Same(const FileStamp& other) const
{
    return IsValid() && other.IsValid() && Path == other.Path && Size == other.Size &&
           Modified == other.Modified && Changed == other.Changed;
}
