#include "ReferenceChain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

// The library's chain against the reference formulation: the same operations in
// the same order must give the same bits, and the same days without an event
// but for those on which the Sun, too high at noon to set at noon's
// declination, sets for a while all the same.
namespace {

// An x87 extended value fills 10 of the type's bytes; the rest is padding.
constexpr std::size_t ValueBytes = 10;

std::string Text(std::optional<Real> value)
{
    if (!value)
        return "no event";
    std::ostringstream out;
    out << std::hexfloat << *value;
    return out.str();
}

testing::AssertionResult SameBits(std::optional<Real> library, std::optional<Real> reference)
{
    if (library.has_value() == reference.has_value()
        && (!library || std::memcmp(&*library, &*reference, ValueBytes) == 0))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "library " << Text(library) << ", reference " << Text(reference);
}

struct TermCase {
    const char *name;
    Real (*library)(Real t);
    Real (*reference)(Real t);
};

std::ostream &operator<<(std::ostream &out, const TermCase &c)
{
    return out << c.name;
}

class TermBitsTest : public testing::TestWithParam<TermCase> {};

// From year 0 to year 10000 in steps of about 18 days, off the round values.
TEST_P(TermBitsTest, MatchTheReferenceOverTenThousandYears)
{
    constexpr int Steps = 200'000;
    for (int i = 0; i <= Steps; ++i) {
        const Real t = -20.0000123L + i * (100.0L / Steps);
        ASSERT_TRUE(SameBits(GetParam().library(t), GetParam().reference(t))) << "T " << double(t);
    }
}

INSTANTIATE_TEST_SUITE_P(Chain, TermBitsTest, testing::Values(
    TermCase{"SunMeanLongitude", SunMeanLongitude, reference::SunMeanLongitude},
    TermCase{"SunMeanAnomaly", SunMeanAnomaly, reference::SunMeanAnomaly},
    TermCase{"OrbitEccentricity", OrbitEccentricity, reference::OrbitEccentricity},
    TermCase{"SunEquationOfCenter", SunEquationOfCenter, reference::SunEquationOfCenter},
    TermCase{"SunTrueLongitude", SunTrueLongitude, reference::SunTrueLongitude},
    TermCase{"SunApparentLongitude", SunApparentLongitude, reference::SunApparentLongitude},
    TermCase{"MeanObliquity", MeanObliquity, reference::MeanObliquity},
    TermCase{"CorrectedObliquity", CorrectedObliquity, reference::CorrectedObliquity},
    TermCase{"SunDeclination", SunDeclination, reference::SunDeclination},
    TermCase{"EquationOfTime", EquationOfTime, reference::EquationOfTime}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HourAngleBits, MatchTheReferenceOverEveryLatitudeAndDeclination)
{
    for (Real latitude = -90; latitude <= 90; latitude += 0.37L) {
        for (Real declination = -24; declination <= 24; declination += 0.29L) {
            ASSERT_TRUE(SameBits(SunriseHourAngle(declination, latitude), reference::SunriseHourAngle(declination, latitude)))
                << "declination " << double(declination) << " latitude " << double(latitude);
            ASSERT_TRUE(SameBits(SunsetHourAngle(declination, latitude), reference::SunsetHourAngle(declination, latitude)))
                << "declination " << double(declination) << " latitude " << double(latitude);
        }
    }
}

// What the comparison of a grid met: days without an event in the reference,
// and among them the days on which the library finds the crossing that the
// reference's passes from noon miss.
struct Seen {
    int missingEvents = 0;
    int mendedEvents = 0;
};

// A crossing the reference does not find is only allowed where the Sun is up
// at noon (polar night stays as it was), lies in its half of the solar day,
// and is one: the reference's own altitude there is the horizon's, and it
// rises through it for a rise and falls for a set.
testing::AssertionResult IsMended(Real jd, Real latitude, Real longitude, bool rise, Real altitude, Real minutes)
{
    const Real noon = reference::SolarNoonUTC(jd, longitude);
    const auto height = [&](Real at) { return reference::SunAltitude(jd, at, latitude, longitude); };
    if (!(height(noon) > altitude))
        return testing::AssertionFailure() << "a crossing at " << double(minutes) << " min on a polar night";
    const Real from = rise ? noon - 720 : noon;
    if (!(minutes >= from && minutes <= from + 720))
        return testing::AssertionFailure() << "a crossing at " << double(minutes) << " min outside its half day";
    constexpr Real Step = 0.5L;
    const Real direction = rise ? 1 : -1;
    if (std::fabs(height(minutes) - altitude) > 1e-6L
        || !(direction * (height(minutes + Step) - height(minutes - Step)) > 0))
        return testing::AssertionFailure()
               << "no crossing at " << double(minutes) << " min: the Sun at " << double(height(minutes)) << "°";
    return testing::AssertionSuccess();
}

// One crossing, asked for in each way the library offers, against the reference.
struct CrossingWays {
    const char *event;
    bool rise;
    Real altitude;
    std::optional<Real> reference;
    std::optional<Real> ways[3];
    // Twilights have no bits of their own to keep: their horizon's cosine may be
    // evaluated at compile time in one formulation and at run time in the other.
    Real tolerance;
};

testing::AssertionResult Compare(const CrossingWays &c, Real jd, Real latitude, Real longitude, Seen &seen)
{
    const char *wayNames[] = {"of the whole day", "asked alone", "among all horizons"};
    seen.missingEvents += !c.reference;
    for (int i = 0; i < 3; ++i) {
        const std::optional<Real> &way = c.ways[i];
        testing::AssertionResult same = testing::AssertionSuccess();
        if (!c.reference && way) {
            same = IsMended(jd, latitude, longitude, c.rise, c.altitude, *way);
            seen.mendedEvents += same && i == 0;
        } else if (c.tolerance == 0) {
            same = SameBits(way, c.reference);
        } else if (way.has_value() != c.reference.has_value()
                   || (way && std::fabs(*way - *c.reference) > c.tolerance)) {
            same = testing::AssertionFailure() << "library " << Text(way) << ", reference " << Text(c.reference);
        }
        if (!same)
            return same << " for the " << c.event << " " << wayNames[i];
    }
    return testing::AssertionSuccess();
}

// All the events of one day, asked for together and one by one, against the reference.
testing::AssertionResult SameDay(Real jd, Real latitude, Real longitude, Seen &seen)
{
    const SolarEvents together = SolarEventsUTC(jd, latitude, longitude);
    const SolarDay day = SolarDayUTC(jd, latitude, longitude);
    for (const Real noon : {together.noon, SolarNoonUTC(jd, longitude), day.noon}) {
        if (testing::AssertionResult same = SameBits(noon, reference::SolarNoonUTC(jd, longitude)); !same)
            return same << " for the noon";
    }
    const Real riseSet = HorizonAltitude(THorizon::RiseSet);
    const CrossingWays sunEvents[] = {
        {"sunrise",
         true,
         riseSet,
         reference::SunriseUTC(jd, latitude, longitude),
         {together.sunrise.Minutes(), SunriseUTC(jd, latitude, longitude), day[THorizon::RiseSet].rise.Minutes()},
         0},
        {"sunset",
         false,
         riseSet,
         reference::SunsetUTC(jd, latitude, longitude),
         {together.sunset.Minutes(), SunsetUTC(jd, latitude, longitude), day[THorizon::RiseSet].set.Minutes()},
         0},
    };
    for (const CrossingWays &c : sunEvents) {
        if (testing::AssertionResult same = Compare(c, jd, latitude, longitude, seen); !same)
            return same;
    }
    for (const THorizon horizon : {THorizon::Civil, THorizon::Nautical, THorizon::Astronomical}) {
        const Real altitude = HorizonAltitude(horizon);
        for (const bool rise : {true, false}) {
            const TCrossing crossing = rise ? TCrossing::Rise : TCrossing::Set;
            const std::optional<Real> alone = CrossingUTC(crossing, jd, latitude, longitude, altitude).Minutes();
            const HorizonCrossings &both = day[horizon];
            const CrossingWays twilight = {rise ? "dawn" : "dusk",
                                           rise,
                                           altitude,
                                           reference::CrossingUTC(rise, jd, latitude, longitude, 90 - altitude),
                                           {(rise ? both.rise : both.set).Minutes(), alone, alone},
                                           1e-6L};
            if (testing::AssertionResult same = Compare(twilight, jd, latitude, longitude, seen); !same)
                return same << " at " << double(altitude) << "°";
        }
    }
    return testing::AssertionSuccess();
}

struct YearCase {
    int year;
};

std::ostream &operator<<(std::ostream &out, const YearCase &c)
{
    return out << "year " << c.year;
}

class DayBitsTest : public testing::TestWithParam<YearCase> {};

// Latitudes from 89° S to 89° N and longitudes all round, off the round degrees,
// on every ninth day of the year: polar days and nights and the days between.
TEST_P(DayBitsTest, MatchTheReferenceEverywhere)
{
    constexpr int Latitudes = 60;
    constexpr int Longitudes = 16;
    constexpr int DayStep = 9;
    const Real firstJd = JulianDay(Dates::EncodeDate(GetParam().year, 1, 1));
    Seen seen;
    for (int i = 0; i <= Latitudes; ++i) {
        const Real latitude = -89 + i * (178.0L / Latitudes);
        for (int j = 0; j <= Longitudes; ++j) {
            const Real longitude = -180 + j * (360.0L / Longitudes) + (j % 2) * 0.123L;
            for (int day = 0; day < 365; day += DayStep) {
                ASSERT_TRUE(SameDay(firstJd + day, latitude, longitude, seen))
                    << "latitude " << double(latitude) << " longitude " << double(longitude) << " day " << day;
            }
        }
    }
    // The grid reaches into polar day and night, so the days without an event are
    // compared too, and the days whose crossing the passes from noon miss.
    EXPECT_GT(seen.missingEvents, 0);
    EXPECT_GT(seen.mendedEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(Years, DayBitsTest, testing::Values(
    YearCase{1}, YearCase{1000}, YearCase{1582}, YearCase{1900}, YearCase{2000}, YearCase{2006},
    YearCase{2100}, YearCase{4000}, YearCase{9999}),
    [](const auto &info) { return "Year" + std::to_string(info.param.year); });

} // namespace
