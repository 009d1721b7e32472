// The subsolar point against Astronomy Engine (fixtures/subsolar-points.inc),
// an ephemeris of its own, and the altitude's terms against the chain.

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
#include "fixtures/subsolar-points.inc"
};

// The chain's declination and equation of time are good to about 0.01° and a
// few seconds of time (0.0025° of longitude a second); an error of one
// minute in the moment or the equation of time would move the point by
// 0.25°, a pixel of the world map is 0.4°.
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

// The altitude over a grid of places from the terms of the parallels and
// meridians, against the chain's own altitude at each place: the same
// declination and equation of time, another formulation.
TEST_P(SubsolarPointTest, TermsGiveTheChainsAltitudeEverywhere)
{
    const TDateTime utc = GetParam().moment.utc();
    const SubsolarPoint sun = SubsolarPointAt(utc);
    const Real jd = JulianDay(utc);
    const Real minutes = Dates::TimeOfDay(utc) * 1440;
    for (Real latitude = -89.5L; latitude < 90; latitude += 11) {
        const ParallelTerms parallel = ParallelTermsAt(sun, latitude);
        for (Real longitude = -180; longitude <= 180; longitude += 22.5L) {
            const Real sine = parallel.sinPart + parallel.cosPart * MeridianTerm(sun, longitude);
            const Real altitude = SunPositionUTC(jd, minutes, latitude, longitude).altitude;
            ASSERT_NEAR(sine, std::sin(DegToRad(altitude)), 1e-12L)
                << "latitude " << double(latitude) << ", longitude " << double(longitude) << " W";
        }
    }
}

// The Sun's altitude is 90° at the subsolar point and −90° at its antipode.
TEST(ParallelAndMeridianTerms, ReachOneOverheadAndMinusOneOpposite)
{
    for (const SubsolarPoint sun :
         {SubsolarPoint{23.44L, -132.3L}, SubsolarPoint{0, 0}, SubsolarPoint{-23.44L, 179.9L}}) {
        const ParallelTerms under = ParallelTermsAt(sun, sun.latitude);
        EXPECT_NEAR(under.sinPart + under.cosPart * MeridianTerm(sun, sun.longitude), 1, 1e-15L);
        const ParallelTerms opposite = ParallelTermsAt(sun, -sun.latitude);
        EXPECT_NEAR(opposite.sinPart + opposite.cosPart * MeridianTerm(sun, sun.longitude + 180), -1, 1e-15L);
    }
}

} // namespace
