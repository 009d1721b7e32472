#include "cli/Cli.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CliTest : public testing::Test {
protected:
    TCliResult run(const QStringList &arguments) const
    {
        TCliEnvironment environment;
        environment.today = QDate(2008, 2, 4);
        // No locality file there: the nine default localities.
        environment.localityFile = folder.filePath(QStringLiteral("lokality.xml"));
        environment.locale = QLocale::c();
        return RunCli(arguments, environment);
    }

    QStringList lines(const QStringList &arguments) const
    {
        const TCliResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
        return result.output.split(QLatin1Char('\n'));
    }

    QTemporaryDir folder;
};

// Seconds between a shown ISO 8601 time and a reference clock time.
double SecondsOff(const QString &shown, const char *reference)
{
    const QDateTime time = QDateTime::fromString(shown.left(19), Qt::ISODate);
    EXPECT_TRUE(time.isValid()) << shown.toStdString();
    return std::abs(time.secsTo(QDateTime::fromString(QLatin1String(reference), Qt::ISODate)));
}

// Reference: PyEphem 4.1.4, the Sun's centre 0.833° below the horizon, no
// pressure; the program's low-precision formulae stay within a minute of it.
constexpr double tolerance = 60;

TEST_F(CliTest, AFebruaryInCsvHasADayPerLineAndTheReferenceTimes)
{
    const QStringList rows = lines({"--place", "SK - Bratislava", "--month", "2024-02", "--csv"});
    ASSERT_EQ(rows.size(), 1 + 29 + 1); // header, 29 days, the end of the last line
    EXPECT_EQ(rows.front(), QStringLiteral("place,date,basis,utc_offset,sunrise,noon,sunset"));
    EXPECT_TRUE(rows.back().isEmpty());
    const struct {
        int row;
        const char *date;
        const char *times[3];
    } references[] = {
        {1, "2024-02-01", {"2024-02-01T07:20:28", "2024-02-01T12:05:00", "2024-02-01T16:50:06"}},
        {15, "2024-02-15", {"2024-02-15T06:59:21", "2024-02-15T12:05:39", "2024-02-15T17:12:38"}},
        {29, "2024-02-29", {"2024-02-29T06:33:58", "2024-02-29T12:03:56", "2024-02-29T17:34:41"}},
    };
    for (const auto &reference : references) {
        const QStringList fields = rows[reference.row].split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), 7) << rows[reference.row].toStdString();
        EXPECT_EQ(fields[0], QStringLiteral("SK - Bratislava"));
        EXPECT_EQ(fields[1], QLatin1String(reference.date));
        EXPECT_EQ(fields[2], QStringLiteral("cet"));
        EXPECT_EQ(fields[3], QStringLiteral("+01:00"));
        for (int event = 0; event < 3; ++event) {
            EXPECT_TRUE(fields[4 + event].endsWith(QStringLiteral("+01:00"))) << fields[4 + event].toStdString();
            EXPECT_LE(SecondsOff(fields[4 + event], reference.times[event]), tolerance) << reference.date;
        }
    }
}

TEST_F(CliTest, AZoneTakesItsOffsetOnEachDayAcrossBothChanges)
{
    const struct {
        const char *month;
        int beforeRow;
        const char *before;
        const char *after;
        const char *sunriseAfter; // reference, on the day of the change
    } changes[] = {
        {"2024-03", 30, "+01:00", "+02:00", "2024-03-31T06:31:11"},
        {"2024-10", 26, "+02:00", "+01:00", "2024-10-27T06:29:35"},
    };
    for (const auto &change : changes) {
        const QStringList rows =
            lines({"--place", "SK - Bratislava", "--month", change.month, "--zone", "Europe/Bratislava", "--csv"});
        ASSERT_GT(rows.size(), change.beforeRow + 1);
        const QStringList before = rows[change.beforeRow].split(QLatin1Char(','));
        const QStringList after = rows[change.beforeRow + 1].split(QLatin1Char(','));
        EXPECT_EQ(before[2], QStringLiteral("Europe/Bratislava"));
        EXPECT_EQ(before[3], QLatin1String(change.before)) << change.month;
        EXPECT_EQ(after[3], QLatin1String(change.after)) << change.month;
        EXPECT_TRUE(after[4].endsWith(QLatin1String(change.after)));
        EXPECT_LE(SecondsOff(after[4], change.sunriseAfter), tolerance) << change.month;
    }
}

TEST_F(CliTest, JsonTellsPolarDayFromPolarNight)
{
    const struct {
        const char *date;
        const char *noEvent;
    } days[] = {{"2024-06-21", "polar-day"}, {"2024-12-21", "polar-night"}};
    for (const auto &day : days) {
        const TCliResult result = run({"--lat", "78N", "--lon", "15.6E", "--date", day.date, "--json"});
        ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
        const QJsonArray rows = QJsonDocument::fromJson(result.output.toUtf8()).array();
        ASSERT_EQ(rows.size(), 1);
        const QJsonObject row = rows[0].toObject();
        EXPECT_EQ(row[QStringLiteral("sunrise")].toString(), QLatin1String(day.noEvent));
        EXPECT_EQ(row[QStringLiteral("sunset")].toString(), QLatin1String(day.noEvent));
        EXPECT_TRUE(row[QStringLiteral("noon")].toString().startsWith(QLatin1String(day.date)));
        EXPECT_DOUBLE_EQ(row[QStringLiteral("latitude")].toDouble(), 78);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("longitude")].toDouble(), 15.6);
    }
}

TEST_F(CliTest, CsvKeepsEveryFieldOfAPlaceWithoutANameAndQuotesOneWithACommaInIt)
{
    const QStringList unnamed = lines({"--lat", "78N", "--lon", "15.6E", "--date", "2024-12-21", "--csv"});
    ASSERT_EQ(unnamed.size(), 3);
    EXPECT_TRUE(unnamed[1].startsWith(QStringLiteral(",2024-12-21,cet,+01:00,polar-night,2024-12-21T")))
        << unnamed[1].toStdString();
    EXPECT_TRUE(unnamed[1].endsWith(QStringLiteral(",polar-night"))) << unnamed[1].toStdString();
    const QStringList named = lines({"--lat", "48N", "--lon", "17E", "--name", "Zvolen, \"stred\"", "--csv"});
    ASSERT_EQ(named.size(), 3);
    EXPECT_TRUE(named[1].startsWith(QStringLiteral("\"Zvolen, \"\"stred\"\"\",2008-02-04,"))) << named[1].toStdString();
}

TEST_F(CliTest, AMonthOfTextEndsWithAnEmptyLineAndADayWithout)
{
    const QStringList month = lines({"--place", "SK - Košice", "--month", "2100-02", "--lang", "en"});
    ASSERT_EQ(month.size(), 28 + 2);
    EXPECT_TRUE(month[0].startsWith(QStringLiteral("SK - Košice, 01.Feb.2100, [CET] =>   "))) << month[0].toStdString();
    EXPECT_TRUE(month[28].isEmpty());
    const QStringList day = lines({"--place", "SK - Košice", "--date", "2100-02-03"});
    ASSERT_EQ(day.size(), 2);
    EXPECT_TRUE(day[0].startsWith(QStringLiteral("SK - Košice, 03.Feb.2100, [SEČ] =>   "))) << day[0].toStdString();
}

TEST_F(CliTest, EasterAndTheMoonAsTheWindowTellsThem)
{
    EXPECT_EQ(run({"--easter", "2019", "--lang", "hu"}).output, QStringLiteral("2019 évben a Húsvétvasárnap dátuma ÁPRILIS 21.\n"));
    EXPECT_EQ(run({"--easter", "2008", "--csv"}).output, QStringLiteral("year,easter\n2008,2008-03-23\n"));
    // 14 January 2006 was a full Moon: the full Moon's picture.
    const QStringList moon = run({"--moon", "2006-01-14"}).output.trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(moon.size(), 3);
    EXPECT_EQ(moon[0], QStringLiteral("2006-01-14"));
    EXPECT_EQ(moon[2], QStringLiteral("13"));
}

struct BadCase {
    const char *what;
    QStringList arguments;
    const char *message; // a part of the one line on standard error
};

std::ostream &operator<<(std::ostream &out, const BadCase &c)
{
    return out << c.what;
}

class CliBadInputTest : public CliTest, public testing::WithParamInterface<BadCase> {};

TEST_P(CliBadInputTest, GivesOneLineAndExitCodeTwo)
{
    const TCliResult result = run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.output.isEmpty()) << result.output.toStdString();
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("orvik-cli: "))) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().message))) << result.error.toStdString();
    EXPECT_EQ(result.error.count(QLatin1Char('\n')), 1) << result.error.toStdString();
    EXPECT_TRUE(result.error.endsWith(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Arguments, CliBadInputTest, testing::Values(
    BadCase{"no place", {"--date", "2024-01-01"}, "no place given"},
    BadCase{"unknown option", {"--places", "x"}, "Unknown option"},
    BadCase{"missing value", {"--place"}, "Missing value"},
    BadCase{"unknown place", {"--place", "SK - Zvolen"}, "no place \"SK - Zvolen\""},
    BadCase{"impossible date", {"--place", "SK - Poprad", "--date", "2023-02-29"}, "no such day"},
    BadCase{"date out of range", {"--place", "SK - Poprad", "--date", "0000-01-01"}, "outside 1-9999"},
    BadCase{"not a date", {"--place", "SK - Poprad", "--date", "21.6.2006"}, "YYYY-MM-DD"},
    BadCase{"no such month", {"--place", "SK - Poprad", "--month", "2024-13"}, "no such month"},
    BadCase{"two spans", {"--place", "SK - Poprad", "--month", "2024-01", "--year", "2024"}, "only one of"},
    BadCase{"unknown basis", {"--place", "SK - Poprad", "--basis", "gmt"}, "--basis \"gmt\""},
    BadCase{"unknown zone", {"--place", "SK - Poprad", "--zone", "Europe/Atlantis"}, "no such time zone"},
    BadCase{"zone beyond twelve hours", {"--place", "SK - Poprad", "--zone", "Pacific/Kiritimati"}, "at most 12"},
    BadCase{"latitude beyond the pole", {"--lat", "91N", "--lon", "0E"}, "--lat \"91N\""},
    BadCase{"latitude with a longitude letter", {"--lat", "48E", "--lon", "0E"}, "not a latitude"},
    BadCase{"minutes of sixty", {"--lat", "48:60N", "--lon", "0E"}, "not a latitude"},
    BadCase{"longitude alone", {"--lon", "19E"}, "both --lat and --lon"},
    BadCase{"offset of thirteen hours", {"--lat", "0N", "--lon", "0E", "--offset", "+13:00"}, "--offset"},
    BadCase{"offset minutes past 45", {"--lat", "0N", "--lon", "0E", "--offset", "+1:50"}, "--offset"},
    BadCase{"offset for a file's place", {"--place", "SK - Poprad", "--offset", "+1:00"}, "--offset is for"},
    BadCase{"unknown language", {"--place", "SK - Poprad", "--lang", "de"}, "--lang \"de\""},
    BadCase{"two formats", {"--place", "SK - Poprad", "--csv", "--json"}, "only one of"},
    BadCase{"easter with a place", {"--easter", "2024", "--place", "SK - Poprad"}, "does not go with"},
    BadCase{"easter out of range", {"--easter", "10000"}, "not a year"},
    BadCase{"a stray argument", {"--place", "SK - Poprad", "now"}, "unexpected argument"},
    BadCase{"a line break in an unknown option", {"--lat\n48N"}, "Unknown option 'lat\\n48N'"},
    BadCase{"a line break in a value", {"--place", "SK -\r\nZ\x01"}, "no place \"SK -\\r\\nZ\\u0001\""},
    BadCase{"a device as the locality file", {"--db", "/dev/zero", "--all-places"}, "\"/dev/zero\" is not a file"},
    BadCase{"a folder as the locality file", {"--db", "/tmp", "--all-places"}, "\"/tmp\" is not a file"},
    BadCase{"a date twice", {"--place", "SK - Poprad", "--date", "2024-01-01", "--date", "2024-01-02"}, "more than once"}));

TEST_F(CliTest, ADamagedLocalityFileIsReportedAndLeftAlone)
{
    const QString path = folder.filePath(QStringLiteral("damaged.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<SuborDat><Riadok><Mesto>X</Mesto></Riadok>");
    file.close();
    const TCliResult result = run({"--db", path, "--all-places"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.output.isEmpty());
    EXPECT_TRUE(result.error.contains(QStringLiteral("damaged"))) << result.error.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("damaged.xml")});
}

} // namespace
