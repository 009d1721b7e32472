#pragma once

#include "astro/DateTime.h"
#include "astro/SolarCalc.h"

// Where the Sun stands overhead at a moment, and how high it stands from
// there at any place. Degrees; latitude north positive and, as everywhere in
// the chain, longitude positive WEST.
struct SubsolarPoint {
    Real latitude;  // the Sun's declination
    Real longitude; // in [-180, 180)
};

// From the chain's declination and equation of time at the UTC moment; the
// Sun is overhead where the apparent solar time is noon.
SubsolarPoint SubsolarPointAt(TDateTime utc);

// The sine of the Sun's altitude is sinPart + cosPart · cos(longitude less the
// Sun's): the latitude's share once per parallel, the longitude's once per
// meridian, so that a grid of places costs one product each.
struct ParallelTerms {
    Real sinPart; // sin(latitude) · sin(declination)
    Real cosPart; // cos(latitude) · cos(declination)
};
ParallelTerms ParallelTermsAt(const SubsolarPoint &sun, Real latitude);
Real MeridianTerm(const SubsolarPoint &sun, Real longitude);

// The Sun's centre above the geometric horizon at the place, in degrees: 90
// less its great-circle distance from the subsolar point. No refraction and
// no parallax.
Real SunAltitudeFrom(const SubsolarPoint &sun, Real latitude, Real longitude);
