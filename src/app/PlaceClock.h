#pragma once

#include "astro/DateTime.h"
#include "places/LocalDay.h"
#include "results/ResultLines.h"
#include "results/SunChart.h"

#include <QString>

class TSunTime;
class TZoneMap;

// The events of a local day on the clock of the component's place: the day
// as the zone the map gives for the place's coordinates counts it.
TLocalDay PlaceClockDay(const TZoneMap &zones, TSunTime &sunTime, TDateTime day);

// The local dates and times of the day's events, 0 for one that does not occur.
TLineTimes ClockLineTimes(const TLocalDay &day);

// The times of each day's line on the clock of the component's place, which
// must hold that place while the lines are written.
TDayTimes PlaceClockTimes(const TZoneMap &zones, TSunTime &sunTime);

// "Europe/Bratislava, UTC+02:00": the zone and the offset in force on the
// day, its seconds only where it has them ("UTC+00:57:44"); empty for a day
// without a zone.
QString ClockZoneText(const TLocalDay &day);

// The Sun chart's clock in the basis: for the place's clock the zone at its
// coordinates, summer-time jumps and all (its offset when no zone is known);
// for another basis its hours, or the component's offset.
TChartClock ChartClockIn(const TTimeBasis &basis, const TZoneMap &zones, TSunTime &sunTime);
