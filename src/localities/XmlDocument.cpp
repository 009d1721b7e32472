#include "localities/XmlDocument.h"

#include "platform/SafeFile.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlwriter.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

// No network, no DTD, no entity substitution (external entities stay
// unresolved, internal ones give their text within bounds), libxml2's own
// expansion limits left on, blank layout dropped, nothing printed.
constexpr int ParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR
                             | XML_PARSE_NOWARNING;

// Field texts this short, in bytes (numbers, hemisphere letters), share one
// copy each.
constexpr qsizetype SharedTextLength = 4;

const xmlChar *Xml(const char *text)
{
    return reinterpret_cast<const xmlChar *>(text);
}

QByteArray Bytes(const xmlChar *text)
{
    return text ? QByteArray(reinterpret_cast<const char *>(text)) : QByteArray();
}

// The program never wants an external entity or DTD, whatever a file asks.
xmlParserInput *RefuseExternalEntity(const char *, const char *, xmlParserCtxt *)
{
    return nullptr;
}

void InitLibxml()
{
    static const bool initialised = [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(&RefuseExternalEntity);
        return true;
    }();
    (void)initialised;
}

// Keeps libxml2 from printing to stderr while it is alive and remembers the
// first error it reported. The handlers are per thread in libxml2.
class TErrorTrap {
public:
    TErrorTrap()
        : m_structured(xmlStructuredError), m_structuredContext(xmlStructuredErrorContext),
          m_generic(xmlGenericError), m_genericContext(xmlGenericErrorContext)
    {
        xmlSetStructuredErrorFunc(this, &TErrorTrap::Record);
        xmlSetGenericErrorFunc(nullptr, &TErrorTrap::Ignore);
    }
    ~TErrorTrap()
    {
        xmlSetStructuredErrorFunc(m_structuredContext, m_structured);
        xmlSetGenericErrorFunc(m_genericContext, m_generic);
    }
    TErrorTrap(const TErrorTrap &) = delete;
    TErrorTrap &operator=(const TErrorTrap &) = delete;

    QString Message() const { return m_message.isEmpty() ? QStringLiteral("unknown error") : m_message; }
    // The document's parser, stopped with any other at the first fatal error.
    void Watch(xmlParserCtxt *parser) { m_parser = parser; }

private:
    static void Record(void *self, xmlErrorPtr error)
    {
        auto *trap = static_cast<TErrorTrap *>(self);
        if (!error)
            return;
        // The file is not well-formed: nothing after this can make it so,
        // and libxml2 would go on through the rest, and through every copy
        // of an entity that holds the fault.
        if (error->domain == XML_FROM_PARSER && error->level == XML_ERR_FATAL && error->ctxt) {
            xmlStopParser(static_cast<xmlParserCtxt *>(error->ctxt));
            if (trap->m_parser)
                xmlStopParser(trap->m_parser);
        }
        if (!trap->m_message.isEmpty() || !error->message)
            return;
        const QString text = QString::fromUtf8(error->message).trimmed();
        trap->m_message = error->line > 0 ? QStringLiteral("line %1: %2").arg(QString::number(error->line), text) : text;
    }
    static void Ignore(void *, const char *, ...) {}

    xmlStructuredErrorFunc m_structured;
    void *m_structuredContext;
    xmlGenericErrorFunc m_generic;
    void *m_genericContext;
    xmlParserCtxt *m_parser = nullptr;
    QString m_message;
};

std::runtime_error FileError(const char *what, const QString &path, const QString &reason)
{
    return std::runtime_error(
        QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(what), QDir::toNativeSeparators(path), reason)
            .toStdString());
}

std::runtime_error ParseError(const QString &reason)
{
    return std::runtime_error(reason.toStdString());
}

struct ParserFree {
    void operator()(xmlParserCtxt *context) const { xmlFreeParserCtxt(context); }
};

struct DocFree {
    void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
};

struct WriterFree {
    void operator()(xmlTextWriter *writer) const { xmlFreeTextWriter(writer); }
};

bool IsBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
    });
}

bool IsBlankBytes(const xmlChar *text, int length)
{
    return std::all_of(text, text + length, [](xmlChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

bool IsXmlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\t' || u == u'\n' || u == u'\r' || (u >= 0x20 && u != 0xFFFE && u != 0xFFFF);
}

bool StartsWith(const QByteArray &bytes, std::initializer_list<unsigned char> signature)
{
    return bytes.size() >= qsizetype(signature.size())
           && std::equal(signature.begin(), signature.end(), bytes.begin(),
                         [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
}

// libxml2 takes a NUL for the end of its input and would silently drop what
// follows. In UTF-16 a NUL is a zero code unit; elsewhere a zero byte.
bool HoldsNulCharacter(const QByteArray &bytes)
{
    const bool utf16 = StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0xFE, 0xFF})
                       || StartsWith(bytes, {'<', 0, '?', 0}) || StartsWith(bytes, {0, '<', 0, '?'});
    if (!utf16)
        return bytes.contains('\0');
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        if (bytes[i] == 0 && bytes[i + 1] == 0)
            return true;
    }
    return false;
}

// Text without markup, and without references other than to characters
// and to the five entities every document has.
bool IsPlainText(const xmlChar *content)
{
    static const char *const predefined[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    const QByteArray text = Bytes(content);
    if (text.contains('<'))
        return false;
    for (qsizetype at = text.indexOf('&'); at >= 0; at = text.indexOf('&', at + 1)) {
        const QByteArrayView rest = QByteArrayView(text).sliced(at);
        if (!rest.startsWith("&#") && std::none_of(std::begin(predefined), std::end(predefined),
                                                    [&rest](const char *name) { return rest.startsWith(name); }))
            return false;
    }
    return true;
}

int FieldOf(const xmlChar *name)
{
    for (int k = 0; k < LocalityFieldCount; ++k) {
        if (xmlStrEqual(name, Xml(LocalityFieldNames[k])))
            return k;
    }
    return -1;
}

// Reads records as libxml2 reports the elements, without building a tree.
// Every child element of the root is a record; each field is the text of
// the record's first child element of that name, wherever it stands, with
// everything below it. Internal entities give their text, which is counted
// against the field's and the file's bounds, as are the references
// themselves. External entities are never loaded.
//
// libxml2 parses an entity's text in a parser context of its own, which
// it hands to the callbacks in place of the document's: that is how text
// from entities is told apart.
class TSaxReader {
public:
    TSaxReader(xmlParserCtxt *context, const std::function<void(TLocality &&)> &onRecord)
        : m_context(context), m_onRecord(onRecord)
    {
        xmlSAXHandler *sax = context->sax;
        sax->startElementNs = &TSaxReader::StartElement;
        sax->endElementNs = &TSaxReader::EndElement;
        sax->characters = &TSaxReader::Characters;
        sax->cdataBlock = &TSaxReader::Characters;
        sax->reference = &TSaxReader::Reference;
        sax->entityDecl = &TSaxReader::EntityDeclaration;
        sax->internalSubset = &TSaxReader::DocumentType;
        sax->comment = &TSaxReader::Comment;
        sax->processingInstruction = &TSaxReader::ProcessingInstruction;
        s_active = this;
    }
    ~TSaxReader() { s_active = nullptr; }
    TSaxReader(const TSaxReader &) = delete;
    TSaxReader &operator=(const TSaxReader &) = delete;

    const QString &Failure() const { return m_failure; }
    bool Rooted() const { return m_rooted; }
    bool Foreign() const { return m_foreign; }
    QByteArray rootPrefix, rootName, rootNamespace;

private:
    static void StartElement(void *context, const xmlChar *name, const xmlChar *prefix, const xmlChar *uri,
                             int namespaces, const xmlChar **, int attributes, int, const xmlChar **)
    {
        TSaxReader &self = *s_active;
        if (context != self.m_context || !self.m_failure.isEmpty())
            return;
        if (self.m_depth == 0) {
            self.m_rooted = true;
            self.rootPrefix = Bytes(prefix);
            self.rootName = Bytes(name);
            self.rootNamespace = Bytes(uri);
            // The writer declares the root's own namespace and nothing else.
            self.NoteForeign(attributes > 0 || namespaces > (uri ? 1 : 0));
        } else if (self.m_depth == 1) {
            self.m_record = TLocality();
            self.m_seen.fill(false);
            self.NoteForeign(!self.AsWritten(name, prefix, uri, namespaces, attributes, "Riadok"));
        } else if (self.m_depth == 2 && !prefix) {
            const int field = FieldOf(name);
            if (field >= 0 && !self.m_seen[field]) {
                self.m_field = field;
                self.m_text.clear();
                self.m_fromEntities = 0;
            }
            self.NoteForeign(field < 0 || self.m_seen[field]
                             || !self.AsWritten(name, prefix, uri, namespaces, attributes, LocalityFieldNames[field]));
        } else {
            self.NoteForeign(true);
        }
        ++self.m_depth;
    }

    static void EndElement(void *context, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        TSaxReader &self = *s_active;
        if (context != self.m_context || !self.m_failure.isEmpty())
            return;
        --self.m_depth;
        if (self.m_depth == 2 && self.m_field >= 0) {
            self.m_record[self.m_field] = self.FieldText();
            self.m_seen[self.m_field] = true;
            self.m_field = -1;
        } else if (self.m_depth == 1) {
            if (++self.m_count > MaxFileRecords)
                return self.Fail(QStringLiteral("more records than any valid file holds"));
            self.m_onRecord(std::move(self.m_record));
        }
    }

    static void Characters(void *context, const xmlChar *text, int length)
    {
        TSaxReader &self = *s_active;
        if (context != self.m_context)
            self.FromEntity(context, length);
        // A stopped parser may have freed the text.
        if (!self.m_failure.isEmpty())
            return;
        if (self.m_field >= 0)
            self.m_text.append(reinterpret_cast<const char *>(text), length);
        else if (self.m_depth > 0)
            self.NoteForeign(!IsBlankBytes(text, length));
    }

    static void DocumentType(void *context, const xmlChar *name, const xmlChar *externalId, const xmlChar *systemId)
    {
        s_active->NoteForeign(true);
        xmlSAX2InternalSubset(context, name, externalId, systemId);
    }

    static void Comment(void *, const xmlChar *) { s_active->NoteForeign(true); }
    static void ProcessingInstruction(void *, const xmlChar *, const xmlChar *) { s_active->NoteForeign(true); }

    void NoteForeign(bool foreign) { m_foreign = m_foreign || foreign; }

    // An element as the writer makes it: the name it writes, in the root's
    // default namespace or none, with nothing declared on it.
    bool AsWritten(const xmlChar *name, const xmlChar *prefix, const xmlChar *uri, int namespaces, int attributes,
                   const char *written) const
    {
        const QByteArray inherited = rootPrefix.isEmpty() ? rootNamespace : QByteArray();
        return !prefix && namespaces == 0 && attributes == 0 && Bytes(uri) == inherited
               && xmlStrEqual(name, Xml(written));
    }

    // Each reference, after the text it gave, counts for the file with its
    // own bytes: an empty entity gives no text and still costs a parse.
    static void Reference(void *context, const xmlChar *name)
    {
        s_active->Count(context, xmlStrlen(name) + 2, false);
    }

    // An internal entity may hold text only. libxml2 parses an entity again
    // at every reference when it builds no tree, and one that holds markup
    // or refers to itself it can follow without end.
    static void EntityDeclaration(void *context, const xmlChar *name, int type, const xmlChar *publicId,
                                  const xmlChar *systemId, xmlChar *content)
    {
        if (type == XML_INTERNAL_GENERAL_ENTITY && !IsPlainText(content))
            return s_active->Fail(QStringLiteral("an entity holds markup or refers to another entity"));
        xmlSAX2EntityDecl(context, name, type, publicId, systemId, content);
    }

    // What entities add, in bytes of text, within the field's and the
    // file's bounds.
    void FromEntity(void *context, qsizetype size) { Count(context, size, true); }

    void Count(void *context, qsizetype size, bool toField)
    {
        if (!m_failure.isEmpty())
            return;
        m_fileFromEntities += size;
        if (m_field >= 0 && toField)
            m_fromEntities += size;
        if (m_fromEntities > MaxEntityTextPerField || m_fileFromEntities > MaxEntityTextPerFile) {
            xmlStopParser(static_cast<xmlParserCtxt *>(context));
            Fail(QStringLiteral("entities expand beyond their bounds"));
        }
    }

    void Fail(const QString &reason)
    {
        m_failure = reason;
        xmlStopParser(m_context);
    }

    // A hundred thousand records hold the same few numbers and letters:
    // those share one text each, made once.
    QString FieldText()
    {
        if (m_text.size() > SharedTextLength)
            return StoredText(QString::fromUtf8(m_text));
        auto shared = m_shared.constFind(m_text);
        if (shared == m_shared.cend())
            shared = m_shared.insert(m_text, StoredText(QString::fromUtf8(m_text)));
        return *shared;
    }

    static inline thread_local TSaxReader *s_active = nullptr; // the parse under way in this thread

    xmlParserCtxt *m_context;
    const std::function<void(TLocality &&)> &m_onRecord;
    int m_depth = 0;
    bool m_rooted = false;
    TLocality m_record;
    std::array<bool, LocalityFieldCount> m_seen{};
    int m_field = -1; // the field whose text is being read
    QByteArray m_text;
    qsizetype m_fromEntities = 0;
    qsizetype m_fileFromEntities = 0;
    qsizetype m_count = 0;
    QHash<QByteArray, QString> m_shared;
    QString m_failure;
    bool m_foreign = false;
};

struct OutputBytes {
    static int Write(void *context, const char *buffer, int length)
    {
        static_cast<QByteArray *>(context)->append(buffer, length);
        return length;
    }
    static int Close(void *) { return 0; }
};

std::runtime_error EncodingError(const QByteArray &encoding)
{
    return std::runtime_error(QStringLiteral("Cannot write the locality document in the encoding \"%1\"")
                                  .arg(QString::fromLatin1(encoding.isEmpty() ? QByteArray("UTF-8") : encoding))
                                  .toStdString());
}

// xmlTextWriter gives a negative count on failure.
void Check(int count, const QByteArray &encoding)
{
    if (count < 0)
        throw EncodingError(encoding);
}

bool IsUtf8(const QByteArray &encoding)
{
    return encoding.isEmpty() || encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
}

} // namespace

TLocalityFileWouldBeTooLarge::TLocalityFileWouldBeTooLarge(const QString &path)
    : TFileWriteError(path, QString::number(MaxLocalityFileSize >> 20), Boxes::LocalityFileWouldBeTooLarge)
{
}

QString StoredText(const QString &text)
{
    if (std::all_of(text.begin(), text.end(), IsXmlCharacter) && !IsBlank(text))
        return text;
    QString kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), IsXmlCharacter);
    return IsBlank(kept) ? QString() : kept;
}

TXmlDocument TXmlDocument::CreateEmpty()
{
    return TXmlDocument();
}

TXmlDocument TXmlDocument::Load(const QString &path, QVector<TLocality> &records)
{
    const TFileRead file = ReadRegularFile(path, MaxLocalityFileSize);
    switch (file.status) {
    case TReadStatus::Read:
        break;
    case TReadStatus::Missing:
        throw FileError("Cannot read file", path, SystemReason(ENOENT));
    case TReadStatus::NotRegular:
    case TReadStatus::TooLarge:
    case TReadStatus::Unreadable:
    case TReadStatus::Locked:
        throw FileError("Cannot read file", path, RefusalText(file.refusal, ulEnglish));
    }
    try {
        return Read(path, file, records);
    } catch (const std::runtime_error &error) {
        throw FileError("Not a well-formed XML file", path, QString::fromUtf8(error.what()));
    }
}

TXmlDocument TXmlDocument::Read(const QString &path, const TFileRead &file, QVector<TLocality> &records)
{
    // Room for as many records as the file can hold as the program writes
    // them, so that the records are not moved while they grow.
    records.reserve(records.size() + file.bytes.size() / 150);
    TXmlDocument document = Parse(file.bytes, [&records](TLocality &&record) { records.append(std::move(record)); });
    document.SetFileIdentity(path, file.identity);
    return document;
}

TXmlDocument TXmlDocument::Parse(const QByteArray &bytes, const std::function<void(TLocality &&)> &onRecord)
{
    if (bytes.size() > std::numeric_limits<int>::max())
        throw ParseError(QStringLiteral("the file is too large"));
    if (bytes.isEmpty())
        throw ParseError(QStringLiteral("the file is empty"));
    if (HoldsNulCharacter(bytes))
        throw ParseError(QStringLiteral("the file holds a NUL character"));

    InitLibxml();
    TErrorTrap trap;
    const std::unique_ptr<xmlParserCtxt, ParserFree> parser(xmlNewParserCtxt());
    if (!parser)
        throw std::bad_alloc();
    trap.Watch(parser.get());
    TSaxReader reader(parser.get(), onRecord);
    // What remains of the document is its declaration and its DTD.
    const std::unique_ptr<xmlDoc, DocFree> frame(
        xmlCtxtReadMemory(parser.get(), bytes.constData(), int(bytes.size()), nullptr, nullptr, ParseOptions));
    if (!reader.Failure().isEmpty())
        throw ParseError(reader.Failure());
    if (!frame || !reader.Rooted())
        throw ParseError(trap.Message());

    TXmlDocument document;
    document.m_version = frame->version ? Bytes(frame->version) : QByteArray("1.0");
    document.m_encoding = Bytes(frame->encoding);
    document.m_standalone = frame->standalone;
    document.m_rootPrefix = reader.rootPrefix;
    document.m_rootName = reader.rootName;
    document.m_rootNamespace = reader.rootNamespace;
    document.m_foreignContent = reader.Foreign();
    return document;
}

void TXmlDocument::Save(const QString &path, const QVector<TLocality> &records)
{
    const QByteArray bytes = Serialized(records, path);
    Written(path, ReplaceFile(path, bytes));
}

QByteArray TXmlDocument::Serialized(const QVector<TLocality> &records, const QString &path)
{
    std::optional<QByteArray> bytes = InDeclaredEncoding(records);
    if (!bytes) {
        m_encoding = "UTF-8";
        bytes = Serialize(records);
    }
    // The writer's layout is longer than a compact file's: a file read at the
    // limit can grow past it by one change, and would then never be read again.
    if (bytes->size() > MaxLocalityFileSize)
        throw TLocalityFileWouldBeTooLarge(path);
    return *bytes;
}

void TXmlDocument::Written(const QString &path, const TFileIdentity &identity)
{
    SetFileIdentity(path, identity);
    m_foreignContent = false;
}

void TXmlDocument::SetFileIdentity(const QString &path, const TFileIdentity &identity)
{
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_file = identity;
}

std::optional<TFileIdentity> TXmlDocument::FileIdentity(const QString &path) const
{
    if (m_file && m_filePath == QFileInfo(path).absoluteFilePath())
        return m_file;
    return std::nullopt;
}

std::optional<QByteArray> TXmlDocument::InDeclaredEncoding(const QVector<TLocality> &records) const
{
    try {
        QByteArray bytes = Serialize(records);
        if (IsUtf8(m_encoding) || ReadsBackAs(bytes, records))
            return bytes;
    } catch (const std::runtime_error &) {
        // An encoding libxml2 cannot write: UTF-8 instead.
    }
    return std::nullopt;
}

QByteArray TXmlDocument::Serialize(const QVector<TLocality> &records) const
{
    InitLibxml();
    TErrorTrap trap;
    xmlCharEncodingHandler *encoder = nullptr;
    if (!m_encoding.isEmpty()) {
        encoder = xmlFindCharEncodingHandler(m_encoding.constData());
        if (!encoder)
            throw EncodingError(m_encoding);
    }
    QByteArray bytes;
    // Enough for the records as the program writes them, so that the array
    // seldom grows; when it does, it grows geometrically.
    bytes.reserve(records.size() * 200 + 256);
    xmlOutputBuffer *output = xmlOutputBufferCreateIO(&OutputBytes::Write, &OutputBytes::Close, &bytes, encoder);
    if (!output) {
        xmlCharEncCloseFunc(encoder);
        throw std::bad_alloc();
    }
    std::unique_ptr<xmlTextWriter, WriterFree> writer(xmlNewTextWriter(output));
    if (!writer) {
        xmlOutputBufferClose(output);
        throw std::bad_alloc();
    }

    // The declaration as it was read; the writer's own would spell the
    // encoding its own way.
    QByteArray declaration = "<?xml version=\"" + m_version + '"';
    if (!m_encoding.isEmpty())
        declaration += " encoding=\"" + m_encoding + '"';
    if (m_standalone == 0 || m_standalone == 1)
        declaration += m_standalone ? " standalone=\"yes\"" : " standalone=\"no\"";
    declaration += "?>\n";
    Check(xmlTextWriterWriteRaw(writer.get(), Xml(declaration.constData())), m_encoding);

    const auto optional = [](const QByteArray &text) { return text.isEmpty() ? nullptr : Xml(text.constData()); };
    Check(xmlTextWriterStartElementNS(writer.get(), optional(m_rootPrefix), Xml(m_rootName.constData()),
                                      optional(m_rootNamespace)),
          m_encoding);
    for (const TLocality &record : records) {
        Check(xmlTextWriterStartElement(writer.get(), Xml("Riadok")), m_encoding);
        for (int k = 0; k < LocalityFieldCount; ++k) {
            const QByteArray text = StoredText(record[k]).toUtf8();
            Check(xmlTextWriterWriteElement(writer.get(), Xml(LocalityFieldNames[k]), Xml(text.constData())),
                  m_encoding);
        }
        Check(xmlTextWriterEndElement(writer.get()), m_encoding);
    }
    Check(xmlTextWriterEndDocument(writer.get()), m_encoding);
    Check(xmlTextWriterFlush(writer.get()), m_encoding);
    writer.reset();
    return bytes;
}

// Whether the written bytes give back the frame and the records as the file
// will keep them.
bool TXmlDocument::ReadsBackAs(const QByteArray &bytes, const QVector<TLocality> &records) const
{
    qsizetype i = 0;
    bool same = true;
    try {
        const TXmlDocument frame = Parse(bytes, [&](TLocality &&read) {
            if (i >= records.size())
                same = false;
            for (int k = 0; same && k < LocalityFieldCount; ++k)
                same = read[k] == StoredText(records[i][k]);
            ++i;
        });
        return same && i == records.size() && SameFrame(frame);
    } catch (const std::runtime_error &) {
        return false;
    }
}

bool TXmlDocument::SameFrame(const TXmlDocument &other) const
{
    return m_version == other.m_version && m_encoding == other.m_encoding && m_standalone == other.m_standalone
           && m_rootPrefix == other.m_rootPrefix && m_rootName == other.m_rootName
           && m_rootNamespace == other.m_rootNamespace;
}
