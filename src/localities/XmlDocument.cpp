#include "localities/XmlDocument.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

// No network, no DTD, no entity substitution (external entities stay
// unresolved, internal ones are expanded here within bounds), libxml2's own
// expansion limits left on, blank layout dropped, nothing printed.
constexpr int ParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR
                             | XML_PARSE_NOWARNING;

// Deeper than libxml2 lets elements and entities nest.
constexpr int MaxTextDepth = 512;

// Field texts this short (numbers, hemisphere letters) share one copy each.
constexpr qsizetype SharedTextLength = 4;

const xmlChar *Xml(const char *text)
{
    return reinterpret_cast<const xmlChar *>(text);
}

QByteArray Bytes(const xmlChar *text)
{
    return text ? QByteArray(reinterpret_cast<const char *>(text)) : QByteArray();
}

void InitLibxml()
{
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    (void)initialised;
}

// Keeps libxml2 from printing to stderr while it is alive and remembers the
// first error it reported. The handlers are per thread in libxml2.
class ErrorTrap {
public:
    ErrorTrap()
        : m_structured(xmlStructuredError), m_structuredContext(xmlStructuredErrorContext),
          m_generic(xmlGenericError), m_genericContext(xmlGenericErrorContext)
    {
        xmlSetStructuredErrorFunc(this, &ErrorTrap::Record);
        xmlSetGenericErrorFunc(nullptr, &ErrorTrap::Ignore);
    }
    ~ErrorTrap()
    {
        xmlSetStructuredErrorFunc(m_structuredContext, m_structured);
        xmlSetGenericErrorFunc(m_genericContext, m_generic);
    }
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

    void Watch(xmlTextReader *reader) { xmlTextReaderSetStructuredErrorHandler(reader, &ErrorTrap::Record, this); }
    QString Message() const { return m_message.isEmpty() ? QStringLiteral("unknown error") : m_message; }

private:
    static void Record(void *self, xmlErrorPtr error)
    {
        auto *trap = static_cast<ErrorTrap *>(self);
        if (!trap->m_message.isEmpty() || !error || !error->message)
            return;
        const QString text = QString::fromUtf8(error->message).trimmed();
        trap->m_message = error->line > 0 ? QStringLiteral("line %1: %2").arg(QString::number(error->line), text) : text;
    }
    static void Ignore(void *, const char *, ...) {}

    xmlStructuredErrorFunc m_structured;
    void *m_structuredContext;
    xmlGenericErrorFunc m_generic;
    void *m_genericContext;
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

struct ReaderFree {
    void operator()(xmlTextReader *reader) const { xmlFreeTextReader(reader); }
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

// Gathers an element's text the way its content reads: character data of
// the element and everything below it, internal entities replaced by their
// text (external ones, never loaded, give nothing). What entities add is
// counted against the field's and the file's bounds.
class TextGatherer {
public:
    QString FieldText(const xmlNode *element)
    {
        m_text.clear();
        m_fromEntities = 0;
        Gather(element->children, 0, false);
        return StoredText(QString::fromUtf8(m_text));
    }

private:
    void Gather(const xmlNode *node, int depth, bool inEntity)
    {
        if (depth > MaxTextDepth)
            throw ParseError(QStringLiteral("elements or entities nest too deeply"));
        for (; node; node = node->next) {
            switch (node->type) {
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                Append(node->content, inEntity);
                break;
            case XML_ELEMENT_NODE:
                Gather(node->children, depth + 1, inEntity);
                break;
            case XML_ENTITY_REF_NODE:
                if (const xmlEntity *entity = xmlGetDocEntity(node->doc, node->name);
                    entity && entity->etype == XML_INTERNAL_GENERAL_ENTITY)
                    Gather(entity->children, depth + 1, true);
                break;
            default:
                break;
            }
        }
    }

    void Append(const xmlChar *content, bool inEntity)
    {
        const QByteArray text = Bytes(content);
        if (inEntity) {
            m_fromEntities += text.size();
            m_fileFromEntities += text.size();
            if (m_fromEntities > MaxEntityTextPerField || m_fileFromEntities > MaxEntityTextPerFile)
                throw ParseError(QStringLiteral("entities expand beyond their bounds"));
        }
        m_text += text;
    }

    QByteArray m_text;
    qsizetype m_fromEntities = 0;
    qsizetype m_fileFromEntities = 0;
};

bool HasFieldName(const xmlNode *element, const char *name)
{
    const bool unprefixed = !element->ns || !element->ns->prefix;
    return unprefixed && xmlStrEqual(element->name, Xml(name));
}

// Each field is the text of the record's first child element of its name,
// wherever it stands; other children are ignored.
class RecordReader {
public:
    TLocality Read(xmlNode *record)
    {
        TLocality locality;
        for (int k = 0; k < LocalityFieldCount; ++k) {
            for (xmlNode *child = xmlFirstElementChild(record); child; child = xmlNextElementSibling(child)) {
                if (HasFieldName(child, LocalityFieldNames[k])) {
                    locality[k] = Shared(m_gatherer.FieldText(child));
                    break;
                }
            }
        }
        return locality;
    }

private:
    // A hundred thousand records hold the same few numbers and letters.
    QString Shared(const QString &text)
    {
        if (text.size() > SharedTextLength)
            return text;
        return *m_shared.insert(text, text);
    }

    TextGatherer m_gatherer;
    QHash<QString, QString> m_shared;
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

QString StoredText(const QString &text)
{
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("Cannot read file", path, file.errorString());
    // Checked before and after: a file may grow while it is read.
    if (file.size() > MaxLocalityFileSize)
        throw FileError("Cannot read file", path, QStringLiteral("the file is too large"));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError("Cannot read file", path, file.errorString());
    if (data.size() > MaxLocalityFileSize)
        throw FileError("Cannot read file", path, QStringLiteral("the file is too large"));
    try {
        return Parse(data, [&records](TLocality &&record) { records.append(std::move(record)); });
    } catch (const std::runtime_error &error) {
        throw FileError("Not a well-formed XML file", path, QString::fromUtf8(error.what()));
    }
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
    ErrorTrap trap;
    const std::unique_ptr<xmlTextReader, ReaderFree> reader(
        xmlReaderForMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, ParseOptions));
    if (!reader)
        throw ParseError(trap.Message());
    trap.Watch(reader.get());

    TXmlDocument document;
    RecordReader records;
    qsizetype count = 0;
    bool rooted = false;
    int status = xmlTextReaderRead(reader.get());
    while (status == 1) {
        const bool element = xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_ELEMENT;
        const int depth = xmlTextReaderDepth(reader.get());
        if (element && depth == 1) {
            // The whole record is built, read, and freed as the reader moves on.
            xmlNode *record = xmlTextReaderExpand(reader.get());
            if (!record)
                break;
            if (++count > MaxFileRecords)
                throw ParseError(QStringLiteral("more records than any valid file holds"));
            onRecord(records.Read(record));
            status = xmlTextReaderNext(reader.get());
            continue;
        }
        if (element && depth == 0) {
            rooted = true;
            document.m_rootPrefix = Bytes(xmlTextReaderConstPrefix(reader.get()));
            document.m_rootName = Bytes(xmlTextReaderConstLocalName(reader.get()));
            document.m_rootNamespace = Bytes(xmlTextReaderConstNamespaceUri(reader.get()));
        }
        status = xmlTextReaderRead(reader.get());
    }
    if (status != 0 || !rooted)
        throw ParseError(trap.Message());

    // Known only once the whole file has been read: a byte-order mark
    // without a declaration names UTF-8 at the end.
    const QByteArray version = Bytes(xmlTextReaderConstXmlVersion(reader.get()));
    document.m_version = version.isEmpty() ? QByteArray("1.0") : version;
    document.m_encoding = Bytes(xmlTextReaderConstEncoding(reader.get()));
    document.m_standalone = xmlTextReaderStandalone(reader.get());
    return document;
}

void TXmlDocument::Save(const QString &path, const QVector<TLocality> &records)
{
    std::optional<QByteArray> bytes = InDeclaredEncoding(records);
    if (!bytes) {
        m_encoding = "UTF-8";
        bytes = Serialize(records);
    }
    WriteFileAtomically(path, *bytes);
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
    ErrorTrap trap;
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
