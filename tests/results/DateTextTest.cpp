#include "results/DateText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A clock time is shown as it reads, whatever the computer's own zone does at
// that moment: 02:30 on the night the clocks jump from 02:00 to 03:00 in
// Central Europe (the tests run on Europe/Bratislava) is still 02:30.
TEST(DateText, AClockTimeIsShownAsItReadsInAnyZone)
{
    const TDateTime gap = Dates::EncodeDate(2024, 3, 31) + 2.5 / 24;
    EXPECT_EQ(ToQDateTime(gap).time(), QTime(2, 30));
    EXPECT_EQ(ToQDateTime(gap).date(), QDate(2024, 3, 31));
    EXPECT_TRUE(EventTimeText(gap, QLocale::c()).startsWith(QStringLiteral("02:30:00  ")));
}

TEST(DateText, TheMillisecondIsRoundedAcrossMidnight)
{
    const TDateTime lastMoment = Dates::EncodeDate(2006, 12, 31) + (86'400'000 - 0.4) / 86'400'000;
    EXPECT_EQ(ToQDateTime(lastMoment).date(), QDate(2007, 1, 1));
    EXPECT_EQ(ToQDateTime(lastMoment).time(), QTime(0, 0));
}

struct ShownCase {
    const char *what;
    TDateTime value;
    bool shown;
};

std::ostream &operator<<(std::ostream &out, const ShownCase &c)
{
    return out << c.what;
}

class ShowsAsEventTimeTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShowsAsEventTimeTest, OnlyAnEventOnADayTheCalendarCanName)
{
    EXPECT_EQ(ShowsAsEventTime(GetParam().value), GetParam().shown);
}

// Day numbers from 30 December 1899: 1 January 0001 is day -693593, 31 December
// 9999 day 2958465, the first and the last day the calendar names. Before 1899 the
// fraction counts the time away from zero.
constexpr double oneMs = 1.0 / 86'400'000;
const ShownCase ShownCases[] = {
    {"no event", 0, false},
    {"4 Feb 2008, 07:00", 39482 + 7.0 / 24, true},
    {"31 Dec 9999, 18:00", 2958465.75, true},
    {"31 Dec 9999, 23:59:59.999", 2958466 - oneMs, true},
    {"1 Jan 10000, 00:00", 2958466, false},
    {"1 Jan 10000, 06:00", 2958466.25, false},
    {"31 Dec 9999, 23:59:59.9996, rounds into 10000", 2958466 - 0.4 * oneMs, false},
    {"1 Jan 0001, 00:00", -693593, true},
    {"1 Jan 0001, 23:59", -693593 - 0.999, true},
    {"31 Dec 0000", -693594.5, false},
    {"far beyond", 1e300, false},
};
INSTANTIATE_TEST_SUITE_P(Times, ShowsAsEventTimeTest, ::testing::ValuesIn(ShownCases));

} // namespace
