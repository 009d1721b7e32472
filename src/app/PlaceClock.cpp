#include "app/PlaceClock.h"

#include "astro/SunTime.h"
#include "places/ZoneMap.h"
#include "results/DateText.h"

#include <QTimeZone>

#include <cstdlib>

TLocalDay PlaceClockDay(const TZoneMap &zones, TSunTime &sunTime, TDateTime day)
{
    // The component counts longitude west positive.
    return PlaceLocalDay(zones, ToQDate(day), double(sunTime.Latitude().GetValue()),
                         -double(sunTime.Longitude().GetValue()));
}

TChartClock ChartClockIn(const TTimeBasis &basis, const TZoneMap &zones, TSunTime &sunTime)
{
    if (basis.zoneOfPlace) {
        const QTimeZone zone(zones.ZoneAt(double(sunTime.Latitude().GetValue()), -double(sunTime.Longitude().GetValue())));
        if (zone.isValid())
            return {basis.title, ZoneOffset(zone)};
    }
    // The component's zone: one the component refused is not the results' clock.
    return ChartClockOf(basis, sunTime.TimeZone());
}

TLineTimes ClockLineTimes(const TLocalDay &day)
{
    const auto time = [](const std::optional<TLocalEvent> &event) { return event ? LocalDateTime(*event) : 0; };
    return {time(day.sunrise), time(day.noon), time(day.sunset)};
}

TDayTimes PlaceClockTimes(const TZoneMap &zones, TSunTime &sunTime)
{
    return [&zones, &sunTime](TDateTime day) { return ClockLineTimes(PlaceClockDay(zones, sunTime, day)); };
}

QString ClockZoneText(const TLocalDay &day)
{
    if (!day.clock.isValid())
        return {};
    const int offset = std::abs(day.offsetSeconds);
    QString text = QStringLiteral("%1, UTC%2%3:%4")
                       .arg(QString::fromUtf8(day.clock.id()), QLatin1String(day.offsetSeconds < 0 ? "-" : "+"))
                       .arg(offset / 3600, 2, 10, QLatin1Char('0'))
                       .arg(offset / 60 % 60, 2, 10, QLatin1Char('0'));
    if (offset % 60 != 0)
        text += QStringLiteral(":%1").arg(offset % 60, 2, 10, QLatin1Char('0'));
    return text;
}
