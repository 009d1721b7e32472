#pragma once

#include "texts/Languages.h"

#include <QByteArray>
#include <QString>

// What a file was when the program last read or wrote it: enough to tell,
// before it writes again, whether another program has changed or replaced
// it meanwhile. Timestamps have the file system's coarse granularity, so the
// bytes' digest is part of it.
struct TFileIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // content change, ns since the epoch
    qint64 changed = 0;  // status change, ns since the epoch
    QByteArray digest;   // SHA-1 of the bytes

    friend bool operator==(const TFileIdentity &, const TFileIdentity &) = default;
};

// An open file descriptor, closed when the object goes.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : m_fd(fd) {}
    ~TDescriptor();
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// What a path names when it is not an ordinary file.
enum class TFileKind { Folder, Pipe, Device, Socket, Other };

// The kind of a file by its mode (st_mode).
TFileKind FileKindOf(unsigned mode);

enum class TReadStatus {
    Read,       // the bytes are there
    Missing,    // nothing by that name
    NotRegular, // a folder, a named pipe, a device ...: never opened for reading
    TooLarge,   // more bytes than the limit, whatever the file says its size is
    Unreadable, // the system refused to open or read it
    Locked,     // another program kept the file's lock (never from ReadRegularFile)
};

// Why a file was not read, as the program tells the user.
struct TFileRefusal {
    TReadStatus status = TReadStatus::Unreadable;
    TFileKind kind = TFileKind::Other; // NotRegular: what the path names
    QString reason;                    // Unreadable: the system's reason
    qint64 limit = 0;                  // TooLarge: the most the program reads, in bytes
    QString lockFile;                  // Locked: the lock another program kept
};

struct TFileRead {
    TReadStatus status = TReadStatus::Missing;
    QByteArray bytes;       // Read: the whole file
    TFileIdentity identity; // Read: of the bytes read; otherwise what was found
    TFileRefusal refusal;   // NotRegular, TooLarge, Unreadable
};

// Reads a file of at most `limit` bytes. Only an ordinary file is read: the
// path is opened without blocking (a named pipe with no writer, a terminal,
// a device), and anything that is not an ordinary file is closed unread.
// At most limit + 1 bytes are asked for, so /dev/zero behind a link or a
// file of /proc that claims to be empty can neither fill the memory nor
// keep the program waiting.
TFileRead ReadRegularFile(const QString &path, qint64 limit);

// What a read found: the identity of the file read, or of a missing one. A
// file that could not be read has an identity that no read file matches.
TFileIdentity IdentityFound(const TFileRead &read);

// The identity of bytes just written to an open file.
TFileIdentity IdentityOf(int fd, const QByteArray &bytes);

// Why the file was not read, in the interface language, to follow the
// program's own sentence ("... cannot be read: <this>").
QString RefusalText(const TFileRefusal &refusal, TUiLanguage language);

// The system's text for an error number.
QString SystemReason(int error);
