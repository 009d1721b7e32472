#pragma once

#include "astro/ZoneRecord.h"

class QTimeZone;

// The zone's rules for one year, in the weekday form: daylight and standard
// time begin at the local wall-clock moment just before each change. A year
// without both changes gives months 0 and the zone's offset as Bias; an
// invalid zone gives the cleared record.
TTimeZoneInformation ZoneRecordFor(const QTimeZone &zone, int year);
// The same for the computer's own zone.
TTimeZoneInformation SystemZoneRecord(int year);
