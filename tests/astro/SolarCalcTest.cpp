/*
 * Checks the solar calculation from the calendar date to event times, and the time zone bias that
 * applies at a moment. The early tests follow the chain in its own order, from Julian day to
 * century to the Sun's terms, so the first group to fail points to the broken stage. Event tests
 * then compare minutes after 0h UTC, including days when the Sun does not rise or set. The last
 * tests build zone records by hand and ask for the bias around each transition. Longitudes are
 * positive to the west.
 */
#include "astro/SolarCalc.h"
#include "support/Zones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// Where the times of the reference tables are computed: 48°37'04" N, 19°08'22" E.
constexpr Real HomeLatitude = 48 + 37 / 60.0L + 4 / 3600.0L;
// Negative because it lies east. Its 19.1394° bring noon forward by 76.56 minutes, from 720 to
// about 643.4 before the equation of time.
constexpr Real HomeLongitude = -(19 + 8 / 60.0L + 22 / 3600.0L);

// Gives the date at 0h, so a test adds a fraction to it for a time of day.
TDateTime Day(int year, int month, int day)
{
    return Dates::EncodeDate(year, month, day);
}

struct JulianDayCase {
    TDateTime date;
    Real expected;
};

std::ostream &operator<<(std::ostream &out, const JulianDayCase &c)
{
    return out << "TDateTime " << c.date;
}

class JulianDayTest : public testing::TestWithParam<JulianDayCase> {};

TEST_P(JulianDayTest, GivesTheValueAtZeroHoursUT)
{
    // Exact equality is fair because the expected values end in .5, which binary floating point
    // holds exactly. The cases at +0.75 and +0.9999 require the time of day to be dropped, not
    // rounded to the next day.
    EXPECT_EQ(JulianDay(GetParam().date), GetParam().expected);
}

// Reference Julian days: Meeus, Astronomical Algorithms, ch. 7 (1582-10-15, 2000-01-01),
// and the day count from JD 2415018.5 at 1899-12-30 0h for the rest; exact.
INSTANTIATE_TEST_SUITE_P(Dates, JulianDayTest, testing::Values(
    JulianDayCase{Day(2000, 1, 1), 2451544.5L},
    JulianDayCase{Day(2000, 1, 1) + 0.75, 2451544.5L},
    JulianDayCase{Day(2000, 1, 1) + 0.9999, 2451544.5L},
    JulianDayCase{Day(2006, 6, 21), 2453907.5L},
    JulianDayCase{Day(1899, 12, 30), 2415018.5L},
    JulianDayCase{Day(1900, 3, 1), 2415079.5L},
    JulianDayCase{Day(1582, 10, 15), 2299160.5L},
    JulianDayCase{Day(1, 1, 1), 1721425.5L},
    JulianDayCase{Day(9999, 12, 31), 5373483.5L}));

// J2000 is noon of 1 January 2000, so 0h of that day lies half a day before it and gives a small
// negative century.
TEST(JulianCentury, CountsFromJ2000)
{
    EXPECT_NEAR(JulianCentury(2451544.5L), -0.5L / 36525, 1e-18L);
    EXPECT_EQ(JulianCentury(2451545.0L), 0);
}

struct RangeCase {
    Real input;
    Real expected;
};

std::ostream &operator<<(std::ostream &out, const RangeCase &c)
{
    return out << "x " << double(c.input);
}

class ReduceToRangeTest : public testing::TestWithParam<RangeCase> {};

// ReduceToRange changes its argument in place, hence the local copy. The upper end is excluded:
// 360 has to come back as 0. The case of 1e30 rules out a loop that subtracts one turn at a time,
// since a step of 360 is lost in rounding at that size.
TEST_P(ReduceToRangeTest, BringsAnAngleIntoOneTurn)
{
    Real x = GetParam().input;
    ReduceToRange(x, 0, 360);
    EXPECT_EQ(x, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Angles, ReduceToRangeTest, testing::Values(
    RangeCase{-30, 330}, RangeCase{360, 0}, RangeCase{725, 5}, RangeCase{0, 0},
    RangeCase{359.5L, 359.5L}, RangeCase{-720, 0}, RangeCase{-360.25L, 359.75L},
    RangeCase{1e30L, std::fmod(1e30L, 360.0L)}));

// An infinite angle and a period of 0 have no remainder; the argument has to come back unchanged,
// not as NaN.
TEST(ReduceToRange, LeavesWhatCannotBeReducedAlone)
{
    Real infinite = std::numeric_limits<Real>::infinity();
    ReduceToRange(infinite, 0, 360);
    EXPECT_TRUE(std::isinf(infinite));

    Real angle = 725;
    ReduceToRange(angle, 0, 0);
    EXPECT_EQ(angle, 725);
}

struct ChainCase {
    const char *name;
    // A plain function pointer, so the table takes library routines as well as lambdas without
    // captures.
    Real (*routine)(Real t);
    Real expected;
};

std::ostream &operator<<(std::ostream &out, const ChainCase &c)
{
    return out << c.name;
}

class SolarChainTest : public testing::TestWithParam<ChainCase> {};

// Reference values at JD 2453908.0 (21 June 2006, 12h UT): the NOAA low-precision
// formulae evaluated separately in double precision, rounded to 6 decimals
// (T to 10); tolerance 1e-6.
TEST_P(SolarChainTest, MatchesTheReferenceAtMidsummer2006)
{
    // The routines in the table share this one t, which is 2363 / 36525 days.
    const Real t = JulianCentury(2453908.0L);
    EXPECT_NEAR(GetParam().routine(t), GetParam().expected, 1e-6L);
}

// The JulianCentury row returns its argument, so the same table also checks t. SunMeanAnomaly is
// expected unreduced: 2686.502575 is seven full turns plus 166.502575. The names become parts of
// test names, which have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Midsummer2006, SolarChainTest, testing::Values(
    ChainCase{"JulianCentury", [](Real t) { return t; }, 0.0646954141L},
    ChainCase{"SunMeanLongitude", SunMeanLongitude, 89.551173L},
    ChainCase{"SunMeanAnomaly", SunMeanAnomaly, 2686.502575L},
    ChainCase{"OrbitEccentricity", OrbitEccentricity, 0.016705914L},
    ChainCase{"SunEquationOfCenter", SunEquationOfCenter, 0.437914L},
    ChainCase{"SunApparentLongitude", SunApparentLongitude, 89.983405L},
    ChainCase{"CorrectedObliquity", CorrectedObliquity, 23.441010L},
    ChainCase{"SunDeclination", SunDeclination, 23.441009L},
    ChainCase{"EquationOfTime", EquationOfTime, -1.743609L}),
    [](const auto &info) { return std::string(info.param.name); });

// EXPECT_NEAR compares doubles, and near 90.833 these lie about 1.4e-14 apart, so a tolerance of
// 1e-15 asks for the very same double.
TEST(HourAngle, IsTheZenithDistanceAtTheEquinoxOnTheEquator)
{
    // With declination and latitude 0 the arc cosine returns its own argument's angle.
    EXPECT_NEAR(*SunriseHourAngle(0, 0), 90.833L, 1e-15L);
    EXPECT_NEAR(*SunsetHourAngle(0, 0), -90.833L, 1e-15L);
}

// Latitude and declination enter the formula only through the products of their cosines and of
// their tangents. Swapping them changes no bit, which is why exact equality can be asked for.
TEST(HourAngle, IsSymmetricInItsArgumentsAndOppositeForSunset)
{
    EXPECT_EQ(*SunriseHourAngle(23.44L, 48.6L), *SunriseHourAngle(48.6L, 23.44L));
    EXPECT_EQ(*SunsetHourAngle(23.44L, 48.6L), -*SunriseHourAngle(23.44L, 48.6L));
}

// The times are minutes after 0h UTC of the date: 160.82 is 02:40.8 and 1129.53 is 18:49.5.
struct EventCase {
    TDateTime date;
    Real sunrise;
    Real noon;
    Real sunset;
};

std::ostream &operator<<(std::ostream &out, const EventCase &c)
{
    const auto d = Dates::DecodeDate(c.date);
    return out << d.year << '-' << d.month << '-' << d.day;
}

class EventMinutesTest : public testing::TestWithParam<EventCase> {};

// Minutes after 0h UTC at 48°37'04" N, 19°08'22" E: the NOAA formulae with the same
// two passes evaluated separately in double precision, rounded to 0.01 min;
// tolerance 0.01 min.
TEST_P(EventMinutesTest, MatchTheReference)
{
    const Real jd = JulianDay(GetParam().date);
    const auto sunrise = SunriseUTC(jd, HomeLatitude, HomeLongitude);
    const auto sunset = SunsetUTC(jd, HomeLatitude, HomeLongitude);
    // ASSERT leaves the test when either event is missing, so the dereferences below don't touch
    // an empty optional.
    ASSERT_TRUE(sunrise && sunset);
    EXPECT_NEAR(*sunrise, GetParam().sunrise, 0.01L);
    EXPECT_NEAR(SolarNoonUTC(jd, HomeLongitude), GetParam().noon, 0.01L);
    EXPECT_NEAR(*sunset, GetParam().sunset, 0.01L);
}

INSTANTIATE_TEST_SUITE_P(Home2006, EventMinutesTest, testing::Values(
    EventCase{Day(2006, 1, 1), 395.94L, 646.96L, 898.16L},
    EventCase{Day(2006, 6, 21), 160.82L, 645.17L, 1129.53L}));

TEST(EventMinutes, AreNotWrappedIntoTheDay)
{
    // Far west the UTC sunset falls after midnight UTC: 1440 minutes or more.
    const Real jd = JulianDay(Day(2006, 6, 21));
    // Longitude 120 is west, so noon falls near 720 + 4 * 120 = 1200 minutes, and a sunset more
    // than four hours later passes 1440.
    const auto sunset = SunsetUTC(jd, 40, 120);
    ASSERT_TRUE(sunset);
    EXPECT_GT(*sunset, 1440);
    // Far east the sunrise falls before 0h UTC.
    const auto sunrise = SunriseUTC(jd, 40, -170);
    // At longitude -170 noon falls near 720 - 680 = 40 minutes, so a sunrise hours earlier is
    // negative. Wrapping it into the day would lose which date it belongs to.
    ASSERT_TRUE(sunrise);
    EXPECT_LT(*sunrise, 0);
}

struct PolarCase {
    TDateTime date;
    Real latitude;
    bool sunUp; // a polar day, not a polar night
};

std::ostream &operator<<(std::ostream &out, const PolarCase &c)
{
    return out << "latitude " << double(c.latitude) << " day " << c.date;
}

class PolarTest : public testing::TestWithParam<PolarCase> {};

// A polar day and a polar night both yield empty events, so SunUpAtNoon is what tells them apart.
// Noon itself has to stay finite, because it does not depend on the Sun reaching the horizon.
TEST_P(PolarTest, HasNoSunriseOrSunsetButANoon)
{
    const Real jd = JulianDay(GetParam().date);
    EXPECT_FALSE(SunriseUTC(jd, GetParam().latitude, 0));
    EXPECT_FALSE(SunsetUTC(jd, GetParam().latitude, 0));
    EXPECT_TRUE(std::isfinite(SolarNoonUTC(jd, 0)));
    EXPECT_EQ(SunUpAtNoon(jd, GetParam().latitude, 0), GetParam().sunUp);
}

// At either pole the refracted Sun stays up for a few days on both sides of the equinox.
INSTANTIATE_TEST_SUITE_P(DayAndNight, PolarTest, testing::Values(
    PolarCase{Day(2006, 6, 21), 70, true}, PolarCase{Day(2006, 12, 21), 70, false},
    PolarCase{Day(2006, 6, 21), -70, false}, PolarCase{Day(2006, 12, 21), -70, true},
    PolarCase{Day(2006, 3, 21), 90, true}, PolarCase{Day(2006, 3, 21), -90, true},
    PolarCase{Day(2006, 4, 1), -90, false}));

TEST(SunUpAtNoon, HoldsOnEveryOrdinaryDayToo)
{
    // Where the Sun rises and sets it always stands above the horizon at noon.
    for (int day = 0; day < 366; day += 5) {
        const Real jd = JulianDay(Day(2024, 1, 1) + day);
        EXPECT_TRUE(SunUpAtNoon(jd, 48.6, -19.1)) << day;
        EXPECT_TRUE(SunUpAtNoon(jd, -33.9, -18.4)) << day;
    }
}

// Weekdays count from Sunday as 0. Occurrence 5 means the last one in the month, even where there
// are only four.
struct TransitionCase {
    int occurrence;
    int weekday;
    int month;
    int year;
    int expectedDay;
};

std::ostream &operator<<(std::ostream &out, const TransitionCase &c)
{
    return out << "occurrence " << c.occurrence << " weekday " << c.weekday << " of " << c.month << '/' << c.year;
}

class ZoneTransitionDayTest : public testing::TestWithParam<TransitionCase> {};

TEST_P(ZoneTransitionDayTest, FindsTheWeekdayOfTheMonth)
{
    const TransitionCase &c = GetParam();
    // The result is the date at 0h; the hour of the transition is not part of it. For Wednesdays
    // in February 2023, the 1st, 8th, 15th and 22nd, occurrence 5 falls back to the 22nd.
    EXPECT_EQ(ZoneTransitionDay(c.occurrence, c.weekday, c.month, c.year), Day(c.year, c.month, c.expectedDay));
}

INSTANTIATE_TEST_SUITE_P(Rules, ZoneTransitionDayTest, testing::Values(
    TransitionCase{5, 0, 3, 2006, 26}, TransitionCase{5, 0, 10, 2006, 29},
    TransitionCase{2, 0, 3, 2007, 11}, TransitionCase{1, 0, 11, 2007, 4},
    TransitionCase{5, 0, 3, 2024, 31},
    // The month starts on the weekday asked for; the last day is the weekday asked for.
    TransitionCase{1, 3, 11, 2023, 1}, TransitionCase{5, 4, 2, 2024, 29},
    TransitionCase{5, 3, 2, 2023, 22}, TransitionCase{4, 6, 2, 2025, 22}));

// Sydney's rules from 2008: standard from the first Sunday of April at 03:00,
// daylight from the first Sunday of October at 02:00.
TTimeZoneInformation Sydney()
{
    TTimeZoneInformation zone;
    // A bias is the minutes to add to local time to reach UTC, so zones east of Greenwich are
    // negative. In daylight time the two values add up to -660.
    zone.Bias = -600;
    zone.DaylightBias = -60;
    // The fields run year, month, weekday, day, hour. Year 0 marks a rule that recurs each year,
    // and the day is then the occurrence of the weekday, not a day of the month.
    zone.StandardDate = {0, 4, 0, 1, 3, 0, 0, 0};
    zone.DaylightDate = {0, 10, 0, 1, 2, 0, 0, 0};
    return zone;
}

struct BiasCase {
    const char *zoneName;
    // The zone is built by a function called inside the test, so each case works on a record of
    // its own.
    TTimeZoneInformation (*zone)();
    TDateTime moment;
    int expected;
};

std::ostream &operator<<(std::ostream &out, const BiasCase &c)
{
    const auto d = Dates::DecodeDate(c.moment);
    // The time of day is printed as a fraction of a day, to tell apart cases on the same date.
    return out << c.zoneName << ' ' << d.year << '-' << d.month << '-' << d.day << " +" << Dates::TimeOfDay(c.moment) << " d";
}

class SystemZoneBiasTest : public testing::TestWithParam<BiasCase> {};

TEST_P(SystemZoneBiasTest, GivesTheBiasInForce)
{
    EXPECT_EQ(SystemZoneBias(GetParam().zone(), GetParam().moment), GetParam().expected);
}

const TDateTime Hour = 1.0 / 24;

// A transition day at 0h still has the old bias: 26 March 2006 changes at 02:00 and 29 October at
// 03:00, as the half-hour cases show. In Sydney daylight time starts in October and ends in April,
// so it holds outside the span between the two dates, not inside it.
INSTANTIATE_TEST_SUITE_P(Zones, SystemZoneBiasTest, testing::Values(
    BiasCase{"CE", CentralEurope, Day(2006, 1, 1), -60},
    BiasCase{"CE", CentralEurope, Day(2006, 7, 1), -120},
    BiasCase{"CE", CentralEurope, Day(2006, 3, 26), -60},
    BiasCase{"CE", CentralEurope, Day(2006, 3, 27), -120},
    BiasCase{"CE", CentralEurope, Day(2006, 10, 29), -120},
    BiasCase{"CE", CentralEurope, Day(2006, 10, 30), -60},
    // At exactly either moment standard time counts.
    BiasCase{"CE", CentralEurope, Day(2006, 3, 26) + 2 * Hour, -60},
    BiasCase{"CE", CentralEurope, Day(2006, 3, 26) + 2.5 * Hour, -120},
    BiasCase{"CE", CentralEurope, Day(2006, 10, 29) + 2.5 * Hour, -120},
    BiasCase{"CE", CentralEurope, Day(2006, 10, 29) + 3 * Hour, -60},
    // Daylight across the new year.
    BiasCase{"Sydney", Sydney, Day(2024, 1, 15), -660},
    BiasCase{"Sydney", Sydney, Day(2024, 7, 15), -600},
    BiasCase{"Sydney", Sydney, Day(2024, 4, 7) + 3 * Hour, -600},
    BiasCase{"Sydney", Sydney, Day(2024, 10, 6) + 2 * Hour, -600},
    BiasCase{"Sydney", Sydney, Day(2024, 12, 31), -660}));

// Month 0 marks a transition as absent. One missing transition is enough to switch daylight saving
// off, so July gets the same -60 as January.
TEST(SystemZoneBias, WithoutBothTransitionsIsTheBias)
{
    TTimeZoneInformation noStandard = CentralEurope();
    noStandard.StandardDate.wMonth = 0;
    TTimeZoneInformation noDaylight = CentralEurope();
    noDaylight.DaylightDate.wMonth = 0;
    for (const TTimeZoneInformation &zone : {noStandard, noDaylight}) {
        EXPECT_EQ(SystemZoneBias(zone, Day(2006, 7, 1)), -60);
        EXPECT_EQ(SystemZoneBias(zone, Day(2006, 1, 1)), -60);
    }
    // An empty record has no transitions and a bias of 0, so it acts as UTC.
    EXPECT_EQ(SystemZoneBias(TTimeZoneInformation{}, Day(2006, 7, 1)), 0);
}

TEST(SystemZoneBias, ReadsAnAbsoluteDateInTheYearAsked)
{
    // 25 March and 28 October, written for 1999, hold in 2006 too.
    TTimeZoneInformation zone = CentralEurope();
    // A nonzero year makes this a fixed date, so 25 is the day of the month and not an occurrence.
    // The weekday field of 0 has no say: 25 March 2006 was a Saturday.
    zone.DaylightDate = {1999, 3, 0, 25, 2, 0, 0, 0};
    zone.StandardDate = {1999, 10, 0, 28, 3, 0, 0, 0};
    // Asked at 0h, two hours before the change, so standard time still counts on the day itself;
    // the next day has the new bias.
    EXPECT_EQ(SystemZoneBias(zone, Day(2006, 3, 25)), -60);
    EXPECT_EQ(SystemZoneBias(zone, Day(2006, 3, 26)), -120);
    EXPECT_EQ(SystemZoneBias(zone, Day(2006, 10, 28)), -120);
    EXPECT_EQ(SystemZoneBias(zone, Day(2006, 10, 29)), -60);
}

TEST(SystemZoneBias, ADayTheYearDoesNotHaveMeansNoDaylightSaving)
{
    TTimeZoneInformation zone = CentralEurope();
    // 29 February exists in 2008 but not in 2006. The year of the moment asked about decides, not
    // the 2004 written in the record.
    zone.DaylightDate = {2004, 2, 0, 29, 2, 0, 0, 0};
    EXPECT_EQ(SystemZoneBias(zone, Day(2006, 7, 1)), -60);
    EXPECT_EQ(SystemZoneBias(zone, Day(2008, 7, 1)), -120);
}

} // namespace
