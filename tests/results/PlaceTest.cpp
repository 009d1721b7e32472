#include "results/Place.h"

#include "astro/SunTime.h"
#include "support/Records.h"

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
    TSunTime sun(nullptr, Dates::EncodeDate(2006, 6, 21));
    ApplyLocality(c.record, sun);
    EXPECT_NEAR(double(sun.Latitude().GetValue()), c.latitude, 1e-12);
    EXPECT_NEAR(double(sun.Longitude().GetValue()), c.longitude, 1e-12);
    EXPECT_EQ(ClockOffsetHours(c.record), c.offset);
}

INSTANTIATE_TEST_SUITE_P(Records, PlaceTest, testing::Values(
    PlaceCase{"Košice", Record({"SK - Košice", "1", "0", "48", "43", "19", "N", "21", "15", "37", "E"}),
              48 + 43 / 60.0 + 19 / 3600.0, -(21 + 15 / 60.0 + 37 / 3600.0), 1.0L},
    PlaceCase{"south and west", Record({"Lima", "-5", "0", "12", "2", "36", "S", "77", "1", "42", "W"}),
              -(12 + 2 / 60.0 + 36 / 3600.0), 77 + 1 / 60.0 + 42 / 3600.0, -5.0L},
    PlaceCase{"a lower-case letter is not the negative one", Record({"x", "-4", "30", "10", "0", "0", "s", "10", "0", "0", "e"}),
              10, 10, -3.5L},
    PlaceCase{"texts that are no integers count as the minimum", Record({"x", "", "a", "-5", "", "30", "N", "1", "x", "0", "E"}),
              30 / 3600.0, -1, -12.0L}));

} // namespace
