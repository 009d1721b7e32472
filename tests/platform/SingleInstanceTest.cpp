// The single-instance lock between real processes: the holder is the
// lock_holder program, started as a running Orvik would be.

#include "platform/SingleInstance.h"
#include "texts/Texts.h"

#include "support/ProcessLines.h"
#include "support/SecondUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Must equal the name in lock_holder. The lock file is named after it, so with different names the
// two processes would take different locks and never meet.
const QString Name = QStringLiteral("PxzdjRmnwl68");
constexpr int WaitMs = ProcessWaitMs;

// Returns without waiting for the program to get its lock; callers wait by reading its first line.
void StartHolder(QProcess &process, const QString &folder)
{
    process.start(QStringLiteral(LOCK_HOLDER), {QStringLiteral("instance"), folder});
}

class SingleInstanceTest : public ::testing::Test {
protected:
    // Makes the folder private to its owner, as a folder that others may write to is refused
    // before any lock is tried.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner));
    }
    // A holder that got the lock runs until it is killed, so a test that leaves one running, even
    // by a failed assertion, is cleaned up here.
    void TearDown() override
    {
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished(WaitMs);
        }
    }

    QTemporaryDir m_dir;
    // Declared after the folder and so destroyed before it: the folder is removed once the process
    // is gone.
    QProcess m_holder;
};

TEST_F(SingleInstanceTest, ASecondStartIsToldAnotherRunsAndAsksItToShowItself)
{
    StartHolder(m_holder, m_dir.path());
    // The holder prints "held" only after it has both the lock and its listening channel, so from
    // here on a request to show itself can reach it.
    ASSERT_EQ(NextLine(m_holder), "held");

    TSingleInstance second(Name, m_dir.path());
    EXPECT_EQ(second.tryLock(), TSingleInstance::Status::Running);
    EXPECT_TRUE(second.askToShow());
    EXPECT_EQ(NextLine(m_holder), "shown");
    // Asked again, it shows itself again.
    EXPECT_TRUE(second.askToShow());
    EXPECT_EQ(NextLine(m_holder), "shown");
    EXPECT_EQ(m_holder.state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, TheLockOfAKilledInstanceIsFreeAtOnce)
{
    StartHolder(m_holder, m_dir.path());
    ASSERT_EQ(NextLine(m_holder), "held");
    m_holder.kill();
    // Waiting for the end matters: kill() only sends the signal, and the lock is held until the
    // process has really gone. The killed process runs no cleanup of its own.
    ASSERT_TRUE(m_holder.waitForFinished(WaitMs));

    TSingleInstance next(Name, m_dir.path());
    EXPECT_EQ(next.tryLock(), TSingleInstance::Status::Held);
    // Its channel, left behind, is taken over too.
    EXPECT_TRUE(next.listen());
    TSingleInstance third(Name, m_dir.path());
    // The lock counts between two objects of one process as well: the third is turned away while
    // the second, in this same process, holds it.
    EXPECT_EQ(third.tryLock(), TSingleInstance::Status::Running);
}

TEST_F(SingleInstanceTest, TheLockFileIsTheUsersAlone)
{
    TSingleInstance instance(Name, m_dir.path());
    ASSERT_EQ(instance.tryLock(), TSingleInstance::Status::Held);
    EXPECT_EQ(instance.fileName(), m_dir.filePath(QStringLiteral("PxzdjRmnwl68.lock")));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(instance.fileName()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_uid, ::geteuid());
}

TEST_F(SingleInstanceTest, NoAnswerWhenNoInstanceListens)
{
    // tryLock is left out on purpose for this case: asking needs no lock, and with no listener in
    // the folder it must report false.
    TSingleInstance lone(Name, m_dir.path());
    EXPECT_FALSE(lone.askToShow());
}

// A folder that others may write to, or that is another user's, is refused
// whole: no lock file is made in it.
struct FolderCase {
    const char *what;
    unsigned mode;
    bool ownedByAnother;
    const TTriText *refusal; // nullptr: the folder is used
};

// Lets a failure name the case instead of printing the bytes of the struct.
std::ostream &operator<<(std::ostream &out, const FolderCase &c)
{
    return out << c.what;
}

// The base SetUp runs first; each case then makes its own folder inside the private one, so the
// mode and owner under test belong to the inner folder alone.
class LockFolderTest : public SingleInstanceTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(LockFolderTest, IsUsedOnlyWhenItIsTheUsersAlone)
{
    const FolderCase &c = GetParam();
    const QString folder = m_dir.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray name = QFile::encodeName(folder);
    if (c.ownedByAnother) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a folder of another user can be made only by root";
        ASSERT_EQ(::chown(name.constData(), SecondUserId, SecondUserId), 0) << std::strerror(errno);
    }
    // mkdir's result depends on the umask, so the exact mode is set here.
    ASSERT_EQ(::chmod(name.constData(), c.mode), 0);

    // Compares pointers: the refusal has to be the very text object of the case, not merely equal
    // words.
    EXPECT_EQ(LockFolderRefusal(folder), c.refusal);
    TSingleInstance instance(Name, folder);
    const TSingleInstance::Status status = instance.tryLock();
    EXPECT_EQ(status, c.refusal ? TSingleInstance::Status::FolderRefused : TSingleInstance::Status::Held);
    if (c.refusal) {
        EXPECT_EQ(instance.reason(ulEnglish), c.refusal->in(ulEnglish));
        // A refused folder still yields a file name, which lets the test check that nothing was
        // made there.
        EXPECT_FALSE(QFileInfo::exists(instance.fileName()));
    }
}

// Write access for others is what refuses a folder, so 0755 passes while 0770 does not, and the
// sticky bit of 01777 does not help. The last case has a private mode, so its owner alone causes
// the refusal.
const FolderCase FolderCases[] = {
    {"private", 0700, false, nullptr},
    {"readable by all, written by its owner alone", 0755, false, nullptr},
    {"written by its group", 0770, false, &Refusals::FolderOpenToOthers},
    {"written by anyone", 0777, false, &Refusals::FolderOpenToOthers},
    {"written by anyone, sticky as /tmp", 01777, false, &Refusals::FolderOpenToOthers},
    {"another user's", 0700, true, &Refusals::FolderOfAnotherUser},
};
INSTANTIATE_TEST_SUITE_P(Folders, LockFolderTest, ::testing::ValuesIn(FolderCases));

TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheUserGetsAFolderOfTheirOwn)
{
    // An empty runtime folder makes the function create one under the second argument. A given one
    // comes back unchanged, as the last check shows.
    const QString folder = UserLockFolder(QString(), m_dir.path());
    EXPECT_EQ(QFileInfo(folder).path(), m_dir.path());
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("runtime-")));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(status.st_uid, ::geteuid());
    TSingleInstance instance(Name, folder);
    EXPECT_EQ(instance.tryLock(), TSingleInstance::Status::Held);
    EXPECT_EQ(UserLockFolder(QStringLiteral("/run/user/1000"), m_dir.path()), QStringLiteral("/run/user/1000"));
}

// Someone else made the user's folder in the shared temporary folder first:
// the lock goes neither there nor into the shared folder itself.
TEST_F(SingleInstanceTest, AFolderMadeFirstByAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a folder of another user can be made only by root";
    // Gives everyone write access, as in a shared temporary folder.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadUser | QFileDevice::WriteUser
                                                        | QFileDevice::ExeUser | QFileDevice::ReadOther
                                                        | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString squatted = m_dir.filePath(QStringLiteral("runtime-root"));
    ASSERT_TRUE(QDir().mkdir(squatted));
    ASSERT_EQ(::chown(QFile::encodeName(squatted).constData(), SecondUserId, SecondUserId), 0);

    const QString folder = UserLockFolder(QString(), m_dir.path());
    // The planted name must be the one the function picks for root; otherwise the test would
    // exercise a folder nobody else had made.
    ASSERT_EQ(folder, squatted);
    TSingleInstance instance(Name, folder);
    EXPECT_EQ(instance.tryLock(), TSingleInstance::Status::FolderRefused);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(QDir(squatted).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// "Another instance runs" and "no lock can be made here" are two answers.
TEST_F(SingleInstanceTest, ALockThatCannotBeMadeIsNotTakenForAnotherInstance)
{
    const QString file = m_dir.filePath(QStringLiteral("a file"));
    QFile(file).open(QIODevice::WriteOnly);
    // A plain file where a folder is expected gives ENOTDIR, a missing folder ENOENT. The reason
    // is the system's own text for that error, even when Slovak is asked for.
    const std::pair<QString, int> places[] = {{file, ENOTDIR}, {m_dir.filePath(QStringLiteral("missing")), ENOENT}};
    for (const auto &[folder, error] : places) {
        TSingleInstance instance(Name, folder);
        EXPECT_EQ(instance.tryLock(), TSingleInstance::Status::Failed) << folder.toStdString();
        EXPECT_EQ(instance.reason(ulSlovak), QString::fromLocal8Bit(std::strerror(error)));
    }
}

TEST_F(SingleInstanceTest, AReadOnlyFolderOfTheUserFailsAsItsOwnAnswer)
{
    if (const QString why = SecondUserUnavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The test folder may be walked through by the second user, whose own
    // runtime folder in it is private and read-only.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    const QString folder = m_dir.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray name = QFile::encodeName(folder);
    ASSERT_EQ(::chown(name.constData(), SecondUserId, SecondUserId), 0);
    // The folder passes the owner and privacy checks, but 0500 lets no file be created in it. Root
    // ignores these permission bits, so the holder has to run as the second user to meet the
    // error.
    ASSERT_EQ(::chmod(name.constData(), 0500), 0);

    StartAsSecondUser(m_holder, QStringLiteral(LOCK_HOLDER), {QStringLiteral("instance"), folder});
    EXPECT_EQ(NextLine(m_holder), "failed");
    // After "failed" the holder ends by itself, so no kill is needed.
    EXPECT_TRUE(m_holder.waitForFinished(WaitMs));
}

} // namespace
