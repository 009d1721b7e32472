#include "results/DateText.h"

#include <gtest/gtest.h>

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

} // namespace
