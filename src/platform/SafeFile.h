#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// A file that could not be written: which file, and the system's reason.
// what() reads: Cannot write file "<path>": <reason>
class TFileWriteError : public std::runtime_error {
public:
    TFileWriteError(const QString &path, const QString &reason);

    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// Replaces the file with exactly these bytes in one step: the new contents go
// to a temporary file beside it, which takes the file's place only once it is
// complete, so a failure or a crash leaves the old file whole. Throws
// TFileWriteError.
//
// QSaveFile writes into an unnamed file (O_TMPFILE), syncs its data
// (fdatasync), gives it a temporary name and renames it over the file; the
// folder is not synced. So a killed process leaves the old file or the new
// one, each whole (and, killed between naming and renaming, a stray
// temporary file); after a power loss the file is whole too, but it may be
// the old one.
void WriteFileAtomically(const QString &path, const QByteArray &bytes);
