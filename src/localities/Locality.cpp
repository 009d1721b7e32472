#include "localities/Locality.h"

#include <QCollator>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <utility>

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
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    QVector<std::pair<QString, TLocality>> keyed;
    keyed.reserve(localities.size());
    for (const TLocality &locality : std::as_const(localities))
        keyed.append({SortKeyLine(locality), locality});

    std::stable_sort(keyed.begin(), keyed.end(), [&collator](const auto &a, const auto &b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        localities[i] = std::move(keyed[i].second);
}

std::optional<FieldRange> NumericRange(int column)
{
    if (column < 0 || column >= LocalityFieldCount)
        return std::nullopt;
    return FieldRules[column].range;
}

std::optional<int> ParseInteger(const QString &text)
{
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        i = 1;
    if (i == text.size())
        return std::nullopt;

    // One more than INT_MAX is still in reach for a negative value.
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return int(negative ? -value : value);
}

bool isBlankName(const QString &name)
{
    return name.trimmed().isEmpty();
}

bool FieldIsValid(int column, const QString &text)
{
    const FieldRule &rule = FieldRules.at(column);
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
        for (int column = 0; column < LocalityFieldCount; ++column)
            faults += FieldIsValid(column, locality[column]) ? 0 : 1;
    }
    return faults;
}
