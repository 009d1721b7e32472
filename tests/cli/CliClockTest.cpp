// The times on the place's own clock, on a zone's clock and at fixed offsets
// beyond twelve hours; the local day across the date line; offsets with
// seconds; the Sun at a moment.

#include "CliRun.h"
#include "../astro/SunReference.h"

#include "astro/SolarCalc.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QJsonArray JsonRows(const QStringList &arguments, QDate today = QDate(2008, 2, 4))
{
    const QTemporaryDir folder;
    const TCollectedRun run
        = RunCollected(arguments + QStringList{QStringLiteral("--json")},
                       CliEnvironment(today, folder.filePath(QStringLiteral("lokality.xml")), QLocale::c()));
    EXPECT_EQ(run.exitCode, 0) << arguments.join(u' ').toStdString() << ": " << run.error.toStdString();
    QJsonParseError error;
    const QJsonArray rows = QJsonDocument::fromJson(run.output.toUtf8(), &error).array();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.output.toStdString();
    return rows;
}

QJsonObject JsonRow(const QStringList &arguments)
{
    const QJsonArray rows = JsonRows(arguments);
    EXPECT_EQ(rows.size(), 1) << arguments.join(u' ').toStdString();
    return rows.isEmpty() ? QJsonObject() : rows[0].toObject();
}

const char *const eventNames[] = {"sunrise", "noon", "sunset"};

// "2024-07-16T00:25:50-01:00:00" or "...-01:00": the clock's reading, as if
// it were UTC, and the offset in seconds.
struct Reading {
    QDateTime wallClock;
    int offsetSeconds;
};

Reading ReadingOf(const QString &text)
{
    const QDateTime wall = QDateTime::fromString(text.left(19), Qt::ISODate);
    const QStringList offset = text.mid(20).split(u':');
    int seconds = offset.value(0).toInt() * 3600 + offset.value(1).toInt() * 60 + offset.value(2).toInt();
    return {QDateTime(wall.date(), wall.time(), Qt::UTC), text[19] == u'-' ? -seconds : seconds};
}

// The tab-separated rows of a fixture of the places' tests, comments left out.
QList<QStringList> FixtureRows(const char *name)
{
    QFile file(PlacesFixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u'#'))
            rows << line.split(u'\t');
    }
    return rows;
}

// The local days of the places' fixture, by suncalc and Python's zoneinfo:
// across the date line (Attu on the clock of Adak, Taveuni, Apia), at
// +12:45 and +13:45 (Chatham), +13 (Tongatapu), +14 (Kiritimati), with
// summer time and the sunset after midnight (Nuuk). The offsets must be
// those of zoneinfo; the times lie within suncalc's differences of
// formulation (see the places' tests: 2 minutes at noon, 3 or 5 elsewhere).
TEST(CliClockTest, TheLocalDaysOfAZoneAgreeWithAnotherFormulation)
{
    const QList<QStringList> rows = FixtureRows("local-days.tsv");
    ASSERT_FALSE(rows.isEmpty());
    for (const QStringList &row : rows) {
        ASSERT_EQ(row.size(), 8);
        // A fixed offset there means a local day on it; the fixed bases have the window's days.
        if (row[3].startsWith(u'+') || row[3].startsWith(u'-'))
            continue;
        const std::string where = (row[0] + u' ' + row[3] + u' ' + row[4]).toStdString();
        const QJsonObject day = JsonRow({"--lat", row[1], "--lon", row[2], "--zone", row[3], "--date", row[4]});
        EXPECT_EQ(day["zone"].toString().toStdString(), row[3].toStdString()) << where;
        for (int e = 0; e < 3; ++e) {
            const QJsonValue shown = day[QLatin1String(eventNames[e])];
            if (row[5 + e] == u'-') {
                EXPECT_TRUE(shown.isNull()) << where << " " << eventNames[e];
                continue;
            }
            ASSERT_TRUE(shown.isString()) << where << " " << eventNames[e];
            const Reading expected = ReadingOf(row[5 + e]);
            const Reading got = ReadingOf(shown.toString());
            EXPECT_EQ(got.offsetSeconds, expected.offsetSeconds) << where << " " << eventNames[e];
            const int tolerance = e == 1 ? 120 : std::fabs(row[1].toDouble()) < 55 ? 180 : 300;
            EXPECT_LE(std::abs(got.wallClock.secsTo(expected.wallClock)), tolerance)
                << where << " " << eventNames[e] << ": " << shown.toString().toStdString();
        }
        // The solar noon of the asked day, whatever the longitude.
        EXPECT_TRUE(day["noon"].toString().startsWith(row[4])) << where;
    }
}

TEST(CliClockTest, AttuOnTheClockOfAdakKeepsTheAskedDay)
{
    const QJsonObject day = JsonRow({"--lat", "52.93N", "--lon", "173.2E", "--zone", "America/Adak", "--date", "2024-07-15"});
    for (const char *event : eventNames)
        EXPECT_TRUE(day[QLatin1String(event)].toString().startsWith(QStringLiteral("2024-07-15T"))) << event;
}

// A place's coordinates as its record holds them: whole seconds of arc.
Real RecordDegrees(double degrees)
{
    return Real(std::llround(degrees * 3600)) / 3600;
}

// An event of the chain on the clock, worked out here: its minutes after 0h
// UTC of the chain's day, to the millisecond, then the clock's offset, then
// the seconds cut.
QString OnTheClock(Real minutes, QDate chainDay, int offsetSeconds)
{
    const QDateTime utc = QDateTime(chainDay, QTime(0, 0), Qt::UTC).addMSecs(std::llround(minutes * 60'000));
    const QDateTime wall = utc.addSecs(offsetSeconds);
    const int magnitude = std::abs(offsetSeconds);
    QString offset = QStringLiteral("%1%2:%3")
                         .arg(offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                         .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
                         .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'));
    if (magnitude % 60)
        offset += QStringLiteral(":%1").arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    return QDate(wall.date()).toString(Qt::ISODate) + u'T' + wall.time().toString(QStringLiteral("HH:mm:ss")) + offset;
}

// The three events of the chain's day at a place, north and east positive.
std::array<Real, 3> ChainEvents(double latitude, double longitude, QDate chainDay)
{
    const SolarEvents events = SolarEventsUTC(Real(chainDay.toJulianDay()) - 0.5L, RecordDegrees(latitude),
                                              -RecordDegrees(longitude));
    EXPECT_TRUE(events.sunrise.Occurs() && events.sunset.Occurs());
    return {events.sunrise.minutes, events.noon, events.sunset.minutes};
}

// Clocks far from UTC, each event worked out here from the chain's minutes:
// which UTC day's events make the date (for a zone, the one whose solar noon
// falls within the local day) and the offset, from Python's zoneinfo for
// zones.
struct FarClockCase {
    const char *what;
    QStringList arguments;
    double latitude;
    double longitude;
    QDate chainDay;
    int offsetSeconds;
    const char *basis;
};

std::ostream &operator<<(std::ostream &out, const FarClockCase &c)
{
    return out << c.what;
}

class CliFarClockTest : public testing::TestWithParam<FarClockCase> {};

TEST_P(CliFarClockTest, PutsTheChainsInstantsOnTheClock)
{
    const FarClockCase &c = GetParam();
    const QJsonObject day = JsonRow(c.arguments);
    EXPECT_EQ(day["basis"].toString(), QLatin1String(c.basis));
    const std::array<Real, 3> minutes = ChainEvents(c.latitude, c.longitude, c.chainDay);
    for (int e = 0; e < 3; ++e)
        EXPECT_EQ(day[QLatin1String(eventNames[e])].toString().toStdString(),
                  OnTheClock(minutes[e], c.chainDay, c.offsetSeconds).toStdString())
            << eventNames[e];
}

INSTANTIATE_TEST_SUITE_P(Clocks, CliFarClockTest, testing::Values(
    // Noon at 174.76° E comes soon after 0h UTC of the same day; west of the
    // date line, near 23h UTC of the day before.
    FarClockCase{"Auckland in summer, the world place's own clock", {"--place", "Auckland, NZ", "--date", "2024-01-15"},
                 -36.84853, 174.76349, QDate(2024, 1, 15), 13 * 3600, "clock"},
    FarClockCase{"Waitangi at +13:45", {"--lat", "-43.95353", "--lon", "-176.55973", "--date", "2024-01-15"},
                 -43.95353, -176.55973, QDate(2024, 1, 14), 13 * 3600 + 45 * 60, "clock"},
    FarClockCase{"Nuku'alofa at +13", {"--lat", "-21.13938", "--lon", "-175.2018", "--zone", "Pacific/Tongatapu", "--date", "2024-07-15"},
                 -21.13938, -175.2018, QDate(2024, 7, 14), 13 * 3600, "Pacific/Tongatapu"},
    FarClockCase{"Kiritimati at +14", {"--lat", "1.87", "--lon", "-157.43", "--date", "2024-07-15"},
                 1.87, -157.43, QDate(2024, 7, 14), 14 * 3600, "clock"},
    // A fixed offset keeps the window's day: that of the date in UTC.
    FarClockCase{"a typed +14:00", {"--lat", "1.87", "--lon", "-157.43", "--offset", "+14:00", "--date", "2024-12-21"},
                 1.87, -157.43, QDate(2024, 12, 21), 14 * 3600, "local"},
    FarClockCase{"a typed +12:45", {"--lat", "-43.95353", "--lon", "-176.55973", "--offset", "+12:45", "--date", "2024-07-15"},
                 -43.95353, -176.55973, QDate(2024, 7, 15), 12 * 3600 + 45 * 60, "local"},
    FarClockCase{"a typed -12:00", {"--lat", "0.19", "--lon", "-176.48", "--offset", "-12:00", "--date", "2024-06-21"},
                 0.19, -176.48, QDate(2024, 6, 21), -12 * 3600, "local"},
    // Prague's mean time, 57 minutes 44 seconds ahead of UTC, until October 1891.
    FarClockCase{"Bratislava in 1890, the locality's own clock", {"--place", "SK - Bratislava", "--date", "1890-06-21"},
                 48.15, 17 + 7 / 60.0 + 1 / 3600.0, QDate(1890, 6, 21), 57 * 60 + 44, "clock"},
    FarClockCase{"Bratislava in 1890 on the zone", {"--place", "SK - Bratislava", "--date", "1890-06-21", "--zone", "Europe/Bratislava"},
                 48.15, 17 + 7 / 60.0 + 1 / 3600.0, QDate(1890, 6, 21), 57 * 60 + 44, "Europe/Bratislava"}));

TEST(CliClockTest, ALocalitysOwnOffsetBeyondTwelveHoursIsNotLost)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chatham.xml"));
    QFile xml(file);
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    // Waitangi at 43°57′13″ S, 176°33′35″ W, the record's clock +12:45.
    xml.write("<?xml version=\"1.0\"?>\n<SuborDat><Riadok><Mesto>NZ - Waitangi</Mesto><Hod>12</Hod><Min>45</Min>"
              "<ZS1>43</ZS1><ZS2>57</ZS2><ZS3>13</ZS3><ZS4>S</ZS4><ZD1>176</ZD1><ZD2>33</ZD2><ZD3>35</ZD3>"
              "<ZD4>W</ZD4></Riadok></SuborDat>\n");
    xml.close();
    const QJsonObject day = JsonRow({"--db", file, "--all-places", "--basis", "local", "--date", "2024-07-15"});
    EXPECT_EQ(day["utcOffset"].toString().toStdString(), "+12:45");
    const std::array<Real, 3> minutes = ChainEvents(-(43 + 57 / 60.0 + 13 / 3600.0), -(176 + 33 / 60.0 + 35 / 3600.0),
                                                    QDate(2024, 7, 15));
    for (int e = 0; e < 3; ++e)
        EXPECT_EQ(day[QLatin1String(eventNames[e])].toString().toStdString(),
                  OnTheClock(minutes[e], QDate(2024, 7, 15), 45900).toStdString())
            << eventNames[e];
}

TEST(CliClockTest, TheResultLineOfAnOffsetWithSecondsShowsTheTrueTime)
{
    const QTemporaryDir folder;
    const TCollectedRun run = RunCollected({"--place", "SK - Bratislava", "--date", "1890-06-21", "--lang", "en"},
                                           CliEnvironment(QDate(2008, 2, 4), folder.filePath(QStringLiteral("x.xml")), QLocale::c()));
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    const std::array<Real, 3> minutes = ChainEvents(48.15, 17 + 7 / 60.0 + 1 / 3600.0, QDate(1890, 6, 21));
    QStringList times;
    for (const Real m : minutes)
        times << OnTheClock(m, QDate(1890, 6, 21), 57 * 60 + 44).mid(11, 8);
    EXPECT_EQ(run.output.toStdString(),
              (QStringLiteral("SK - Bratislava, 21.Jun.1890, [Clock] =>   ") + times.join(QStringLiteral(",   ")) + u'\n')
                  .toStdString());
}

// Which clock a run takes when none is named, and the fields that say so;
// offsets of July 2024 from Python's zoneinfo.
struct BasisCase {
    const char *what;
    QStringList arguments;
    const char *basis;
    const char *zone; // nullptr: a fixed offset
    const char *utcOffset;
};

std::ostream &operator<<(std::ostream &out, const BasisCase &c)
{
    return out << c.what;
}

class CliDefaultBasisTest : public testing::TestWithParam<BasisCase> {};

TEST_P(CliDefaultBasisTest, NamesTheClock)
{
    const BasisCase &c = GetParam();
    const QJsonObject day = JsonRow(c.arguments + QStringList{QStringLiteral("--date"), QStringLiteral("2024-07-01")});
    EXPECT_EQ(day["basis"].toString().toStdString(), c.basis);
    if (c.zone)
        EXPECT_EQ(day["zone"].toString().toStdString(), c.zone);
    else
        EXPECT_TRUE(day["zone"].isNull());
    EXPECT_EQ(day["utcOffset"].toString().toStdString(), c.utcOffset);
    EXPECT_TRUE(day["sunrise"].toString().endsWith(QLatin1String(c.utcOffset)));
}

INSTANTIATE_TEST_SUITE_P(Bases, CliDefaultBasisTest, testing::Values(
    BasisCase{"a locality", {"--place", "SK - Žilina"}, "clock", "Europe/Bratislava", "+02:00"},
    BasisCase{"a typed place", {"--lat", "48.6N", "--lon", "19.1E"}, "clock", "Europe/Bratislava", "+02:00"},
    BasisCase{"a typed place at sea", {"--lat", "0N", "--lon", "20W"}, "clock", "Etc/GMT+1", "-01:00"},
    BasisCase{"a world place", {"--place", "Nuuk"}, "clock", "America/Nuuk", "-01:00"},
    BasisCase{"a typed offset", {"--lat", "48N", "--lon", "17E", "--offset", "+1:00"}, "local", nullptr, "+01:00"},
    BasisCase{"a typed offset and a basis", {"--lat", "48N", "--lon", "17E", "--offset", "+1:00", "--basis", "utc"}, "utc", nullptr, "+00:00"},
    BasisCase{"the locality's own offset", {"--place", "SK - Žilina", "--basis", "local"}, "local", nullptr, "+01:00"},
    // The runs' today is 4 February 2008, when Nuuk's standard time was UTC-3.
    BasisCase{"a world place's standard offset of today", {"--place", "Nuuk", "--basis", "local"}, "local", nullptr, "-03:00"},
    BasisCase{"the window's fixed summer time", {"--place", "SK - Žilina", "--basis", "cest"}, "cest", nullptr, "+02:00"},
    BasisCase{"a zone for every place", {"--place", "SK - Žilina", "--zone", "Asia/Kolkata"}, "Asia/Kolkata", "Asia/Kolkata", "+05:30"},
    BasisCase{"the place's clock named", {"--place", "SK - Žilina", "--basis", "clock"}, "clock", "Europe/Bratislava", "+02:00"}));

// Samoa went from UTC-10 to UTC+14 at the end of 29 December 2011: its
// clocks never showed the 30th.
TEST(CliClockTest, ADayTheClockSkippedHasNoEventsAndSaysWhy)
{
    const QJsonObject day = JsonRow({"--lat", "13.83333S", "--lon", "171.76666W", "--zone", "Pacific/Apia", "--date",
                                     "2011-12-30", "--twilight", "civil"});
    for (const char *event : {"sunrise", "noon", "sunset", "civilDawn", "civilDusk"}) {
        EXPECT_TRUE(day[QLatin1String(event)].isNull()) << event;
        EXPECT_EQ(day[QLatin1String(event) + QStringLiteral("Absent")].toString(), QStringLiteral("skipped-day")) << event;
    }
    for (const char *field : {"utcOffset", "dayLengthSeconds", "dayLength"})
        EXPECT_TRUE(day[QLatin1String(field)].isNull()) << field;
    const QTemporaryDir folder;
    const TCollectedRun line = RunCollected({"--lat", "13.83333S", "--lon", "171.76666W", "--zone", "Pacific/Apia", "--date",
                                             "2011-12-30", "--lang", "en"},
                                            CliEnvironment(QDate(2008, 2, 4), folder.filePath(QStringLiteral("x.xml")), QLocale::c()));
    EXPECT_EQ(line.output.toStdString(), ", 30.Dec.2011, [Clock] =>   N/A,   N/A,   N/A\n");
}

// The Sun's place at moments of the Astronomy Engine fixture, asked for in
// UTC and on a zone's clock (an hour or two ahead in Bratislava).
TEST(CliClockTest, TheSunAtAMomentAgreesWithAstronomyEngine)
{
    for (const sunref::Position &row : sunref::Positions()) {
        const QDateTime utc = QDateTime(QDate(row.year, row.month, row.day), QTime(0, 0), Qt::UTC)
                                  .addSecs(qint64(std::llround(row.minutes * 60)));
        const QDateTime wall = utc.toTimeZone(QTimeZone("Europe/Bratislava"));
        const QString lat = QString::number(double(row.latitude), 'f', 6);
        const QString lon = QString::number(-double(row.longitude), 'f', 6);
        const struct {
            QStringList clock;
            QDateTime reading;
        } clocks[] = {{{"--basis", "utc"}, utc}, {{"--zone", "Europe/Bratislava"}, wall}};
        for (const auto &clock : clocks) {
            const QString at = clock.reading.toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
            const QJsonObject position = JsonRow(QStringList{"--lat", lat, "--lon", lon, "--at", at} + clock.clock);
            EXPECT_TRUE(position["time"].toString().startsWith(at + QStringLiteral(":00"))) << row.line;
            EXPECT_NEAR(position["altitude"].toDouble(), double(row.altitude), double(sunref::AltitudeTolerance) + 1e-4)
                << row.line << " at " << at.toStdString();
            const double turn = std::remainder(position["azimuth"].toDouble() - double(row.azimuth), 360.0);
            EXPECT_LE(std::fabs(turn), double(sunref::AzimuthTolerance(row.altitude)) + 1e-4) << row.line;
        }
    }
}

// By the European Union's rule: summer time from 01:00 UTC on the last
// Sunday of March to 01:00 UTC on the last Sunday of October.
TEST(CliClockTest, AMomentTheClockSkipsOrShowsTwiceIsReadOnce)
{
    const struct {
        const char *reading;
        const char *shown;
    } moments[] = {
        {"2024-03-31T02:30", "2024-03-31T03:30:00+02:00"},
        {"2024-10-27T02:30", "2024-10-27T02:30:00+02:00"},
        {"2024-10-27T03:30:15", "2024-10-27T03:30:15+01:00"},
    };
    for (const auto &moment : moments) {
        const QJsonObject position = JsonRow({"--place", "SK - Bratislava", "--at", moment.reading});
        EXPECT_EQ(position["time"].toString().toStdString(), moment.shown) << moment.reading;
        EXPECT_EQ(position["zone"].toString().toStdString(), "Europe/Bratislava");
    }
}

} // namespace
