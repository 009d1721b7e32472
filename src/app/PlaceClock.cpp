/*
 * Reads the coordinates held by the component, flips the longitude's sign for the zone map, and
 * derives a local day or a chart clock from them. A local day then becomes line times or a zone
 * label. PlaceClockTimes packs both steps into one function for a caller that goes day by day.
 */
#include "app/PlaceClock.h"

#include "astro/SunTime.h"
#include "places/ZoneMap.h"
#include "results/DateText.h"

#include <QTimeZone>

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
        // An invalid zone falls through to the component's zone below, so the chart still gets a
        // clock.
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
    // Coordinates are read at each call, not here, so both referenced objects must outlive the
    // returned function.
    return [&zones, &sunTime](TDateTime day) { return ClockLineTimes(PlaceClockDay(zones, sunTime, day)); };
}

QString ClockZoneText(const TLocalDay &day)
{
    if (!day.clock.isValid())
        return {};
    return QString::fromUtf8(day.clock.id()) + QStringLiteral(", UTC") + OffsetText(day.offsetSeconds);
}
