#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// An initialisation file in the Windows layout ("[section]" lines, then
// "key=value" lines), read and written the way the Windows profile calls do:
// names compare without regard to case, and a write touches only its own
// line, so comments, foreign keys and the order of lines survive byte for
// byte, line ends included. A UTF-8 byte-order mark at the start is skipped
// for reading and kept for writing.
class TIniFile {
public:
    // A missing or unreadable file reads as an empty one.
    explicit TIniFile(QString path);

    QString fileName() const { return m_path; }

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
    QByteArray m_byteOrderMark;
    QList<QByteArray> m_lines; // each with its own line end, as read
    QByteArray m_lineEnd = "\n"; // for the lines the program adds
};
