// Advisory locks between two real processes: the other one is lock_holder.

#include "platform/FileLock.h"

#include "support/ProcessLines.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>

namespace {

using Mode = TFileLock::Mode;
using Status = TFileLock::Status;

class FileLockTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A holder started without a time is still running here. It is ended and waited for before
        // the folder with the lock file is removed.
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished(ProcessWaitMs);
        }
    }

    QString lockPath() const { return m_dir.filePath(QStringLiteral(".lokality.xml.lock")); }

    // The other process takes the lock and keeps it (for that long, when given).
    void hold(const char *mode, const QStringList &forMs = {})
    {
        m_holder.start(QStringLiteral(LOCK_HOLDER), QStringList{QStringLiteral("file"), lockPath(), QLatin1String(mode)} + forMs);
        // Puts the two processes in order: without waiting for this line, the test could take the
        // lock before the holder has it.
        ASSERT_EQ(NextLine(m_holder), "held");
    }

    QTemporaryDir m_dir;
    QProcess m_holder;
};

struct SharingCase {
    const char *held;
    Mode wanted;
    Status answer;
};

std::ostream &operator<<(std::ostream &out, const SharingCase &c)
{
    return out << c.held << " held, " << (c.wanted == Mode::Shared ? "shared" : "exclusive") << " wanted";
}

class LockSharingTest : public FileLockTest, public ::testing::WithParamInterface<SharingCase> {};

TEST_P(LockSharingTest, ReadersShareAndAWriterIsAlone)
{
    hold(GetParam().held);
    // The holder was given no time, so a lock that is busy stays busy through the 100 ms.
    const TFileLock lock(lockPath(), GetParam().wanted, 100);
    EXPECT_EQ(lock.status(), GetParam().answer);
}

const SharingCase SharingCases[] = {
    {"shared", Mode::Shared, Status::Held},
    {"shared", Mode::Exclusive, Status::Busy},
    {"exclusive", Mode::Shared, Status::Busy},
    {"exclusive", Mode::Exclusive, Status::Busy},
};
INSTANTIATE_TEST_SUITE_P(Modes, LockSharingTest, ::testing::ValuesIn(SharingCases));

TEST_F(FileLockTest, ALockIsWaitedForUntilItsHolderLetsGo)
{
    // The holder keeps the lock for 300 ms, so the request below meets it held and has to wait.
    hold("exclusive", {QStringLiteral("300")});
    const TFileLock lock(lockPath(), Mode::Exclusive, ProcessWaitMs);
    EXPECT_TRUE(lock.held());
    // The holder let go by ending: it had no other way to.
    EXPECT_TRUE(m_holder.waitForFinished(ProcessWaitMs));
    // Shows that the holder ended by itself and did not crash.
    EXPECT_EQ(m_holder.exitCode(), 0);
}

TEST_F(FileLockTest, AKilledHolderLeavesTheLockFree)
{
    hold("exclusive");
    m_holder.kill();
    // The lock is free once the process is really gone, and the request below waits 0 ms.
    ASSERT_TRUE(m_holder.waitForFinished(ProcessWaitMs));
    EXPECT_TRUE(TFileLock(lockPath(), Mode::Exclusive, 0).held());
}

TEST_F(FileLockTest, ALockGoesWithItsObject)
{
    {
        const TFileLock first(lockPath(), Mode::Exclusive, 0);
        ASSERT_TRUE(first.held());
        // A second object in the same process must be refused too, which fcntl's ordinary locks,
        // owned by the process, would not do.
        EXPECT_EQ(TFileLock(lockPath(), Mode::Exclusive, 0).status(), Status::Busy);
    }
    // Succeeds without waiting because the first lock went at the end of the block.
    TFileLock moved(lockPath(), Mode::Exclusive, 0);
    const TFileLock taker = std::move(moved);
    EXPECT_TRUE(taker.held());
    // Busy shows that the move handed the lock over without letting it go.
    EXPECT_EQ(TFileLock(lockPath(), Mode::Exclusive, 0).status(), Status::Busy);
}

TEST_F(FileLockTest, AReaderMakesNoLockFile)
{
    // The last argument forbids making the file; the answer is then Absent, not Unavailable.
    const TFileLock lock(lockPath(), Mode::Shared, 0, false);
    EXPECT_EQ(lock.status(), Status::Absent);
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
}

TEST_F(FileLockTest, ALockFileThatCannotBeMadeGivesTheSystemsReason)
{
    const TFileLock lock(m_dir.filePath(QStringLiteral("missing/.lokality.xml.lock")), Mode::Exclusive, 0);
    EXPECT_EQ(lock.status(), Status::Unavailable);
    // The text depends on the system's language, so it is asked for and not written out.
    EXPECT_EQ(lock.reason(), QString::fromLocal8Bit(std::strerror(ENOENT)));
}

} // namespace
