#pragma once

#include "texts/Languages.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

// A file that could not be written: which file, the system's reason, and
// what the program says about it in each language (%1 the file, %2 the
// reason). what() is the English message.
class TFileWriteError : public std::runtime_error {
public:
    TFileWriteError(const QString &path, const QString &reason);
    TFileWriteError(const QString &path, const QString &reason, const TTriText &message);

    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }
    // The program's words in that language, then the reason as the system gave it.
    QString message(TUiLanguage language) const;

private:
    QString m_path;
    QString m_reason;
    const TTriText *m_message;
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
