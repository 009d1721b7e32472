/*
 * Reads a whole file under a size limit and records what it was, so that a later comparison can
 * show a change. ReadRegularFile opens the path, judges the open descriptor, then reads in pieces
 * until the end. A missing file gives a default result; other failures go through Refused or
 * Unreadable, which pack the status, the cause and any identity found. IdentityFound makes a
 * result comparable with a recorded identity, and RefusalText puts a refusal into words.
 */
#include "platform/FileRead.h"

#include "texts/Texts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Read in pieces this large, so that a file that lies about its size costs
// no more memory than the bytes it really gives.
constexpr qint64 ReadPiece = qint64(1) << 20;

qint64 Nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

TFileIdentity IdentityOfStat(const struct stat &status)
{
    TFileIdentity identity;
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified = Nanoseconds(status.st_mtim);
    identity.changed = Nanoseconds(status.st_ctim);
    return identity;
}

} // namespace

TDescriptor::~TDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

TFileKind FileKindOf(unsigned mode)
{
    if (S_ISDIR(mode))
        return TFileKind::Folder;
    if (S_ISFIFO(mode))
        return TFileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return TFileKind::Device;
    if (S_ISSOCK(mode))
        return TFileKind::Socket;
    return TFileKind::Other;
}

namespace {

TFileRead Refused(TReadStatus status, const TFileRefusal &refusal, const TFileIdentity &identity = {})
{
    TFileRead read;
    read.status = status;
    read.refusal = refusal;
    // The status is stored twice because RefusalText receives the refusal alone and chooses its
    // sentence by it.
    read.refusal.status = status;
    read.identity = identity;
    return read;
}

TFileRead Unreadable(int error, const TFileIdentity &identity = {})
{
    TFileRefusal refusal;
    refusal.reason = SystemReason(error);
    return Refused(TReadStatus::Unreadable, refusal, identity);
}

} // namespace

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

TFileRead ReadRegularFile(const QString &path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Kept at once, since the stat below may overwrite errno.
        const int error = errno;
        if (error == ENOENT)
            return {};
        // A socket cannot be opened at all.
        struct stat status {};
        if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
            TFileRefusal refusal;
            refusal.kind = FileKindOf(status.st_mode);
            return Refused(TReadStatus::NotRegular, refusal, IdentityOfStat(status));
        }
        return Unreadable(error);
    }
    const TDescriptor file(fd);
    struct stat status {};
    // Asking the descriptor, not the path, describes the file really opened, even if the name has
    // since been given to another.
    if (::fstat(fd, &status) != 0)
        return Unreadable(errno);
    const TFileIdentity found = IdentityOfStat(status);
    if (!S_ISREG(status.st_mode)) {
        TFileRefusal refusal;
        refusal.kind = FileKindOf(status.st_mode);
        return Refused(TReadStatus::NotRegular, refusal, found);
    }
    TFileRefusal tooLarge;
    tooLarge.limit = limit;
    if (status.st_size > limit)
        return Refused(TReadStatus::TooLarge, tooLarge, found);

    TFileRead read;
    read.status = TReadStatus::Read;
    read.bytes.reserve(std::min<qint64>(status.st_size, limit) + 1);
    for (;;) {
        // One byte beyond the limit is asked for, to tell a full file from one too large. With a
        // limit of 10, a file of 10 bytes leaves room for 1, and the next read returns 0 and ends
        // the loop; an 11th byte brings the room to 0 and the file is refused.
        const qint64 room = std::min(ReadPiece, limit + 1 - read.bytes.size());
        if (room <= 0)
            return Refused(TReadStatus::TooLarge, tooLarge, found);
        const qsizetype at = read.bytes.size();
        read.bytes.resize(at + room);
        const ssize_t got = ::read(fd, read.bytes.data() + at, size_t(room));
        if (got < 0) {
            const int error = errno;
            // Drops the space added for this read, so that a retry after EINTR starts at the same
            // offset.
            read.bytes.resize(at);
            if (error == EINTR)
                continue;
            // EAGAIN too: a file that would make the program wait is not read.
            return Unreadable(error, found);
        }
        read.bytes.resize(at + got);
        if (got == 0)
            break;
    }
    read.bytes.squeeze();
    // The status is taken again after the last read, so size and times date from then, and the
    // digest covers exactly the bytes returned.
    read.identity = IdentityOf(fd, read.bytes);
    return read;
}

TFileIdentity IdentityFound(const TFileRead &read)
{
    if (read.status == TReadStatus::Read || read.status == TReadStatus::Missing)
        return read.identity;
    // Something is there that the program would not read: no identity it
    // recorded can be this one.
    TFileIdentity other = read.identity;
    other.exists = true;
    // A SHA-1 digest is 20 bytes long and this text has 10, so it can equal no digest made by
    // IdentityOf.
    other.digest = QByteArrayLiteral("unreadable");
    return other;
}

TFileIdentity IdentityOf(int fd, const QByteArray &bytes)
{
    struct stat status {};
    TFileIdentity identity;
    // If fstat fails, exists stays false and only the digest is filled in.
    if (::fstat(fd, &status) == 0)
        identity = IdentityOfStat(status);
    identity.digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    return identity;
}

QString RefusalText(const TFileRefusal &refusal, TUiLanguage language)
{
    switch (refusal.status) {
    case TReadStatus::NotRegular:
        return Refusals::NotRegular.in(language).arg(FileKindName(int(refusal.kind)).in(language));
    case TReadStatus::TooLarge:
        // Shifting by 20 turns bytes into whole mebibytes: 16777216 becomes 16.
        return Refusals::TooLarge.in(language).arg(refusal.limit >> 20);
    case TReadStatus::Locked:
        return Refusals::Locked.in(language).arg(QFileInfo(refusal.lockFile).fileName());
    case TReadStatus::Read:
    case TReadStatus::Missing:
    case TReadStatus::Unreadable:
        break;
    }
    return refusal.reason;
}
