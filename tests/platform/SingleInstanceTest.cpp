#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Name = QStringLiteral("PxzdjRmnwl68");

// The id of a process that has ended and been reaped.
qint64 deadProcessId()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
};

TEST_F(SingleInstanceTest, LockFileIsNamedAfterTheInstance)
{
    TSingleInstance instance(Name, m_dir.path());
    EXPECT_EQ(instance.fileName(), m_dir.filePath("PxzdjRmnwl68.lock"));
    ASSERT_TRUE(instance.tryLock());
    EXPECT_TRUE(QFile::exists(instance.fileName()));
}

TEST_F(SingleInstanceTest, SecondInstanceIsRefusedWhileTheFirstRuns)
{
    auto first = std::make_unique<TSingleInstance>(Name, m_dir.path());
    ASSERT_TRUE(first->tryLock());

    TSingleInstance second(Name, m_dir.path());
    EXPECT_FALSE(second.tryLock());
    EXPECT_TRUE(first->tryLock()) << "the holder keeps its lock";

    first.reset();
    EXPECT_FALSE(QFile::exists(m_dir.filePath("PxzdjRmnwl68.lock"))) << "the lock outlived its holder";
    EXPECT_TRUE(second.tryLock());
}

TEST_F(SingleInstanceTest, LockOfAKilledInstanceIsTakenOver)
{
    // The format QLockFile writes: process id, application name, host name.
    QFile stale(m_dir.filePath("PxzdjRmnwl68.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(deadProcessId()) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                + QSysInfo::machineHostName().toUtf8() + '\n');
    stale.close();

    TSingleInstance instance(Name, m_dir.path());
    EXPECT_TRUE(instance.tryLock());
}

TEST_F(SingleInstanceTest, OtherNamesDoNotConflict)
{
    TSingleInstance first(Name, m_dir.path());
    TSingleInstance other(QStringLiteral("Another"), m_dir.path());
    EXPECT_TRUE(first.tryLock());
    EXPECT_TRUE(other.tryLock());
}

} // namespace
