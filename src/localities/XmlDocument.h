#pragma once

#include "localities/Locality.h"
#include "platform/FileRead.h"
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// Bounds on what a file's entities may add, in bytes of text: within one
// field, and over the whole file, where every reference also counts with its
// own bytes. Beyond them the file is not readable, as it is when an entity
// holds markup or a reference to another entity.
inline constexpr qsizetype MaxEntityTextPerField = 4096;
inline constexpr qsizetype MaxEntityTextPerFile = 1 << 20;

// The largest locality file read: about 400,000 records as the program
// writes them, well beyond a world gazetteer of towns, in a few hundred
// megabytes of memory. A larger file is refused whole.
inline constexpr qint64 MaxLocalityFileSize = qint64(64) << 20;

// A valid record takes at least 143 bytes (eleven field elements, each with
// a character), so a file within the size limit holds fewer than 470,000 of
// them: one with more records is damaged, and reading stops there.
inline constexpr qsizetype MaxFileRecords = 500'000;

// A change that would make the locality file larger than the reader takes:
// refused before anything is written. The reason is the limit in MB.
class TLocalityFileWouldBeTooLarge : public TFileWriteError {
public:
    explicit TLocalityFileWouldBeTooLarge(const QString &path);
};

// The frame of the locality file: its XML declaration and its root element,
// and what the program last saw of the file on disk. Records never stay in
// it: they stream from the file as it is read and into it as it is written,
// so a big database is held once, as the records. Reading never touches the
// network, loads no DTD and resolves no external entity.
class TXmlDocument {
public:
    // Version 1.0, no encoding named (UTF-8), an empty root "SuborDat"; no
    // file seen.
    static TXmlDocument CreateEmpty();

    // Reads the file (an ordinary file within MaxLocalityFileSize, see
    // ReadRegularFile) and appends its records in document order. Throws
    // std::runtime_error when the file cannot be read, is not well-formed
    // XML, holds a NUL character, or has entities that hold markup or expand
    // past their bounds.
    static TXmlDocument Load(const QString &path, QVector<TLocality> &records);

    // The same for the file at path, already read; the document remembers
    // its identity.
    static TXmlDocument Read(const QString &path, const TFileRead &file, QVector<TLocality> &records);

    // The same for a file's bytes in memory; each record goes to onRecord as
    // soon as it is read. Throws std::runtime_error with the reason.
    static TXmlDocument Parse(const QByteArray &bytes, const std::function<void(TLocality &&)> &onRecord);

    // The encoding the declaration names; empty when it names none.
    QString Encoding() const { return QString::fromLatin1(m_encoding); }

    // The file at path as the program last read or wrote it; nothing when
    // the document stands for no file there (a new document, or one read
    // from another file). One that does not exist stands for a file that was
    // missing.
    std::optional<TFileIdentity> FileIdentity(const QString &path) const;
    void SetFileIdentity(const QString &path, const TFileIdentity &identity);

    // The file read held what the program does not write: comments,
    // processing instructions, a DOCTYPE, attributes, namespaces, elements
    // other than the records and their fields (a second field of one name
    // too), text outside the fields. Its first rewrite loses them.
    bool HoldsForeignContent() const { return m_foreignContent; }

    // Writes the declaration, the root and one "Riadok" element of the
    // eleven field elements per record, without indentation. The declared
    // encoding is kept only where the written bytes are shown to read back as
    // the same records; otherwise the file is written in UTF-8 under a
    // declaration that says so, and the document keeps that from then on.
    // The file is replaced only once the new contents are complete; on
    // failure the old file stays as it was and TFileWriteError (a
    // std::runtime_error) is thrown. A file that would be larger than
    // MaxLocalityFileSize is not written: TLocalityFileWouldBeTooLarge.
    void Save(const QString &path, const QVector<TLocality> &records);

    // Save in two steps: the bytes Save writes (throwing
    // TLocalityFileWouldBeTooLarge for path when there are too many), and,
    // once they are written, what the file is then.
    QByteArray Serialized(const QVector<TLocality> &records, const QString &path);
    void Written(const QString &path, const TFileIdentity &identity);

private:
    std::optional<QByteArray> InDeclaredEncoding(const QVector<TLocality> &records) const;
    QByteArray Serialize(const QVector<TLocality> &records) const;
    bool ReadsBackAs(const QByteArray &bytes, const QVector<TLocality> &records) const;
    bool SameFrame(const TXmlDocument &other) const;

    QByteArray m_version = "1.0";
    QByteArray m_encoding; // as declared; empty when none is
    int m_standalone = -1; // 1 "yes", 0 "no", anything else not declared
    QByteArray m_rootPrefix;
    QByteArray m_rootName = "SuborDat";
    QByteArray m_rootNamespace; // empty: none
    QString m_filePath; // absolute: the file m_file belongs to
    std::optional<TFileIdentity> m_file;
    bool m_foreignContent = false;
};

// A field's text as the file keeps it: without the characters XML 1.0
// cannot carry at all (control characters other than tab, line feed and
// carriage return; U+FFFE, U+FFFF), and empty when only white space is left.
QString StoredText(const QString &text);
