#pragma once

#include "localities/Locality.h"

#include <QString>

#include <memory>

struct _xmlDoc;

// The locality file as an XML document: its declaration, its root element and
// the records below the root. Reading never touches the network, loads no DTD
// and resolves no external entity.
//
// Movable, not copyable. A moved-from document may only be assigned to or
// destroyed.
class TXmlDocument {
public:
    // A new document in memory: version 1.0, no encoding named (UTF-8), an
    // empty root "SuborDat".
    static TXmlDocument CreateEmpty();

    // Parses the file. Throws std::runtime_error when the file cannot be read
    // or is not well-formed XML.
    static TXmlDocument Load(const QString &path);

    TXmlDocument(TXmlDocument &&) noexcept;
    TXmlDocument &operator=(TXmlDocument &&) noexcept;
    ~TXmlDocument();

    // Every child element of the root is a record, whatever its name.
    int RecordCount() const;

    // Record i (0-based; std::out_of_range from RecordCount() on): each field
    // is the text of the first child element of that name; a missing element
    // or white space only reads empty.
    TLocality Record(int i) const;
    QVector<TLocality> Records() const;

    // Leaves the root element empty.
    void ClearRecords();

    // Appends a "Riadok" element with the eleven field elements. Characters
    // that XML 1.0 cannot carry at all (control characters other than tab,
    // line feed and carriage return; U+FFFE, U+FFFF) are left out so that the
    // file stays readable.
    void AppendRecord(const TLocality &locality);

    // Writes the whole document, without indentation, in the encoding its
    // declaration names (UTF-8 when it names none). The file is replaced only
    // once the new contents are complete; on failure the old file stays as it
    // was and TFileWriteError (a std::runtime_error) is thrown.
    void Save(const QString &path) const;

private:
    struct Deleter {
        void operator()(_xmlDoc *doc) const;
    };

    explicit TXmlDocument(_xmlDoc *doc);
    QByteArray Serialize() const;

    std::unique_ptr<_xmlDoc, Deleter> m_doc;
};
