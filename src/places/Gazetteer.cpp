/*
 * Checks the whole text once, then answers from it in place. Take() walks the zones and then the
 * places in file order, and keeps the text, the zone names, the offset of each place's line and
 * the folded names, the last two under the same place number. Questions call Load() first, then
 * cut the wanted line out of the text again, relying on the checks already made. Nothing is
 * written after the load, so readers need no further lock.
 */
#include "places/Gazetteer.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int fieldCount = 8;
// In the order of the file's columns; Split() fills the array by position.
enum TField { fName, fCountry, fOtherCountries, fAdmin, fPopulation, fLatitude, fLongitude, fZone };

// A file of more is no gazetteer of ours.
constexpr qint64 largestFile = qint64(64) * 1024 * 1024;

// The fields of one line, without copying.
struct TFields {
    // Views into the text being read, good only while that text is neither freed nor changed.
    QByteArrayView field[fieldCount];
};

std::optional<TFields> Split(QByteArrayView line)
{
    TFields fields;
    qsizetype from = 0;
    for (int n = 0; n < fieldCount; ++n) {
        const qsizetype tab = line.indexOf('\t', from);
        const bool last = n == fieldCount - 1;
        // A tab must follow each field but the last: eight fields take exactly seven tabs, and one
        // too few or too many rejects the line.
        if ((tab < 0) != last)
            return std::nullopt;
        const qsizetype end = last ? line.size() : tab;
        fields.field[n] = line.sliced(from, end - from);
        from = end + 1;
    }
    return fields;
}

std::optional<double> Degrees(QByteArrayView text, double limit)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Written so that NaN, which compares false with any limit, is refused too.
    if (!ok || !(std::fabs(value) <= limit))
        return std::nullopt;
    return value;
}

// A header line "name<TAB>count".
std::optional<int> CountOf(QByteArrayView line, QByteArrayView name)
{
    // The tab must come right after the name: for "zones", a tab and "412", the count is read from
    // position 6.
    if (!line.startsWith(name) || line.size() <= name.size() || line[name.size()] != '\t')
        return std::nullopt;
    bool ok = false;
    const int count = line.sliced(name.size() + 1).toInt(&ok);
    if (!ok || count < 0)
        return std::nullopt;
    return count;
}

// The lines of a text, one at a time, comments skipped.
class TLineReader {
public:
    explicit TLineReader(const QByteArray &text)
        : m_text(text)
    {
    }

    // The next line that is no comment; none at the end.
    std::optional<QByteArrayView> Next()
    {
        while (m_from < m_text.size()) {
            m_start = m_from;
            const qsizetype end = m_text.indexOf('\n', m_from);
            if (end < 0)
                return std::nullopt; // every line ends with a line feed
            m_from = end + 1;
            ++m_number;
            const QByteArrayView line(m_text.constData() + m_start, end - m_start);
            if (!line.startsWith('#'))
                return line;
        }
        return std::nullopt;
    }
    qsizetype Start() const { return m_start; }
    // Counts comment lines too, so a fault names the line as an editor shows it.
    int Number() const { return m_number; }
    // False while an unterminated last line remains, which Next() reports as no line.
    bool AtEnd() const { return m_from == m_text.size(); }

private:
    const QByteArray &m_text;
    qsizetype m_from = 0;
    qsizetype m_start = 0;
    int m_number = 0;
};

} // namespace

TGazetteer::TGazetteer(QString filePath)
    : TDataFile(std::move(filePath), largestFile, [this](QByteArray content) { return Take(std::move(content)); })
{
}

// Runs inside the call_once of Load(), so nothing here may call Count(), Names() or another
// question that loads: it would wait on itself.
QString TGazetteer::Take(QByteArray content) const
{
    // Stored before reading, because the reader and the line offsets refer to the member.
    m_text = std::move(content);
    TLineReader lines(m_text);
    // Empties whatever was gathered, so a file found bad at its last line leaves no places behind.
    const auto fault = [&](const char *what) {
        QString text = QStringLiteral("line %1: %2").arg(lines.Number()).arg(QLatin1String(what));
        m_text.clear();
        m_lines.clear();
        m_zones.clear();
        m_names = TNameIndex();
        return text;
    };

    const std::optional<int> zoneCount = CountOf(lines.Next().value_or(QByteArrayView()), "zones");
    if (!zoneCount)
        return fault("no count of zones");
    for (int i = 0; i < *zoneCount; ++i) {
        const auto zone = lines.Next();
        if (!zone || zone->isEmpty() || zone->contains('\t'))
            return fault("no zone name");
        m_zones.append(zone->toByteArray());
    }
    const std::optional<int> placeCount = CountOf(lines.Next().value_or(QByteArrayView()), "places");
    if (!placeCount)
        return fault("no count of places");
    m_lines.reserve(std::size_t(*placeCount));
    // The search ranks places by their order in the file.
    quint32 fewestSoFar = std::numeric_limits<quint32>::max();
    for (int i = 0; i < *placeCount; ++i) {
        const auto line = lines.Next();
        if (!line)
            return fault("fewer places than counted");
        const std::optional<TFields> fields = Split(*line);
        if (!fields)
            return fault("not the fields of a place");
        const TFields &f = *fields;
        bool populationOk = false;
        const quint32 population = f.field[fPopulation].toUInt(&populationOk);
        bool zoneOk = false;
        const int zone = f.field[fZone].toInt(&zoneOk);
        if (f.field[fName].isEmpty() || f.field[fCountry].isEmpty() || !populationOk || !Degrees(f.field[fLatitude], 90)
            || !Degrees(f.field[fLongitude], 180) || !zoneOk || zone < 0 || zone >= m_zones.size())
            return fault("a field out of its range");
        // Equal numbers pass: 500, 500, 400 is accepted, while 500, 400, 450 fails at the third.
        if (population > fewestSoFar)
            return fault("more inhabitants than the place before");
        fewestSoFar = population;
        // An offset, not a pointer, so it outlasts the squeeze() below, which may move the text;
        // with files of at most 64 MiB it fits 32 bits.
        m_lines.push_back(quint32(lines.Start()));
        m_names.Add(i, QString::fromUtf8(f.field[fName]));
    }
    // Next() also skips closing comments, and AtEnd() then catches a rest without a line feed.
    if (lines.Next() || !lines.AtEnd())
        return fault("more than the places counted");
    // Reading leaves room to grow, which the text never does.
    m_text.squeeze();
    return {};
}

int TGazetteer::Count() const
{
    Load();
    return int(m_lines.size());
}

TGazetteerPlace TGazetteer::Place(int index) const
{
    Load();
    // at() throws for an index out of range, which is any index when the file was refused.
    const qsizetype start = m_lines.at(std::size_t(index));
    const qsizetype end = m_text.indexOf('\n', start);
    const TFields f = *Split(QByteArrayView(m_text.constData() + start, end - start));
    TGazetteerPlace place;
    place.name = QString::fromUtf8(f.field[fName]);
    place.country = QString::fromUtf8(f.field[fCountry]);
    // Splitting an empty text would give one empty code rather than none.
    if (!f.field[fOtherCountries].isEmpty())
        place.otherCountries = QString::fromUtf8(f.field[fOtherCountries]).split(QLatin1Char(','));
    place.admin = QString::fromUtf8(f.field[fAdmin]);
    place.population = f.field[fPopulation].toUInt();
    place.latitude = f.field[fLatitude].toDouble();
    place.longitude = f.field[fLongitude].toDouble();
    place.zone = m_zones.at(f.field[fZone].toInt());
    return place;
}

bool TGazetteer::InCountry(int index, QStringView country) const
{
    Load();
    const qsizetype start = m_lines.at(std::size_t(index));
    const qsizetype end = m_text.indexOf('\n', start);
    const TFields f = *Split(QByteArrayView(m_text.constData() + start, end - start));
    // Only the asked code is raised to upper case; the file's codes are compared as written.
    const QByteArray code = country.toString().toUpper().toUtf8();
    if (f.field[fCountry] == code)
        return true;
    return f.field[fOtherCountries].toByteArray().split(',').contains(code);
}

const TNameIndex &TGazetteer::Names() const
{
    Load();
    return m_names;
}

qsizetype TGazetteer::Bytes() const
{
    Load();
    qsizetype zones = 0;
    for (const QByteArray &zone : m_zones)
        zones += zone.capacity();
    // Capacities, not sizes: room allocated counts whether used or not.
    return m_text.capacity() + qsizetype(m_lines.capacity() * sizeof(quint32)) + zones + m_names.Bytes();
}
