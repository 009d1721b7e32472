#pragma once

#include "astro/DateTime.h"
#include "astro/ZoneRecord.h"

#include <array>
#include <cfloat>
#include <cstddef>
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

// The altitudes of the Sun's centre at which a day's events are taken.
enum class THorizon {
    RiseSet,      ///< sunrise and sunset: -0.833°, refraction and the solar radius
    Civil,        ///< civil dawn and dusk: -6°
    Nautical,     ///< nautical dawn and dusk: -12°
    Astronomical, ///< astronomical dawn and dusk: -18°
};
inline constexpr int HorizonCount = 4;
inline constexpr std::array<THorizon, HorizonCount> Horizons = {THorizon::RiseSet, THorizon::Civil, THorizon::Nautical,
                                                                THorizon::Astronomical};
/// Degrees, negative below the true horizon.
Real HorizonAltitude(THorizon horizon);

// The Sun going up through a horizon (sunrise, dawn) or down through it (sunset, dusk).
enum class TCrossing { Rise, Set };

// Whether an event occurs on a day, and when it does not, which case it is.
enum class TEventStatus {
    Occurs,
    PolarDay,   ///< the Sun stays above the event's horizon all day
    PolarNight, ///< the Sun stays below the event's horizon all day
};

// One crossing of a horizon on a day.
struct CrossingTime {
    TEventStatus status = TEventStatus::Occurs;
    Real minutes = 0; ///< after 0h UTC of the date when it occurs (may lie before 0 or from 1440 on), else 0

    bool Occurs() const { return status == TEventStatus::Occurs; }
    std::optional<Real> Minutes() const;
};

// Where the Sun's centre crosses the horizon at `altitude` degrees on the day
// of jd (0h UT) at a place: the two passes from solar noon, and where they find
// no crossing with the Sun up, a search of the half of the solar day (solar
// noon ± 720 min) the crossing belongs to. Rise: the half before noon; set: after.
CrossingTime CrossingUTC(TCrossing crossing, Real jd, Real latitude, Real longitude, Real altitude);

Real SolarNoonUTC(Real jd, Real longitude);
// The crossings of the rise-and-set horizon; no value when the Sun does not reach it that day.
std::optional<Real> SunriseUTC(Real jd, Real latitude, Real longitude);
std::optional<Real> SunsetUTC(Real jd, Real latitude, Real longitude);

struct HorizonCrossings {
    CrossingTime rise;
    CrossingTime set;
};

// What every hour angle takes of the latitude and of the declination.
struct AngleTerms {
    Real degrees;
    Real cosine;
    Real tangent;
};

// What every event of one day at a place starts from, computed once: solar
// noon and the Sun's place then, which each horizon's first pass takes.
struct SolarDayStart {
    Real jd;        ///< 0h UT of the date
    Real longitude; ///< degrees, positive WEST
    AngleTerms latitude;
    Real noon; ///< minutes after 0h UTC
    SunPlace atNoon;
    AngleTerms declinationAtNoon;
};
SolarDayStart SolarDayStartOf(Real jd, Real latitude, Real longitude);
// Both crossings of the horizon at `altitude` degrees on that day, as CrossingUTC finds them.
HorizonCrossings CrossingsUTC(const SolarDayStart &day, Real altitude);

// Minutes of the solar day (noon ± 720 min) during which the Sun stands above
// the horizon of the crossings: set − rise when both occur, 1440 on a polar day,
// 0 on a polar night; on a day with one crossing, from the crossing to the end of
// the solar day on the side where the Sun stays up.
Real DayLength(const HorizonCrossings &crossings, Real noon);

// The three events of one day, in minutes after 0h UTC.
struct SolarEvents {
    CrossingTime sunrise;
    Real noon;
    CrossingTime sunset;
};
// The same values as the routines above, computed together: noon once,
// and the first pass at the noon moment once for both sunrise and sunset.
SolarEvents SolarEventsUTC(Real jd, Real latitude, Real longitude);

// Solar noon and both crossings of every horizon, sharing noon and the Sun's place there.
struct SolarDay {
    Real noon;
    std::array<HorizonCrossings, HorizonCount> crossings; ///< by THorizon

    const HorizonCrossings &operator[](THorizon horizon) const { return crossings[std::size_t(horizon)]; }
};
SolarDay SolarDayUTC(Real jd, Real latitude, Real longitude);

// Whether the Sun's centre stands above the rise-and-set horizon at solar
// noon: on a day without sunrise and sunset, a polar day rather than a polar
// night.
bool SunUpAtNoon(Real jd, Real latitude, Real longitude);

// Where the Sun stands for an observer, from the chain's declination and equation of time.
struct SunPosition {
    Real altitude; ///< of the Sun's centre above the true horizon, degrees, without refraction
    Real azimuth;  ///< degrees from north through east, in [0, 360)
};
// At `minutes` after 0h UTC of the day of jd (0h UT), any value.
SunPosition SunPositionUTC(Real jd, Real minutes, Real latitude, Real longitude);
