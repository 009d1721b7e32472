#include "ReferenceChain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

// The library's chain against the reference formulation: the same operations in
// the same order must give the same bits, and the same days without an event.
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

// All three events of one day, asked for together and one by one, against the reference.
testing::AssertionResult SameDay(Real jd, Real latitude, Real longitude, int &missingEvents)
{
    const SolarEvents together = SolarEventsUTC(jd, latitude, longitude);
    const struct {
        const char *event;
        std::optional<Real> together;
        std::optional<Real> alone;
        std::optional<Real> reference;
    } events[] = {
        {"sunrise", together.sunrise, SunriseUTC(jd, latitude, longitude), reference::SunriseUTC(jd, latitude, longitude)},
        {"noon", together.noon, SolarNoonUTC(jd, longitude), reference::SolarNoonUTC(jd, longitude)},
        {"sunset", together.sunset, SunsetUTC(jd, latitude, longitude), reference::SunsetUTC(jd, latitude, longitude)},
    };
    for (const auto &e : events) {
        missingEvents += !e.reference;
        if (testing::AssertionResult same = SameBits(e.together, e.reference); !same)
            return same << " for the " << e.event << " of the whole day";
        if (testing::AssertionResult same = SameBits(e.alone, e.reference); !same)
            return same << " for the " << e.event << " asked alone";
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
    int missingEvents = 0;
    for (int i = 0; i <= Latitudes; ++i) {
        const Real latitude = -89 + i * (178.0L / Latitudes);
        for (int j = 0; j <= Longitudes; ++j) {
            const Real longitude = -180 + j * (360.0L / Longitudes) + (j % 2) * 0.123L;
            for (int day = 0; day < 365; day += DayStep) {
                ASSERT_TRUE(SameDay(firstJd + day, latitude, longitude, missingEvents))
                    << "latitude " << double(latitude) << " longitude " << double(longitude) << " day " << day;
            }
        }
    }
    // The grid reaches into polar day and night, so the days without an event are compared too.
    EXPECT_GT(missingEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(Years, DayBitsTest, testing::Values(
    YearCase{1}, YearCase{1000}, YearCase{1582}, YearCase{1900}, YearCase{2000}, YearCase{2006},
    YearCase{2100}, YearCase{4000}, YearCase{9999}),
    [](const auto &info) { return "Year" + std::to_string(info.param.year); });

} // namespace
