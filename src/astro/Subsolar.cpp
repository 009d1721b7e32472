/*
 * Finds the point where the Sun stands overhead, then splits the Sun's altitude elsewhere into one
 * share per parallel and one per meridian.
 */
#include "astro/Subsolar.h"

#include <cmath>

SubsolarPoint SubsolarPointAt(TDateTime utc)
{
    const Real dayFraction = Dates::TimeOfDay(utc);
    const SunPlace sun = SunPlaceAt(JulianCentury(JulianDay(utc) + dayFraction));
    // Apparent noon falls at 720 + 4·longitude − equation of time minutes of UTC.
    Real longitude = (dayFraction * 1440 - 720 + sun.equationOfTime) / 4 + 180;
    // Adding 180 before the reduction and taking it off after gives [-180, 180); 12:00 UTC with no
    // equation of time yields 180, then 0.
    ReduceToRange(longitude, 0, 360);
    return {sun.declination, longitude - 180};
}

ParallelTerms ParallelTermsAt(const SubsolarPoint &sun, Real latitude)
{
    const Real phi = DegToRad(latitude);
    const Real delta = DegToRad(sun.latitude);
    return {std::sin(phi) * std::sin(delta), std::cos(phi) * std::cos(delta)};
}

Real MeridianTerm(const SubsolarPoint &sun, Real longitude)
{
    return std::cos(DegToRad(longitude - sun.longitude));
}
