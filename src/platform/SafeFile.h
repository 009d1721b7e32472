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
void WriteFileAtomically(const QString &path, const QByteArray &bytes);
