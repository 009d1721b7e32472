#include "platform/SafeFile.h"

#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WriteFileAtomically, WritesExactlyTheBytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.txt"));
    const QByteArray bytes("Ko\x9a" "ice\r\n\r\n", 9);
    WriteFileAtomically(path, bytes);
    EXPECT_EQ(Read(path), bytes);
    WriteFileAtomically(path, QByteArray());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(Read(path), QByteArray());
}

TEST(WriteFileAtomically, AWriteCutShortLeavesTheOldFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lokality.xml"));
    WriteFileAtomically(path, "old");
    try {
        const FileSizeLimit limit(64);
        WriteFileAtomically(path, QByteArray(4096, 'x'));
        FAIL() << "the cut-off write was reported as done";
    } catch (const TFileWriteError &e) {
        EXPECT_EQ(e.path(), path);
        EXPECT_FALSE(e.reason().isEmpty());
    }
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("lokality.xml")});
}

TEST(WriteFileAtomically, AFolderThatDoesNotExistIsNamedInTheError)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gone/orvik.ini"));
    try {
        WriteFileAtomically(path, "x");
        FAIL() << "no error";
    } catch (const TFileWriteError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Cannot write file \"%1\": ").arg(path)));
    }
}

} // namespace
