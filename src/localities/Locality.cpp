#include "localities/Locality.h"

#include "astro/SunTime.h"
#include "platform/Guard.h"
#include "platform/Integer.h"

#include <QCollator>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using DefaultRow = std::array<const char *, LocalityFieldCount>;

constexpr std::array<DefaultRow, 9> DefaultTable = {{
    {"SK - Sliač", "1", "0", "48", "36", "59", "N", "19", "8", "35", "E"},
    {"SK - Bratislava", "1", "0", "48", "9", "0", "N", "17", "7", "1", "E"},
    {"SK - Košice", "1", "0", "48", "43", "19", "N", "21", "15", "37", "E"},
    {"SK - Poprad", "1", "0", "49", "3", "37", "N", "20", "17", "58", "E"},
    {"SK - Michalovce", "1", "0", "48", "45", "16", "N", "21", "54", "58", "E"},
    {"SK - Žilina", "1", "0", "49", "13", "14", "N", "18", "44", "15", "E"},
    {"SK - Piešťany", "1", "0", "48", "35", "30", "N", "17", "49", "41", "E"},
    {"SK - Prešov", "1", "0", "48", "59", "30", "N", "21", "14", "45", "E"},
    {"SK - Rožňava", "1", "0", "48", "39", "23", "N", "20", "31", "55", "E"},
}};

// The clock offset: whole hours either way within the zones the sun-time
// component takes, and the further minutes in quarters.
constexpr FieldRange hourRange = {-MaxZoneHours, MaxZoneHours};
constexpr FieldRange minuteRange = {0, 45};

const TAngleFields *AngleOf(TLocalityField field)
{
    for (const TAngleFields &angle : AngleFields) {
        if (field >= angle.degrees && field <= angle.hemisphere)
            return &angle;
    }
    return nullptr;
}

} // namespace

QVector<TLocality> DefaultLocalities()
{
    QVector<TLocality> localities;
    localities.reserve(DefaultTable.size());
    for (const DefaultRow &row : DefaultTable) {
        TLocality locality;
        std::transform(row.begin(), row.end(), locality.begin(),
                       [](const char *text) { return QString::fromUtf8(text); });
        localities.append(locality);
    }
    return localities;
}

QString SortKeyLine(const TLocality &locality)
{
    return QStringList(locality.begin(), locality.end()).join(u';');
}

namespace {

// Compares records by their key lines as the locale collates them, ignoring
// letter case.
class TRecordOrder {
public:
    explicit TRecordOrder(const QLocale &locale)
        // The C and POSIX locales have no collation of their own and would
        // compare code points ("Ľ" after "Z"): the Unicode root collation
        // stands in for them, reached through English, which CLDR leaves
        // untailored.
        : m_collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale)
        // Qt's keys for the C locale are the bare UTF-8 bytes, which would
        // tell letter cases apart.
        , m_foldCase(locale.language() == QLocale::C)
    {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    }

    QCollatorSortKey Key(const TLocality &locality) const
    {
        const QString line = SortKeyLine(locality);
        return m_collator.sortKey(m_foldCase ? line.toCaseFolded() : line);
    }

private:
    QCollator m_collator;
    bool m_foldCase;
};

} // namespace

void SortLocalities(QVector<TLocality> &localities, const QLocale &locale)
{
    const TRecordOrder order(locale);
    // One key per record, not one collation per comparison: a big database
    // sorts in a fraction of the time.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(localities.size());
    for (const TLocality &locality : std::as_const(localities))
        keys.push_back(order.Key(locality));
    std::vector<qsizetype> places(localities.size());
    std::iota(places.begin(), places.end(), 0);
    std::stable_sort(places.begin(), places.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });

    // Into place by following each cycle of the order: no second copy of
    // the records.
    for (qsizetype start = 0; start < qsizetype(places.size()); ++start) {
        qsizetype at = start;
        while (places[at] != start) {
            const qsizetype from = places[at];
            std::swap(localities[at], localities[from]);
            places[at] = at;
            at = from;
        }
        places[at] = at;
    }
}

qsizetype SortedPlace(const QVector<TLocality> &sorted, const TLocality &locality, const QLocale &locale)
{
    const TRecordOrder order(locale);
    const QCollatorSortKey key = order.Key(locality);
    // After every record that does not sort after it, as the stable sort
    // puts a record added at the end.
    const auto after = [&](const TLocality &, const TLocality &other) { return key.compare(order.Key(other)) < 0; };
    return std::upper_bound(sorted.begin(), sorted.end(), locality, after) - sorted.begin();
}

int MaxAnglePart(const TAngleFields &angle, int degrees)
{
    return degrees >= angle.maxDegrees ? 0 : MaxAngleMinutes;
}

char OtherHemisphere(const TAngleFields &angle, char letter)
{
    return letter == angle.letters[0] ? angle.letters[1] : angle.letters[0];
}

char HemisphereOf(const TAngleFields &angle, const QString &text)
{
    return text == QLatin1Char(angle.northOrEast) ? angle.northOrEast : OtherHemisphere(angle, angle.northOrEast);
}

void SetAngleFields(TLocality &locality, const TAngleFields &angle, double degrees)
{
    constexpr long long secondsPerDegree = 3600;
    const long long seconds = std::min(std::llround(std::fabs(degrees) * secondsPerDegree),
                                       angle.maxDegrees * secondsPerDegree);
    locality[angle.degrees] = QString::number(seconds / secondsPerDegree);
    locality[angle.minutes] = QString::number(seconds / 60 % 60);
    locality[angle.seconds] = QString::number(seconds % 60);
    // A point that rounds to the equator or the prime meridian takes the north or east.
    const bool negative = degrees < 0 && seconds > 0;
    locality[angle.hemisphere] = QLatin1Char(negative ? OtherHemisphere(angle, angle.northOrEast) : angle.northOrEast);
}

std::optional<FieldRange> NumericRange(TLocalityField field)
{
    switch (field) {
    case lfHod:
        return hourRange;
    case lfMin:
        return minuteRange;
    default:
        break;
    }
    const TAngleFields *angle = AngleOf(field);
    if (!angle || field == angle->hemisphere)
        return std::nullopt;
    return FieldRange{0, field == angle->degrees ? angle->maxDegrees : MaxAngleMinutes};
}

bool isBlankName(const QString &name)
{
    return name.trimmed().isEmpty();
}

bool FieldIsValid(TLocalityField field, const QString &text)
{
    if (const std::optional<FieldRange> range = NumericRange(field)) {
        const std::optional<int> value = ParseInteger(text);
        return value && *value >= range->min && *value <= range->max;
    }
    if (const TAngleFields *angle = AngleOf(field))
        return text.size() == 1
               && (text.front() == QLatin1Char(angle->letters[0]) || text.front() == QLatin1Char(angle->letters[1]));
    return !isBlankName(text);
}

int CountFaults(const QVector<TLocality> &localities)
{
    int faults = 0;
    for (const TLocality &locality : localities) {
        for (int field = 0; field < LocalityFieldCount; ++field)
            faults += FieldIsValid(TLocalityField(field), locality[field]) ? 0 : 1;
    }
    return faults;
}

std::optional<TLocalityField> FirstRefusedField(const TLocality &locality)
{
    if (isBlankName(locality[lfMesto]))
        return lfMesto;
    for (int index = lfHod; index < LocalityFieldCount; ++index) {
        const auto field = TLocalityField(index);
        const std::optional<FieldRange> range = NumericRange(field);
        if (!range)
            continue;
        if (locality[field].isEmpty())
            return field;
        const int value = StrToInt(locality[field]);
        int max = range->max;
        // The degrees come first and have passed.
        const TAngleFields *angle = AngleOf(field);
        if (angle && field != angle->degrees)
            max = std::min(max, MaxAnglePart(*angle, StrToInt(locality[angle->degrees])));
        if (value < range->min || value > max)
            return field;
    }
    return std::nullopt;
}
