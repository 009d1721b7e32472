#include "localities/Locality.h"

#include "platform/Integer.h"

#include <QCollator>
#include <QStringList>

#include <algorithm>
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

// What a column accepts: an integer range, one of two capital letters, or
// (neither given) any name that is not blank.
struct FieldRule {
    std::optional<FieldRange> range;
    const char *letters;
};

constexpr std::array<FieldRule, LocalityFieldCount> FieldRules = {{
    {std::nullopt, nullptr},        // Mesto
    {FieldRange{-12, 12}, nullptr}, // Hod
    {FieldRange{0, 45}, nullptr},   // Min
    {FieldRange{0, 90}, nullptr},   // ZS1
    {FieldRange{0, 59}, nullptr},   // ZS2
    {FieldRange{0, 59}, nullptr},   // ZS3
    {std::nullopt, "NS"},           // ZS4
    {FieldRange{0, 180}, nullptr},  // ZD1
    {FieldRange{0, 59}, nullptr},   // ZD2
    {FieldRange{0, 59}, nullptr},   // ZD3
    {std::nullopt, "WE"},           // ZD4
}};

bool IsOneOf(const QString &text, const char *letters)
{
    return text.size() == 1 && QLatin1String(letters).contains(text.front());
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

void SortLocalities(QVector<TLocality> &localities, const QLocale &locale)
{
    // The C and POSIX locales have no collation of their own and would compare
    // code points ("Ľ" after "Z"): the Unicode root collation stands in for
    // them, reached through English, which CLDR leaves untailored.
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Qt's keys for the C locale are the bare UTF-8 bytes, which would
    // tell letter cases apart.
    const bool foldCase = locale.language() == QLocale::C;

    // One key per record, not one collation per comparison: a big database
    // sorts in a fraction of the time.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(localities.size());
    for (const TLocality &locality : std::as_const(localities)) {
        const QString line = SortKeyLine(locality);
        keys.push_back(collator.sortKey(foldCase ? line.toCaseFolded() : line));
    }
    std::vector<qsizetype> order(localities.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });

    // Into place by following each cycle of the order: no second copy of
    // the records.
    for (qsizetype start = 0; start < qsizetype(order.size()); ++start) {
        qsizetype at = start;
        while (order[at] != start) {
            const qsizetype from = order[at];
            std::swap(localities[at], localities[from]);
            order[at] = at;
            at = from;
        }
        order[at] = at;
    }
}

std::optional<FieldRange> NumericRange(TLocalityField field)
{
    if (field < 0 || field >= LocalityFieldCount)
        return std::nullopt;
    return FieldRules[field].range;
}

bool isBlankName(const QString &name)
{
    return name.trimmed().isEmpty();
}

bool FieldIsValid(TLocalityField field, const QString &text)
{
    const FieldRule &rule = FieldRules.at(field);
    if (rule.range) {
        const std::optional<int> value = ParseInteger(text);
        return value && *value >= rule.range->min && *value <= rule.range->max;
    }
    if (rule.letters)
        return IsOneOf(text, rule.letters);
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
