#include "ReferenceChain.h"
#include "SunReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

// The chain against Astronomy Engine (tests/astro/fixtures, with their sources
// and tolerances): crossings of every horizon, day lengths, the Sun's altitude
// and azimuth, and the days near the poles on which the Sun sets for a while
// although at noon it stands too high to set at that noon's declination.
namespace {

using sunref::Crossing;

const char *StatusName(TEventStatus status)
{
    switch (status) {
    case TEventStatus::Occurs:
        return "a crossing";
    case TEventStatus::PolarDay:
        return "polar day";
    case TEventStatus::PolarNight:
        return "polar night";
    }
    return "?";
}

CrossingTime Library(const Crossing &row)
{
    return CrossingUTC(row.crossing, row.JulianDay(), row.latitude, row.longitude, HorizonAltitude(row.horizon));
}

// Whether a crossing lies so close to the end of its half day that the chain,
// whose day runs from its own noon, may count it to the neighbouring day.
bool NearTheHalfDaysEnd(const Crossing &row)
{
    const Real end = row.noon + (row.crossing == TCrossing::Rise ? -720 : 720);
    return std::fabs(row.minutes - end) < sunref::TimeTolerance(row) + 1;
}

testing::AssertionResult Agrees(const Crossing &row, const CrossingTime &library)
{
    const bool grazing = std::fabs(row.margin) < sunref::GrazingMargin;
    if (row.status == TEventStatus::Occurs && library.Occurs()) {
        if (row.rate < sunref::SlowestTimedRate)
            return testing::AssertionSuccess();
        const Real difference = library.minutes - row.minutes;
        if (std::fabs(difference) <= sunref::TimeTolerance(row))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "off by " << double(difference) << " min (tolerance "
                                           << double(sunref::TimeTolerance(row)) << ")";
    }
    if (row.status == library.status || grazing
        || (row.status == TEventStatus::Occurs && NearTheHalfDaysEnd(row)))
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "gives " << StatusName(library.status);
    if (library.Occurs())
        failure << " at " << double(library.minutes) << " min";
    return failure;
}

struct HorizonCase {
    THorizon horizon;
    const char *name;
};

std::ostream &operator<<(std::ostream &out, const HorizonCase &c)
{
    return out << c.name;
}

const HorizonCase HorizonCases[] = {
    {THorizon::RiseSet, "RiseSet"},
    {THorizon::Civil, "Civil"},
    {THorizon::Nautical, "Nautical"},
    {THorizon::Astronomical, "Astronomical"},
};

class CrossingEphemerisTest : public testing::TestWithParam<HorizonCase> {};

// Every place and day of the fixture, the polar sweeps among them: the time
// within its tolerance, and the same case where the Sun does not cross.
TEST_P(CrossingEphemerisTest, AgreesWithAstronomyEngine)
{
    for (const Crossing &row : sunref::Crossings()) {
        if (row.horizon != GetParam().horizon)
            continue;
        const CrossingTime library = Library(row);
        EXPECT_TRUE(Agrees(row, library)) << row.line;
        // A day asked for whole gives what its events asked alone give.
        const SolarDay day = SolarDayUTC(row.JulianDay(), row.latitude, row.longitude);
        const HorizonCrossings &both = day[row.horizon];
        const CrossingTime &together = row.crossing == TCrossing::Rise ? both.rise : both.set;
        EXPECT_EQ(together.status, library.status) << row.line;
        EXPECT_EQ(together.minutes, library.minutes) << row.line;
    }
}

INSTANTIATE_TEST_SUITE_P(Horizons, CrossingEphemerisTest, testing::ValuesIn(HorizonCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
