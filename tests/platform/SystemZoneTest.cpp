#include "platform/SystemZone.h"

#include "astro/SolarCalc.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <ostream>

// Found by argument lookup, so failures print the rule rather than its bytes.
static std::ostream &operator<<(std::ostream &out, const TSystemTime &t)
{
    return out << "{year " << t.wYear << ", month " << t.wMonth << ", weekday " << t.wDayOfWeek << ", day " << t.wDay
               << ", " << t.wHour << ':' << t.wMinute << ':' << t.wSecond << '.' << t.wMilliseconds << '}';
}

namespace {

void ExpectRecord(const TTimeZoneInformation &actual, const TTimeZoneInformation &expected)
{
    EXPECT_EQ(actual.Bias, expected.Bias);
    EXPECT_EQ(actual.StandardBias, expected.StandardBias);
    EXPECT_EQ(actual.DaylightBias, expected.DaylightBias);
    EXPECT_EQ(actual.StandardDate, expected.StandardDate);
    EXPECT_EQ(actual.DaylightDate, expected.DaylightDate);
}

TTimeZoneInformation Record(int bias, int daylightBias, TSystemTime standard, TSystemTime daylight)
{
    TTimeZoneInformation record;
    record.Bias = bias;
    record.DaylightBias = daylightBias;
    record.StandardDate = standard;
    record.DaylightDate = daylight;
    return record;
}

struct RecordCase {
    const char *zone;
    int year;
    TTimeZoneInformation expected;
};

std::ostream &operator<<(std::ostream &out, const RecordCase &c)
{
    return out << c.zone << ' ' << c.year;
}

class ZoneRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(ZoneRecordTest, DescribesTheYearsRules)
{
    ExpectRecord(ZoneRecordFor(QTimeZone(GetParam().zone), GetParam().year), GetParam().expected);
}

// The rules of each zone as its government publishes them (EU: last Sunday of
// March and October at 01:00 UTC; USA from 2007: second Sunday of March and first
// Sunday of November at 02:00 local; New South Wales from 2008: first Sunday of
// April and October), with the wall-clock time shown just before the change.
const TSystemTime LastSundayOfMarch2 = {0, 3, 0, 5, 2, 0, 0, 0};
const TSystemTime LastSundayOfOctober3 = {0, 10, 0, 5, 3, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(Zones, ZoneRecordTest, testing::Values(
    RecordCase{"Europe/Bratislava", 2006, Record(-60, -60, LastSundayOfOctober3, LastSundayOfMarch2)},
    RecordCase{"Europe/Bratislava", 2024, Record(-60, -60, LastSundayOfOctober3, LastSundayOfMarch2)},
    RecordCase{"America/New_York", 2007, Record(300, -60, {0, 11, 0, 1, 2, 0, 0, 0}, {0, 3, 0, 2, 2, 0, 0, 0})},
    RecordCase{"Australia/Sydney", 2024, Record(-600, -60, {0, 4, 0, 1, 3, 0, 0, 0}, {0, 10, 0, 1, 2, 0, 0, 0})},
    RecordCase{"Asia/Tokyo", 2024, Record(-540, 0, {}, {})},
    RecordCase{"UTC", 2024, Record(0, 0, {}, {})}));

TEST(ZoneRecord, OfTheComputersZoneFollowsTZ)
{
    // The tests run with TZ=Europe/Bratislava.
    ExpectRecord(SystemZoneRecord(2006), Record(-60, -60, LastSundayOfOctober3, LastSundayOfMarch2));
}

TEST(ZoneRecord, OfAnInvalidZoneIsCleared)
{
    ExpectRecord(ZoneRecordFor(QTimeZone(), 2006), TTimeZoneInformation{});
}

TEST(ZoneRecord, KeepsDaylightAcrossTheNewYearInTheSouth)
{
    const TTimeZoneInformation sydney = ZoneRecordFor(QTimeZone("Australia/Sydney"), 2024);
    EXPECT_EQ(SystemZoneBias(sydney, Dates::EncodeDate(2024, 1, 15)), -660);
    EXPECT_EQ(SystemZoneBias(sydney, Dates::EncodeDate(2024, 7, 15)), -600);
}

class ZoneAgreementTest : public testing::TestWithParam<const char *> {};

// The bias from the record must match Qt's own offset at local midnight on days
// that are no transition day.
TEST_P(ZoneAgreementTest, MatchesTheZonesOffsetAtMidnight)
{
    const QTimeZone zone(GetParam());
    ASSERT_TRUE(zone.isValid());
    for (int year : {1996, 2006, 2015, 2024}) {
        const TTimeZoneInformation record = ZoneRecordFor(zone, year);
        for (int month = 1; month <= 12; ++month) {
            for (int day : {3, 17, 28}) {
                const QDate date(year, month, day);
                SCOPED_TRACE(qPrintable(date.toString(Qt::ISODate)));
                const int expected = -zone.offsetFromUtc(QDateTime(date, QTime(0, 0), zone)) / 60;
                EXPECT_EQ(SystemZoneBias(record, Dates::EncodeDate(year, month, day)), expected);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneAgreementTest,
    testing::Values("Europe/Bratislava", "America/New_York", "Australia/Sydney", "Asia/Tokyo", "Europe/Dublin"),
    [](const auto &info) {
        std::string name = info.param;
        for (char &c : name)
            if (c == '/')
                c = '_';
        return name;
    });

} // namespace
