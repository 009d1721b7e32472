#pragma once

#include "astro/SolarCalc.h"

#include <optional>

// The solar chain written straight from its equations, every routine computing
// its own terms afresh and every event its own noon and passes. The library
// shares terms between routines and moments between the events of a day; this
// formulation, the whole chain as it stood before that, is what its bits are
// held against.
namespace reference {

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

std::optional<Real> SunriseHourAngle(Real declination, Real latitude);
std::optional<Real> SunsetHourAngle(Real declination, Real latitude);

Real SolarNoonUTC(Real jd, Real longitude);
std::optional<Real> SunriseUTC(Real jd, Real latitude, Real longitude);
std::optional<Real> SunsetUTC(Real jd, Real latitude, Real longitude);

// The same two passes from noon for a horizon at any zenith distance (degrees).
std::optional<Real> CrossingUTC(bool rise, Real jd, Real latitude, Real longitude, Real zenith);

// The Sun's altitude in degrees at minutes after 0h UTC of the day of jd, from
// the same terms: sin h = sin φ sin δ + cos φ cos δ cos H, H from the
// moment's equation of time.
Real SunAltitude(Real jd, Real minutes, Real latitude, Real longitude);

} // namespace reference
