/*
 * Checks the text lines that report sunrise, solar noon and sunset for a place, whether for one
 * day or a whole month. Most line tests follow one path: SunAt builds a component on a fixed
 * clock, Request bundles the choices, the function under test produces the text, and Split takes
 * it apart again. Split accepts only the exact layout, so a successful match already proves the
 * separators, and the tests then compare the fields. Times from an outside reference are compared
 * through Seconds with a tolerance. The remaining tests call the date, time and separator
 * functions directly with locales of different habits.
 */
#include "results/ResultLines.h"

#include "astro/SunTime.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

// Degrees, minutes, seconds; negative: south or east.
struct Angle {
    // The numbers are unsigned and the direction stands apart, so an angle of less than one degree
    // can still lie south or east.
    std::uint16_t degrees, minutes, seconds;
    bool negative;
};

struct Place {
    const char *name;
    Angle latitude;
    Angle longitude;
};

// The three places lie north and east, hence false for each latitude and true for each longitude.
const Place bratislava{"SK - Bratislava", {48, 9, 0, false}, {17, 7, 1, true}};
const Place tromso{"Tromsø", {69, 39, 0, false}, {18, 57, 0, true}};
const Place longyearbyen{"Longyearbyen", {78, 13, 0, false}, {15, 39, 0, true}};

// Takes the angle by reference, because SunAt passes in the component's own latitude and longitude
// to be changed in place.
void Set(TAngle &angle, Angle value)
{
    angle.SetDegrees(value.degrees);
    angle.SetMinutes(value.minutes);
    angle.SetSeconds(value.seconds);
    angle.SetNegative(value.negative);
}

// A component at the place, one hour east of UTC, on no day in particular.
std::unique_ptr<TSunTime> SunAt(const Place &place)
{
    // The date is only a start value. Tests that call FormatResultLine move the component to their
    // own date first; those that call WriteDayLine or WriteMonthLines leave it here.
    auto sun = std::make_unique<TSunTime>(nullptr, Dates::EncodeDate(2000, 1, 1));
    // With the system's zone switched off, the expected clock times do not depend on the machine
    // that runs the tests.
    sun->SetUseSysTimeZone(false);
    sun->SetTimeZone(1);
    Set(sun->Latitude(), place.latitude);
    Set(sun->Longitude(), place.longitude);
    return sun;
}

// Language and locale are chosen separately: the language picks the tag and the no-event word, the
// locale the month name and time separator. Slovak words beside an English "Dec" are therefore a
// valid combination.
TResultRequest Request(const QString &name, TDateTime date, TTimeFormat basis, TUiLanguage language,
                       const QLocale &locale)
{
    return {name, date, FindTimeBasis(basis), TTextSlots::For(language), locale};
}

const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

// A result line taken apart: name, date, tag, three event fields.
struct LineParts {
    // The tag keeps its leading comma and its trailing arrow with spaces, so comparing it checks
    // those separators too. It is empty when the line has none.
    QString name, date, tag, sunrise, noon, sunset;
};

// Gives no value when the line departs from the layout. The caller must pass the no-event word of
// the line's own language, or a line with a missing event will not match.
std::optional<LineParts> Split(const QString &line, const QString &noEvent)
{
    // Allows one colon or full stop between the numbers. A locale with a longer separator, such as
    // " h ", would need a wider pattern.
    static const QString time = QStringLiteral("\\d\\d[:.]\\d\\d[:.]\\d\\d");
    // The word is escaped so that it matches literally. The parentheses also make each event a
    // capture group, numbered 4 to 6 in the full pattern.
    const QString event = QStringLiteral("(%1|%2)").arg(time, QRegularExpression::escape(noEvent));
    // The date allows several full stops after the month, as in "29.febr..2024". The tag is
    // optional and brings its own separators, so without it the sunrise follows the year directly.
    // One arg call fills all three %1 places.
    const QRegularExpression pattern(QStringLiteral("^(.*), (\\d\\d\\.[^.]+\\.+\\d{4})(, \\[[^\\]]+\\] =>   )?%1,   %1,   %1\\r\\n$")
                                         .arg(event));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return LineParts{match.captured(1), match.captured(2), match.captured(3),
                     match.captured(4), match.captured(5), match.captured(6)};
}

// Reads the digits at fixed positions and skips whatever separates them: "07:20:28" gives 7 * 3600
// + 20 * 60 + 28 = 26428. Text that is no number counts as 0, so a no-event word lands far from
// any daytime reference.
int Seconds(const QString &time)
{
    return time.mid(0, 2).toInt() * 3600 + time.mid(3, 2).toInt() * 60 + time.mid(6, 2).toInt();
}

// ---------------------------------------------------------------- tags and words

struct TagCase {
    TUiLanguage language;
    TTimeFormat basis;
    const char *tag;
    const char *noEvent;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to describe a
// failing case; without it the raw bytes would be printed.
void PrintTo(const TagCase &c, std::ostream *os) { *os << "language " << c.language << ", basis " << c.basis; }

class ResultLineTags : public ::testing::TestWithParam<TagCase> {};

// Every language and time basis, at a place where the Sun neither rises nor
// sets: the tag, the no-event word, and the separators kept between them.
TEST_P(ResultLineTags, NameTheBasisAndTheMissingEventsInTheLanguage)
{
    const TagCase &c = GetParam();
    // The component still stands on 1 January 2000, so the date expected in the line can only come
    // from the request.
    const auto sun = SunAt(tromso);
    const TResultRequest request = Request(QStringLiteral("Tromsø"), Dates::EncodeDate(2023, 12, 15), c.basis,
                                           c.language, english);
    std::vector<QString> lines;
    WriteDayLine(request, *sun, [&lines](const QString &line) { lines.push_back(line); });
    // Stops the test here if the count is wrong, since lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    const QString noEvent = QString::fromUtf8(c.noEvent);
    const std::optional<LineParts> parts = Split(lines[0], noEvent);
    ASSERT_TRUE(parts) << lines[0].toStdString();
    EXPECT_EQ(parts->name, QStringLiteral("Tromsø"));
    EXPECT_EQ(parts->date, QStringLiteral("15.Dec.2023"));
    EXPECT_EQ(parts->tag, QString::fromUtf8(c.tag));
    EXPECT_EQ(parts->sunrise, noEvent);
    EXPECT_EQ(parts->sunset, noEvent);
    // Solar noon takes place even in the polar night. Split admits only a time or the word, so
    // anything but the word is a time.
    EXPECT_NE(parts->noon, noEvent);
}

// Three languages by four bases give twelve cases. In Hungarian only the local basis has a tag
// different from the English one.
INSTANTIATE_TEST_SUITE_P(
    EveryLanguageAndBasis, ResultLineTags,
    ::testing::Values(TagCase{ulSlovak, tfUtc, ", [UTC] =>   ", "nenastáva"},
                      TagCase{ulSlovak, tfCet, ", [SEČ] =>   ", "nenastáva"},
                      TagCase{ulSlovak, tfCest, ", [SELČ] =>   ", "nenastáva"},
                      TagCase{ulSlovak, tfLocal, ", [miestny] =>   ", "nenastáva"},
                      TagCase{ulEnglish, tfUtc, ", [UTC] =>   ", "N/A"},
                      TagCase{ulEnglish, tfCet, ", [CET] =>   ", "N/A"},
                      TagCase{ulEnglish, tfCest, ", [CEST] =>   ", "N/A"},
                      TagCase{ulEnglish, tfLocal, ", [Local] =>   ", "N/A"},
                      TagCase{ulHungarian, tfUtc, ", [UTC] =>   ", "nincs"},
                      TagCase{ulHungarian, tfCet, ", [CET] =>   ", "nincs"},
                      TagCase{ulHungarian, tfCest, ", [CEST] =>   ", "nincs"},
                      TagCase{ulHungarian, tfLocal, ", [Helyi] =>   ", "nincs"}));

// Reference: PyEphem 4.1.4, Sun's centre 0.833° below the horizon, pressure 0,
// clock UTC + 1 h; tolerance 1 minute.
TEST(ResultLine, PolarNightAndMidnightSunKeepTheNoonAndEverySeparator)
{
    const struct {
        Place place;
        TDateTime date;
        const char *expected; // the line with its noon cut off
        const char *noon;
    } cases[] = {
        {tromso, Dates::EncodeDate(2023, 12, 15), "Tromsø, 15.Dec.2023, [CET] =>   N/A,   ", "11:39:09"},
        {longyearbyen, Dates::EncodeDate(2024, 6, 21), "Longyearbyen, 21.Jun.2024, [CET] =>   N/A,   ", "11:59:18"},
    };
    for (const auto &c : cases) {
        const auto sun = SunAt(c.place);
        // Moves the component from its start date to the date that is also passed to the
        // formatter.
        sun->SetDate(c.date);
        const QString line =
            FormatResultLine(Request(QString::fromUtf8(c.place.name), c.date, tfCet, ulEnglish, english), c.date, *sun);
        SCOPED_TRACE(line.toStdString());
        // Must hold before the noon is cut out below, because the prefix's length decides where
        // the cut begins.
        ASSERT_TRUE(line.startsWith(QString::fromUtf8(c.expected)));
        EXPECT_TRUE(line.endsWith(QStringLiteral(",   N/A\r\n")));
        // The length is counted in QString characters, not UTF-8 bytes: the Tromsø prefix has 39
        // characters but 40 bytes, so the noon starts at index 39.
        const QString noon = line.mid(QString::fromUtf8(c.expected).size(), 8);
        EXPECT_NEAR(Seconds(noon), Seconds(QString::fromLatin1(c.noon)), 60);
    }
}

TEST(ResultLine, AnEmptyNameLeavesTheSeparatorFirst)
{
    const auto sun = SunAt(bratislava);
    const TDateTime date = Dates::EncodeDate(2008, 2, 4);
    sun->SetDate(date);
    const QString line = FormatResultLine(Request(QString(), date, tfCet, ulSlovak, slovak), date, *sun);
    EXPECT_TRUE(line.startsWith(QStringLiteral(", 04.feb.2008, [SEČ] =>   "))) << line.toStdString();
}

TEST(ResultLine, AValueNamingNoTimeBasisGivesNoTag)
{
    const auto sun = SunAt(bratislava);
    const TDateTime date = Dates::EncodeDate(2008, 2, 4);
    sun->SetDate(date);
    TResultRequest request = Request(QStringLiteral("X"), date, tfCet, ulSlovak, slovak);
    // The request is valid up to here; only its basis is replaced by the result of looking up 7.
    request.basis = FindTimeBasis(7);
    const std::optional<LineParts> parts = Split(FormatResultLine(request, date, *sun), request.texts.txtNoEvent);
    ASSERT_TRUE(parts);
    // The optional group took no part in the match, and its null string compares equal to an empty
    // one.
    EXPECT_EQ(parts->tag, QString());
}

// ---------------------------------------------------------------- fields

struct DateCase {
    QLocale locale;
    int year, month, day;
    const char *text;
};

void PrintTo(const DateCase &c, std::ostream *os) { *os << c.locale.name().toStdString() << " " << c.text; }

class ResultDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ResultDate, HasTwoDigitDayTheLocalesShortMonthAndFourDigitYear)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(ResultDateText(Dates::EncodeDate(c.year, c.month, c.day), c.locale), QString::fromUtf8(c.text));
}

// Besides month names, the cases cover zero padding: year 1 must appear as "0001" and day 1 as
// "01".
INSTANTIATE_TEST_SUITE_P(
    Locales, ResultDate,
    ::testing::Values(DateCase{QLocale(QLocale::Slovak, QLocale::Slovakia), 2008, 2, 4, "04.feb.2008"},
                      DateCase{QLocale(QLocale::Slovak, QLocale::Slovakia), 2024, 5, 31, "31.máj.2024"},
                      DateCase{QLocale(QLocale::English, QLocale::UnitedStates), 2024, 12, 1, "01.Dec.2024"},
                      // The locale's abbreviation is taken as it is, its own full stop included.
                      DateCase{QLocale(QLocale::Hungarian, QLocale::Hungary), 2024, 2, 29, "29.febr..2024"},
                      DateCase{QLocale::c(), 1, 1, 1, "01.Jan.0001"},
                      DateCase{QLocale::c(), 9999, 12, 31, "31.Dec.9999"}));

struct TimeCase {
    QLocale locale;
    int hour, minute, second, millisecond;
    // Needed because the time is encoded from whole milliseconds, while the rounding under test is
    // decided by the fraction below one.
    double extraMilliseconds; // below a millisecond, added to the value
    const char *text;
};

void PrintTo(const TimeCase &c, std::ostream *os) { *os << c.locale.name().toStdString() << " " << c.text; }

class ResultTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ResultTime, IsRoundedToTheMillisecondThenCutToTheSecond)
{
    const TimeCase &c = GetParam();
    // Values count in days, so the extra milliseconds are divided by the 86,400,000 in a day.
    // Adding a date keeps midnight from being the value 0, which stands for no event.
    const TDateTime value = Dates::EncodeDate(2024, 3, 1) + Dates::EncodeTime(c.hour, c.minute, c.second, c.millisecond)
        + c.extraMilliseconds / 86'400'000.0;
    EXPECT_EQ(ResultTimeText(value, QStringLiteral("N/A"), c.locale), QString::fromUtf8(c.text));
}

// 10:15:42.9996 rounds to 10:15:43.000 and shows 43, while 10:15:42.9994 rounds to 42.999 and is
// cut to 42. Just before midnight the same rounding carries into the next day, and only 00:00:00
// remains visible.
INSTANTIATE_TEST_SUITE_P(
    Values, ResultTime,
    ::testing::Values(TimeCase{QLocale::c(), 10, 15, 42, 999, 0, "10:15:42"},
                      TimeCase{QLocale::c(), 10, 15, 42, 999, 0.6, "10:15:43"},
                      TimeCase{QLocale::c(), 10, 15, 42, 999, 0.4, "10:15:42"},
                      TimeCase{QLocale::c(), 23, 59, 59, 999, 0.6, "00:00:00"},
                      TimeCase{QLocale::c(), 0, 0, 0, 0, 0, "00:00:00"},
                      TimeCase{QLocale(QLocale::English, QLocale::UnitedStates), 17, 5, 9, 0, 0, "17:05:09"},
                      TimeCase{QLocale(QLocale::Finnish, QLocale::Finland), 7, 20, 28, 0, 0, "07.20.28"},
                      TimeCase{QLocale(QLocale::Danish, QLocale::Denmark), 7, 20, 28, 0, 0, "07.20.28"}));

// This plain test can share the fixture's name, since the parameterised suite is registered with
// its instantiation prefix, as Values/ResultTime.
TEST(ResultTime, ZeroIsTheNoEventWord)
{
    EXPECT_EQ(ResultTimeText(0, QStringLiteral("nenastáva"), slovak), QStringLiteral("nenastáva"));
}

TEST(ResultTime, ATimeBeyondTheCalendarIsTheNoEventWordToo)
{
    // Sunrise at 0° N 0° E on 31 December 9999 with a clock twelve hours ahead.
    const TDateTime beyond = Dates::AddToDay(Dates::EncodeDate(9999, 12, 31), 1.25L);
    EXPECT_EQ(ResultTimeText(beyond, QStringLiteral("N/A"), slovak), QStringLiteral("N/A"));
}

TEST(TimeSeparator, IsWhatStandsBetweenHoursAndMinutes)
{
    // The formats place the AM/PM mark before, after or nowhere, and none of it may leak into the
    // separator. The Canadian French one is longer than a character and keeps its spaces but not
    // the pattern's quotes.
    const struct {
        QLocale locale;
        const char *separator;
    } cases[] = {
        {QLocale(QLocale::Slovak, QLocale::Slovakia), ":"},
        {QLocale(QLocale::English, QLocale::UnitedStates), ":"}, // "h:mm AP"
        {QLocale(QLocale::Korean, QLocale::SouthKorea), ":"},    // "AP h:mm"
        {QLocale(QLocale::Finnish, QLocale::Finland), "."},
        {QLocale(QLocale::French, QLocale::Canada), " h "},      // "HH 'h' mm"
        {QLocale::c(), ":"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeSeparator(c.locale), QString::fromUtf8(c.separator)) << c.locale.name().toStdString();
}

// ---------------------------------------------------------------- months

struct MonthCase {
    int year, month;
    int days;
};

void PrintTo(const MonthCase &c, std::ostream *os) { *os << c.year << "-" << c.month; }

class MonthLines : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthLines, AreOnePerDayThenOneEmptyLineAndLeaveThePickedDate)
{
    const MonthCase &c = GetParam();
    const auto sun = SunAt(bratislava);
    // The fraction adds a time of day, about 21:39:43, so the picked value is not a whole date.
    const TDateTime picked = Dates::EncodeDate(c.year, c.month, 15) + 0.9025870255;
    std::vector<QString> lines;
    WriteMonthLines(Request(QStringLiteral("B"), picked, tfCet, ulEnglish, english), *sun,
                    [&lines](const QString &line) { lines.push_back(line); });
    // One extra line is the empty one that closes the month: February 2024 gives 30 lines. The
    // check also guards the indexing below.
    ASSERT_EQ(int(lines.size()), c.days + 1);
    for (int day = 1; day <= c.days; ++day) {
        const std::optional<LineParts> parts = Split(lines[day - 1], QStringLiteral("N/A"));
        ASSERT_TRUE(parts) << lines[day - 1].toStdString();
        // The day is padded to two digits, so the first line must begin its date with "01.".
        EXPECT_EQ(parts->date.left(3), QStringLiteral("%1.").arg(day, 2, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(lines.back(), QStringLiteral("\r\n"));
    // The component began on 1 January 2000, so it must end on the request's picked day, and
    // without the time of day.
    EXPECT_EQ(sun->EventDate(), Dates::EncodeDate(c.year, c.month, 15));
}

// The Februaries cover the leap year rules: 2024 divides by 4, 2100 by 100 but not by 400, and
// 2000 by 400. December is the month whose end is also the year's end.
INSTANTIATE_TEST_SUITE_P(Months, MonthLines,
                         ::testing::Values(MonthCase{2024, 2, 29}, MonthCase{2100, 2, 28}, MonthCase{2000, 2, 29},
                                           MonthCase{2023, 12, 31}, MonthCase{2024, 4, 30}));

// Reference: PyEphem 4.1.4 for 48°9'0" N, 17°7'1" E, the Sun's centre 0.833°
// below the horizon, pressure 0, clock UTC + 1 h; tolerance 1 minute.
const struct {
    // Holds the day of the month, counted from 1; the test subtracts 1 to find the matching line.
    int day;
    const char *sunrise, *noon, *sunset;
} bratislavaFebruary2024[] = {
    {1, "07:20:28", "12:05:00", "16:50:06"},  {2, "07:19:08", "12:05:08", "16:51:42"},
    {3, "07:17:47", "12:05:15", "16:53:18"},  {4, "07:16:24", "12:05:21", "16:54:54"},
    {5, "07:14:59", "12:05:26", "16:56:31"},  {6, "07:13:32", "12:05:31", "16:58:07"},
    {7, "07:12:04", "12:05:35", "16:59:44"},  {8, "07:10:34", "12:05:38", "17:01:21"},
    {9, "07:09:02", "12:05:41", "17:02:58"},  {10, "07:07:29", "12:05:42", "17:04:35"},
    {11, "07:05:54", "12:05:43", "17:06:12"}, {12, "07:04:18", "12:05:43", "17:07:49"},
    {13, "07:02:40", "12:05:42", "17:09:25"}, {14, "07:01:01", "12:05:41", "17:11:02"},
    {15, "06:59:21", "12:05:39", "17:12:38"}, {16, "06:57:39", "12:05:36", "17:14:14"},
    {17, "06:55:56", "12:05:32", "17:15:50"}, {18, "06:54:12", "12:05:27", "17:17:26"},
    {19, "06:52:27", "12:05:22", "17:19:01"}, {20, "06:50:40", "12:05:16", "17:20:36"},
    {21, "06:48:53", "12:05:10", "17:22:11"}, {22, "06:47:04", "12:05:03", "17:23:46"},
    {23, "06:45:15", "12:04:55", "17:25:20"}, {24, "06:43:24", "12:04:46", "17:26:54"},
    {25, "06:41:32", "12:04:37", "17:28:28"}, {26, "06:39:40", "12:04:28", "17:30:02"},
    {27, "06:37:47", "12:04:18", "17:31:35"}, {28, "06:35:53", "12:04:07", "17:33:08"},
    {29, "06:33:58", "12:03:56", "17:34:41"},
};

TEST(MonthLines, MatchAnIndependentComputationForBratislavaInFebruary2024)
{
    const auto sun = SunAt(bratislava);
    std::vector<QString> lines;
    WriteMonthLines(Request(QStringLiteral("SK - Bratislava"), Dates::EncodeDate(2024, 2, 4), tfCet, ulSlovak, slovak),
                    *sun, [&lines](const QString &line) { lines.push_back(line); });
    // 29 reference rows and the closing empty line make 30, which keeps every index below in
    // range.
    ASSERT_EQ(lines.size(), std::size(bratislavaFebruary2024) + 1);
    for (const auto &reference : bratislavaFebruary2024) {
        const QString &line = lines[reference.day - 1];
        SCOPED_TRACE(line.toStdString());
        const std::optional<LineParts> parts = Split(line, QStringLiteral("nenastáva"));
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->name, QStringLiteral("SK - Bratislava"));
        EXPECT_EQ(parts->date, QStringLiteral("%1.feb.2024").arg(reference.day, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(parts->tag, QStringLiteral(", [SEČ] =>   "));
        // Compared in seconds, so 60 is the minute of tolerance: for 1 February, a sunrise from
        // 07:19:28 to 07:21:28 passes.
        EXPECT_NEAR(Seconds(parts->sunrise), Seconds(QString::fromLatin1(reference.sunrise)), 60);
        EXPECT_NEAR(Seconds(parts->noon), Seconds(QString::fromLatin1(reference.noon)), 60);
        EXPECT_NEAR(Seconds(parts->sunset), Seconds(QString::fromLatin1(reference.sunset)), 60);
    }
}

} // namespace
