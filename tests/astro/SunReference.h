#pragma once

#include "astro/SolarCalc.h"

#include <string>
#include <vector>

// The rows of the Astronomy Engine fixtures in tests/astro/fixtures (made by
// tools/make-sun-reference.js; their headers give the columns, the source and
// the tolerances).
namespace sunref {

struct Crossing {
    std::string line; // as it stands in the file, for messages
    Real latitude;    // degrees north
    Real longitude;   // degrees WEST, as the chain takes it
    int year;
    int month;
    int day;
    THorizon horizon;
    TCrossing crossing;
    Real noon; // upper culmination, minutes after 0h UTC
    TEventStatus status;
    Real minutes; // of the crossing when it occurs
    Real rate;    // degrees of altitude per minute at the crossing
    Real margin;  // degrees; see the fixture's header

    Real JulianDay() const;
};

struct Position {
    std::string line;
    Real latitude;
    Real longitude; // degrees WEST
    int year;
    int month;
    int day;
    Real minutes;
    Real altitude;
    Real azimuth;

    Real JulianDay() const;
};

const std::vector<Crossing> &Crossings();
const std::vector<Position> &Positions();

// The crossing of the fixture at a place and date; throws when it has none.
const Crossing &CrossingAt(Real latitude, Real longitudeWest, int year, int month, int day, THorizon horizon,
                           TCrossing crossing);

// Time tolerance of a crossing in minutes, from the fixture's header: 0.15 min,
// the time the Sun takes there to climb 0.02°, and what the two passes from
// noon leave unsettled.
Real TimeTolerance(const Crossing &row);
// Slower than this (degrees per minute) a crossing's time is not compared.
inline constexpr Real SlowestTimedRate = 0.001L;
// Below this margin the case of a crossing is not held to.
inline constexpr Real GrazingMargin = 0.05L;

// The Sun's position, from the header of sun-positions.txt.
inline constexpr Real AltitudeTolerance = 0.02L;
// Azimuth tolerance at an altitude: AltitudeTolerance / cos(altitude).
Real AzimuthTolerance(Real altitude);

} // namespace sunref
