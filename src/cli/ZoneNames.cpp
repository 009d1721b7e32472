/*
 * Collects the time zone names of the system once, sorted and without duplicates, and answers from
 * that list whether a typed name is a zone and which names come closest. The names come from the
 * tzdata.zi file where it can be opened, else from Qt.
 */
#include "cli/ZoneNames.h"

#include <QFile>
#include <QTimeZone>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// An empty TZDIR counts as unset.
QString ZoneFolder()
{
    const QString folder = qEnvironmentVariable("TZDIR");
    return folder.isEmpty() ? QStringLiteral("/usr/share/zoneinfo") : folder;
}

// "Z Europe/Prague 0:57:44 - LMT 1850" names a zone, "L Europe/Prague
// Europe/Bratislava" a link: its second word.
QStringList NamesOfTzdata(QFile &file)
{
    QStringList names;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith("Z ")) {
            // In the example above the second blank is at 15, so 13 characters from 2 on give
            // "Europe/Prague".
            names << QString::fromUtf8(line.mid(2, line.indexOf(' ', 2) - 2));
        } else if (line.startsWith("L ")) {
            const qsizetype target = line.indexOf(' ', 2);
            // Trimming removes the line break that readLine() keeps.
            names << QString::fromUtf8(line.mid(target + 1)).trimmed();
        }
    }
    return names;
}

QStringList ReadSystemZoneNames()
{
    QStringList names;
    if (QFile file(ZoneFolder() + QStringLiteral("/tzdata.zi")); file.open(QIODevice::ReadOnly)) {
        names = NamesOfTzdata(file);
    } else {
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
            names << QString::fromUtf8(id);
    }
    // IsSystemZoneName searches by halves and needs this order.
    names.sort();
    names.removeDuplicates();
    return names;
}

// Levenshtein distance in a single row: after round i, row[j] is the cost of turning the first i
// characters of `a` into the first j of `b`. "prag" to "prague" costs 2.
int EditDistance(const QString &a, const QString &b)
{
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int replaced = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            // Saves the previous round's value before it is overwritten.
            diagonal = row[j];
            row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

} // namespace

const QStringList &SystemZoneNames()
{
    static const QStringList names = ReadSystemZoneNames();
    return names;
}

bool IsSystemZoneName(const QString &name)
{
    const QStringList &names = SystemZoneNames();
    // A listed name must also be one that Qt can load.
    return std::binary_search(names.begin(), names.end(), name) && QTimeZone(name.toUtf8()).isValid();
}

// Compares the whole name and the part after the last slash, and takes the smaller distance:
// "Prag" is 9 from "europe/prague" but 2 from "prague". Equal distances keep the order of `names`,
// as the index is compared second.
QStringList NearestZoneNames(const QString &typed, const QStringList &names, int count)
{
    const QString wanted = typed.toLower();
    std::vector<std::pair<int, qsizetype>> ranked;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names[i].toLower();
        const QString city = name.mid(name.lastIndexOf(u'/') + 1);
        ranked.emplace_back(std::min(EditDistance(wanted, name), EditDistance(wanted, city)), i);
    }
    const auto end = ranked.begin() + std::min<qsizetype>(count, qsizetype(ranked.size()));
    std::partial_sort(ranked.begin(), end, ranked.end());
    QStringList nearest;
    for (auto it = ranked.begin(); it != end; ++it)
        nearest << names[it->second];
    return nearest;
}
