#pragma once

#include "astro/DateTime.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <functional>
#include <optional>

class TZoneMap;

// One event of a local day.
struct TLocalEvent {
    QDateTime utc;     // the instant, in UTC, to the millisecond
    QDateTime local;   // the same instant on the clock: its date, time and offset
    int offsetSeconds; // the clock's offset from UTC at that instant, east positive
};

// Sunrise, solar noon and sunset of one calendar day as a clock counts it:
// the solar noon that falls within that day on the clock, the sunrise before
// it and the sunset after it, so that either may lie on the day before or
// after (at Nuuk in July the sunset of the 15th is at 00:22 on the 16th).
// The events are computed in UTC and put on the clock with the system's
// tzdata, each with the offset in force at its own instant.
struct TLocalDay {
    QDate date;
    QTimeZone clock;                    // invalid for an unknown zone: then no events
    int offsetSeconds = 0;              // in force at the solar noon (at 12:00 UTC of a day the clock skipped)
    std::optional<TLocalEvent> sunrise; // none when the Sun does not reach the horizon
    std::optional<TLocalEvent> noon;    // none on a day the clock skipped
    std::optional<TLocalEvent> sunset;
    bool sunUpAtNoon = false; // on a day without sunrise and sunset: polar day rather than night
};

// A clock's offset from UTC in seconds, east positive, at an instant given in
// milliseconds since 1970-01-01 UTC.
using TOffsetAt = std::function<int(qint64 utcMsecs)>;

// The UTC day whose solar noon falls within the calendar day `date` of a
// clock, at a longitude in degrees (east positive): the same day, the one
// before or the one after; the first of two on a day the clock counts twice;
// none on a day the clock skipped. Any date, also beyond the years 1-9999.
std::optional<QDate> NoonDayOf(QDate date, double longitude, const TOffsetAt &offsetAt);

// The events of the local day at a point (degrees, north and east positive)
// on a clock: a zone (QTimeZone of an IANA name) or a fixed offset
// (QTimeZone of seconds). On a day that the clock counts twice, the first.
TLocalDay LocalDayEvents(const QTimeZone &clock, QDate date, double latitude, double longitude);
// The same on the clock of an IANA zone named as tzdata names it, or at a
// fixed offset from UTC in seconds (-14 to +14 hours).
TLocalDay LocalDayInZone(QByteArrayView zone, QDate date, double latitude, double longitude);
TLocalDay LocalDayAtOffset(int offsetSeconds, QDate date, double latitude, double longitude);
// The same on the clock of the place itself: the zone the map gives for it.
TLocalDay PlaceLocalDay(const TZoneMap &zones, QDate date, double latitude, double longitude);

// The local date and time of an event as the rest of the program counts
// time (days since 30 December 1899).
TDateTime LocalDateTime(const TLocalEvent &event);
