#include "platform/FileLock.h"

#include "platform/FileRead.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// How often a busy lock is tried again.
constexpr int RetryMs = 10;

int OpenLockFile(const QByteArray &name, bool create, unsigned permissions)
{
    const int flags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    int fd = ::open(name.constData(), O_RDWR | flags | (create ? O_CREAT : 0), permissions);
    // A lock file that cannot be written, or on a read-only disk, still
    // takes a lock: flock needs no more than reading.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(name.constData(), O_RDONLY | flags);
    return fd;
}

} // namespace

TFileLock::TFileLock(const QString &lockPath, Mode mode, int waitMs, bool create, unsigned permissions)
{
    m_fd = OpenLockFile(QFile::encodeName(lockPath), create, permissions);
    if (m_fd < 0) {
        const int error = errno;
        m_status = error == ENOENT && !create ? Status::Absent : Status::Unavailable;
        m_reason = SystemReason(error);
        return;
    }
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    QElapsedTimer waited;
    waited.start();
    while (::flock(m_fd, operation) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || waited.elapsed() >= waitMs) {
            m_status = error == EWOULDBLOCK ? Status::Busy : Status::Unavailable;
            m_reason = SystemReason(error);
            release();
            return;
        }
        QThread::msleep(RetryMs);
    }
    m_status = Status::Held;
}

TFileLock::~TFileLock()
{
    release();
}

TFileLock::TFileLock(TFileLock &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_status(std::exchange(other.m_status, Status::Absent))
    , m_reason(std::move(other.m_reason))
{
}

TFileLock &TFileLock::operator=(TFileLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
        m_status = std::exchange(other.m_status, Status::Absent);
        m_reason = std::move(other.m_reason);
    }
    return *this;
}

void TFileLock::release()
{
    // Closing the descriptor ends the lock; the file stays, as another
    // process may be waiting on it.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
