#include "places/LocalDay.h"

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

} // namespace

TLocalDay LocalDayEvents(const QTimeZone &clock, QDate date, double latitude, double longitude)
{
    TLocalDay day;
    day.date = date;
    day.clock = clock;
    // The UTC days around it must lie in the calendar too.
    if (!clock.isValid() || !(date > QDate(1, 1, 1) && date < QDate(9999, 12, 31)))
        return day;
    day.offsetSeconds = clock.offsetFromUtc(QDateTime(date, QTime(12, 0), Qt::UTC));
    // The chain counts longitude west positive.
    const Real west = -Real(longitude);
    // With offsets of at most 14 hours either way and the solar noon within
    // 12 hours of 12:00 UTC wherever the place, the local day's noon is that
    // of the same UTC day, the one before or the one after.
    for (int shift = -1; shift <= 1; ++shift) {
        const QDate utcDay = date.addDays(shift);
        const Real jd = JulianDay(DayOf(utcDay));
        const TLocalEvent noon = OnClock(clock, Instant(utcDay, SolarNoonUTC(jd, west)));
        if (noon.local.date() != date)
            continue;
        day.noon = noon;
        day.offsetSeconds = noon.offsetSeconds;
        day.sunrise = OnClock(clock, utcDay, SunriseUTC(jd, latitude, west));
        day.sunset = OnClock(clock, utcDay, SunsetUTC(jd, latitude, west));
        day.sunUpAtNoon = SunUpAtNoon(jd, latitude, west);
        break;
    }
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
