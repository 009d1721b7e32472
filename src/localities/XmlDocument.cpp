#include "localities/XmlDocument.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// No network, no DTD, no entity substitution (external entities stay
// unresolved), libxml2's expansion limits left on, blank layout dropped,
// nothing printed.
constexpr int ParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR
                             | XML_PARSE_NOWARNING;

const xmlChar *Xml(const char *text)
{
    return reinterpret_cast<const xmlChar *>(text);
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

struct XmlFree {
    void operator()(xmlChar *text) const { xmlFree(text); }
};

struct ParserFree {
    void operator()(xmlParserCtxt *context) const { xmlFreeParserCtxt(context); }
};

struct BufferFree {
    void operator()(xmlBuffer *buffer) const { xmlBufferFree(buffer); }
};

bool IsBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
    });
}

// All text inside the element; internal entities give their replacement
// text, external ones (never loaded) give nothing.
QString FieldText(xmlNode *element)
{
    const std::unique_ptr<xmlChar, XmlFree> content(xmlNodeGetContent(element));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content.get()));
    return IsBlank(text) ? QString() : text;
}

bool HasFieldName(const xmlNode *element, const char *name)
{
    const bool unprefixed = !element->ns || !element->ns->prefix;
    return unprefixed && xmlStrEqual(element->name, Xml(name));
}

TLocality ReadRecord(xmlNode *record)
{
    TLocality locality;
    for (int k = 0; k < LocalityFieldCount; ++k) {
        for (xmlNode *child = xmlFirstElementChild(record); child; child = xmlNextElementSibling(child)) {
            if (HasFieldName(child, LocalityFieldNames[k])) {
                locality[k] = FieldText(child);
                break;
            }
        }
    }
    return locality;
}

// UTF-8 for a text node, without the control characters XML 1.0 cannot
// hold even as character references.
QByteArray XmlContent(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\n' || u == u'\r' || (u >= 0x20 && u != 0xFFFE && u != 0xFFFF))
            kept.append(c);
    }
    return kept.toUtf8();
}

} // namespace

void TXmlDocument::Deleter::operator()(_xmlDoc *doc) const
{
    xmlFreeDoc(doc);
}

TXmlDocument::TXmlDocument(_xmlDoc *doc) : m_doc(doc) {}
TXmlDocument::TXmlDocument(TXmlDocument &&) noexcept = default;
TXmlDocument &TXmlDocument::operator=(TXmlDocument &&) noexcept = default;
TXmlDocument::~TXmlDocument() = default;

TXmlDocument TXmlDocument::CreateEmpty()
{
    InitLibxml();
    TXmlDocument document(xmlNewDoc(Xml("1.0")));
    if (!document.m_doc)
        throw std::bad_alloc();
    xmlNode *root = xmlNewDocNode(document.m_doc.get(), nullptr, Xml("SuborDat"), nullptr);
    if (!root)
        throw std::bad_alloc();
    xmlDocSetRootElement(document.m_doc.get(), root);
    return document;
}

TXmlDocument TXmlDocument::Load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("Cannot read file", path, file.errorString());
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError("Cannot read file", path, file.errorString());
    if (data.size() > std::numeric_limits<int>::max())
        throw FileError("Cannot read file", path, QStringLiteral("the file is too large"));

    InitLibxml();
    ErrorTrap trap;
    const std::unique_ptr<xmlParserCtxt, ParserFree> parser(xmlNewParserCtxt());
    if (!parser)
        throw std::bad_alloc();
    xmlDoc *doc = xmlCtxtReadMemory(parser.get(), data.constData(), int(data.size()), nullptr,
                                    nullptr, ParseOptions);
    if (!doc || !xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        throw FileError("Not a well-formed XML file", path, trap.Message());
    }
    return TXmlDocument(doc);
}

int TXmlDocument::RecordCount() const
{
    return int(xmlChildElementCount(xmlDocGetRootElement(m_doc.get())));
}

TLocality TXmlDocument::Record(int i) const
{
    xmlNode *record = i >= 0 ? xmlFirstElementChild(xmlDocGetRootElement(m_doc.get())) : nullptr;
    for (; record && i > 0; --i)
        record = xmlNextElementSibling(record);
    if (!record)
        throw std::out_of_range("record index out of range");
    return ReadRecord(record);
}

QVector<TLocality> TXmlDocument::Records() const
{
    QVector<TLocality> records;
    xmlNode *root = xmlDocGetRootElement(m_doc.get());
    for (xmlNode *record = xmlFirstElementChild(root); record; record = xmlNextElementSibling(record))
        records.append(ReadRecord(record));
    return records;
}

void TXmlDocument::ClearRecords()
{
    xmlNode *root = xmlDocGetRootElement(m_doc.get());
    while (xmlNode *child = root->last) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
}

void TXmlDocument::AppendRecord(const TLocality &locality)
{
    xmlNode *record = xmlNewChild(xmlDocGetRootElement(m_doc.get()), nullptr, Xml("Riadok"), nullptr);
    if (!record)
        throw std::bad_alloc();
    for (int k = 0; k < LocalityFieldCount; ++k) {
        const QByteArray text = XmlContent(locality[k]);
        if (!xmlNewTextChild(record, nullptr, Xml(LocalityFieldNames[k]), Xml(text.constData())))
            throw std::bad_alloc();
    }
}

void TXmlDocument::Save(const QString &path) const
{
    WriteFileAtomically(path, Serialize());
}

// In the declared encoding; a document that names none is written as UTF-8
// under a declaration that names none either, as a created file begins.
QByteArray TXmlDocument::Serialize() const
{
    const char *declared = reinterpret_cast<const char *>(m_doc->encoding);
    QByteArray bytes;
    if (!declared) {
        bytes = "<?xml version=\"";
        bytes += m_doc->version ? reinterpret_cast<const char *>(m_doc->version) : "1.0";
        bytes += '"';
        if (m_doc->standalone == 0 || m_doc->standalone == 1)
            bytes += m_doc->standalone ? " standalone=\"yes\"" : " standalone=\"no\"";
        bytes += "?>\n";
    }

    ErrorTrap trap;
    const std::unique_ptr<xmlBuffer, BufferFree> buffer(xmlBufferCreate());
    if (!buffer)
        throw std::bad_alloc();
    xmlSaveCtxt *saver = xmlSaveToBuffer(buffer.get(), declared ? declared : "UTF-8",
                                         declared ? 0 : XML_SAVE_NO_DECL);
    if (!saver)
        throw std::runtime_error(
            QStringLiteral("Cannot write in the encoding \"%1\"").arg(QLatin1String(declared)).toStdString());
    const long written = xmlSaveDoc(saver, m_doc.get());
    if (xmlSaveClose(saver) < 0 || written < 0)
        throw std::runtime_error(
            QStringLiteral("Cannot write the locality document: %1").arg(trap.Message()).toStdString());

    bytes.append(reinterpret_cast<const char *>(xmlBufferContent(buffer.get())),
                 xmlBufferLength(buffer.get()));
    return bytes;
}
