/*
 * Holds a settings file as a list of raw lines and edits it one line at a time. The constructor
 * loads and splits the file, ReadInteger and WriteInteger search the lines afresh on each call,
 * and Save joins them again behind the byte-order mark. There is no separate table of parsed
 * values, so a written number is seen by the next read even before Save.
 */
#include "platform/IniFile.h"

#include "platform/Integer.h"
#include "platform/SafeFile.h"
#include "texts/Texts.h"

#include <QFileInfo>

namespace {

const QByteArray Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name of a "[name]" line.
std::optional<QString> sectionName(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype close = text.indexOf(']');
    // A missing bracket is tolerated: "[Main" and "[Main] rest" both give "Main".
    const QByteArray name = close < 0 ? text.mid(1) : text.mid(1, close - 1);
    return QString::fromUtf8(name).trimmed();
}

// What ends a line: CR LF, LF, or nothing on a last line without one.
QByteArray lineEnd(const QByteArray &line)
{
    if (line.endsWith("\r\n"))
        return "\r\n";
    return line.endsWith('\n') ? "\n" : "";
}

bool isComment(const QByteArray &line)
{
    return line.trimmed().startsWith(';');
}

// The key of a "key=value" line.
std::optional<QString> keyName(const QByteArray &line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || isComment(line))
        return std::nullopt;
    return QString::fromUtf8(line.left(equals)).trimmed();
}

QString valueText(const QByteArray &line)
{
    // Only the first '=' divides the line, so "a=b=c" has the value "b=c". Below, size="12" yields
    // 12, while a lone quote stays, since one character cannot be both ends of a pair.
    QString value = QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed();
    // The profile calls drop one pair of quotes around a value.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

TIniFile::TIniFile(QString path)
    : m_path(std::move(path))
{
    // Has to come before the read: an update that was cut off may have left the file half written,
    // with its old contents in the backup.
    RecoverInterruptedUpdate(m_path);
    TFileRead read = ReadRegularFile(m_path, MaxSettingsFileSize);
    if (read.status != TReadStatus::Read) {
        // A missing file is the normal first run and leaves no refusal; either way the list of
        // lines stays empty.
        if (read.status != TReadStatus::Missing)
            m_refusal = read.refusal;
        return;
    }
    QByteArray data = std::move(read.bytes);
    if (data.startsWith(Utf8ByteOrderMark)) {
        m_byteOrderMark = Utf8ByteOrderMark;
        data.remove(0, m_byteOrderMark.size());
    }
    if (data.contains("\r\n"))
        m_lineEnd = "\r\n";
    // Each line keeps its own end, so that lines the program does not
    // write go back byte for byte.
    for (qsizetype start = 0; start < data.size();) {
        // "a=1\nb" becomes "a=1\n" and "b"; a file that ends in a line feed gets no empty line
        // after it.
        const qsizetype feed = data.indexOf('\n', start);
        const qsizetype end = feed < 0 ? data.size() : feed + 1;
        m_lines.append(data.mid(start, end - start));
        start = end;
    }
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto header = findSection(section);
    if (!header)
        return defaultValue;
    const auto line = findKey(*header, key);
    if (!line)
        return defaultValue;
    // Text such as "12abc", an empty value or a number beyond int also gives the default.
    return ParseInteger(valueText(m_lines[*line])).value_or(defaultValue);
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    const QByteArray number = QByteArray::number(value);
    const auto header = findSection(section);
    if (!header) {
        insertLine(m_lines.size(), '[' + section.toUtf8() + ']');
        insertLine(m_lines.size(), key.toUtf8() + '=' + number);
        return;
    }
    if (const auto line = findKey(*header, key)) {
        QByteArray &text = m_lines[*line];
        // Keeps the key as it was spelled, up to and including '=', and the line's own end.
        // Writing 9 over Speed = "7" gives Speed =9, without the quotes.
        text = text.left(text.indexOf('=') + 1) + number + lineEnd(text);
        return;
    }
    // After the section's last key, so that blank lines and comments
    // that lead into the next section stay where they are.
    qsizetype insertAt = *header + 1;
    // With the header at 0, keys at 1 and 2, a blank line at 3 and the next header at 4, the new
    // key goes in at 3. A section without keys gets it right below its header.
    for (qsizetype i = insertAt; i < sectionEnd(*header); ++i) {
        if (keyName(m_lines[i]))
            insertAt = i + 1;
    }
    insertLine(insertAt, key.toUtf8() + '=' + number);
}

void TIniFile::insertLine(qsizetype at, const QByteArray &text)
{
    // Only the last line can lack its end.
    if (at > 0 && !m_lines[at - 1].endsWith('\n'))
        m_lines[at - 1] += m_lineEnd;
    m_lines.insert(at, text + m_lineEnd);
}

void TIniFile::Save() const
{
    QByteArray data = m_byteOrderMark;
    for (const QByteArray &line : m_lines)
        data += line;

    try {
        WriteFileAtomically(m_path, data);
    } catch (const TFileWriteError &e) {
        // Keeps the reason of the original failure but swaps in the settings message and the full
        // path.
        throw TFileWriteError(QFileInfo(m_path).absoluteFilePath(), e, Boxes::SettingsNotWritten);
    }
}

std::optional<qsizetype> TIniFile::findSection(const QString &section) const
{
    // When a section name occurs twice the first one wins, for reading and writing alike.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines[i]);
        if (name && sameName(*name, section))
            return i;
    }
    return std::nullopt;
}

qsizetype TIniFile::sectionEnd(qsizetype header) const
{
    for (qsizetype i = header + 1; i < m_lines.size(); ++i) {
        if (sectionName(m_lines[i]))
            return i;
    }
    // The last section runs to one past the final line.
    return m_lines.size();
}

std::optional<qsizetype> TIniFile::findKey(qsizetype header, const QString &key) const
{
    // Stopping at the section's end keeps a key of the same name in a later section from being
    // taken for this one.
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto name = keyName(m_lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return std::nullopt;
}
