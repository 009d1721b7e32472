#pragma once

#include "platform/FileLock.h"
#include "texts/Languages.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

// At most one running instance per user: an advisory lock on "<name>.lock"
// in a folder that is the user's alone, and a socket beside it, "<name>.socket",
// through which a later start asks the running instance to show itself.
// The kernel drops the lock of a process that ends, however it ends.
class TSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Status {
        Held,          // this process holds the lock
        Running,       // another instance holds it
        FolderRefused, // the folder is another user's, or others may write to it: not used
        Failed,        // the lock cannot be made there (a read-only or full folder ...)
    };

    // In the user's lock folder (UserLockFolder).
    explicit TSingleInstance(const QString &name, QObject *parent = nullptr);
    TSingleInstance(const QString &name, const QString &folder, QObject *parent = nullptr);
    ~TSingleInstance() override;

    // Takes the lock when it is free; never waits.
    Status tryLock();

    QString folder() const { return m_folder; }
    QString fileName() const { return m_fileName; }
    // FolderRefused and Failed: why, in that language.
    QString reason(TUiLanguage language) const;

    // Held: from now on every later start that asks raises showRequested.
    // False when the socket cannot be made (later starts then end unheard).
    bool listen();
    // Running: asks the instance that holds the lock to show itself, giving
    // it a few seconds to start listening; false when none answered.
    bool askToShow() const;

signals:
    void showRequested();

private:
    void acceptRequests();
    void closeChannel();

    QString m_folder;
    QString m_fileName;
    QString m_socketName;
    TFileLock m_lock;
    Status m_status = Status::Failed;
    const TTriText *m_folderRefusal = nullptr;
    QString m_systemReason;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
};

// The folder of a user's lock: the runtime folder when one is given
// ($XDG_RUNTIME_DIR), else "runtime-<user>" in the temporary folder, made
// for the user alone where it is missing. Either is checked when locking.
QString UserLockFolder(const QString &runtimeFolder, const QString &temporaryFolder);
// The same for this process's session.
QString UserLockFolder();

// Why a folder may not hold a user's lock (it belongs to another user, or
// others may write to it); nullptr when it may, or when it is no folder at
// all (making the lock then fails with the system's reason).
const TTriText *LockFolderRefusal(const QString &folder);
