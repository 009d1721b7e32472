/*
 * Runs orvik-cli inside the test process in a fixed environment and checks exit codes, output and
 * error text against reference values, against the other output formats and against the
 * documentation. CliTest passes argument lists to RunCollected; CSV that comes back goes through
 * ParseCsv into TCsv, to be read by row and column name, and JSON through Qt's own parser. Tables
 * of cases feed the parameterized fixtures, which derive from CliTest and so share its
 * environment. No test leans on another: GoogleTest builds a new fixture, with its own temporary
 * folder, for each one.
 */
#include "CliRun.h"

#include "cli/Output.h"
#include "cli/Request.h"
#include "localities/Locality.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// The fixture pins what would otherwise vary between machines and days: today is 4 February 2008,
// the locale is C, and the locality file lies in a folder of the test's own. A run without a date
// option therefore shows 2008-02-04.
class CliTest : public testing::Test {
protected:
    TCollectedRun run(const QStringList &arguments) const
    {
        // No locality file there: the nine default localities.
        return RunCollected(arguments, CliEnvironment(QDate(2008, 2, 4), folder.filePath(QStringLiteral("lokality.xml")), QLocale::c()));
    }

    // Splits at line feeds, so output that ends with one gives an empty last element: a single
    // result line comes back as two elements. The expected sizes below count that extra one.
    QStringList lines(const QStringList &arguments) const
    {
        const TCollectedRun result = run(arguments);
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions return without a value and
        // fit only functions that return void. The caller still gets the lines of a failed run.
        EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
        return result.output.split(QLatin1Char('\n'));
    }

    // Made new for each test and deleted with the fixture, so files that one test writes are never
    // seen by the next.
    QTemporaryDir folder;
};

// Seconds between a shown ISO 8601 time and a reference clock time.
double SecondsOff(const QString &shown, const char *reference)
{
    // The first 19 characters are the date and clock time without the offset:
    // "2024-02-01T07:20:28+01:00" becomes "2024-02-01T07:20:28". Only clock readings are compared
    // here, so a caller has to check the offset by itself.
    const QDateTime time = QDateTime::fromString(shown.left(19), Qt::ISODate);
    // secsTo gives 0 when either time is invalid, which would look like a perfect match; the shown
    // time is therefore checked first.
    EXPECT_TRUE(time.isValid()) << shown.toStdString();
    return std::abs(time.secsTo(QDateTime::fromString(QLatin1String(reference), Qt::ISODate)));
}

// Reference: PyEphem 4.1.4, the Sun's centre 0.833° below the horizon, no
// pressure; the program's low-precision formulae stay within a minute of it.
constexpr double tolerance = 60;

// RFC 4180 read by hand: rows of fields, quotes and doubled quotes undone.
QList<QStringList> ParseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // True between an opening quote and its closing one. It carries over line feeds, so a quoted
    // field may span several lines of the text.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A quote inside quoted text is either half of a doubled one or the end. Looking one
            // character ahead decides, with the size checked first because the closing quote may
            // be the text's last character. The increment skips the second half: "a""b" in quotes
            // gives a"b.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            // A comma ends the field even when nothing was collected, so a line that starts with a
            // comma has an empty first field and the columns keep their places.
            row << field;
            field.clear();
        } else if (c == u'\n') {
            // The last field of a line has no comma after it, so it is added here. The finished
            // row is copied into rows before row is cleared for the next line.
            rows << (row << field);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // Rows are stored only at a line feed. Whatever is still held in row or field after the loop
    // belongs to a last line without its end, or to a quote left open, and is missing from the
    // result.
    EXPECT_TRUE(row.isEmpty() && field.isEmpty()) << "the last line has no line end";
    return rows;
}

// A CSV table by its header's names.
class TCsv {
public:
    explicit TCsv(const QString &text)
        : m_rows(ParseCsv(text))
    {
        // Empty text gives no rows, not even a header, and Rows() is then -1. A constructor cannot
        // hold a fatal assertion, so this only records the failure.
        EXPECT_FALSE(m_rows.isEmpty());
    }
    // Counts the rows of data, without the header.
    qsizetype Rows() const { return m_rows.size() - 1; }
    // Row 0 is the first row of data, one below the header in m_rows. The column is looked up by
    // its name, so callers don't depend on the order of columns.
    QString At(qsizetype row, const char *name) const
    {
        const qsizetype column = m_rows.front().indexOf(QLatin1String(name));
        EXPECT_GE(column, 0) << name;
        // A row with a cell too many or too few would shift values under the wrong names, so its
        // width is compared with the header's on every read.
        EXPECT_EQ(m_rows[row + 1].size(), m_rows.front().size()) << "row " << row;
        // value() gives an empty string for a cell past the row's end, so a short row is reported
        // above and doesn't end the test program.
        return column >= 0 ? m_rows[row + 1].value(column) : QString();
    }
    QStringList Header() const { return m_rows.front(); }

private:
    QList<QStringList> m_rows;
};

// These are both CSV column names and JSON keys, and with "Absent" added they name the reason's
// field. The arrays of times and reasons in the tables below follow this same order, so one index
// serves for all.
const char *const eventNames[] = {"sunrise", "noon", "sunset"};

TEST_F(CliTest, AFebruaryInCsvHasADayPerLineAndTheReferenceTimes)
{
    const TCollectedRun result = run({"--place", "SK - Bratislava", "--month", "2024-02", "--csv"});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    // The comparison includes the header's line feed, so a column added, moved or renamed fails
    // here. The lookups by name through TCsv would not notice a new or moved column.
    EXPECT_TRUE(result.output.startsWith(QStringLiteral(
        "place,latitude,longitude,date,basis,zone,utcOffset,sunrise,noon,sunset,sunriseAbsent,noonAbsent,sunsetAbsent,"
        "dayLengthSeconds,dayLength\n")));
    const TCsv csv(result.output);
    // 2024 is a leap year, so February has 29 rows. Row n holds day n + 1, which is why the
    // references use rows 0, 14 and 28. The assertion is fatal because the loop below reads up to
    // row 28.
    ASSERT_EQ(csv.Rows(), 29);
    const struct {
        int row;
        const char *date;
        const char *times[3];
    } references[] = {
        {0, "2024-02-01", {"2024-02-01T07:20:28", "2024-02-01T12:05:00", "2024-02-01T16:50:06"}},
        {14, "2024-02-15", {"2024-02-15T06:59:21", "2024-02-15T12:05:39", "2024-02-15T17:12:38"}},
        {28, "2024-02-29", {"2024-02-29T06:33:58", "2024-02-29T12:03:56", "2024-02-29T17:34:41"}},
    };
    for (const auto &reference : references) {
        EXPECT_EQ(csv.At(reference.row, "place"), QStringLiteral("SK - Bratislava"));
        // The default locality: 48°9′0″ N, 17°7′1″ E.
        EXPECT_NEAR(csv.At(reference.row, "latitude").toDouble(), 48.15, 1e-9);
        // The divisors are floating-point because 7 / 60 in integers would be 0. The sum is about
        // 17.116944 degrees.
        EXPECT_NEAR(csv.At(reference.row, "longitude").toDouble(), 17 + 7 / 60.0 + 1 / 3600.0, 1e-9);
        EXPECT_EQ(csv.At(reference.row, "date"), QLatin1String(reference.date));
        // The place's own clock, Central European Time in February.
        EXPECT_EQ(csv.At(reference.row, "basis"), QStringLiteral("clock"));
        EXPECT_EQ(csv.At(reference.row, "zone"), QStringLiteral("Europe/Bratislava"));
        EXPECT_EQ(csv.At(reference.row, "utcOffset"), QStringLiteral("+01:00"));
        for (int event = 0; event < 3; ++event) {
            const QString time = csv.At(reference.row, eventNames[event]);
            EXPECT_TRUE(time.endsWith(QStringLiteral("+01:00"))) << time.toStdString();
            // The reference holds the date as well as the time, so an event shown on the wrong day
            // is off by about 86400 seconds and fails.
            EXPECT_LE(SecondsOff(time, reference.times[event]), tolerance) << reference.date;
            // The joined name is a temporary string that lives until the end of the whole
            // statement, so the pointer from c_str() is still valid while At uses it.
            EXPECT_TRUE(csv.At(reference.row, (eventNames[event] + std::string("Absent")).c_str()).isEmpty());
        }
    }
}

TEST_F(CliTest, AZoneTakesItsOffsetOnEachDayAcrossBothChanges)
{
    // beforeRow counts from 0: in March row 29 is the 30th and row 30 the 31st, the day of the
    // change; in October row 25 is the 26th and row 26 the 27th. The day of the change already
    // shows the new offset.
    const struct {
        const char *month;
        int beforeRow;
        const char *before;
        const char *after;
        const char *sunriseAfter; // reference, on the day of the change
    } changes[] = {
        {"2024-03", 29, "+01:00", "+02:00", "2024-03-31T06:31:11"},
        {"2024-10", 25, "+02:00", "+01:00", "2024-10-27T06:29:35"},
    };
    for (const auto &change : changes) {
        const TCsv csv(run({"--place", "SK - Bratislava", "--month", change.month, "--zone", "Europe/Bratislava", "--csv"}).output);
        // The highest row read is beforeRow + 1, so there must be more rows than that: March has
        // 31, and 31 > 30.
        ASSERT_GT(csv.Rows(), change.beforeRow + 1);
        // With --zone the basis column holds the zone's name as it was given, where a run without
        // a basis option has "clock".
        EXPECT_EQ(csv.At(change.beforeRow, "basis"), QStringLiteral("Europe/Bratislava"));
        EXPECT_EQ(csv.At(change.beforeRow, "utcOffset"), QLatin1String(change.before)) << change.month;
        EXPECT_EQ(csv.At(change.beforeRow + 1, "utcOffset"), QLatin1String(change.after)) << change.month;
        const QString sunrise = csv.At(change.beforeRow + 1, "sunrise");
        EXPECT_TRUE(sunrise.endsWith(QLatin1String(change.after)));
        EXPECT_LE(SecondsOff(sunrise, change.sunriseAfter), tolerance) << change.month;
    }
}

// Days on which an event has no time, and why: the Sun above or below the
// horizon all day at 78° N, and times that fall outside the years 1-9999 at
// the date line on the calendar's first and last day (solar noon there lies
// within minutes of midnight UTC, sunrise and sunset six hours from it).
struct AbsenceCase {
    const char *what;
    QStringList arguments;
    const char *absent[3]; // sunrise, noon, sunset; nullptr: the event has a time
};

// GoogleTest finds this operator through the type's namespace and prints the case's description
// when it fails; without it the message would show the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const AbsenceCase &c)
{
    return out << c.what;
}

// At 180° E solar noon of 1 January of year 1 falls just after 00:00 UTC and sunset near 06:00,
// but sunrise near 18:00 of the day before, which the calendar lacks. At 180° W on 31 December
// 9999 sunrise is near 18:00 UTC, while noon falls just after midnight and so, like sunset, on a
// day past the end. The case with every twilight shows that the option leaves the three events'
// own reasons as they are.
const AbsenceCase absenceCases[] = {
    {"polar day", {"--lat", "78N", "--lon", "15.6E", "--date", "2024-06-21"}, {"polar-day", nullptr, "polar-day"}},
    {"polar night", {"--lat", "78N", "--lon", "15.6E", "--date", "2024-12-21"}, {"polar-night", nullptr, "polar-night"}},
    {"polar day with every twilight", {"--lat", "78N", "--lon", "15.6E", "--date", "2024-06-21", "--twilight", "all"},
     {"polar-day", nullptr, "polar-day"}},
    {"an ordinary day", {"--lat", "48N", "--lon", "17E", "--date", "2024-03-20"}, {nullptr, nullptr, nullptr}},
    {"sunrise before the first day", {"--lat", "0N", "--lon", "180E", "--date", "0001-01-01", "--basis", "utc"},
     {"outside-calendar", nullptr, nullptr}},
    {"noon and sunset after the last day", {"--lat", "0N", "--lon", "180W", "--date", "9999-12-31", "--basis", "utc"},
     {nullptr, "outside-calendar", "outside-calendar"}},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one that CliTest already has.
class CliAbsenceTest : public CliTest, public testing::WithParamInterface<AbsenceCase> {};

TEST_P(CliAbsenceTest, JsonHasATimeStringOrNullAndTheReasonBeside)
{
    const TCollectedRun result = run(GetParam().arguments + QStringList{QStringLiteral("--json")});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    QJsonParseError error;
    const QJsonArray rows = QJsonDocument::fromJson(result.output.toUtf8(), &error).array();
    // Text that doesn't parse gives an empty array, so the parser's own message is shown before
    // the size is looked at.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    for (int event = 0; event < 3; ++event) {
        const QJsonValue time = row[QLatin1String(eventNames[event])];
        const QJsonValue absent = row[QLatin1String(eventNames[event]) + QStringLiteral("Absent")];
        // The table's pointer chooses the branch: a reason demands null for the time and the
        // reason's text beside it, nullptr demands a time and a null reason.
        if (const char *reason = GetParam().absent[event]) {
            // A key that is missing reads as undefined, for which isNull() is false. The key must
            // therefore be there with null as its value.
            EXPECT_TRUE(time.isNull()) << eventNames[event];
            EXPECT_EQ(absent.toString(), QLatin1String(reason)) << eventNames[event];
        } else {
            ASSERT_TRUE(time.isString()) << eventNames[event];
            EXPECT_TRUE(QDateTime::fromString(time.toString(), Qt::ISODate).isValid()) << time.toString().toStdString();
            EXPECT_TRUE(absent.isNull()) << eventNames[event];
        }
    }
}

TEST_P(CliAbsenceTest, CsvHasTheSameValuesWithEmptyCellsForNone)
{
    // The same arguments run twice, once for each format, and the JSON object then serves as the
    // reference for the CSV row.
    const TCollectedRun json = run(GetParam().arguments + QStringList{QStringLiteral("--json")});
    const QJsonObject object = QJsonDocument::fromJson(json.output.toUtf8()).array()[0].toObject();
    const TCsv csv(run(GetParam().arguments + QStringList{QStringLiteral("--csv")}).output);
    ASSERT_EQ(csv.Rows(), 1);
    QStringList names = csv.Header();
    names.sort();
    // Comparing the whole sorted lists catches a field that only one format has, in either
    // direction. The header is copied before sorting, so the loop below still sees the columns.
    EXPECT_EQ(names, object.keys()); // which Qt keeps sorted
    for (const QString &name : csv.Header()) {
        const QJsonValue value = object[name];
        const QString cell = csv.At(0, name.toLatin1().constData());
        // JSON null stands for an empty cell. Numbers are compared as numbers, since the two
        // formats may spell the same value differently; both spellings must read back as exactly
        // the same double.
        if (value.isNull())
            EXPECT_TRUE(cell.isEmpty()) << name.toStdString();
        else if (value.isDouble())
            EXPECT_EQ(cell.toDouble(), value.toDouble()) << name.toStdString();
        else
            EXPECT_EQ(cell, value.toString()) << name.toStdString();
    }
}

// Each case runs through both tests of the fixture.
INSTANTIATE_TEST_SUITE_P(Days, CliAbsenceTest, testing::ValuesIn(absenceCases));

TEST_F(CliTest, CsvKeepsEveryFieldOfAPlaceWithoutANameAndQuotesOneWithACommaInIt)
{
    const QStringList unnamed = lines({"--lat", "78N", "--lon", "15.6E", "--date", "2024-12-21", "--csv"});
    // The header, one row, and the empty element after the last line feed.
    ASSERT_EQ(unnamed.size(), 3);
    // The leading comma is the empty place name. The two commas after the offset enclose the empty
    // sunrise cell, and noon follows with its time even in the polar night.
    EXPECT_TRUE(unnamed[1].startsWith(QStringLiteral(",78,15.6,2024-12-21,clock,Arctic/Longyearbyen,+01:00,,2024-12-21T")))
        << unnamed[1].toStdString();
    // These are the reasons for sunrise, noon and sunset, the middle one empty because noon has a
    // time, then a day length of zero in both forms.
    EXPECT_TRUE(unnamed[1].endsWith(QStringLiteral(",polar-night,,polar-night,0,00:00:00"))) << unnamed[1].toStdString();
    // The name has a comma, quotes and a line feed, each of which forces quoting. The line feed
    // also rules out lines(), which would cut the row in two.
    const QString name = QStringLiteral("Zvolen, \"stred\"\nnový riadok");
    const TCollectedRun named = run({"--lat", "48N", "--lon", "17E", "--name", name, "--csv"});
    EXPECT_TRUE(named.output.contains(QStringLiteral("\n\"Zvolen, \"\"stred\"\"\nnový riadok\",48,17,2008-02-04,")))
        << named.output.toStdString();
    EXPECT_EQ(TCsv(named.output).At(0, "place"), name);
    // JSON's own reader gives the name back.
    const TCollectedRun json = run({"--lat", "48N", "--lon", "17E", "--name", name + QChar(u'\x01'), "--json"});
    // JSON forbids a raw control character inside a string, so U+0001 must be written as an
    // escape; the parser would otherwise refuse the text and the name would come back empty.
    EXPECT_EQ(QJsonDocument::fromJson(json.output.toUtf8()).array()[0].toObject()[QStringLiteral("place")].toString(),
              name + QChar(u'\x01'));
}

TEST_F(CliTest, ManyPlacesAndDaysComeInOrderInEveryFormat)
{
    const QStringList arguments{"--all-places", "--from", "2024-01-30", "--to", "2024-03-02"};
    const QVector<TLocality> defaults = DefaultLocalities();
    // The days are 2 in January, 29 in February and 2 in March, 33 for each place; nine places
    // would give 297 rows.
    const int days = 1 + 29 + 2 + 1; // 30-31 January, February, 1-2 March
    const TCollectedRun json = run(arguments + QStringList{QStringLiteral("--json")});
    QJsonParseError error;
    const QJsonArray array = QJsonDocument::fromJson(json.output.toUtf8(), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_EQ(array.size(), defaults.size() * days);
    const QStringList ndjson = run(arguments + QStringList{QStringLiteral("--ndjson")}).output.split(u'\n');
    // One line for each object, and the empty element after the last line feed.
    ASSERT_EQ(ndjson.size(), array.size() + 1);
    EXPECT_TRUE(ndjson.back().isEmpty());
    const TCsv csv(run(arguments + QStringList{QStringLiteral("--csv")}).output);
    ASSERT_EQ(csv.Rows(), array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject object = array[i].toObject();
        // Places form the outer order and days the inner one. With 33 days, row 35 is the second
        // place (35 / 33 = 1) on its third day (35 % 33 = 2), 1 February.
        const QString place = defaults[i / days][lfMesto];
        const QString date = QDate(2024, 1, 30).addDays(i % days).toString(Qt::ISODate);
        ASSERT_EQ(object[QStringLiteral("place")].toString(), place) << i;
        ASSERT_EQ(object[QStringLiteral("date")].toString(), date) << i;
        // Parsed objects are compared, not text, so spacing and the order of keys don't matter.
        // Fatal assertions stop at the first wrong row instead of reporting hundreds.
        ASSERT_EQ(QJsonDocument::fromJson(ndjson[i].toUtf8()).object(), object) << i;
        ASSERT_EQ(csv.At(i, "place"), place) << i;
        ASSERT_EQ(csv.At(i, "date"), date) << i;
    }
}

TEST_F(CliTest, ARangeWritesEachDayOnceWithoutMonthEnds)
{
    const QStringList range = lines({"--place", "SK - Košice", "--from", "2024-01-31", "--to", "2024-02-02", "--lang", "en"});
    // Three days and the empty element after the last line feed. The range crosses from January
    // into February, so an empty line at the month's end would make it longer.
    ASSERT_EQ(range.size(), 3 + 1);
    EXPECT_TRUE(range[0].startsWith(QStringLiteral("SK - Košice, 31.Jan.2024, "))) << range[0].toStdString();
    EXPECT_TRUE(range[1].startsWith(QStringLiteral("SK - Košice, 01.Feb.2024, "))) << range[1].toStdString();
    EXPECT_TRUE(range[2].startsWith(QStringLiteral("SK - Košice, 02.Feb.2024, "))) << range[2].toStdString();
    // The whole calendar is a range like any other: its first and last day.
    const TCsv edges(run({"--lat", "48N", "--lon", "17E", "--from", "9999-12-30", "--to", "9999-12-31", "--csv"}).output);
    // The range ends on the calendar's last day, after which there is no day to step to, and still
    // gives exactly two rows.
    ASSERT_EQ(edges.Rows(), 2);
    EXPECT_EQ(edges.At(1, "date"), QStringLiteral("9999-12-31"));
}

struct ZoneCase {
    const char *zone;
    const char *offsetOnTheDay; // 2024-07-01
};

std::ostream &operator<<(std::ostream &out, const ZoneCase &c)
{
    return out << c.zone;
}

// Takes run() from CliTest and one zone with its offset as the parameter.
class CliZoneTest : public CliTest, public testing::WithParamInterface<ZoneCase> {};

// Names of the zone database itself, links among them; offsets of July 2024
// from the zones' rules.
TEST_P(CliZoneTest, TakesTheDatabasesNames)
{
    const TCsv csv(run({"--lat", "48N", "--lon", "17E", "--date", "2024-07-01", "--zone", GetParam().zone, "--csv"}).output);
    ASSERT_EQ(csv.Rows(), 1);
    // A link such as US/Eastern must come back under the name that was asked for, not under that
    // of the zone it points to.
    EXPECT_EQ(csv.At(0, "basis"), QLatin1String(GetParam().zone));
    EXPECT_EQ(csv.At(0, "utcOffset"), QLatin1String(GetParam().offsetOnTheDay));
}

// Names of the form Etc/GMT+5 count hours west of Greenwich as positive, so this one is five hours
// behind UTC. In July the zones that keep summer time show it, as Europe/Bratislava does with
// +02:00.
INSTANTIATE_TEST_SUITE_P(Zones, CliZoneTest, testing::Values(
    ZoneCase{"Europe/Bratislava", "+02:00"}, ZoneCase{"Etc/UTC", "+00:00"}, ZoneCase{"UTC", "+00:00"},
    ZoneCase{"US/Eastern", "-04:00"}, ZoneCase{"Europe/Kiev", "+03:00"}, ZoneCase{"Asia/Kolkata", "+05:30"},
    ZoneCase{"Etc/GMT+5", "-05:00"}));

TEST_F(CliTest, AMonthOfTextEndsWithAnEmptyLineAndADayWithout)
{
    const QStringList month = lines({"--place", "SK - Košice", "--month", "2100-02", "--lang", "en"});
    // 2100 is no leap year, being divisible by 100 but not by 400, so February has 28 lines. The
    // empty line after the month and the element after the last line feed make 30.
    ASSERT_EQ(month.size(), 28 + 2);
    EXPECT_TRUE(month[0].startsWith(QStringLiteral("SK - Košice, 01.Feb.2100, [Clock] =>   "))) << month[0].toStdString();
    EXPECT_TRUE(month[28].isEmpty());
    const QStringList day = lines({"--place", "SK - Košice", "--date", "2100-02-03"});
    ASSERT_EQ(day.size(), 2);
    // Without --lang the basis is named in Slovak, even though the environment's locale is C.
    EXPECT_TRUE(day[0].startsWith(QStringLiteral("SK - Košice, 03.Feb.2100, [zákonný] =>   "))) << day[0].toStdString();
    const QStringList fixed = lines({"--place", "SK - Košice", "--date", "2100-02-03", "--basis", "cet", "--lang", "hu"});
    EXPECT_TRUE(fixed[0].startsWith(QStringLiteral("SK - Košice, 03.Feb.2100, [CET] =>   "))) << fixed[0].toStdString();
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
    // Held as UTF-8 and looked for anywhere in the line, so a case names just the words that tell
    // its error from the others.
    const char *message; // a part of the one line on standard error
};

std::ostream &operator<<(std::ostream &out, const BadCase &c)
{
    return out << c.what;
}

class CliBadInputTest : public CliTest, public testing::WithParamInterface<BadCase> {};

// Bad arguments must leave standard output empty, so that a script never takes part of a result
// for a whole one.
TEST_P(CliBadInputTest, GivesOneLineAndExitCodeTwo)
{
    const TCollectedRun result = run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.output.isEmpty()) << result.output.toStdString();
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("orvik-cli: "))) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().message))) << result.error.toStdString();
    // Exactly one line feed, and that at the end, means that a line break within an argument must
    // reach the message as an escape and not as itself.
    EXPECT_EQ(result.error.count(QLatin1Char('\n')), 1) << result.error.toStdString();
    EXPECT_TRUE(result.error.endsWith(QLatin1Char('\n')));
}

// In the cases with a line break the argument holds the real character, while the message expects
// a backslash and a letter, written with a doubled backslash here. /dev/zero never ends, so it has
// to be refused before it is read. Offsets run from -12:00 to +14:00, hence the different limits
// for east and west. GoogleTest numbers these cases by position, so one put in the middle changes
// the names of those after it.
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
    BadCase{"unknown zone", {"--place", "SK - Poprad", "--zone", "Europe/Atlantis"}, "not a time zone of this system"},
    BadCase{"a zone's abbreviation", {"--place", "SK - Poprad", "--zone", "CEST"}, "--zone \"CEST\": not a time zone"},
    BadCase{"a Slovak abbreviation", {"--place", "SK - Poprad", "--zone", "SEC"}, "--zone \"SEC\": not a time zone"},
    BadCase{"a city alone", {"--place", "SK - Poprad", "--zone", "Bratislava"}, "the nearest: Europe/Bratislava"},
    BadCase{"a zone in lower case", {"--place", "SK - Poprad", "--zone", "europe/bratislava"}, "the nearest: Europe/Bratislava"},
    BadCase{"a POSIX rule", {"--place", "SK - Poprad", "--zone", "CET-1CEST,M3.5.0,M10.5.0/3"}, "not a time zone"},
    BadCase{"latitude beyond the pole", {"--lat", "91N", "--lon", "0E"}, "--lat \"91N\""},
    BadCase{"latitude with a longitude letter", {"--lat", "48E", "--lon", "0E"}, "not a latitude"},
    BadCase{"minutes of sixty", {"--lat", "48:60N", "--lon", "0E"}, "not a latitude"},
    BadCase{"longitude alone", {"--lon", "19E"}, "both --lat and --lon"},
    BadCase{"offset past fourteen hours", {"--lat", "0N", "--lon", "0E", "--offset", "+14:30"}, "from -12:00 to +14:00"},
    BadCase{"offset past twelve hours west", {"--lat", "0N", "--lon", "0E", "--offset", "-12:15"}, "--offset \"-12:15\""},
    BadCase{"offset minutes of sixty", {"--lat", "0N", "--lon", "0E", "--offset", "+1:60"}, "--offset"},
    BadCase{"offset for a file's place", {"--place", "SK - Poprad", "--offset", "+1:00"}, "--offset is for"},
    BadCase{"unknown language", {"--place", "SK - Poprad", "--lang", "de"}, "--lang \"de\""},
    BadCase{"two formats", {"--place", "SK - Poprad", "--csv", "--json"}, "only one of"},
    BadCase{"easter with a place", {"--easter", "2024", "--place", "SK - Poprad"}, "does not go with"},
    BadCase{"easter out of range", {"--easter", "10000"}, "not a year"},
    BadCase{"a year with a line break", {"--place", "SK - Poprad", "--year", "2024\n"}, "--year \"2024\\n\": not a year"},
    BadCase{"easter with a line break", {"--easter", "2024\n"}, "--easter \"2024\\n\": not a year"},
    BadCase{"a date with a line break", {"--place", "SK - Poprad", "--date", "2024-01-01\n"}, "not a date"},
    BadCase{"a month with a line break", {"--place", "SK - Poprad", "--month", "2024-01\n"}, "not a month"},
    BadCase{"a latitude with a line break", {"--lat", "48N\n", "--lon", "17E"}, "not a latitude"},
    BadCase{"an offset with a line break", {"--lat", "48N", "--lon", "17E", "--offset", "+1:00\n"}, "--offset"},
    BadCase{"digits of another script", {"--place", "SK - Poprad", "--year", "٢٠٢٤"}, "not a year"},
    BadCase{"an empty locality file name", {"--db", "", "--all-places"}, "--db \"\": no file name"},
    BadCase{"a range without its end", {"--place", "SK - Poprad", "--from", "2024-01-01"}, "both --from and --to"},
    BadCase{"a range backwards", {"--place", "SK - Poprad", "--from", "2024-02-01", "--to", "2024-01-31"}, "lies before"},
    BadCase{"a range and a day", {"--place", "SK - Poprad", "--from", "2024-01-01", "--to", "2024-01-02", "--date", "2024-01-01"}, "only one of"},
    BadCase{"a range with an impossible end", {"--place", "SK - Poprad", "--from", "2024-01-01", "--to", "2024-02-30"}, "--to \"2024-02-30\": no such day"},
    BadCase{"a range with easter", {"--easter", "2024", "--from", "2024-01-01"}, "does not go with --from"},
    BadCase{"CSV and NDJSON", {"--place", "SK - Poprad", "--csv", "--ndjson"}, "only one of"},
    BadCase{"a stray argument", {"--place", "SK - Poprad", "now"}, "unexpected argument"},
    BadCase{"a line break in an unknown option", {"--lat\n48N"}, "Unknown option 'lat\\n48N'"},
    BadCase{"a line break in a value", {"--place", "SK -\r\nZ\x01"}, "no place \"SK -\\r\\nZ\\u0001\""},
    BadCase{"a device as the locality file", {"--db", "/dev/zero", "--all-places"}, "\"/dev/zero\" is not a file"},
    BadCase{"a folder as the locality file", {"--db", "/tmp", "--all-places"}, "\"/tmp\" is not a file"},
    BadCase{"a date twice", {"--place", "SK - Poprad", "--date", "2024-01-01", "--date", "2024-01-02"}, "more than once"},
    BadCase{"unknown twilight", {"--place", "SK - Poprad", "--twilight", "dusk", "--csv"}, "--twilight \"dusk\""},
    BadCase{"twilight in result lines", {"--place", "SK - Poprad", "--twilight", "civil"}, "needs --csv, --json or --ndjson"},
    BadCase{"twilight with easter", {"--easter", "2024", "--twilight", "all"}, "--easter does not go with --twilight"},
    BadCase{"a moment without its time", {"--place", "SK - Poprad", "--at", "2024-06-21"}, "YYYY-MM-DDTHH:MM"},
    BadCase{"a moment past midnight", {"--place", "SK - Poprad", "--at", "2024-06-21T24:00"}, "no such time of day"},
    BadCase{"a moment on no day", {"--place", "SK - Poprad", "--at", "2023-02-29T12:00"}, "no such day"},
    BadCase{"a moment and a day", {"--place", "SK - Poprad", "--at", "2024-06-21T12:00", "--date", "2024-06-21"}, "--at does not go with --date"},
    BadCase{"a moment with twilight", {"--place", "SK - Poprad", "--at", "2024-06-21T12:00", "--twilight", "civil"}, "--at does not go with --twilight"},
    BadCase{"a moment without a place", {"--at", "2024-06-21T12:00"}, "no place given"},
    BadCase{"find with a place", {"--find", "zilina", "--place", "SK - Poprad"}, "--find does not go with --place"},
    BadCase{"find with a day", {"--find", "zilina", "--date", "2024-01-01"}, "--find does not go with --date"},
    BadCase{"find and a moment", {"--find", "zilina", "--at", "2024-06-21T12:00"}, "give only one of"},
    BadCase{"find nothing", {"--find", " "}, "nothing to look for"},
    BadCase{"a limit of none", {"--find", "zilina", "--limit", "0"}, "--limit \"0\": not a count"},
    BadCase{"a limit without find", {"--place", "SK - Poprad", "--limit", "5"}, "--limit goes with --find"},
    BadCase{"the window's basis numbers", {"--place", "SK - Poprad", "--basis", "4"}, "not one of utc, cet, cest, local, clock"}));

TEST_F(CliTest, ADamagedLocalityFileIsReportedAndLeftAlone)
{
    const QString path = folder.filePath(QStringLiteral("damaged.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The root element is never closed, so the text breaks off after one whole record; that record
    // must not be shown as if the file were sound.
    file.write("<SuborDat><Riadok><Mesto>X</Mesto></Riadok>");
    // Closing writes out QFile's buffer; before that the run might find the file empty.
    file.close();
    const TCollectedRun result = run({"--db", path, "--all-places"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.output.isEmpty());
    EXPECT_TRUE(result.error.contains(QStringLiteral("damaged"))) << result.error.toStdString();
    // The folder must hold this one name and no other, so the run has made neither a copy beside
    // the file nor a new default one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("damaged.xml")});
}

// A locality file that cannot be opened is named with the system's reason,
// not taken for a missing one.
TEST_F(CliTest, ALocalityFileThatCannotBeOpenedIsNamedWithTheReason)
{
    QFile plain(folder.filePath(QStringLiteral("plain.xml")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The link's target is relative to its own folder, so it points to itself and opening it fails
    // with ELOOP. The other case uses the ordinary file plain.xml as if it were a folder, which
    // gives ENOTDIR.
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.xml"), folder.filePath(QStringLiteral("loop.xml"))));
    const struct {
        QString name;
        int error;
    } cases[] = {
        {folder.filePath(QStringLiteral("plain.xml/lokality.xml")), ENOTDIR},
        {folder.filePath(QStringLiteral("loop.xml")), ELOOP},
    };
    for (const auto &c : cases) {
        const TCollectedRun result = run({"--db", c.name, "--all-places"});
        EXPECT_EQ(result.exitCode, 2);
        // The system's text is asked for by error number, because its wording depends on the
        // platform and its language. The two-argument arg() fills both places at once, so a
        // percent sign in the path cannot be taken for a placeholder.
        EXPECT_EQ(result.error, QStringLiteral("orvik-cli: the locality file \"%1\" cannot be opened: %2\n")
                                    .arg(c.name, QString::fromLocal8Bit(std::strerror(c.error))));
    }
}

} // namespace

namespace {

QString ManualPage()
{
    // The macro must expand to a string literal, since QStringLiteral takes nothing else.
    QFile file(QStringLiteral(ORVIK_CLI_MANUAL_PAGE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ORVIK_CLI_MANUAL_PAGE;
    // troff's escaped hyphens as the reader sees them.
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// What a script reads off the output, and every option, documented where a
// user looks: the manual page and --help.
TEST(CliDocumentation, NamesEveryFieldReasonAndOption)
{
    const QString manual = ManualPage();
    // The made-up path is only there to be found again in the help, which shows that the text
    // names the file of the given environment and not a fixed one.
    const QString help = RunCollected({QStringLiteral("-h")}, CliEnvironment(QDate(2024, 1, 1), QStringLiteral("/x/lokality.xml"), QLocale::c())).output;
    EXPECT_TRUE(help.contains(QStringLiteral("/x/lokality.xml"))) << "where the locality file is read from";
    // These words stand in none of the program's tables of fields and options, so they are listed
    // by hand; a new reason for an absent time has to be added here too.
    QStringList names{QStringLiteral("polar-day"),   QStringLiteral("polar-night"),         QStringLiteral("outside-calendar"),
                      QStringLiteral("skipped-day"), QStringLiteral("null"),                QStringLiteral("0.833"),
                      QStringLiteral("9999"),        QStringLiteral("proleptic Gregorian"), QStringLiteral("+00:57:44"),
                      QStringLiteral("+14:00"),      QStringLiteral("GeoNames")};
    // The remaining names come from the program's own tables, so a field or option added there
    // fails this test until both texts mention it.
    for (const TOutputField &field : OutputFields())
        names << QLatin1String(field.name);
    for (const TPositionField &field : PositionFields())
        names << QLatin1String(field.name);
    for (const TFoundField &field : FoundFields())
        names << QLatin1String(field.name);
    // The tables hold option names without their dashes. The manual's escaped hyphens were already
    // replaced in ManualPage(), so the same "--name" can be looked for in both texts.
    for (const TOptionRow &option : CliOptions())
        names << QStringLiteral("--") + QLatin1String(option.name);
    // The checks are not fatal, so one run lists every name that either text lacks.
    for (const QString &name : names) {
        EXPECT_TRUE(manual.contains(name)) << "the manual page lacks " << name.toStdString();
        EXPECT_TRUE(help.contains(name)) << "--help lacks " << name.toStdString();
    }
}

} // namespace
