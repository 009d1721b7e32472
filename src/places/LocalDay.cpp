#include "places/LocalDay.h"

#include "astro/DateTime.h"
#include "astro/SolarCalc.h"
#include "places/ZoneMap.h"

#include <cmath>

namespace {

constexpr qint64 msPerMinute = 60'000;
constexpr qint64 msPerDay = 86'400'000;

// The instant that lies the given minutes after 0h UTC of a day.
QDateTime Instant(QDate utcDay, Real minutes)
{
    return QDateTime(utcDay, QTime(0, 0), Qt::UTC).addMSecs(std::llround(minutes * msPerMinute));
}

TLocalEvent OnClock(const QTimeZone &clock, const QDateTime &utc)
{
    const QDateTime local = utc.toTimeZone(clock);
    return {utc, local, local.offsetFromUtc()};
}

std::optional<TLocalEvent> OnClock(const QTimeZone &clock, QDate utcDay, const std::optional<Real> &minutes)
{
    if (!minutes)
        return std::nullopt;
    return OnClock(clock, Instant(utcDay, *minutes));
}

TDateTime DayOf(QDate date)
{
    return Dates::EncodeDate(date.year(), date.month(), date.day());
}

// 0h UT of any date, also of those beyond the years 1-9999 that TDateTime
// names; within them, the value JulianDay() gives.
Real JulianDayOf(QDate date)
{
    return Real(date.toJulianDay()) - 0.5L;
}

const qint64 epochDay = QDate(1970, 1, 1).toJulianDay();

// The solar noon of a UTC day as a clock shows it.
struct TNoonReading {
    QDate utcDay;
    qint64 utcMs;
    int offsetSeconds;
    QDate localDate;
};

TNoonReading NoonReading(QDate utcDay, Real west, const TOffsetAt &offsetAt)
{
    const qint64 ms = (utcDay.toJulianDay() - epochDay) * msPerDay
                      + std::llround(SolarNoonUTC(JulianDayOf(utcDay), west) * msPerMinute);
    const int offset = offsetAt(ms);
    const qint64 local = ms + qint64(offset) * 1000;
    const qint64 days = local / msPerDay - (local % msPerDay < 0 ? 1 : 0);
    return {utcDay, ms, offset, QDate::fromJulianDay(epochDay + days)};
}

} // namespace

// With offsets of at most 14 hours either way, and the solar noon within 12
// hours of 12:00 UTC wherever the place, the noon of a local day is that of
// the same UTC day, the one before or the one after.
std::optional<QDate> NoonDayOf(QDate date, double longitude, const TOffsetAt &offsetAt)
{
    // The chain counts longitude west positive.
    const Real west = -Real(longitude);
    TNoonReading noon = NoonReading(date, west, offsetAt);
    if (noon.localDate != date) {
        noon = NoonReading(date.addDays(noon.localDate < date ? 1 : -1), west, offsetAt);
        // Past the day without landing in it: the clock skipped it.
        if (noon.localDate != date)
            return std::nullopt;
    }
    // Only a clock put back within the day before shows a date twice.
    if (offsetAt(noon.utcMs - msPerDay) > noon.offsetSeconds) {
        const TNoonReading earlier = NoonReading(noon.utcDay.addDays(-1), west, offsetAt);
        if (earlier.localDate == date)
            return earlier.utcDay;
    }
    return noon.utcDay;
}

TLocalDay LocalDayEvents(const QTimeZone &clock, QDate date, double latitude, double longitude)
{
    TLocalDay day;
    day.date = date;
    day.clock = clock;
    // The UTC days around it must lie in the calendar too.
    if (!clock.isValid() || !(date > QDate(Dates::FirstYear, 1, 1) && date < QDate(Dates::LastYear, 12, 31)))
        return day;
    const std::optional<QDate> noonDay = NoonDayOf(date, longitude, [&clock](qint64 utcMs) {
        return clock.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC));
    });
    if (!noonDay) {
        day.offsetSeconds = clock.offsetFromUtc(QDateTime(date, QTime(12, 0), Qt::UTC));
        return day;
    }
    const Real west = -Real(longitude);
    const Real jd = JulianDay(DayOf(*noonDay));
    day.noon = OnClock(clock, Instant(*noonDay, SolarNoonUTC(jd, west)));
    day.offsetSeconds = day.noon->offsetSeconds;
    day.sunrise = OnClock(clock, *noonDay, SunriseUTC(jd, latitude, west));
    day.sunset = OnClock(clock, *noonDay, SunsetUTC(jd, latitude, west));
    if (!day.sunrise || !day.sunset)
        day.sunUpAtNoon = SunUpAtNoon(jd, latitude, west);
    return day;
}

TLocalDay LocalDayInZone(QByteArrayView zone, QDate date, double latitude, double longitude)
{
    return LocalDayEvents(QTimeZone(zone.toByteArray()), date, latitude, longitude);
}

TLocalDay LocalDayAtOffset(int offsetSeconds, QDate date, double latitude, double longitude)
{
    return LocalDayEvents(QTimeZone(offsetSeconds), date, latitude, longitude);
}

TLocalDay PlaceLocalDay(const TZoneMap &zones, QDate date, double latitude, double longitude)
{
    const QByteArray zone = zones.ZoneAt(latitude, longitude);
    return LocalDayEvents(zone.isEmpty() ? QTimeZone() : QTimeZone(zone), date, latitude, longitude);
}

TDateTime LocalDateTime(const TLocalEvent &event)
{
    return Dates::AddToDay(DayOf(event.local.date()),
                           Real(event.local.time().msecsSinceStartOfDay()) / Real(msPerDay));
}
