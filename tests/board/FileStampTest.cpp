/*
 * Checks that FileStamp::Of identifies a file on disk, so that Same tells an unchanged file, even
 * one reached by another path, from one that was resized, rewritten later or is another file. A
 * missing file gives an invalid stamp that matches nothing.
 */
#include "board/FileStamp.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Writes the bytes, then sets the modification time, so each test step controls size and time
// separately.
void Write(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.flush(); // written before the time is set, or the write sets it again
    file.setFileTime(modified, QFileDevice::FileModificationTime);
}
} // namespace

TEST(FileStamp, TellsAChangedFileFromTheSameOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Map.bmp");
    // A time an hour back, reused below, lets a rewrite keep the same time so that only the size
    // differs.
    const QDateTime then = QDateTime::currentDateTime().addSecs(-3600);
    Write(path, "abcd", then);
    const FileStamp first = FileStamp::Of(path);
    ASSERT_TRUE(first.IsValid());
    EXPECT_TRUE(first.Same(FileStamp::Of(path)));
    EXPECT_TRUE(first.Same(FileStamp::Of(dir.path() + "/./Map.bmp"))) << "the same file by another path";

    Write(path, "abcde", then);
    EXPECT_FALSE(first.Same(FileStamp::Of(path))) << "another size";
    const FileStamp second = FileStamp::Of(path);
    // The same five bytes long as before, but one second later, so only the time differs.
    Write(path, "vwxyz", then.addSecs(1));
    EXPECT_FALSE(second.Same(FileStamp::Of(path))) << "rewritten later";

    // The copy has the same content but is another file, so the stamps differ.
    QFile::copy(path, dir.filePath("Other.bmp"));
    EXPECT_FALSE(FileStamp::Of(path).Same(FileStamp::Of(dir.filePath("Other.bmp"))));

    const FileStamp none = FileStamp::Of(dir.filePath("None.bmp"));
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.Same(none)) << "no file is never the same file";
}
