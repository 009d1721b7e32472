#include "platform/SafeFile.h"

#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A backup is read whatever its size: it holds what the file held.
constexpr qint64 AnySize = std::numeric_limits<qint64>::max() / 2;

QString MessageText(const TTriText &message, TUiLanguage language, const QString &path, const QString &reason)
{
    return message.in(language).arg(QDir::toNativeSeparators(path), reason);
}

TFileWriteError::TReason SystemText(const QString &reason)
{
    return [reason](TUiLanguage) { return reason; };
}

QByteArray Name(const QString &path)
{
    return QFile::encodeName(path);
}

QString FolderOf(const QString &path)
{
    return QFileInfo(path).path();
}

void SyncFolder(const QString &folder)
{
    const int fd = ::open(Name(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Every byte, or the error number that stopped it: a write that stops short
// (a full disk, a file size limit) must never pass for a whole one.
int WriteAll(int fd, const QByteArray &bytes, off_t at)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), at + done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

// A new file beside the one it stands for: unnamed where the file system
// allows, so that a killed process leaves nothing behind, else under a
// hidden name of its own. Removed unless placed.
class TTemporary {
public:
    TTemporary(const QString &folder, const QString &forName, mode_t mode)
        : m_folder(folder), m_forName(forName)
    {
        m_fd = ::open(Name(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        for (int attempt = 0; m_fd < 0 && attempt < 100; ++attempt) {
            m_name = QDir(folder).filePath(QStringLiteral(".%1.%2").arg(forName).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            m_fd = ::open(Name(m_name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        m_error = m_fd < 0 ? errno : 0;
    }
    ~TTemporary()
    {
        if (!m_name.isEmpty())
            ::unlink(Name(m_name).constData());
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TTemporary(const TTemporary &) = delete;
    TTemporary &operator=(const TTemporary &) = delete;

    int fd() const { return m_fd; }
    int error() const { return m_error; }

    // Takes the target's place, replacing what is there; 0 or the error number.
    int replace(const QString &target)
    {
        if (const int error = name())
            return error;
        if (::rename(Name(m_name).constData(), Name(target).constData()) != 0)
            return errno;
        m_name.clear();
        return 0;
    }

    // Takes a name that must be free; 0, EEXIST, or another error number.
    int placeNew(const QString &target)
    {
        if (const int error = name())
            return error;
        if (::link(Name(m_name).constData(), Name(target).constData()) != 0)
            return errno;
        return 0; // the temporary name goes with this object
    }

private:
    // An unnamed file gets a temporary name first: Linux can give one to
    // such a file only through its /proc entry.
    int name()
    {
        if (!m_name.isEmpty())
            return 0;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString candidate = QDir(m_folder).filePath(
                QStringLiteral(".%1.%2").arg(m_forName).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, Name(candidate).constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = candidate;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    QString m_folder;
    QString m_forName;
    QString m_name; // empty while unnamed, or once placed
    int m_fd = -1;
    int m_error = 0;
};

[[noreturn]] void Fail(const QString &path, int error)
{
    throw TFileWriteError(path, SystemReason(error));
}

// The owner and group first: a change of owner clears the set-id bits.
int TakeAttributes(int fd, const struct stat &like)
{
    if (::fchown(fd, like.st_uid, like.st_gid) != 0)
        return errno;
    if (::fchmod(fd, like.st_mode & 07777) != 0)
        return errno;
    return 0;
}

// A temporary file holding the bytes, synced; with the attributes of
// `like` when given. Throws for `path` when that fails.
void Fill(TTemporary &file, const QString &path, const QByteArray &bytes, const struct stat *like)
{
    if (file.fd() < 0)
        Fail(path, file.error());
    if (const int error = WriteAll(file.fd(), bytes, 0))
        Fail(path, error);
    if (like) {
        if (const int error = TakeAttributes(file.fd(), *like))
            Fail(path, error);
    }
    if (::fsync(file.fd()) != 0)
        Fail(path, errno);
}

// Writes the bytes over a file's own, in place, and syncs them; 0 or the error number.
int Overwrite(int fd, const QByteArray &bytes)
{
    if (const int error = WriteAll(fd, bytes, 0))
        return error;
    if (::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

int OpenForWriting(const QString &path)
{
    return ::open(Name(path).constData(), O_WRONLY | O_CLOEXEC);
}

TFileIdentity UpdateInPlace(const QString &path, const QString &target, const QByteArray &bytes,
                            const struct stat &old)
{
    const QString folder = FolderOf(target);
    const QString name = QFileInfo(target).fileName();

    // The new contents first, where a full disk or a cut write shows
    // before the file is touched.
    TTemporary fresh(folder, name, S_IRUSR | S_IWUSR);
    Fill(fresh, path, bytes, nullptr);

    const TFileRead before = ReadRegularFile(target, AnySize);
    if (before.status != TReadStatus::Read)
        throw TFileWriteError(path, [before](TUiLanguage language) { return RefusalText(before.refusal, language); },
                              Boxes::FileNotWritten);
    const QString backup = UpdateBackupPath(target);
    TTemporary saved(folder, name, S_IRUSR | S_IWUSR);
    Fill(saved, path, before.bytes, &old);
    if (const int error = saved.replace(backup))
        Fail(path, error);
    SyncFolder(folder);

    const TDescriptor file(OpenForWriting(target));
    if (file.get() < 0) {
        const int error = errno;
        ::unlink(Name(backup).constData());
        Fail(path, error);
    }
    if (const int error = Overwrite(file.get(), bytes)) {
        // The old contents back at once; the backup stays should that fail too.
        if (Overwrite(file.get(), before.bytes) == 0)
            ::unlink(Name(backup).constData());
        Fail(path, error);
    }
    ::unlink(Name(backup).constData());
    SyncFolder(folder);
    return IdentityOf(file.get(), bytes);
}

} // namespace

TFileWriteError::TFileWriteError(const QString &path, const QString &reason)
    : TFileWriteError(path, reason, Boxes::FileNotWritten)
{
}

TFileWriteError::TFileWriteError(const QString &path, const QString &reason, const TTriText &message)
    : TFileWriteError(path, SystemText(reason), message)
{
}

TFileWriteError::TFileWriteError(const QString &path, TReason reason, const TTriText &message)
    : std::runtime_error(MessageText(message, ulEnglish, path, reason(ulEnglish)).toStdString())
    , m_path(path)
    , m_reason(std::move(reason))
    , m_message(&message)
{
}

TFileWriteError::TFileWriteError(const QString &path, const TFileWriteError &cause, const TTriText &message)
    : TFileWriteError(path, cause.m_reason, message)
{
}

TFileWriteError::TFileWriteError(const QString &path, const std::string &english, TReason reason)
    : std::runtime_error(english)
    , m_path(path)
    , m_reason(std::move(reason))
{
}

QString TFileWriteError::message(TUiLanguage language) const
{
    return m_message ? MessageText(*m_message, language, m_path, m_reason(language)) : QString::fromStdString(what());
}

QString FinalTarget(const QString &path)
{
    QString target = path;
    // As many links as the system itself follows.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            break;
        target = next;
    }
    return target;
}

QString UpdateBackupPath(const QString &path)
{
    const QFileInfo info(path);
    return QDir(info.path()).filePath(QStringLiteral(".%1.old").arg(info.fileName()));
}

bool RecoverInterruptedUpdate(const QString &path)
{
    const QString target = FinalTarget(path);
    const QString backup = UpdateBackupPath(target);
    const TFileRead saved = ReadRegularFile(backup, AnySize);
    if (saved.status == TReadStatus::Missing)
        return true;
    if (saved.status != TReadStatus::Read)
        return false;
    const TDescriptor file(OpenForWriting(target));
    if (file.get() < 0 && errno == ENOENT) {
        // The file itself is gone: the backup, with its attributes, takes its place.
        const bool back = ::rename(Name(backup).constData(), Name(target).constData()) == 0;
        SyncFolder(FolderOf(target));
        return back;
    }
    if (file.get() < 0 || Overwrite(file.get(), saved.bytes) != 0)
        return false;
    ::unlink(Name(backup).constData());
    SyncFolder(FolderOf(target));
    return true;
}

TFileIdentity ReplaceFile(const QString &path, const QByteArray &bytes)
{
    const QString target = FinalTarget(path);
    // A backup left by a cut-off update would otherwise be put back over
    // these contents one day.
    RecoverInterruptedUpdate(target);

    struct stat old {};
    const bool exists = ::stat(Name(target).constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        TFileRefusal refusal;
        refusal.status = TReadStatus::NotRegular;
        refusal.kind = FileKindOf(old.st_mode);
        throw TFileWriteError(path, [refusal](TUiLanguage language) { return RefusalText(refusal, language); },
                              Boxes::FileNotWritten);
    }
    if (exists && ::access(Name(target).constData(), W_OK) != 0)
        Fail(path, errno);
    if (exists && old.st_nlink > 1)
        return UpdateInPlace(path, target, bytes, old);

    const QString folder = FolderOf(target);
    // A new file gets the mode new files get (0666 less the umask); one that
    // stands for an existing file is private until it has that file's mode.
    const mode_t mode = exists ? S_IRUSR | S_IWUSR : S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    TTemporary fresh(folder, QFileInfo(target).fileName(), mode);
    if (fresh.fd() < 0)
        Fail(path, fresh.error());
    if (const int error = WriteAll(fresh.fd(), bytes, 0))
        Fail(path, error);
    if (exists && TakeAttributes(fresh.fd(), old) != 0) {
        // Only the file itself can keep an owner or a group that this
        // process cannot give.
        return UpdateInPlace(path, target, bytes, old);
    }
    if (::fsync(fresh.fd()) != 0)
        Fail(path, errno);
    if (const int error = fresh.replace(target))
        Fail(path, error);
    SyncFolder(folder);
    return IdentityOf(fresh.fd(), bytes);
}

void WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    ReplaceFile(path, bytes);
}

bool WriteNewFile(const QString &path, const QByteArray &bytes, const QString &like)
{
    struct stat model {};
    if (::stat(Name(like).constData(), &model) != 0)
        Fail(path, errno);
    TTemporary copy(FolderOf(path), QFileInfo(path).fileName(), S_IRUSR | S_IWUSR);
    // Root may give the copy the file's owner; anyone else keeps the mode
    // and the group where the system lets them.
    if (copy.fd() >= 0 && ::fchown(copy.fd(), model.st_uid, model.st_gid) != 0)
        ::fchown(copy.fd(), -1, model.st_gid);
    if (copy.fd() >= 0)
        ::fchmod(copy.fd(), model.st_mode & 0777);
    Fill(copy, path, bytes, nullptr);
    const int error = copy.placeNew(path);
    if (error == EEXIST)
        return false;
    if (error)
        Fail(path, error);
    SyncFolder(FolderOf(path));
    return true;
}
