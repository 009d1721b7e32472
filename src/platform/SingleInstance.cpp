/*
 * Keeps the program to one running instance per user by means of a lock file and a Unix socket in
 * the same folder. tryLock comes first and its status decides what follows: the holder calls
 * listen, while a start that finds the lock taken calls askToShow. That start only connects; the
 * connection wakes the holder's notifier, and acceptRequests turns it into showRequested. The lock
 * guards the socket's name too, so listen does nothing without it.
 */
#include "platform/SingleInstance.h"

#include "platform/FileRead.h"
#include "texts/Texts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a second start waits for the running instance to listen: it may
// itself be starting.
constexpr int AnswerWaitMs = 3000;
// The pause between tries in askToShow: 3000 / 50 allows about 60 tries before a start gives up.
constexpr int RetryMs = 50;

QString UserName()
{
    // The number stands in for an account without a name entry, so the folder still differs from
    // user to user.
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::geteuid());
}

// The socket's address, or nothing when the path is too long for one.
bool SocketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The name must leave room for its closing zero, which the memset has put there: in an array
    // of 108 bytes the longest name is 107.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

} // namespace

QString UserLockFolder(const QString &runtimeFolder, const QString &temporaryFolder)
{
    if (!runtimeFolder.isEmpty())
        return runtimeFolder;
    QString folder = QDir(temporaryFolder).filePath(QStringLiteral("runtime-") + UserName());
    // Made here for this user alone; one that is there already, maybe
    // someone else's, is left to the check.
    ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
    return folder;
}

QString UserLockFolder()
{
    return UserLockFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

const TTriText *LockFolderRefusal(const QString &folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return nullptr;
    if (status.st_uid != ::geteuid())
        return &Refusals::FolderOfAnotherUser;
    // Whoever may write to the folder could remove or replace the lock file and the socket.
    // Reading and searching by others is accepted: mode 0755 passes, 0775 is refused.
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return &Refusals::FolderOpenToOthers;
    return nullptr;
}

TSingleInstance::TSingleInstance(const QString &name, QObject *parent)
    : TSingleInstance(name, UserLockFolder(), parent)
{
}

TSingleInstance::TSingleInstance(const QString &name, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_fileName(QDir(folder).filePath(name + QStringLiteral(".lock")))
    , m_socketName(QDir(folder).filePath(name + QStringLiteral(".socket")))
{
}

// Members are destroyed after this body, so the socket's name is removed while m_lock still
// exists. In the other order the unlink could hit the socket of the next holder.
TSingleInstance::~TSingleInstance()
{
    closeChannel();
}

TSingleInstance::Status TSingleInstance::tryLock()
{
    if (m_lock.held())
        return m_status = Status::Held;
    // Judged anew on each call, so an earlier refusal is forgotten once the folder is in order.
    m_folderRefusal = LockFolderRefusal(m_folder);
    if (m_folderRefusal)
        return m_status = Status::FolderRefused;
    // The lock file is the user's alone: anyone who may open a lock file may hold its lock.
    m_lock = TFileLock(m_fileName, TFileLock::Mode::Exclusive, 0, true, 0600);
    m_systemReason = m_lock.reason();
    switch (m_lock.status()) {
    case TFileLock::Status::Held:
        return m_status = Status::Held;
    case TFileLock::Status::Busy:
        return m_status = Status::Running;
    case TFileLock::Status::Absent:
    case TFileLock::Status::Unavailable:
        break;
    }
    return m_status = Status::Failed;
}

QString TSingleInstance::reason(TUiLanguage language) const
{
    // A folder refusal comes first because tryLock stops there, leaving m_systemReason from any
    // earlier try.
    return m_folderRefusal ? m_folderRefusal->in(language) : m_systemReason;
}

bool TSingleInstance::listen()
{
    // A repeated call reports the channel that is already open. Without the lock the unlink below
    // could take away the running instance's socket.
    if (m_status != Status::Held || m_listener >= 0)
        return m_listener >= 0;
    sockaddr_un address {};
    if (!SocketAddress(m_socketName, address))
        return false;
    // Left by an instance that was killed; while this one holds the lock no
    // other listens here.
    ::unlink(address.sun_path);
    // Non-blocking, so that the loop in acceptRequests ends at an empty queue instead of holding
    // up the event loop.
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return false;
    if (::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listener, 8) != 0) {
        // Also sets m_listener back to -1, without which the next call would report a working
        // channel.
        closeChannel();
        return false;
    }
    m_notifier = new QSocketNotifier(qintptr(m_listener), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TSingleInstance::acceptRequests);
    return true;
}

void TSingleInstance::acceptRequests()
{
    // A request is the connection itself: nothing is read from it.
    bool asked = false;
    // Empties the queue, so several waiting starts raise one signal; an empty queue makes accept4
    // return -1.
    for (int peer; (peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(peer);
        asked = true;
    }
    if (asked)
        emit showRequested();
}

bool TSingleInstance::askToShow() const
{
    sockaddr_un address {};
    if (!SocketAddress(m_socketName, address))
        return false;
    QElapsedTimer waited;
    waited.start();
    do {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        // The kernel completes the connection once the other side listens, even before it accepts.
        // Success therefore means that the request is queued, not that it has been handled.
        const bool heard = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        if (heard)
            return true;
        QThread::msleep(RetryMs);
    } while (waited.elapsed() < AnswerWaitMs);
    return false;
}

void TSingleInstance::closeChannel()
{
    // The notifier goes before its descriptor is closed, as the system may give the same number to
    // another file.
    delete m_notifier;
    m_notifier = nullptr;
    // Only an instance that opened a listener removes the name; a later start that merely asked
    // must leave the running one's socket alone.
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(m_socketName).constData());
    }
    m_listener = -1;
}
