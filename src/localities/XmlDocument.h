#pragma once

#include "localities/Locality.h"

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

// The frame of the locality file: its XML declaration and its root element.
// Records never stay in it: they stream from the file as it is read and into
// it as it is written, so a big database is held once, as the records.
// Reading never touches the network, loads no DTD and resolves no external
// entity.
class TXmlDocument {
public:
    // Version 1.0, no encoding named (UTF-8), an empty root "SuborDat".
    static TXmlDocument CreateEmpty();

    // Reads the file and appends its records in document order. Throws
    // std::runtime_error when the file cannot be read, is not well-formed
    // XML, holds a NUL character, or has entities that hold markup or expand
    // past their bounds.
    static TXmlDocument Load(const QString &path, QVector<TLocality> &records);

    // The same for a file's bytes in memory; each record goes to onRecord as
    // soon as it is read. Throws std::runtime_error with the reason.
    static TXmlDocument Parse(const QByteArray &bytes, const std::function<void(TLocality &&)> &onRecord);

    // The encoding the declaration names; empty when it names none.
    QString Encoding() const { return QString::fromLatin1(m_encoding); }

    // Writes the declaration, the root and one "Riadok" element of the
    // eleven field elements per record, without indentation. The declared
    // encoding is kept only where the written bytes are shown to read back as
    // the same records; otherwise the file is written in UTF-8 under a
    // declaration that says so, and the document keeps that from then on.
    // The file is replaced only once the new contents are complete; on
    // failure the old file stays as it was and TFileWriteError (a
    // std::runtime_error) is thrown.
    void Save(const QString &path, const QVector<TLocality> &records);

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
};

// A field's text as the file keeps it: without the characters XML 1.0
// cannot carry at all (control characters other than tab, line feed and
// carriage return; U+FFFE, U+FFFF), and empty when only white space is left.
QString StoredText(const QString &text);
