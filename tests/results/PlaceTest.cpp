/*
 * Follows a locality record, whose fields are texts, into the numbers used for calculation.
 * ApplyLocality puts the coordinates into a TSunTime and ClockOffsetHours gives the clock offset;
 * ClockHoursUnder then chooses between that offset and the fixed hours of a time basis.
 */
#include "results/Place.h"

#include "astro/SunTime.h"
#include "support/Records.h"
#include "texts/TimeBases.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    const char *what;
    TLocality record;
    double latitude;  // decimal degrees, north positive
    double longitude; // west positive
    long double offset;
};

std::ostream &operator<<(std::ostream &out, const PlaceCase &c)
{
    return out << c.what;
}

class PlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, GivesTheComponentTheRecordsPlace)
{
    const PlaceCase &c = GetParam();
    // The date is only needed to build the object; the expected coordinates do not depend on it.
    TSunTime sun(nullptr, Dates::EncodeDate(2006, 6, 21));
    ApplyLocality(c.record, sun);
    EXPECT_NEAR(double(sun.Latitude().GetValue()), c.latitude, 1e-12);
    EXPECT_NEAR(double(sun.Longitude().GetValue()), c.longitude, 1e-12);
    // Compared exactly, which works because offsets such as -3.5 and 12.75 have exact binary
    // values.
    EXPECT_EQ(ClockOffsetHours(c.record), c.offset);
}

// Only a capital S or E makes a coordinate negative, so "s" and "e" both give +10. Minutes are
// added to the signed hours: -4 and 30 give -3.5, not -4.5. Unusable hours count as -12, other
// unusable parts as 0, and so does the degree text "-5", which leaves 30 / 3600 for that latitude.
INSTANTIATE_TEST_SUITE_P(Records, PlaceTest, testing::Values(
    PlaceCase{"Košice", Record({"SK - Košice", "1", "0", "48", "43", "19", "N", "21", "15", "37", "E"}),
              48 + 43 / 60.0 + 19 / 3600.0, -(21 + 15 / 60.0 + 37 / 3600.0), 1.0L},
    PlaceCase{"south and west", Record({"Lima", "-5", "0", "12", "2", "36", "S", "77", "1", "42", "W"}),
              -(12 + 2 / 60.0 + 36 / 3600.0), 77 + 1 / 60.0 + 42 / 3600.0, -5.0L},
    PlaceCase{"a lower-case letter is not the negative one", Record({"x", "-4", "30", "10", "0", "0", "s", "10", "0", "0", "e"}),
              10, 10, -3.5L},
    PlaceCase{"texts that are no integers count as the minimum", Record({"x", "", "a", "-5", "", "30", "N", "1", "x", "0", "E"}),
              30 / 3600.0, -1, -12.0L}));

struct BasisCase {
    TTimeFormat format;
    const char *hours;
    const char *minutes;
    long double expected;
};

std::ostream &operator<<(std::ostream &out, const BasisCase &c)
{
    // The lookup is dereferenced unchecked, so each format used in a case must have an entry among
    // the time bases.
    return out << FindTimeBasis(c.format)->key << " with " << c.hours << " h " << c.minutes << " min";
}

class ClockHoursTest : public testing::TestWithParam<BasisCase> {};

// UTC, SEČ and SELČ keep their own hours; the local basis takes the place's.
TEST_P(ClockHoursTest, TakesTheBasisHoursOrElseThePlacesClockOffset)
{
    const BasisCase &c = GetParam();
    const TLocality place = Record({"x", c.hours, c.minutes, "48", "0", "0", "N", "17", "0", "0", "E"});
    EXPECT_EQ(ClockHoursUnder(*FindTimeBasis(c.format), place), c.expected);
}

// The fixed bases get hours that would give another result if used: tfCet with -4 and 30 still
// expects 1. For tfLocal, 12 and 45 give 12 + 45 / 60 = 12.75, and empty hours fall to -12.
INSTANTIATE_TEST_SUITE_P(Bases, ClockHoursTest, testing::Values(
    BasisCase{tfUtc, "5", "30", 0.0L}, BasisCase{tfCet, "-4", "30", 1.0L}, BasisCase{tfCest, "0", "0", 2.0L},
    BasisCase{tfLocal, "-4", "30", -3.5L}, BasisCase{tfLocal, "12", "45", 12.75L},
    BasisCase{tfLocal, "", "0", -12.0L}));

} // namespace
