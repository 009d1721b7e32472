#pragma once

#include <QString>

// An advisory lock (flock) on a lock file, held while the object lives and
// released when it goes, or when the process ends however it ends. Processes
// that lock the same file before they touch what it guards never overlap.
class TFileLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Status {
        Held,        // this object holds the lock
        Busy,        // another process kept it for longer than the wait
        Absent,      // no lock file, and none was to be made
        Unavailable, // the lock file cannot be made or opened: see reason()
    };

    TFileLock() = default;
    // Waits up to waitMs while another process holds the lock. `create`
    // makes the lock file with these permissions (less the umask) where it
    // is missing; without it, a missing lock file is Absent: there is no
    // writer to wait for.
    TFileLock(const QString &lockPath, Mode mode, int waitMs, bool create = true, unsigned permissions = 0644);
    ~TFileLock();
    TFileLock(TFileLock &&other) noexcept;
    TFileLock &operator=(TFileLock &&other) noexcept;
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;

    Status status() const { return m_status; }
    bool held() const { return m_status == Status::Held; }
    // Unavailable: the system's reason.
    const QString &reason() const { return m_reason; }

private:
    void release();

    int m_fd = -1;
    Status m_status = Status::Absent;
    QString m_reason;
};
