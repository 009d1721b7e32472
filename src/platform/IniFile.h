#pragma once

#include "platform/FileRead.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The most of a settings file that is read: far more than a settings file
// edited by hand ever holds.
inline constexpr qint64 MaxSettingsFileSize = qint64(1) << 20;

// An initialisation file in the Windows layout ("[section]" lines, then
// "key=value" lines), read and written the way the Windows profile calls do:
// names compare without regard to case, and a write touches only its own
// line, so comments, foreign keys and the order of lines survive byte for
// byte, line ends included. A UTF-8 byte-order mark at the start is skipped
// for reading and kept for writing.
class TIniFile {
public:
    // A missing file reads as an empty one; so does one that is refused:
    // anything but an ordinary file, one larger than MaxSettingsFileSize, one
    // the system does not let this process read.
    explicit TIniFile(QString path);

    QString fileName() const { return m_path; }
    // Why the file was not read; nothing when it was, or when there is none.
    const std::optional<TFileRefusal> &refusal() const { return m_refusal; }

    // The value, or defaultValue when the key is missing or not a decimal integer.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;

    // Changes the key's line, or adds the key at the end of its section,
    // or the section at the end of the file. Nothing is written before Save().
    void WriteInteger(const QString &section, const QString &key, int value);

    // Replaces the file in one step; throws TFileWriteError
    // "Unable to write to <full path>: <reason>" when that fails.
    void Save() const;

private:
    std::optional<qsizetype> findSection(const QString &section) const;
    qsizetype sectionEnd(qsizetype header) const;
    std::optional<qsizetype> findKey(qsizetype header, const QString &key) const;
    void insertLine(qsizetype at, const QByteArray &text);

    QString m_path;
    std::optional<TFileRefusal> m_refusal;
    QByteArray m_byteOrderMark;
    QList<QByteArray> m_lines; // each with its own line end, as read
    QByteArray m_lineEnd = "\n"; // for the lines the program adds
};
