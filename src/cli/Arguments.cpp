/*
 * Carries command-line arguments between raw bytes and QString without loss, and prepares them for
 * display. ArgumentText decodes valid UTF-8 strictly and maps each remaining byte to a lone low
 * surrogate; ArgumentBytes reverses this. StrayByte is the one test for such a unit, and the
 * reverse conversion and both display functions rely on it.
 */
#include "cli/Arguments.h"

#include <optional>

namespace {

// Added to a byte from 0x80 to 0xFF, so 0xE9 becomes U+DCE9.
constexpr char16_t strayBase = 0xDC00;

struct TSequence {
    int length; // bytes, 0 for a byte that begins none
    char32_t bits;
    char32_t smallest; // below it, the sequence is an overlong form
};

// The high bits of the lead byte give the length and the rest start the code point: 0xE2 gives
// length 3 and bits 2. Continuation bytes and leads from 0xF8 up give length 0.
TSequence SequenceOf(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return {2, char32_t(lead & 0x1F), 0x80};
    if ((lead & 0xF0) == 0xE0)
        return {3, char32_t(lead & 0x0F), 0x800};
    if ((lead & 0xF8) == 0xF0)
        return {4, char32_t(lead & 0x07), 0x10000};
    return {0, 0, 0};
}

// The code point of the sequence at `at`, or nothing when the bytes there are
// not valid UTF-8 (cut short, overlong, a surrogate, beyond U+10FFFF).
std::optional<char32_t> CodePointAt(QByteArrayView bytes, qsizetype at, int &length)
{
    TSequence sequence = SequenceOf(static_cast<unsigned char>(bytes[at]));
    length = sequence.length;
    // The length is checked against the end before any continuation byte is read.
    if (length == 0 || at + length > bytes.size())
        return std::nullopt;
    char32_t code = sequence.bits;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    // C0 80 decodes to 0, which is below 0x80, and is refused as overlong; otherwise two byte
    // forms would yield the same text and the original could not be restored.
    if (code < sequence.smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

} // namespace

QString ArgumentText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            text.append(QChar(byte));
            ++at;
            continue;
        }
        int length = 0;
        if (const std::optional<char32_t> code = CodePointAt(bytes, at, length)) {
            const auto utf16 = QChar::fromUcs4(*code);
            text.append(QStringView(utf16));
            at += length;
        } else {
            // Only one byte is taken, and decoding starts afresh at the next: E2 82 41 gives
            // U+DCE2, U+DC82 and "A".
            text.append(QChar(char16_t(strayBase + byte)));
            ++at;
        }
    }
    return text;
}

int StrayByte(QStringView text, qsizetype index)
{
    const char16_t unit = text[index].unicode();
    if (unit < strayBase + 0x80 || unit > strayBase + 0xFF)
        return -1;
    // After a high surrogate this unit is the second half of an ordinary character, such as an
    // emoji, and not a stray byte.
    if (index > 0 && text[index - 1].isHighSurrogate())
        return -1;
    return unit - strayBase;
}

QByteArray ArgumentBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype plain = 0; // where the run of ordinary text began
    for (qsizetype index = 0; index < text.size(); ++index) {
        const int stray = StrayByte(text, index);
        if (stray < 0)
            continue;
        // The ordinary run is encoded as a whole up to the stray unit, which keeps surrogate pairs
        // together. The stray unit itself must bypass toUtf8, which cannot encode a lone
        // surrogate.
        bytes.append(text.mid(plain, index - plain).toUtf8());
        bytes.append(char(stray));
        plain = index + 1;
    }
    bytes.append(text.mid(plain).toUtf8());
    return bytes;
}

QString ShownArgument(QStringView text)
{
    QString shown = text.toString();
    for (qsizetype index = 0; index < shown.size(); ++index) {
        // One unit replaces one unit, so an index means the same place in both strings.
        if (StrayByte(text, index) >= 0)
            shown[index] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString OneLine(QStringView message)
{
    QString line;
    line.reserve(message.size());
    for (qsizetype index = 0; index < message.size(); ++index) {
        const QChar c = message[index];
        // Tested before the other cases, so byte 0xFF comes out as \xff and never as a lone
        // surrogate.
        if (const int stray = StrayByte(message, index); stray >= 0)
            line += QStringLiteral("\\x%1").arg(stray, 2, 16, QLatin1Char('0'));
        else if (c == u'\n')
            line += QStringLiteral("\\n");
        else if (c == u'\r')
            line += QStringLiteral("\\r");
        else if (c == u'\t')
            line += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}
