#include "ReferenceChain.h"
#include "SunReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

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
        return testing::AssertionFailure()
               << "off by " << double(difference) << " min (tolerance " << double(sunref::TimeTolerance(row)) << ")";
    }
    if (row.status == library.status || grazing || (row.status == TEventStatus::Occurs && NearTheHalfDaysEnd(row)))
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

struct MendCase {
    const char *name;
    Real latitude;
    Real longitudeWest;
    int year;
    int month;
    int day;
    TCrossing crossing;
};

std::ostream &operator<<(std::ostream &out, const MendCase &c)
{
    return out << c.name;
}

class PolarMendTest : public testing::TestWithParam<MendCase> {};

// Days on which the Sun stands too high at noon to set at noon's declination,
// yet dips below the horizon round midnight, where the declination is lower:
// the passes from noon find no crossing and the search does.
TEST_P(PolarMendTest, FindsTheNightThePassesFromNoonMiss)
{
    const MendCase &c = GetParam();
    const Crossing &row =
        sunref::CrossingAt(c.latitude, c.longitudeWest, c.year, c.month, c.day, THorizon::RiseSet, c.crossing);
    ASSERT_EQ(row.status, TEventStatus::Occurs) << row.line;
    const Real jd = row.JulianDay();
    const bool rise = c.crossing == TCrossing::Rise;
    // The passes alone, as the reference formulation takes them, see a polar day.
    EXPECT_FALSE(rise ? reference::SunriseUTC(jd, c.latitude, c.longitudeWest)
                      : reference::SunsetUTC(jd, c.latitude, c.longitudeWest));
    EXPECT_TRUE(SunUpAtNoon(jd, c.latitude, c.longitudeWest));
    const CrossingTime library = Library(row);
    ASSERT_TRUE(library.Occurs());
    EXPECT_NEAR(library.minutes, row.minutes, sunref::TimeTolerance(row)) << row.line;
}

INSTANTIATE_TEST_SUITE_P(Days, PolarMendTest,
                         testing::Values(
                             // Sunset of 17 April at 22:35:46 UTC; the Sun is back at 23:14 UTC, which
                             // belongs to 18 April's solar day (01:14 on the clocks of Svalbard).
                             MendCase{"Longyearbyen2024April18", 78.22L, -15.65L, 2024, 4, 18, TCrossing::Rise},
                             // At 85° N 90° W the sunset of 29 March falls at 04:57 UTC on the 30th and
                             // the sunrise at 07:06 UTC: a night of 130 minutes.
                             MendCase{"North85West90Degrees2024March30", 85, 90, 2024, 3, 30, TCrossing::Rise}),
                         [](const auto &info) { return std::string(info.param.name); });

// The rise and the set of one horizon on one day, as the fixture lists them.
struct FixtureDay {
    const Crossing *rise;
    const Crossing *set;
};

std::vector<FixtureDay> FixtureDays()
{
    std::vector<FixtureDay> days;
    const auto &rows = sunref::Crossings();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const Crossing &a = rows[i];
        const Crossing &b = rows[i + 1];
        if (a.crossing == TCrossing::Rise && b.crossing == TCrossing::Set && a.horizon == b.horizon
            && a.latitude == b.latitude && a.longitude == b.longitude && a.JulianDay() == b.JulianDay())
            days.push_back({&a, &b});
    }
    return days;
}

// Which day length the fixture's two crossings make, and how closely; none
// where a case is too close to call or a time too slow to be compared.
struct ExpectedLength {
    bool known;
    Real minutes;
    Real tolerance;
};

ExpectedLength LengthOf(const FixtureDay &day)
{
    // Half a solar day at a time: from a crossing to noon, or all of it, or none.
    ExpectedLength length{true, 0, 0};
    for (const Crossing *row : {day.rise, day.set}) {
        if (std::fabs(row->margin) < sunref::GrazingMargin)
            return {false, 0, 0};
        if (row->status == TEventStatus::Occurs) {
            if (row->rate < sunref::SlowestTimedRate || NearTheHalfDaysEnd(*row))
                return {false, 0, 0};
            length.minutes += std::fabs(row->noon - row->minutes);
            length.tolerance += sunref::TimeTolerance(*row);
        } else if (row->status == TEventStatus::PolarDay) {
            length.minutes += 720;
            // The chain's noon, from which its half days run, is a little off the true culmination.
            length.tolerance += 1;
        }
    }
    return length;
}

TEST(DayLength, AgreesWithAstronomyEngine)
{
    for (const FixtureDay &day : FixtureDays()) {
        const ExpectedLength expected = LengthOf(day);
        if (!expected.known)
            continue;
        const SolarDay library = SolarDayUTC(day.rise->JulianDay(), day.rise->latitude, day.rise->longitude);
        EXPECT_NEAR(DayLength(library[day.rise->horizon], library.noon), expected.minutes, expected.tolerance)
            << day.rise->line << "\n"
            << day.set->line;
    }
}

struct LengthCase {
    const char *name;
    HorizonCrossings crossings;
    Real noon;
    Real expected;
};

std::ostream &operator<<(std::ostream &out, const LengthCase &c)
{
    return out << c.name;
}

class DayLengthRuleTest : public testing::TestWithParam<LengthCase> {};

TEST_P(DayLengthRuleTest, CountsTheMinutesTheSunIsUp)
{
    EXPECT_EQ(DayLength(GetParam().crossings, GetParam().noon), GetParam().expected);
}

constexpr CrossingTime At(Real minutes)
{
    return {TEventStatus::Occurs, minutes};
}
constexpr CrossingTime Up{TEventStatus::PolarDay, 0};
constexpr CrossingTime Down{TEventStatus::PolarNight, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, DayLengthRuleTest,
    testing::Values(LengthCase{"BothCrossings", {At(300), At(1000)}, 650, 700},
                    // A sunset after midnight UTC and a sunrise before it count all the same.
                    LengthCase{"AcrossTheUtcDay", {At(-100), At(1500)}, 700, 1600},
                    LengthCase{"PolarDay", {Up, Up}, 700, 1440}, LengthCase{"PolarNight", {Down, Down}, 700, 0},
                    // The first sunrise of the polar day: up from the sunrise to the end of the solar day.
                    LengthCase{"RisesAndStaysUp", {At(-40), Up}, 660, 700 + 720},
                    LengthCase{"UpAndSets", {Up, At(1350)}, 660, 720 + 690},
                    // Grazing the horizon at noon on a polar night's edge.
                    LengthCase{"SetsWithoutRising", {Down, At(700)}, 660, 40}),
    [](const auto &info) { return std::string(info.param.name); });

// The Sun's altitude and azimuth at the fixture's moments.
TEST(SunPosition, AgreesWithAstronomyEngine)
{
    for (const sunref::Position &row : sunref::Positions()) {
        const SunPosition library = SunPositionUTC(row.JulianDay(), row.minutes, row.latitude, row.longitude);
        EXPECT_NEAR(library.altitude, row.altitude, sunref::AltitudeTolerance) << row.line;
        EXPECT_GE(library.azimuth, 0) << row.line;
        EXPECT_LT(library.azimuth, 360) << row.line;
        // The nearer way round: 359.99° and 0.01° are close.
        const Real turn = std::remainder(library.azimuth - row.azimuth, Real(360));
        EXPECT_LE(std::fabs(turn), sunref::AzimuthTolerance(row.altitude)) << row.line;
    }
}

} // namespace
