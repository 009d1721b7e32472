#include "places/LocalDay.h"
#include "PlacesTestSupport.h"
#include "places/ZoneMap.h"


#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace {

QDate Date(const QByteArray &text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// A clock of the fixtures: an IANA name, or a fixed offset "+HH:MM[:SS]".
QTimeZone Clock(const QByteArray &text)
{
    if (!text.startsWith('+') && !text.startsWith('-'))
        return QTimeZone(text);
    const QList<QByteArray> parts = text.mid(1).split(':');
    const int seconds = parts[0].toInt() * 3600 + parts[1].toInt() * 60 + (parts.size() > 2 ? parts[2].toInt() : 0);
    return QTimeZone(text.startsWith('-') ? -seconds : seconds);
}

// A local time as the fixtures write it, "2024-07-16T00:25:50-01:00:00": the
// clock's reading and its offset in seconds.
struct Reading {
    QDateTime wallClock; // the reading, as if it were UTC
    int offsetSeconds;
};

Reading ReadingOf(const QByteArray &text)
{
    const QDateTime wall = QDateTime::fromString(QString::fromLatin1(text.left(19)), Qt::ISODate);
    const QList<QByteArray> offset = text.mid(20).split(':');
    const int seconds = offset[0].toInt() * 3600 + offset[1].toInt() * 60 + offset[2].toInt();
    return {QDateTime(wall.date(), wall.time(), Qt::UTC), text[19] == '-' ? -seconds : seconds};
}

// The clock's reading of an event, as if it were UTC.
QDateTime WallClock(const TLocalEvent &event)
{
    return QDateTime(event.local.date(), event.local.time(), Qt::UTC);
}

// The reading and offset of an event denote its instant to the millisecond.
testing::AssertionResult DenotesItsInstant(const TLocalEvent &event)
{
    const qint64 shown = WallClock(event).toMSecsSinceEpoch() - qint64(event.offsetSeconds) * 1000;
    if (shown == event.utc.toMSecsSinceEpoch() && event.local.offsetFromUtc() == event.offsetSeconds)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << event.local.toString(Qt::ISODateWithMs).toStdString() << " with offset "
                                       << event.offsetSeconds << " s for "
                                       << event.utc.toString(Qt::ISODateWithMs).toStdString();
}

// How far suncalc's formulation may lie from the program's. Its solar
// transit carries the sunrise equation's constant of 0.0009 days, so its
// noon lies a minute or two later; it takes the Sun's declination at noon
// for both sunrise and sunset, where the program takes it at each event, which
// moves them by a minute more around the equinoxes, and by more far from the
// equator, where the Sun crosses the horizon at a slant. A wrong day, a wrong
// offset or longitude counted the wrong way lies hours off.
int ToleranceSeconds(int event, double latitude)
{
    if (event == 1)
        return 120;
    return std::fabs(latitude) < 55 ? 180 : 300;
}

TEST(LocalDayTest, AgreesWithAnotherFormulationOnTheClocksOfTheWorld)
{
    const QList<QList<QByteArray>> rows = FixtureRows("local-days.tsv");
    ASSERT_FALSE(rows.isEmpty());
    for (const QList<QByteArray> &row : rows) {
        ASSERT_EQ(row.size(), 8);
        const double latitude = row[1].toDouble();
        const QDate date = Date(row[4]);
        const std::string where = (row[0] + " " + row[3] + " " + row[4]).toStdString();
        const TLocalDay day = LocalDayEvents(Clock(row[3]), date, latitude, row[2].toDouble());
        ASSERT_TRUE(day.noon) << where;
        EXPECT_EQ(day.noon->local.date(), date) << where;
        EXPECT_EQ(day.offsetSeconds, day.noon->offsetSeconds) << where;
        const std::optional<TLocalEvent> *events[] = {&day.sunrise, &day.noon, &day.sunset};
        for (int e = 0; e < 3; ++e) {
            const QByteArray &expected = row[5 + e];
            const std::optional<TLocalEvent> &event = *events[e];
            if (expected == "-") {
                EXPECT_FALSE(event) << where << ", event " << e;
                continue;
            }
            ASSERT_TRUE(event) << where << ", event " << e;
            const Reading reference = ReadingOf(expected);
            EXPECT_EQ(event->offsetSeconds, reference.offsetSeconds) << where << ", event " << e;
            EXPECT_LE(std::abs(WallClock(*event).secsTo(reference.wallClock)), ToleranceSeconds(e, latitude))
                << where << ", event " << e << ": " << event->local.toString(Qt::ISODate).toStdString() << " against "
                << expected.toStdString();
            EXPECT_TRUE(DenotesItsInstant(*event)) << where;
        }
        if (!day.sunrise && !day.sunset) {
            EXPECT_EQ(day.sunUpAtNoon, day.date.month() == 6) << where;
        }
    }
}

// Zones either side of the date line, with 30- and 45-minute offsets and
// summer times, with skipped and repeated days, with local mean times in
// seconds; each at its principal place in zone.tab.
struct ZonePlace {
    const char *zone;
    double latitude;
    double longitude;
};
const ZonePlace changingZones[] = {
    {"Europe/Bratislava", 48.15, 17.1167},     {"Pacific/Chatham", -43.95, -176.55},
    {"Asia/Kathmandu", 27.7167, 85.3167},      {"Australia/Adelaide", -34.9167, 138.5833},
    {"Pacific/Kiritimati", 1.8667, -157.3333}, {"America/Adak", 51.88, -176.6581},
    {"Pacific/Tongatapu", -21.1333, -175.2},   {"Pacific/Apia", -13.8333, -171.7333},
    {"America/Nuuk", 64.1833, -51.7333},       {"Australia/Lord_Howe", -31.55, 159.0833},
    {"America/St_Johns", 47.5667, -52.7167},   {"Asia/Kolkata", 22.5333, 88.3667},
    {"Pacific/Auckland", -36.8667, 174.7667},  {"Pacific/Fiji", -18.1333, 178.4167},
    {"Asia/Tehran", 35.6667, 51.4333},         {"Europe/Dublin", 53.3333, -6.25},
    {"Pacific/Kwajalein", 9.0833, 167.3333},   {"America/Sitka", 57.1764, -135.3019},
};

QList<QByteArray> ChangingZoneNames()
{
    QList<QByteArray> names;
    for (const ZonePlace &place : changingZones)
        names << place.zone;
    return names;
}

TEST(LocalDayTest, EveryEventOfAChangeDayHasTheOffsetInForceAtItsInstant)
{
    const QMap<QByteArray, QList<Change>> changes = ZoneinfoChanges(ChangingZoneNames());
    for (const ZonePlace &place : changingZones) {
        const QList<Change> &zoneChanges = changes[place.zone];
        ASSERT_FALSE(zoneChanges.isEmpty()) << place.zone;
        const QTimeZone clock(place.zone);
        ASSERT_TRUE(clock.isValid()) << place.zone;
        for (const Change &change : zoneChanges) {
            const QDateTime at = QDateTime::fromMSecsSinceEpoch(change.atMs, Qt::UTC);
            const std::string where = std::string(place.zone) + " at " + at.toString(Qt::ISODate).toStdString();
            ASSERT_EQ(clock.offsetFromUtc(at.addSecs(-1)), change.before) << where;
            ASSERT_EQ(clock.offsetFromUtc(at), change.after) << where;
            // The local days that end and begin at the change.
            for (const QDate date : {at.addSecs(change.before - 1).date(), at.addSecs(change.after).date()}) {
                const TLocalDay day = LocalDayEvents(clock, date, place.latitude, place.longitude);
                if (day.noon) {
                    EXPECT_EQ(day.noon->local.date(), date) << where;
                }
                for (const std::optional<TLocalEvent> *event : {&day.sunrise, &day.noon, &day.sunset}) {
                    if (!*event)
                        continue;
                    EXPECT_EQ((*event)->offsetSeconds, OffsetAt(zoneChanges, (*event)->utc.toMSecsSinceEpoch()))
                        << where << ", day " << date.toString(Qt::ISODate).toStdString();
                    EXPECT_TRUE(DenotesItsInstant(**event)) << where;
                }
            }
        }
    }
}

// Days that a clock skipped when its zone crossed the date line eastwards
// have no events; on a day it counted twice, the first of the two noons.
struct CalendarCase {
    const char *zone;
    double latitude;
    double longitude;
    QDate date;
    bool hasNoon;
    int noonOffsetSeconds;
};

std::ostream &operator<<(std::ostream &out, const CalendarCase &c)
{
    return out << c.zone << " " << c.date.toString(Qt::ISODate).toStdString();
}

class SkippedAndRepeatedDayTest : public testing::TestWithParam<CalendarCase> {};

TEST_P(SkippedAndRepeatedDayTest, HasTheNoonOfTheDay)
{
    const CalendarCase &c = GetParam();
    const TLocalDay day = LocalDayInZone(c.zone, c.date, c.latitude, c.longitude);
    ASSERT_EQ(bool(day.noon), c.hasNoon);
    if (!c.hasNoon) {
        EXPECT_FALSE(day.sunrise);
        EXPECT_FALSE(day.sunset);
        return;
    }
    EXPECT_EQ(day.noon->local.date(), c.date);
    EXPECT_EQ(day.noon->offsetSeconds, c.noonOffsetSeconds);
}

const CalendarCase dateLineDays[] = {
    // Samoa went from UTC-10 to UTC+14 at the end of 29 December 2011.
    {"Pacific/Apia", -13.83, -171.77, QDate(2011, 12, 30), false, 0},
    {"Pacific/Apia", -13.83, -171.77, QDate(2011, 12, 29), true, -10 * 3600},
    {"Pacific/Apia", -13.83, -171.77, QDate(2011, 12, 31), true, 14 * 3600},
    // The Line Islands went from UTC-10 to UTC+14 at the start of 31 December 1994.
    {"Pacific/Kiritimati", 1.87, -157.43, QDate(1994, 12, 31), false, 0},
    // Kwajalein went from UTC-12 to UTC+12 at the end of 20 August 1993, and
    // had gone from UTC+11 to UTC-12 on 1 October 1969 (at 0:00, back to
    // 30 September at 1:00).
    {"Pacific/Kwajalein", 9.08, 167.33, QDate(1993, 8, 21), false, 0},
    {"Pacific/Kwajalein", 9.08, 167.33, QDate(1969, 9, 30), true, 11 * 3600},
    // Samoa's mean time went from 12:33:04 ahead of UTC to 11:26:56 behind
    // it on 4 July 1892, which it counted twice.
    {"Pacific/Apia", -13.83, -171.77, QDate(1892, 7, 4), true, 12 * 3600 + 33 * 60 + 4},
    {"Pacific/Apia", -13.83, -171.77, QDate(1892, 7, 5), true, -(11 * 3600 + 26 * 60 + 56)},
};

INSTANTIATE_TEST_SUITE_P(DateLine, SkippedAndRepeatedDayTest, testing::ValuesIn(dateLineDays));

TEST(LocalDayTest, SunsetAtNuukInJulyFallsAfterMidnight)
{
    // Nuuk's own count: on 15 July 2024 the Sun sets at 00:22 on the 16th.
    const TLocalDay day = LocalDayInZone("America/Nuuk", QDate(2024, 7, 15), 64.18347, -51.72157);
    ASSERT_TRUE(day.sunset);
    const QDateTime expected(QDate(2024, 7, 16), QTime(0, 22), Qt::UTC);
    EXPECT_LE(std::abs(WallClock(*day.sunset).secsTo(expected)), 60)
        << day.sunset->local.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(day.sunset->offsetSeconds, -3600);
}

TEST(LocalDayTest, AttuOnTheClockOfAdakKeepsTheAskedDay)
{
    // West of the date line by its clock, east of it by its longitude.
    const TLocalDay day = LocalDayInZone("America/Adak", QDate(2024, 7, 15), 52.93, 173.2);
    for (const std::optional<TLocalEvent> *event : {&day.sunrise, &day.noon, &day.sunset}) {
        ASSERT_TRUE(*event);
        EXPECT_EQ((*event)->local.date(), QDate(2024, 7, 15)) << (*event)->local.toString(Qt::ISODate).toStdString();
    }
}

TEST(LocalDayTest, MeanTimeOfBratislavaDenotesTheInstantToTheSecond)
{
    const TLocalDay day = LocalDayInZone("Europe/Bratislava", QDate(1890, 6, 21), 48.14816, 17.10674);
    ASSERT_TRUE(day.sunrise);
    EXPECT_EQ(day.offsetSeconds, 57 * 60 + 44);
    EXPECT_EQ(day.sunrise->offsetSeconds, 57 * 60 + 44);
    EXPECT_TRUE(DenotesItsInstant(*day.sunrise));
    const TLocalDay fixed = LocalDayAtOffset(57 * 60 + 44, QDate(1890, 6, 21), 48.14816, 17.10674);
    ASSERT_TRUE(fixed.sunrise);
    EXPECT_EQ(WallClock(*fixed.sunrise), WallClock(*day.sunrise));
}

TEST(LocalDayTest, AClockTheSystemDoesNotKnowHasNoEvents)
{
    for (const TLocalDay &day :
         {LocalDayInZone("Europe/Nowhere", QDate(2024, 7, 15), 48, 17),
          LocalDayAtOffset(15 * 3600, QDate(2024, 7, 15), 48, 17),
          LocalDayEvents(QTimeZone(), QDate(2024, 7, 15), 48, 17), LocalDayInZone("Europe/Bratislava", QDate(), 48, 17),
          LocalDayInZone("Europe/Bratislava", QDate(1, 1, 1), 48, 17)}) {
        EXPECT_FALSE(day.noon);
        EXPECT_FALSE(day.sunrise);
        EXPECT_FALSE(day.sunset);
    }
}

TEST(LocalDayTest, ThePlacesOwnClockIsTheZoneOfItsPoint)
{
    const TZoneMap map(ProgramPlacesFile("zones.bin"));
    const TLocalDay day = PlaceLocalDay(map, QDate(2024, 7, 1), 48.14816, 17.10674);
    EXPECT_EQ(day.clock.id(), QByteArrayLiteral("Europe/Bratislava"));
    EXPECT_EQ(day.offsetSeconds, 2 * 3600);
    const TLocalDay nowhere = PlaceLocalDay(map, QDate(2024, 7, 1), 91, 17);
    EXPECT_FALSE(nowhere.clock.isValid());
    EXPECT_FALSE(nowhere.noon);
}

TEST(LocalDayTest, TheLocalDateTimeCountsDaysSince1899)
{
    const TLocalDay day = LocalDayInZone("America/Nuuk", QDate(2024, 7, 15), 64.18347, -51.72157);
    ASSERT_TRUE(day.sunset);
    const TDateTime value = LocalDateTime(*day.sunset);
    // 16 July 2024 is day 45489 after 30 December 1899.
    EXPECT_EQ(std::floor(value), 45489);
    EXPECT_NEAR((value - 45489) * 86'400'000, day.sunset->local.time().msecsSinceStartOfDay(), 0.01);
}

} // namespace
