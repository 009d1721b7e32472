#include "astro/CalCalc.h"
#include "astro/DateTime.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct EasterCase {
    int year;
    int month;
    int day;
};

std::ostream &operator<<(std::ostream &out, const EasterCase &c)
{
    return out << c.year;
}

class EasterTest : public testing::TestWithParam<EasterCase> {};

TEST_P(EasterTest, FallsOnTheKnownSunday)
{
    const EasterCase &c = GetParam();
    const TEasterDate easter = EasterSunday(c.year);
    EXPECT_EQ(easter.month, c.month);
    EXPECT_EQ(easter.day, c.day);
}

// Dates from the published tables of Gregorian Easter. 1981 takes the
// 26-to-19 April rule, 1954 and 2049 the 25-to-18 April rule; 1899 and 2100
// lie outside the century pair whose weekday term is 5.
INSTANTIATE_TEST_SUITE_P(Years, EasterTest,
                         testing::Values(EasterCase{2006, 4, 16}, EasterCase{2008, 3, 23}, EasterCase{2000, 4, 23},
                                         EasterCase{2011, 4, 24}, EasterCase{2038, 4, 25}, EasterCase{1981, 4, 19},
                                         EasterCase{1954, 4, 18}, EasterCase{2049, 4, 18}, EasterCase{2019, 4, 21},
                                         EasterCase{1999, 4, 4}, EasterCase{1899, 4, 2}, EasterCase{2100, 3, 28},
                                         EasterCase{1583, 4, 10}, EasterCase{1818, 3, 22}, EasterCase{2285, 3, 22},
                                         EasterCase{1943, 4, 25}));

// The "anonymous Gregorian algorithm" (Meeus, Astronomical Algorithms, ch. 8,
// after Jones and Butcher): a formulation of the computus independent of Gauss's.
EasterCase MeeusEaster(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {year, n / 31, n % 31 + 1};
}

TEST(EasterComputus, EveryGregorianYearGivesTheSundayOfTheIndependentComputus)
{
    for (int year = 1583; year <= 9999; ++year) {
        const TEasterDate easter = EasterSunday(year);
        const EasterCase expected = MeeusEaster(year);
        ASSERT_EQ(easter.month, expected.month) << year;
        ASSERT_EQ(easter.day, expected.day) << year;
        const TDateTime date = Dates::EncodeDate(year, easter.month, easter.day);
        ASSERT_EQ(Dates::DayOfWeek(date), 1) << year;
        ASSERT_GE(date, Dates::EncodeDate(year, 3, 22)) << year;
        ASSERT_LE(date, Dates::EncodeDate(year, 4, 25)) << year;
    }
}

} // namespace
