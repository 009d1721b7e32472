#include "places/ClockOffsets.h"

#include <algorithm>

namespace {

// The first instant of a calendar year, in UTC; Qt's calendar has no year 0.
QDateTime YearStart(int year)
{
    return QDateTime(QDate(year == 0 ? 1 : year, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace

TClockOffsets::TClockOffsets(int offsetSeconds)
    : m_first(offsetSeconds)
{
}

TClockOffsets::TClockOffsets(const QTimeZone &zone, const QDateTime &from, const QDateTime &to)
    : m_first(zone.offsetFromUtc(from))
{
    // Asked for a span that begins within the zone file's own list of
    // changes, Qt gives only those, not the later ones of the zone's rule:
    // each span is asked for again from past the last change it gave, a
    // calendar year at a time.
    for (int year = from.date().year(); year <= to.date().year(); ++year) {
        QDateTime start = std::max(from, YearStart(year));
        const QDateTime end = std::min(to, YearStart(year + 1));
        while (start < end) {
            const QTimeZone::OffsetDataList transitions = zone.transitions(start, end);
            if (transitions.isEmpty())
                break;
            for (const QTimeZone::OffsetData &transition : transitions)
                Add(transition.atUtc.toMSecsSinceEpoch(), transition.offsetFromUtc);
            // Changes fall on whole seconds, and Qt reads the start to the second.
            start = transitions.back().atUtc.addSecs(1);
        }
    }
}

void TClockOffsets::Add(qint64 atMs, int offsetSeconds)
{
    // A change of the zone's name or of summer time alone keeps the offset.
    const int before = m_changes.empty() ? m_first : m_changes.back().offsetSeconds;
    if ((m_changes.empty() || atMs > m_changes.back().atMs) && offsetSeconds != before)
        m_changes.push_back({atMs, offsetSeconds});
}

int TClockOffsets::At(qint64 utcMsecs) const
{
    const auto after = std::upper_bound(m_changes.begin(), m_changes.end(), utcMsecs,
                                        [](qint64 ms, const TChange &change) { return ms < change.atMs; });
    return after == m_changes.begin() ? m_first : std::prev(after)->offsetSeconds;
}

qint64 TClockOffsets::InstantOf(qint64 readingMsecs) const
{
    // No clock changes twice within a day: the offsets a day either side are
    // those before and after any change near the reading.
    constexpr qint64 msPerDay = 86'400'000;
    const int before = At(readingMsecs - msPerDay);
    const int after = At(readingMsecs + msPerDay);
    const qint64 early = readingMsecs - qint64(before) * 1000;
    const qint64 late = readingMsecs - qint64(after) * 1000;
    const bool earlyShown = At(early) == before;
    const bool lateShown = At(late) == after;
    if (earlyShown && lateShown)
        return std::min(early, late);
    if (lateShown)
        return late;
    return early;
}
