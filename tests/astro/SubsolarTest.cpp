// The subsolar point and the Sun's altitude from it, against Astronomy
// Engine (tools/make-subsolar-reference.mjs), an ephemeris of its own.

#include "astro/Subsolar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct Moment {
    int year, month, day, hour, minute, second;

    TDateTime utc() const
    {
        return Dates::EncodeDate(year, month, day) + Dates::EncodeTime(hour, minute, second, 0);
    }
};

// The difference of two longitudes, the short way round.
Real LongitudeDifference(Real a, Real b)
{
    return std::remainder(a - b, 360.0L);
}

struct SubsolarCase {
    const char *name;
    Moment moment;
    double latitude;      // north
    double longitudeEast; // east, as the ephemeris gives it
    double equationOfTime;
};

std::ostream &operator<<(std::ostream &out, const SubsolarCase &c)
{
    return out << c.name;
}

const SubsolarCase subsolarCases[] = {
#include "SubsolarReference.inc"
};

// The chain's declination and equation of time are good to about 0.01° and a
// few seconds of time; an error of one minute in the moment or the equation
// of time would move the point by 0.25°, a pixel of the world map by 0.4°.
constexpr Real DegreesTolerance = 0.03L;

class SubsolarPointTest : public testing::TestWithParam<SubsolarCase> {};

TEST_P(SubsolarPointTest, IsWhereTheEphemerisPutsTheSunOverhead)
{
    const SubsolarCase &c = GetParam();
    const SubsolarPoint sun = SubsolarPointAt(c.moment.utc());
    EXPECT_NEAR(sun.latitude, c.latitude, DegreesTolerance);
    // The chain counts longitude west positive.
    EXPECT_NEAR(LongitudeDifference(-sun.longitude, c.longitudeEast), 0, DegreesTolerance);
    EXPECT_GE(sun.longitude, -180);
    EXPECT_LT(sun.longitude, 180);
}

// The same point read the other way: the chain's own equation of time, at
// the moment, agrees with the ephemeris to a few seconds.
TEST_P(SubsolarPointTest, MatchesTheEphemerisEquationOfTime)
{
    const SubsolarCase &c = GetParam();
    const TDateTime utc = c.moment.utc();
    const Real t = JulianCentury(JulianDay(utc) + Dates::TimeOfDay(utc));
    EXPECT_NEAR(EquationOfTime(t), c.equationOfTime, 0.1L);
}

INSTANTIATE_TEST_SUITE_P(AstronomyEngine, SubsolarPointTest, testing::ValuesIn(subsolarCases));

struct AltitudeCase {
    const char *name;
    Moment moment;
    double latitude;
    double longitudeEast;
    double altitude;
};

std::ostream &operator<<(std::ostream &out, const AltitudeCase &c)
{
    return out << c.name;
}

const AltitudeCase altitudeCases[] = {
#include "SunAltitudeReference.inc"
};

class SunAltitudeTest : public testing::TestWithParam<AltitudeCase> {};

// The ephemeris's altitudes are topocentric; the Sun's parallax, under 0.003°,
// is lost in the tolerance.
TEST_P(SunAltitudeTest, IsTheEphemerisGeometricAltitude)
{
    const AltitudeCase &c = GetParam();
    const SubsolarPoint sun = SubsolarPointAt(c.moment.utc());
    EXPECT_NEAR(SunAltitudeFrom(sun, c.latitude, -c.longitudeEast), c.altitude, DegreesTolerance);
}

INSTANTIATE_TEST_SUITE_P(AstronomyEngine, SunAltitudeTest, testing::ValuesIn(altitudeCases));

// At the subsolar point and its antipode the sine of the altitude reaches ±1,
// where rounding must not leave the arc sine without a value.
TEST(SunAltitudeFrom, IsNinetyDegreesOverheadAndMinusNinetyOpposite)
{
    for (const SubsolarPoint sun :
         {SubsolarPoint{23.44L, -132.3L}, SubsolarPoint{0, 0}, SubsolarPoint{-23.44L, 179.9L}}) {
        EXPECT_NEAR(SunAltitudeFrom(sun, sun.latitude, sun.longitude), 90, 1e-6L);
        EXPECT_NEAR(SunAltitudeFrom(sun, -sun.latitude, sun.longitude + 180), -90, 1e-6L);
    }
}

} // namespace
