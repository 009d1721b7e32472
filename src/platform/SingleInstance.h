#pragma once

#include <QLockFile>
#include <QString>

// At most one running instance per user: a lock file "<name>.lock" in the
// user's runtime folder. A lock left by a process that died is taken over.
class TSingleInstance {
public:
    explicit TSingleInstance(const QString &name);
    TSingleInstance(const QString &name, const QString &folder);

    // True when this process now holds the lock; never waits.
    bool tryLock();

    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QLockFile m_lock;
};
