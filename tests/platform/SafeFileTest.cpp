/*
 * Checks file writing against real files in a fresh temporary folder for each test.
 * WriteFileAtomically is tried first, with whole, cut-short and impossible writes; the fixture
 * then drives ReplaceFile, which has to keep a file's mode, owner, second names and links. Write
 * failures are forced with a small file size limit and are expected as TFileWriteError, with the
 * old contents still in place. The last tests plant the state of an interrupted update for
 * RecoverInterruptedUpdate and check that WriteNewFile leaves a taken name alone.
 */
#include "platform/SafeFile.h"

#include "support/FileSizeLimit.h"
#include "support/SecondUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, just like an empty one, so a test that expects
// empty contents must also check that the file exists.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WriteFileAtomically, WritesExactlyTheBytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.txt"));
    // The byte above 127 and the CR LF ends would show any re-encoding or line-end translation on
    // the way to disk.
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
        // The limit is local to the try block, so it is gone before the handler and the checks
        // below run. The 4096 bytes cannot fit in 64, so the write has to fail part way.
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
        // Only the start is compared, because the reason after the path comes from the system.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Cannot write file \"%1\": ").arg(path)));
    }
}

} // namespace

namespace {

// The result is a temporary that lives until the end of the full expression, so its constData()
// may be passed straight into a system call but not kept.
QByteArray Name(const QString &path)
{
    return QFile::encodeName(path);
}

// Uses lstat, so a symbolic link is described itself and not its target. On failure the test is
// marked failed and a zeroed status comes back.
struct stat StatOf(const QString &path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(Name(path).constData(), &status), 0) << path.toStdString();
    return status;
}

class ReplaceFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    // Hidden is needed to see leftovers whose names start with a dot, such as the backup
    // .lokality.xml.old; System adds pipes and other special files.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir m_dir;
};

class KeptModeTest : public ReplaceFileTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(KeptModeTest, TheFileKeepsItsMode)
{
    const QString file = path("lokality.xml");
    WriteFileAtomically(file, "old");
    // Set explicitly, since the mode a file is created with also depends on the umask.
    ASSERT_EQ(::chmod(Name(file).constData(), GetParam()), 0);
    ReplaceFile(file, "new");
    EXPECT_EQ(Read(file), "new");
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(StatOf(file).st_mode & 07777, GetParam());
}

// The mode is printed in octal, so 0640 gives the test name suffix mode_640; such names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, KeptModeTest, ::testing::Values(0600u, 0640u, 0664u, 0755u, 0604u),
                         [](const auto &info) { return "mode_" + QString::number(info.param, 8).toStdString(); });

TEST_F(ReplaceFileTest, ANewFileGetsTheModeNewFilesGet)
{
    // With this umask a new file gets 0666 & ~027 = 0640. The umask belongs to the whole process,
    // so it is put back right after the call.
    const mode_t saved = ::umask(027);
    ReplaceFile(path("orvik.ini"), "[Poloha]\n");
    ::umask(saved);
    EXPECT_EQ(StatOf(path("orvik.ini")).st_mode & 07777, 0640u);
}

// Root saving a user's file must leave it the user's, or the user can no
// longer save it.
TEST_F(ReplaceFileTest, RootSavingAUsersFileLeavesItTheUsers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const QString file = path("lokality.xml");
    WriteFileAtomically(file, "old");
    // The group id differs from the user id by one, so a mix-up of the two would show.
    ASSERT_EQ(::chown(Name(file).constData(), SecondUserId, SecondUserId + 1), 0);
    ASSERT_EQ(::chmod(Name(file).constData(), 0664), 0);
    ReplaceFile(file, "new");
    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_uid, SecondUserId);
    EXPECT_EQ(after.st_gid, SecondUserId + 1);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(Read(file), "new");
}

TEST_F(ReplaceFileTest, AFileWithTwoNamesIsUpdatedUnderBoth)
{
    const QString file = path("lokality.xml");
    const QString other = path("copy of lokality.xml");
    WriteFileAtomically(file, "old records");
    ASSERT_EQ(::link(Name(file).constData(), Name(other).constData()), 0);
    const ino_t inode = StatOf(file).st_ino;

    const TFileIdentity identity = ReplaceFile(file, "the new records");
    EXPECT_EQ(Read(file), "the new records");
    EXPECT_EQ(Read(other), "the new records");
    // The same inode proves that the file was rewritten in place. Renaming a new file over it
    // would leave the other name with the old records.
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_EQ(StatOf(file).st_nlink, 2u);
    EXPECT_EQ(identity.inode, inode);
    // "the new records" is 15 bytes long; the returned identity describes the file after the
    // write.
    EXPECT_EQ(identity.size, 15);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("copy of lokality.xml"), QStringLiteral("lokality.xml")}))
        << "a backup or a temporary file was left";
}

TEST_F(ReplaceFileTest, AWriteCutShortLeavesBothNamesWhole)
{
    const QString file = path("lokality.xml");
    const QString other = path("other");
    WriteFileAtomically(file, "old");
    ASSERT_EQ(::link(Name(file).constData(), Name(other).constData()), 0);
    {
        // The inner block ends the limit before the contents are checked. An update in place
        // overwrites the only copy, so both names stay whole only if the old bytes survive the
        // failure.
        const FileSizeLimit limit(64);
        EXPECT_THROW(ReplaceFile(file, QByteArray(4096, 'x')), TFileWriteError);
    }
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Read(other), "old");
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("lokality.xml"), QStringLiteral("other")}));
}

TEST_F(ReplaceFileTest, ALinkStaysALinkToItsNewContents)
{
    const QString target = path("elsewhere.xml");
    const QString link = path("lokality.xml");
    WriteFileAtomically(target, "old");
    // The target is relative, so it is resolved from the folder that holds the link.
    ASSERT_EQ(::symlink("elsewhere.xml", Name(link).constData()), 0);
    ReplaceFile(link, "new");
    EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode));
    EXPECT_EQ(Read(target), "new");
}

TEST_F(ReplaceFileTest, WhatIsNoOrdinaryFileIsNotReplaced)
{
    const QString fifo = path("orvik.ini");
    ASSERT_EQ(::mkfifo(Name(fifo).constData(), 0600), 0);
    try {
        ReplaceFile(fifo, "x");
        FAIL() << "a named pipe was replaced";
    } catch (const TFileWriteError &e) {
        EXPECT_EQ(e.reason(), QStringLiteral("it is not an ordinary file but a named pipe (FIFO)"));
        EXPECT_EQ(e.message(ulSlovak), QStringLiteral("Súbor »%1« sa nedá zapísať: nie je to obyčajný súbor, ale "
                                                      "pomenovaná rúra (FIFO)")
                                           .arg(fifo));
    }
    // The refusal must come before anything is removed or renamed: the pipe is still there.
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
}

// What a process killed in the middle of an update in place leaves: the file
// part new, part old; the old contents whole beside it.
TEST_F(ReplaceFileTest, ACutOffUpdateInPlaceIsPutBack)
{
    const QString file = path("lokality.xml");
    const QString other = path("other");
    // The half-written text has 25 bytes and the backup 15, so putting it back must also cut the
    // file to its old length.
    WriteFileAtomically(file, "the new records, half wri");
    ASSERT_EQ(::link(Name(file).constData(), Name(other).constData()), 0);
    WriteFileAtomically(UpdateBackupPath(file), "the old records");
    EXPECT_EQ(UpdateBackupPath(file), path(".lokality.xml.old"));

    EXPECT_TRUE(RecoverInterruptedUpdate(file));
    EXPECT_EQ(Read(file), "the old records");
    EXPECT_EQ(Read(other), "the old records");
    // The backup is gone after a recovery; left behind, it would overwrite later changes at the
    // next one.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("lokality.xml"), QStringLiteral("other")}));
    // Nothing to put back: nothing changes.
    EXPECT_TRUE(RecoverInterruptedUpdate(file));
    EXPECT_EQ(Read(file), "the old records");
}

TEST_F(ReplaceFileTest, ANewFileNeverTakesATakenName)
{
    const QString model = path("lokality.xml");
    WriteFileAtomically(model, "records");
    ASSERT_EQ(::chmod(Name(model).constData(), 0640), 0);
    const QString copy = path("lokality.xml.bak");
    // The third argument is the file whose mode the new one takes, here 0640. The result tells
    // whether the file was made: false means the name was taken and its contents were not touched.
    EXPECT_TRUE(WriteNewFile(copy, "records as read", model));
    EXPECT_EQ(Read(copy), "records as read");
    EXPECT_EQ(StatOf(copy).st_mode & 07777, 0640u);
    EXPECT_FALSE(WriteNewFile(copy, "later records", model));
    EXPECT_EQ(Read(copy), "records as read");
}

} // namespace
