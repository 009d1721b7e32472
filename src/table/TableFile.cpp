/*
 * Encodes table text as Windows-1250 with CR LF line ends and names the characters that do not
 * fit. The whole text is tried at once; only if that fails is it walked character by character,
 * each misfit replaced by a question mark, and encoded again.
 */
#include "table/TableFile.h"

#include <QHash>
#include <QStringEncoder>
#include <QStringList>

#include <stdexcept>

namespace {

const char *const codePage = "windows-1250";
const QString replacement = QStringLiteral("?");

QStringEncoder Encoder()
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        throw std::runtime_error("The Windows-1250 code page is not available");
    return encoder;
}

bool Holds(const QString &character)
{
    // A new encoder for each test, so that an error from an earlier character cannot count against
    // this one.
    QStringEncoder encoder = Encoder();
    const QByteArray encoded = encoder.encode(character); // encodes only when taken
    return !encoder.hasError() && !encoded.isEmpty();
}

} // namespace

TTableBytes EncodeTableText(const QString &text)
{
    const QString lines = QString(text).replace(u'\n', QStringLiteral("\r\n"));
    QStringEncoder encoder = Encoder();
    const QByteArray bytes = encoder.encode(lines);
    if (!encoder.hasError())
        return {bytes, QString()};

    // Some characters do not fit: find them, each once.
    QHash<char32_t, bool> held;
    QString kept;
    QString lost;
    // Goes by code point, so a surrogate pair is tested as one character and leaves one question
    // mark.
    for (const char32_t code : lines.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        auto fits = held.find(code);
        if (fits == held.end()) {
            fits = held.insert(code, Holds(character));
            if (!*fits)
                lost += character;
        }
        kept += *fits ? character : replacement;
    }
    const QByteArray keptBytes = Encoder().encode(kept);
    return {keptBytes, lost};
}

QString LostCharactersText(const QString &lost)
{
    QStringList shown;
    // Code points are padded to four hexadecimal digits: a Greek alpha is shown as α (U+03B1).
    for (const char32_t code : lost.toUcs4())
        shown << QStringLiteral("%1 (U+%2)")
                     .arg(QString::fromUcs4(&code, 1), QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'));
    return shown.join(QStringLiteral(", "));
}
