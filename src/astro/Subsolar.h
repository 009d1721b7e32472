#pragma once

#include "astro/DateTime.h"
#include "astro/SolarCalc.h"

// Where the Sun stands overhead at a moment. Degrees; latitude north
// positive and, as everywhere in the chain, longitude positive WEST.
struct SubsolarPoint {
    Real latitude;  // the Sun's declination
    Real longitude; // in [-180, 180)
};

// From the chain's declination and equation of time at the UTC moment; the
// Sun is overhead where the apparent solar time is noon.
SubsolarPoint SubsolarPointAt(TDateTime utc);

// The sine of the Sun's altitude (its centre above the true horizon, as
// SunPositionUTC gives it) at a place is sinPart + cosPart · cos(longitude
// less the Sun's): the latitude's share once per parallel and the
// longitude's once per meridian, so that a grid of places costs one product
// each.
struct ParallelTerms {
    Real sinPart; // sin(latitude) · sin(declination)
    Real cosPart; // cos(latitude) · cos(declination)
};
ParallelTerms ParallelTermsAt(const SubsolarPoint &sun, Real latitude);
Real MeridianTerm(const SubsolarPoint &sun, Real longitude);
