/*
 * Pins down the calendar of TDateTime, a count of days from 30 December 1899 with the time of day
 * as its fraction. Known dates are encoded and decoded against fixed day numbers, and then every
 * day of the years 1 to 9999 is decoded in turn. Below zero the fraction still counts forward in
 * time but away from zero in value, so -1.25 is 29 December 1899 at 06:00. Plain addition
 * therefore fails there, which is what the AddToDay cases are about.
 */
#include "astro/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace {

struct CalendarCase {
    int year;
    int month;
    int day;
    TDateTime value;
    int dayOfWeek; // 1 = Sunday
    // Counts from 1, so 31 December is 365, or 366 in a leap year.
    int dayOfYear;
};

std::ostream &operator<<(std::ostream &out, const CalendarCase &c)
{
    return out << c.year << '-' << c.month << '-' << c.day;
}

class CalendarTest : public testing::TestWithParam<CalendarCase> {};

TEST_P(CalendarTest, EncodesAndDecodesExactly)
{
    const CalendarCase &c = GetParam();
    // Whole day numbers of this size are exact in a double, so the comparison needs no tolerance.
    EXPECT_EQ(Dates::EncodeDate(c.year, c.month, c.day), c.value);
    const Dates::YearMonthDay decoded = Dates::DecodeDate(c.value);
    EXPECT_EQ(decoded.year, c.year);
    EXPECT_EQ(decoded.month, c.month);
    EXPECT_EQ(decoded.day, c.day);
    EXPECT_EQ(Dates::DayOfWeek(c.value), c.dayOfWeek);
    EXPECT_EQ(Dates::DayOfYear(c.value), c.dayOfYear);
}

TEST_P(CalendarTest, DecodesTheDateOfAnyTimeThatDay)
{
    const CalendarCase &c = GetParam();
    // Before the epoch the time of day counts away from zero.
    const double towardsTheNextDay = c.value < 0 ? -0.75 : 0.75;
    // For 29 December 1899 this is -1 - 0.75 = -1.75. Adding 0.75 instead would give -0.25, which
    // is 06:00 on the 30th.
    const TDateTime evening = c.value + towardsTheNextDay;
    EXPECT_EQ(Dates::DecodeDate(evening).day, c.day);
    EXPECT_EQ(Dates::DayOfWeek(evening), c.dayOfWeek);
    EXPECT_DOUBLE_EQ(Dates::TimeOfDay(evening), 0.75);
}

// Day counts: the epoch 30 December 1899 is 0, and from there Delphi's and
// Excel's serial dates (which agree after 1 March 1900); 1 January 1 is the
// lowest TDateTime, -693593, and 31 December 9999 the highest, 2958465.
// Weekdays from the proleptic Gregorian calendar (1 January 1 was a Monday).
INSTANTIATE_TEST_SUITE_P(Dates, CalendarTest, testing::Values(
    CalendarCase{1, 1, 1, -693593, 2, 1},
    CalendarCase{1, 12, 31, -693593 + 364, 2, 365},
    CalendarCase{1752, 9, 14, -53797, 5, 258},
    CalendarCase{1899, 12, 29, -1, 6, 363},
    CalendarCase{1899, 12, 30, 0, 7, 364},
    CalendarCase{1900, 1, 1, 2, 2, 1},
    CalendarCase{1900, 2, 28, 60, 4, 59},
    CalendarCase{1900, 3, 1, 61, 5, 60},
    CalendarCase{2000, 2, 29, 36585, 3, 60},
    CalendarCase{2000, 3, 1, 36586, 4, 61},
    CalendarCase{2008, 2, 4, 39482, 2, 35},
    CalendarCase{2008, 12, 31, 39813, 4, 366},
    CalendarCase{9999, 12, 31, 2958465, 6, 365}));

TEST(Calendar, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(Dates::IsLeapYear(2000));
    EXPECT_FALSE(Dates::IsLeapYear(1900));
    EXPECT_TRUE(Dates::IsLeapYear(2024));
    EXPECT_FALSE(Dates::IsLeapYear(2023));
    EXPECT_EQ(Dates::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(Dates::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(Dates::DaysInMonth(2006, 4), 30);
    EXPECT_EQ(Dates::DaysInMonth(2006, 12), 31);
    // A month that does not exist has 0 days here, while EncodeDate throws for it.
    EXPECT_EQ(Dates::DaysInMonth(2006, 13), 0);
}

TEST(Calendar, RoundTripsEveryDayOfTheCalendar)
{
    TDateTime expected = Dates::EncodeDate(1, 1, 1);
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The day number goes up by one with each calendar day, across month and year ends, so
            // a gap or a repeated day in the decoding shows at once.
            for (int day = 1; day <= Dates::DaysInMonth(year, month); ++day, ++expected) {
                const Dates::YearMonthDay decoded = Dates::DecodeDate(expected);
                // FAIL leaves the test at the first wrong day, so one error is not reported for
                // each of the 3652059 days.
                if (decoded.year != year || decoded.month != month || decoded.day != day) {
                    FAIL() << expected << " decodes as " << decoded.year << '-' << decoded.month << '-'
                           << decoded.day << ", expected " << year << '-' << month << '-' << day;
                }
            }
        }
    }
    // The loop leaves the counter one past the last day, hence the - 1.
    EXPECT_EQ(expected - 1, Dates::EncodeDate(9999, 12, 31));
}

TEST(Calendar, RefusesDatesAndTimesThatDoNotExist)
{
    EXPECT_THROW(Dates::EncodeDate(2006, 2, 29), std::invalid_argument);
    EXPECT_THROW(Dates::EncodeDate(2006, 13, 1), std::invalid_argument);
    EXPECT_THROW(Dates::EncodeDate(2006, 1, 0), std::invalid_argument);
    EXPECT_THROW(Dates::EncodeDate(0, 12, 31), std::invalid_argument);
    EXPECT_THROW(Dates::EncodeDate(10000, 1, 1), std::invalid_argument);
    EXPECT_THROW(Dates::EncodeTime(24, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(Dates::EncodeTime(0, 60, 0, 0), std::invalid_argument);
    EXPECT_THROW(Dates::EncodeTime(0, 0, 0, 1000), std::invalid_argument);
}

TEST(Calendar, GivesNoDateOutsideTheCalendar)
{
    // The first two values lie one day outside each end, at -693594 and 2958466. NaN compares
    // false with everything, so a test for "too low or too high" alone would let it through.
    // Decoding answers all four with zeros, unlike encoding, which throws.
    for (TDateTime value : {Dates::EncodeDate(1, 1, 1) - 1.0, Dates::EncodeDate(9999, 12, 31) + 1.0,
                            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        const Dates::YearMonthDay decoded = Dates::DecodeDate(value);
        EXPECT_EQ(decoded.year, 0);
        EXPECT_EQ(decoded.month, 0);
        EXPECT_EQ(decoded.day, 0);
        EXPECT_EQ(Dates::DayOfWeek(value), 0);
        EXPECT_EQ(Dates::DayOfYear(value), 0);
    }
}

TEST(Calendar, EncodesTimesAsFractionsOfADay)
{
    EXPECT_EQ(Dates::EncodeTime(0, 0, 0, 0), 0);
    EXPECT_EQ(Dates::EncodeTime(12, 0, 0, 0), 0.5);
    // 21:39:43.5 is 75600 + 2340 + 43.5 = 77983.5 seconds, divided by 86400. Unlike 0 and 0.5 this
    // has no exact binary form, hence the comparison within a few units in the last place.
    EXPECT_DOUBLE_EQ(Dates::EncodeTime(21, 39, 43, 500), 0.9025868055555556);
    EXPECT_DOUBLE_EQ(Dates::EncodeTime(23, 59, 59, 999), 86399.999 / 86400);
}

TEST(Calendar, TakesTheLastHalfMillisecondToTheNextDay)
{
    const TDateTime day = Dates::EncodeDate(2006, 6, 21);
    // Half a millisecond is about 5.8e-9 of a day. This time is 1e-7 of a day, or 8.64 ms, short
    // of midnight and stays on the 21st; the next is only 1e-10 short and goes to the 22nd.
    EXPECT_EQ(Dates::DecodeDate(day + 0.9999999).day, 21);
    EXPECT_EQ(Dates::DecodeDate(day + 1 - 1e-10).day, 22);
    // The same just before midnight on 29 December 1899, at about -2. The next day is the 30th,
    // although rounding the raw number to -2 would give the 28th.
    EXPECT_EQ(Dates::DecodeDate(-1 - (1 - 1e-10)).day, 30);
}

struct MomentCase {
    TDateTime day;
    // Elapsed time in days, which may be negative or longer than a day.
    long double days;
    int expectedYear;
    int expectedMonth;
    int expectedDay;
    double expectedTime;
};

std::ostream &operator<<(std::ostream &out, const MomentCase &c)
{
    return out << "day " << c.day << " + " << double(c.days);
}

class AddToDayTest : public testing::TestWithParam<MomentCase> {};

TEST_P(AddToDayTest, LandsOnTheRightDayAndTime)
{
    const MomentCase &c = GetParam();
    const TDateTime moment = Dates::AddToDay(c.day, c.days);
    const Dates::YearMonthDay decoded = Dates::DecodeDate(moment);
    EXPECT_EQ(decoded.year, c.expectedYear);
    EXPECT_EQ(decoded.month, c.expectedMonth);
    EXPECT_EQ(decoded.day, c.expectedDay);
    // 1e-9 of a day is 86.4 microseconds, room for the rounding of a fraction stored beside a
    // large day number.
    EXPECT_NEAR(Dates::TimeOfDay(moment), c.expectedTime, 1e-9);
}

// From -1, a quarter of a day later is -1.25, not -0.75, which would be 18:00 on the 30th. A
// quarter of a day before the epoch is -1.75, the 29th at 18:00, and 1.25 days after -1 is 0.25.
INSTANTIATE_TEST_SUITE_P(Moments, AddToDayTest, testing::Values(
    MomentCase{Dates::EncodeDate(2006, 6, 21), 0.25L, 2006, 6, 21, 0.25},
    MomentCase{Dates::EncodeDate(2006, 3, 21), -0.25L, 2006, 3, 20, 0.75},
    MomentCase{Dates::EncodeDate(2006, 12, 31), 1.5L, 2007, 1, 1, 0.5},
    MomentCase{Dates::EncodeDate(1899, 12, 29), 0.25L, 1899, 12, 29, 0.25},
    MomentCase{Dates::EncodeDate(1899, 12, 30), -0.25L, 1899, 12, 29, 0.75},
    MomentCase{Dates::EncodeDate(1899, 12, 29), 1.25L, 1899, 12, 30, 0.25},
    MomentCase{Dates::EncodeDate(1850, 6, 21), 0.75L, 1850, 6, 21, 0.75}));

} // namespace
