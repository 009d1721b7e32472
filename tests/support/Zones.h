#pragma once

#include "astro/ZoneRecord.h"

// Central European rules: daylight from the last Sunday of March at 02:00,
// standard from the last Sunday of October at 03:00.
inline TTimeZoneInformation CentralEurope()
{
    TTimeZoneInformation zone;
    zone.Bias = -60;
    zone.DaylightBias = -60;
    zone.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    zone.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    return zone;
}
