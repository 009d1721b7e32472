#include "places/LocalDay.h"

#include "astro/DateTime.h"
#include "astro/SolarCalc.h"
#include "places/ZoneMap.h"

#include <cmath>

namespace {

constexpr qint64 msPerMinute = 60'000;
constexpr long double msPerDay = 86'400'000;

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

struct TNoon {
    QDate utcDay;
    Real jd;
    TLocalEvent event;
};

TNoon NoonOf(const QTimeZone &clock, QDate utcDay, Real west)
{
    const Real jd = JulianDay(DayOf(utcDay));
    return {utcDay, jd, OnClock(clock, Instant(utcDay, SolarNoonUTC(jd, west)))};
}

// The solar noon that falls within the local day, the first of two on a day
// the clock counts twice; none on a day the clock skips. With offsets of at
// most 14 hours either way, and the solar noon within 12 hours of 12:00 UTC
// wherever the place, it is the noon of the same UTC day, the one before or
// the one after.
std::optional<TNoon> NoonWithin(const QTimeZone &clock, QDate date, Real west)
{
    TNoon noon = NoonOf(clock, date, west);
    if (noon.event.local.date() != date) {
        const int step = noon.event.local.date() < date ? 1 : -1;
        noon = NoonOf(clock, date.addDays(step), west);
        // Past the day without landing in it: the clock skipped it.
        if (noon.event.local.date() != date)
            return std::nullopt;
    }
    // Only a clock put back within the day before shows a date twice.
    if (clock.offsetFromUtc(noon.event.utc.addDays(-1)) > noon.event.offsetSeconds) {
        const TNoon earlier = NoonOf(clock, noon.utcDay.addDays(-1), west);
        if (earlier.event.local.date() == date)
            return earlier;
    }
    return noon;
}

} // namespace

TLocalDay LocalDayEvents(const QTimeZone &clock, QDate date, double latitude, double longitude)
{
    TLocalDay day;
    day.date = date;
    day.clock = clock;
    // The UTC days around it must lie in the calendar too.
    if (!clock.isValid() || !(date > QDate(Dates::FirstYear, 1, 1) && date < QDate(Dates::LastYear, 12, 31)))
        return day;
    // The chain counts longitude west positive.
    const Real west = -Real(longitude);
    const std::optional<TNoon> noon = NoonWithin(clock, date, west);
    if (!noon) {
        day.offsetSeconds = clock.offsetFromUtc(QDateTime(date, QTime(12, 0), Qt::UTC));
        return day;
    }
    day.noon = noon->event;
    day.offsetSeconds = noon->event.offsetSeconds;
    day.sunrise = OnClock(clock, noon->utcDay, SunriseUTC(noon->jd, latitude, west));
    day.sunset = OnClock(clock, noon->utcDay, SunsetUTC(noon->jd, latitude, west));
    if (!day.sunrise || !day.sunset)
        day.sunUpAtNoon = SunUpAtNoon(noon->jd, latitude, west);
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
    return Dates::AddToDay(DayOf(event.local.date()), event.local.time().msecsSinceStartOfDay() / msPerDay);
}
