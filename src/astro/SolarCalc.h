#pragma once

#include "astro/DateTime.h"
#include "astro/ZoneRecord.h"

#include <cfloat>
#include <optional>

// The low-precision NOAA solar equations (after Meeus). All reals are 80-bit
// extended; angles in degrees; longitude positive WEST; event times in
// minutes after 0h UTC of the date, never wrapped.
static_assert(LDBL_MANT_DIG == 64, "the solar chain needs the 80-bit extended long double");

using Real = long double;

void ReduceToRange(Real &x, Real low, Real period);
Real DegToRad(Real degrees);
Real RadToDeg(Real radians);

// Julian day at 0h UT of the calendar date of d (time of day ignored).
Real JulianDay(TDateTime d);

// N-th (1-4, 5 = last) weekday w (0 = Sunday) of the month, time 0.
TDateTime ZoneTransitionDay(int occurrence, int weekday, int month, int year);
// Minutes, UTC - local, in force at the local moment x in the given zone.
int SystemZoneBias(const TTimeZoneInformation &zone, TDateTime x);

Real JulianCentury(Real jd);

Real SunMeanLongitude(Real t);
Real SunMeanAnomaly(Real t);
Real OrbitEccentricity(Real t);
Real SunEquationOfCenter(Real t);
Real SunTrueLongitude(Real t);
Real SunApparentLongitude(Real t);
Real MeanObliquity(Real t);
Real CorrectedObliquity(Real t);
Real SunDeclination(Real t);
Real EquationOfTime(Real t);

// The terms above at one moment T, each computed once; the terms they share
// (the anomaly's sines, the Moon's node, the obliquity) are taken once too.
// Degrees unless named otherwise.
struct SunPlace {
    Real meanLongitude;      // in [0, 360)
    Real meanAnomaly;        // not reduced
    Real eccentricity;       // of the Earth's orbit, a pure number
    Real equationOfCenter;
    Real trueLongitude;
    Real apparentLongitude;
    Real correctedObliquity;
    Real declination;
    Real equationOfTime;     // minutes of time
};
SunPlace SunPlaceAt(Real t);

// No value when the Sun does not reach the horizon that day (|x| > 1).
std::optional<Real> SunriseHourAngle(Real declination, Real latitude);
std::optional<Real> SunsetHourAngle(Real declination, Real latitude);

Real SolarNoonUTC(Real jd, Real longitude);
std::optional<Real> SunriseUTC(Real jd, Real latitude, Real longitude);
std::optional<Real> SunsetUTC(Real jd, Real latitude, Real longitude);

// The three events of one day, in minutes after 0h UTC; no sunrise or sunset
// when the Sun does not reach the horizon.
struct SolarEvents {
    std::optional<Real> sunrise;
    Real noon;
    std::optional<Real> sunset;
};
// The same values as the three routines above, computed together: noon once,
// and the first pass at the noon moment once for both sunrise and sunset.
SolarEvents SolarEventsUTC(Real jd, Real latitude, Real longitude);

// Whether the Sun's centre stands above the rise-and-set horizon at solar
// noon: on a day without sunrise and sunset, a polar day rather than a polar
// night.
bool SunUpAtNoon(Real jd, Real latitude, Real longitude);
