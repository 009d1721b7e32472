#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <vector>

// A clock's offsets from UTC over a span of time, taken once from its zone's
// transitions: for a clock read many times, as a year of events is, where
// asking the zone each time would cost far more than the events themselves.
class TClockOffsets {
public:
    // A fixed offset, seconds east of UTC.
    explicit TClockOffsets(int offsetSeconds = 0);
    // The zone's offsets from `from` to `to` (both in UTC).
    TClockOffsets(const QTimeZone &zone, const QDateTime &from, const QDateTime &to);

    // Seconds east of UTC at an instant, milliseconds since 1970-01-01 UTC; an
    // instant before the span has the offset of its start, one after it the
    // offset of its end.
    int At(qint64 utcMsecs) const;

    // The instant a reading of the clock denotes, the reading in milliseconds
    // since 1970-01-01 as if it were UTC: the first of two for a reading the
    // clock shows twice; for one it skipped, the instant the reading had
    // denoted without the change, which the clock shows as far after it.
    qint64 InstantOf(qint64 readingMsecs) const;

private:
    void Add(qint64 atMs, int offsetSeconds);

    struct TChange {
        qint64 atMs; // the first instant of the new offset
        int offsetSeconds;
    };
    int m_first = 0;
    std::vector<TChange> m_changes; // in time order
};
