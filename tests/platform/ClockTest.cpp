#include "platform/Clock.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

TDateTime FromDate(QDate date)
{
    return Dates::EncodeDate(date.year(), date.month(), date.day());
}

TEST(Clock, TodayIsTheLocalDateAtMidnight)
{
    // Qt's clock is the reference; reading it on both sides keeps the test whole across midnight.
    const TDateTime before = FromDate(QDate::currentDate());
    const TDateTime today = Dates::Today();
    const TDateTime after = FromDate(QDate::currentDate());
    EXPECT_EQ(Dates::TimeOfDay(today), 0);
    EXPECT_TRUE(today == before || today == after) << today;
}

} // namespace
