#include "places/ClockOffsets.h"
#include "PlacesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Zones with summer time on both sides of the equator and of the date line,
// with 30- and 45-minute offsets and half-hour summer times, with local mean
// times in seconds and changes across the date line.
const QList<QByteArray> zones = {"Europe/Bratislava", "Pacific/Auckland", "Pacific/Chatham",    "America/Adak",
                                 "America/Nuuk",      "America/St_Johns", "Australia/Lord_Howe", "Pacific/Apia",
                                 "Pacific/Kiritimati"};

QDateTime YearStart(int year)
{
    return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
}

// Each change that Python's zoneinfo finds: the offset just before it and at it.
void ExpectTheChanges(int firstYear, int lastYear)
{
    const QMap<QByteArray, QList<Change>> changes = ZoneinfoChanges(zones, firstYear, lastYear);
    for (const QByteArray &zone : zones) {
        const TClockOffsets offsets(QTimeZone(zone), YearStart(firstYear), YearStart(lastYear + 1));
        const QList<Change> &zoneChanges = changes[zone];
        if (zoneChanges.isEmpty()) {
            // A zone that no longer changes keeps one offset all along.
            const int offset = QTimeZone(zone).offsetFromUtc(YearStart(firstYear));
            EXPECT_EQ(offsets.At(YearStart(lastYear).toMSecsSinceEpoch()), offset) << zone.constData();
            continue;
        }
        for (const Change &change : zoneChanges) {
            const std::string where = zone.toStdString() + " at "
                                      + QDateTime::fromMSecsSinceEpoch(change.atMs, Qt::UTC).toString(Qt::ISODate).toStdString();
            EXPECT_EQ(offsets.At(change.atMs - 1000), change.before) << where;
            EXPECT_EQ(offsets.At(change.atMs), change.after) << where;
        }
    }
}

TEST(ClockOffsetsTest, ChangeWhereZoneinfoChangesThem)
{
    ExpectTheChanges(1880, 2030);
}

// The zone files list their changes up to 2037; later ones follow from the
// zone's rule, which a span that begins earlier must not lose.
TEST(ClockOffsetsTest, GoOnByTheZonesRulesPastTheirFilesLists)
{
    ExpectTheChanges(2030, 2060);
}

// A reading of the clock and the instant it denotes, by the zones' rules: the
// European Union changes at 01:00 UTC on the last Sundays of March and
// October, New Zealand on the last Sunday of September at 02:00 standard
// time, and Samoa went from UTC-10 to UTC+14 at the end of 29 December 2011.
struct ReadingCase {
    const char *what;
    const char *zone;
    const char *reading; // as the clock shows it
    const char *instant; // UTC
};

std::ostream &operator<<(std::ostream &out, const ReadingCase &c)
{
    return out << c.what;
}

class ClockReadingTest : public testing::TestWithParam<ReadingCase> {};

qint64 Ms(const char *text)
{
    return QDateTime(QDateTime::fromString(QLatin1String(text), Qt::ISODate).date(),
                     QDateTime::fromString(QLatin1String(text), Qt::ISODate).time(), Qt::UTC)
        .toMSecsSinceEpoch();
}

TEST_P(ClockReadingTest, DenotesItsInstant)
{
    const ReadingCase &c = GetParam();
    const TClockOffsets offsets(QTimeZone(c.zone), YearStart(2011), YearStart(2025));
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(offsets.InstantOf(Ms(c.reading)), Qt::UTC).toString(Qt::ISODate),
              QLatin1String(c.instant));
}

INSTANTIATE_TEST_SUITE_P(Readings, ClockReadingTest, testing::Values(
    ReadingCase{"an ordinary summer noon", "Europe/Bratislava", "2024-07-01T12:00:00", "2024-07-01T10:00:00Z"},
    ReadingCase{"a winter noon", "Europe/Bratislava", "2024-01-15T12:00:00", "2024-01-15T11:00:00Z"},
    ReadingCase{"a reading the spring skips", "Europe/Bratislava", "2024-03-31T02:30:00", "2024-03-31T01:30:00Z"},
    ReadingCase{"the first of a reading shown twice", "Europe/Bratislava", "2024-10-27T02:30:00", "2024-10-27T00:30:00Z"},
    ReadingCase{"just after the hour shown twice", "Europe/Bratislava", "2024-10-27T03:00:00", "2024-10-27T02:00:00Z"},
    ReadingCase{"a reading New Zealand skips", "Pacific/Auckland", "2024-09-29T02:30:00", "2024-09-28T14:30:00Z"},
    ReadingCase{"a day Samoa skipped", "Pacific/Apia", "2011-12-30T12:00:00", "2011-12-30T22:00:00Z"},
    ReadingCase{"the day after it", "Pacific/Apia", "2011-12-31T12:00:00", "2011-12-30T22:00:00Z"}));

TEST(ClockOffsetsTest, AFixedOffsetIsTheSameAtEveryInstant)
{
    const TClockOffsets offsets(12 * 3600 + 45 * 60);
    for (const char *moment : {"0001-01-01T00:00:00", "2024-07-15T00:00:00", "9999-12-31T23:59:59"}) {
        EXPECT_EQ(offsets.At(Ms(moment)), 45900) << moment;
        EXPECT_EQ(offsets.InstantOf(Ms(moment)), Ms(moment) - 45'900'000) << moment;
    }
}

} // namespace
