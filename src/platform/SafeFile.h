#pragma once

#include "platform/FileRead.h"
#include "texts/Languages.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

// A file that could not be written: which file, why, and what the program
// says about it in each language (%1 the file, %2 the reason). The reason is
// the system's text, or one of the program's own in the same language as the
// message. what() is the English message.
class TFileWriteError : public std::runtime_error {
public:
    using TReason = std::function<QString(TUiLanguage)>;

    TFileWriteError(const QString &path, const QString &reason);
    TFileWriteError(const QString &path, const QString &reason, const TTriText &message);
    TFileWriteError(const QString &path, TReason reason, const TTriText &message);
    // The same failure, told of another path in other words.
    TFileWriteError(const QString &path, const TFileWriteError &cause, const TTriText &message);

    const QString &path() const { return m_path; }
    QString reason() const { return m_reason(ulEnglish); }
    // The program's words in that language, then the reason.
    virtual QString message(TUiLanguage language) const;

protected:
    // For a message that is all the program's own: what() is `english`.
    TFileWriteError(const QString &path, const std::string &english, TReason reason);

private:
    QString m_path;
    TReason m_reason;
    const TTriText *m_message = nullptr;
};

// Replaces the file with exactly these bytes and returns what it is then.
// A symbolic link stays a link: the file it leads to is replaced. The file
// keeps its mode, owner and group, and its other names:
// - a file with one name gets its new contents in a temporary file beside it
//   (unnamed where the file system allows), synced, given the old file's
//   mode, owner and group, and renamed over it; the folder is synced;
// - a file with more than one name, or whose owner or group a new file could
//   not take, is updated in place: the new contents go first to a temporary
//   file and are synced, the old ones to a backup beside the file (see
//   UpdateBackupPath), and only then is the file overwritten and synced, and
//   the backup removed. A process killed meanwhile leaves the backup, and
//   RecoverInterruptedUpdate puts it back.
// Either way a failure, a full disk or a killed process leaves the old
// contents whole. An existing file the process may not write, or that is not
// an ordinary file, is refused. Throws TFileWriteError.
TFileIdentity ReplaceFile(const QString &path, const QByteArray &bytes);

// ReplaceFile, for callers that keep no identity.
void WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Writes a file that must not exist yet, whole or not at all, with the mode,
// owner and group of the file `like`. Returns false, writing nothing, when
// the name is taken; throws TFileWriteError when it cannot be written.
bool WriteNewFile(const QString &path, const QByteArray &bytes, const QString &like);

// Where a chain of symbolic links ends; the path itself when it is none.
QString FinalTarget(const QString &path);

// Where the old contents of a file wait while it is updated in place:
// ".<name>.old" beside it.
QString UpdateBackupPath(const QString &path);

// When an update in place of the file was cut off, writes the old contents
// back from their backup and removes it. False when a backup is there and
// could not be put back (it stays for the next try).
bool RecoverInterruptedUpdate(const QString &path);
