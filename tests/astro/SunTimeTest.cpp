/*
 * Checks the angle classes first and then the TSunTime component built on them. The angle tests
 * pin down how parts reduce, carry, notify and pass through a decimal value. The component tests
 * write a place, a clock and a date, read events back and compare them with fixture rows, fixed
 * times or a closed form. Results are computed on the first read and dropped when an input
 * changes, so many tests read once to fill them, write, and then look at EventsValid. A counting
 * zone source shows when the system zone is read.
 */
#include "astro/SunTime.h"
#include "ReferenceChain.h"
#include "SunReference.h"
#include "support/Zones.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>

namespace {

constexpr Real Pi = 3.14159265358979323846264338327950288L;

TDateTime Day(int year, int month, int day)
{
    return Dates::EncodeDate(year, month, day);
}

struct Dms {
    std::uint16_t degrees;
    std::uint16_t minutes;
    std::uint16_t seconds;
};

// Writes the parts from the largest down, then the sign. The minutes and seconds passed in this
// file are below 60, so no carry disturbs a part already written.
void Set(TAngle &angle, Dms value, bool negative = false)
{
    angle.SetDegrees(value.degrees);
    angle.SetMinutes(value.minutes);
    angle.SetSeconds(value.seconds);
    angle.SetNegative(negative);
}

// Compares the three parts only; the sign is left to the tests, which check Negative or Dir
// themselves where it matters.
testing::AssertionResult Holds(const TAngle &angle, Dms expected)
{
    if (angle.Degrees() == expected.degrees && angle.Minutes() == expected.minutes && angle.Seconds() == expected.seconds)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "holds " << angle.Degrees() << "°" << angle.Minutes() << "'" << angle.Seconds()
                                       << "\", expected " << expected.degrees << "°" << expected.minutes << "'"
                                       << expected.seconds << "\"";
}

enum class Kind { Angle, Latitude, Longitude };
enum class Part { Degrees, Minutes, Seconds };

std::unique_ptr<TAngle> Make(Kind kind)
{
    switch (kind) {
    case Kind::Latitude:
        return std::make_unique<TLatitude>();
    case Kind::Longitude:
        return std::make_unique<TLongitude>();
    // Leaves the switch for the return below it, so the function also ends in a value for a number
    // outside the enum.
    case Kind::Angle:
        break;
    }
    return std::make_unique<TAngle>();
}

const char *KindName(Kind kind)
{
    return kind == Kind::Latitude ? "latitude" : kind == Kind::Longitude ? "longitude" : "angle";
}

struct WriteCase {
    Kind kind;
    Dms start;
    Part part;
    std::uint16_t value;
    Dms expected;
    int notifications;
};

// Googletest prints a parameter with this operator when a case fails; without it the message would
// show raw bytes.
std::ostream &operator<<(std::ostream &out, const WriteCase &c)
{
    // Indexed by the number of the Part, so the order here must follow the enum.
    static const char *parts[] = {"degrees", "minutes", "seconds"};
    return out << KindName(c.kind) << " at " << c.start.degrees << "°" << c.start.minutes << "'" << c.start.seconds
               << "\", " << parts[int(c.part)] << " := " << c.value;
}

class AngleWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(AngleWriteTest, ReducesCarriesAndNotifiesOnlyOnChange)
{
    const WriteCase &c = GetParam();
    auto angle = Make(c.kind);
    Set(*angle, c.start);
    int notifications = 0;
    // Attached after the starting angle is written, so that only the write under test is counted.
    angle->OnChange = [&](TAngle &sender) {
        EXPECT_EQ(&sender, angle.get());
        ++notifications;
    };
    switch (c.part) {
    case Part::Degrees:
        angle->SetDegrees(c.value);
        break;
    case Part::Minutes:
        angle->SetMinutes(c.value);
        break;
    case Part::Seconds:
        angle->SetSeconds(c.value);
        break;
    }
    EXPECT_TRUE(Holds(*angle, c.expected));
    EXPECT_EQ(notifications, c.notifications);
}

// A latitude above 90 reduces to 1 to 90 and a longitude above 180 to 1 to 180, so 180 gives
// latitude 90 and not 0, while the plain angle wraps at 360 to 0. These two reduce before they
// compare: 95 written over a latitude of 5 is no change. Carries run upwards within one
// notification: 61 seconds on 180°59'59" make 1'1", the minutes reach 60, the degrees 181, and the
// result is 1°0'1".
INSTANTIATE_TEST_SUITE_P(Rules, AngleWriteTest, testing::Values(
    WriteCase{Kind::Latitude, {0, 0, 0}, Part::Degrees, 95, {5, 0, 0}, 1},
    WriteCase{Kind::Latitude, {0, 0, 0}, Part::Degrees, 180, {90, 0, 0}, 1},
    WriteCase{Kind::Latitude, {0, 0, 0}, Part::Degrees, 181, {1, 0, 0}, 1},
    WriteCase{Kind::Latitude, {5, 0, 0}, Part::Degrees, 95, {5, 0, 0}, 0},
    WriteCase{Kind::Longitude, {0, 0, 0}, Part::Degrees, 200, {20, 0, 0}, 1},
    WriteCase{Kind::Longitude, {0, 0, 0}, Part::Degrees, 360, {180, 0, 0}, 1},
    WriteCase{Kind::Longitude, {0, 0, 0}, Part::Degrees, 361, {1, 0, 0}, 1},
    // The plain angle compares before it reduces.
    WriteCase{Kind::Angle, {0, 0, 0}, Part::Degrees, 360, {0, 0, 0}, 1},
    WriteCase{Kind::Angle, {0, 0, 0}, Part::Degrees, 400, {40, 0, 0}, 1},
    WriteCase{Kind::Angle, {12, 0, 0}, Part::Degrees, 12, {12, 0, 0}, 0},
    WriteCase{Kind::Latitude, {10, 0, 0}, Part::Minutes, 75, {11, 15, 0}, 1},
    WriteCase{Kind::Latitude, {10, 59, 0}, Part::Seconds, 75, {11, 0, 15}, 1},
    WriteCase{Kind::Longitude, {180, 59, 59}, Part::Seconds, 61, {1, 0, 1}, 1},
    WriteCase{Kind::Angle, {10, 30, 0}, Part::Minutes, 30, {10, 30, 0}, 0},
    // The degrees wrap round to what they were, yet the minutes moved.
    WriteCase{Kind::Latitude, {48, 37, 0}, Part::Minutes, 5415, {48, 15, 0}, 1},
    // Round the pole and back to the very same angle: nothing changed.
    WriteCase{Kind::Latitude, {48, 15, 0}, Part::Minutes, 5415, {48, 15, 0}, 0}));

TEST(AngleDirection, ReadsAndWritesTheHemisphereFlag)
{
    TLatitude latitude;
    latitude.SetDir(dSouth);
    EXPECT_TRUE(latitude.Negative());
    EXPECT_EQ(latitude.Dir(), dSouth);
    // A number that names no direction counts as north, and it has to clear the south written just
    // before.
    latitude.SetDir(static_cast<TLatitudeDir>(7));
    EXPECT_EQ(latitude.Dir(), dNorth);

    TLongitude longitude;
    // East is the negative side of a longitude, in keeping with the chain's count of west as
    // positive.
    longitude.SetDir(dEast);
    EXPECT_TRUE(longitude.Negative());
    EXPECT_EQ(longitude.Dir(), dEast);
    longitude.SetDir(dWest);
    EXPECT_FALSE(longitude.Negative());
}

TEST(AngleValue, CountsNorthAndWestPositive)
{
    TLatitude latitude;
    Set(latitude, {48, 37, 4});
    // EXPECT_NEAR works in double, whose step near 48 is about 7e-15, so a tolerance of 1e-17 asks
    // for the very same double.
    EXPECT_NEAR(latitude.GetValue(), 48.6177777777777778L, 1e-17L);
    TLongitude longitude;
    Set(longitude, {19, 8, 22}, true);
    EXPECT_NEAR(longitude.GetValue(), -19.1394444444444444L, 1e-17L);
}

struct LimitCase {
    Kind kind;
    Dms parts;
    bool negative;
    Real value;
};

std::ostream &operator<<(std::ostream &out, const LimitCase &c)
{
    return out << KindName(c.kind) << " " << c.parts.degrees << "°" << c.parts.minutes << "'" << c.parts.seconds
               << "\"" << (c.negative ? " negative" : "");
}

class AngleLimitTest : public testing::TestWithParam<LimitCase> {};

// Each part within its own range can still add up past the pole or the date
// line (a record may hold ZS1 90 and ZS2 59): no place lies there.
TEST_P(AngleLimitTest, PartsBeyondThePoleOrTheDateLineStandForIt)
{
    auto angle = Make(GetParam().kind);
    Set(*angle, GetParam().parts, GetParam().negative);
    // The limit applies to the value read, not to what is stored: 90°30' reads as 90 and still
    // holds its 30 minutes. EXPECT_EQ compares in full Real precision here, which is why the
    // expected sums in the cases are written with long double constants.
    EXPECT_EQ(angle->GetValue(), GetParam().value);
    EXPECT_TRUE(Holds(*angle, GetParam().parts)) << "the parts themselves stay";
}

INSTANTIATE_TEST_SUITE_P(Angles, AngleLimitTest, testing::Values(
    LimitCase{Kind::Latitude, {90, 30, 0}, false, 90},
    LimitCase{Kind::Latitude, {90, 59, 59}, true, -90},
    LimitCase{Kind::Latitude, {90, 0, 1}, false, 90},
    LimitCase{Kind::Latitude, {89, 59, 59}, false, 89 + 59 / 60.0L + 59 / 3600.0L},
    LimitCase{Kind::Longitude, {180, 0, 1}, true, -180},
    LimitCase{Kind::Longitude, {180, 59, 0}, false, 180},
    LimitCase{Kind::Longitude, {179, 59, 59}, false, 179 + 59 / 60.0L + 59 / 3600.0L},
    // A free angle goes round to 359°59′59″.
    LimitCase{Kind::Angle, {359, 59, 59}, false, 359 + 59 / 60.0L + 59 / 3600.0L}));

TEST(AngleLimit, ACopyArrivesAtThePole)
{
    TLatitude beyond;
    Set(beyond, {90, 30, 0});
    TLatitude copy;
    // CopyFrom takes over the limited value, 90, and not the parts, so the 30 minutes do not reach
    // the copy.
    copy.CopyFrom(beyond);
    EXPECT_TRUE(Holds(copy, {90, 0, 0}));
}

struct SetValueCase {
    Kind kind;
    Real value;
    Dms expected;
    bool negative;
};

std::ostream &operator<<(std::ostream &out, const SetValueCase &c)
{
    return out << KindName(c.kind) << " := " << double(c.value);
}

class AngleSetValueTest : public testing::TestWithParam<SetValueCase> {};

TEST_P(AngleSetValueTest, TruncatesEachPart)
{
    auto angle = Make(GetParam().kind);
    // Starts from other parts and the opposite sign, so a part or a sign that SetValue failed to
    // write would show.
    Set(*angle, {1, 2, 3}, !GetParam().negative);
    angle->SetValue(GetParam().value);
    EXPECT_TRUE(Holds(*angle, GetParam().expected));
    EXPECT_EQ(angle->Negative(), GetParam().negative);
}

// The fraction is cut, not rounded: 0.999° is 59.94', and the remaining 0.94' is 56.4", which
// leaves 59'56". The size is reduced by the rule of the class while the sign is kept, so latitude
// -95.5 becomes 5°30' south. In the last case the whole degrees, 65543, wrap at 16 bits to 7
// before the reduction to 360; reducing 65543 directly would give 23.
INSTANTIATE_TEST_SUITE_P(Values, AngleSetValueTest, testing::Values(
    SetValueCase{Kind::Angle, 0.999L, {0, 59, 56}, false},
    SetValueCase{Kind::Angle, -12.5L, {12, 30, 0}, true},
    SetValueCase{Kind::Angle, 400.25L, {40, 15, 0}, false},
    SetValueCase{Kind::Latitude, -95.5L, {5, 30, 0}, true},
    SetValueCase{Kind::Angle, 65536 + 7.5L, {7, 30, 0}, false}));

TEST(AngleSetValue, IgnoresValuesThatAreNoAngle)
{
    TAngle angle;
    Set(angle, {10, 20, 30}, true);
    // A NaN or an infinity has no parts to cut, so the angle must keep its old ones and its sign.
    for (Real value : {std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::infinity(),
                       -std::numeric_limits<Real>::infinity()}) {
        angle.SetValue(value);
        EXPECT_TRUE(Holds(angle, {10, 20, 30}));
        EXPECT_TRUE(angle.Negative());
    }
}

struct CopyCase {
    Dms source;
    Dms expected;
};

std::ostream &operator<<(std::ostream &out, const CopyCase &c)
{
    return out << c.source.degrees << "°" << c.source.minutes << "'" << c.source.seconds << "\"";
}

class AngleCopyTest : public testing::TestWithParam<CopyCase> {};

// The copy goes through the decimal value and truncates in 80-bit arithmetic,
// so a few angles lose a second on the way.
TEST_P(AngleCopyTest, GoesThroughTheDecimalValue)
{
    TLatitude source;
    Set(source, GetParam().source);
    TLatitude target;
    target.CopyFrom(source);
    EXPECT_TRUE(Holds(target, GetParam().expected));
}

// Whether a second is lost depends on how the decimal value rounds in binary. 10° is exact;
// 45°30'30" is not, and still comes back whole.
INSTANTIATE_TEST_SUITE_P(Angles, AngleCopyTest, testing::Values(
    CopyCase{{48, 37, 4}, {48, 37, 3}}, CopyCase{{19, 8, 22}, {19, 8, 21}},
    CopyCase{{10, 0, 0}, {10, 0, 0}}, CopyCase{{45, 30, 30}, {45, 30, 30}}));

TEST(AngleCopy, CarriesTheHemisphereAsTheSign)
{
    TLatitude north;
    Set(north, {10, 0, 0});
    TLatitude south;
    Set(south, {10, 0, 0}, true);
    TLongitude longitude;
    // Starts in the east so that the first copy has a direction to change. Only the sign crosses
    // from one class to the other: north is positive and becomes west, south is negative and
    // becomes east.
    longitude.SetDir(dEast);
    longitude.CopyFrom(north);
    EXPECT_EQ(longitude.Dir(), dWest);
    longitude.CopyFrom(south);
    EXPECT_EQ(longitude.Dir(), dEast);
}

class SunTimeTest : public testing::Test {
protected:
    // The place and clock the main window starts with, written part by part.
    void Home()
    {
        // Switched off before the zone is written, because writing the value the system zone
        // already has changes nothing and would leave the system zone on.
        sun.SetUseSysTimeZone(false);
        sun.SetTimeZone(1);
        Set(sun.Latitude(), {48, 37, 4});
        Set(sun.Longitude(), {19, 8, 22}, true);
    }

    // Local time of day in seconds.
    static double Seconds(TDateTime value) { return Dates::TimeOfDay(value) * 86400; }

    // The counters and today stand before sun because members are initialised in the order of
    // their declaration, and the constructor of sun takes today and already calls the zone source,
    // which writes to both counters.
    int zoneReads = 0;
    int yearRead = 0;
    // The caller's "today", on a summer day and with a time of day that must not count.
    const TDateTime today = Day(2008, 7, 4) + 0.75;
    TSunTime sun{[this](int year) {
        ++zoneReads;
        yearRead = year;
        return CentralEurope();
    }, today};
};

TEST_F(SunTimeTest, StartsOnTheCallersTodayOnTheSystemZone)
{
    // The quarter to the day's end that today carries, 0.75, is dropped: an event date is a whole
    // day.
    EXPECT_EQ(sun.EventDate(), Day(2008, 7, 4));
    EXPECT_TRUE(sun.UseSysTimeZone());
    EXPECT_EQ(zoneReads, 1);
    EXPECT_EQ(yearRead, 2008);
    // Central European summer time on that day.
    EXPECT_EQ(sun.TimeZone(), 2);
    // Construction sets the inputs only; nothing is computed until an event is asked for.
    EXPECT_FALSE(sun.EventsValid());
}

TEST_F(SunTimeTest, WithoutAZoneSourceStartsOnUtc)
{
    // A component without a source still counts as being on the system zone, with an offset of 0.
    TSunTime bare(nullptr, today);
    EXPECT_TRUE(bare.UseSysTimeZone());
    EXPECT_EQ(bare.TimeZone(), 0);
}

// Local times on 21 June 2006 at 48°37'4" N, 19°8'22" E, UTC+1: the NOAA
// formulae evaluated separately in double precision; tolerance 0.01 s.
TEST_F(SunTimeTest, GivesTheLocalTimesOfMidsummer2006)
{
    Home();
    sun.SetDate(Day(2006, 6, 21));
    const struct {
        TSunEvent event;
        double seconds;
    } expected[] = {
        {seSunrise, 3 * 3600 + 40 * 60 + 49.46},
        {seNoon, 11 * 3600 + 45 * 60 + 10.46},
        {seSunset, 19 * 3600 + 49 * 60 + 31.60},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(testing::Message() << "event " << int(e.event));
        const TDateTime time = sun.GetEventTime(e.event);
        // The whole part of the result is the local date and the fraction the time of day, so the
        // two are checked apart.
        EXPECT_EQ(std::trunc(time), Day(2006, 6, 21));
        EXPECT_NEAR(Seconds(time), e.seconds, 0.01);
    }
}

TEST_F(SunTimeTest, AnswersZeroWhenTheSunDoesNotCross)
{
    Home();
    Set(sun.Latitude(), {70, 0, 0});
    Set(sun.Longitude(), {0, 0, 0});
    sun.SetDate(Day(2006, 6, 21));
    // Zero stands for no crossing in summer and winter alike; SunUpAtNoon is what tells the two
    // apart below. Noon itself takes place on both days.
    EXPECT_EQ(sun.GetEventTime(seSunrise), 0);
    EXPECT_EQ(sun.GetEventTime(seSunset), 0);
    EXPECT_EQ(std::trunc(sun.GetEventTime(seNoon)), Day(2006, 6, 21));
    EXPECT_TRUE(sun.SunUpAtNoon());
    sun.SetDate(Day(2006, 12, 21));
    EXPECT_EQ(sun.GetEventTime(seSunrise), 0);
    EXPECT_FALSE(sun.SunUpAtNoon());
}

// At 70° N the Sun stays up at midsummer and down at midwinter; its azimuth
// at a sunrise that does not occur is none.
TEST_F(SunTimeTest, TellsPolarDayFromPolarNight)
{
    Home();
    Set(sun.Latitude(), {70, 0, 0});
    const struct {
        TDateTime day;
        TEventStatus status;
        Real length;
    } cases[] = {
        {Day(2006, 6, 21), TEventStatus::PolarDay, 1440},
        {Day(2006, 12, 21), TEventStatus::PolarNight, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day);
        sun.SetDate(c.day);
        EXPECT_EQ(sun.GetEventStatus(seSunrise), c.status);
        EXPECT_EQ(sun.GetEventStatus(seSunset), c.status);
        EXPECT_EQ(sun.GetEventStatus(seNoon), TEventStatus::Occurs);
        EXPECT_EQ(sun.GetCrossingStatus(THorizon::RiseSet, TCrossing::Set), c.status);
        EXPECT_EQ(sun.GetDayLength(), c.length);
        EXPECT_FALSE(sun.GetEventAzimuth(TCrossing::Rise));
    }
    // The loop ends on 21 December, so this number, which names no event, is asked about on a day
    // of polar night.
    EXPECT_EQ(sun.GetEventStatus(4), TEventStatus::PolarNight);
}

// At a pole the Sun circles at the height of its declination, which at a
// solstice moves by less than 0.001° a day: over the day its altitude stays
// within a few thousandths of a degree. Parts that add up past the pole
// compute as the pole itself, not as a place a degree beyond it, where the
// Sun would rise and sink by a degree either way.
TEST_F(SunTimeTest, PartsPastThePoleComputeAsThePole)
{
    Home();
    sun.SetDate(Day(2006, 6, 21));
    for (const bool south : {false, true}) {
        SCOPED_TRACE(south ? "south" : "north");
        Set(sun.Latitude(), {90, 59, 0}, south);
        // The extremes start at the opposite ends of the scale, so the first altitude replaces
        // both.
        Real lowest = 90;
        Real highest = -90;
        for (int minutes = 0; minutes < 1440; minutes += 60) {
            const Real altitude = sun.GetSunPosition(minutes).altitude;
            lowest = std::min(lowest, altitude);
            highest = std::max(highest, altitude);
        }
        EXPECT_LT(highest - lowest, 0.01L);
        // The declination at the June solstice, 23.44°, with the pole's sign.
        EXPECT_NEAR(double(highest), south ? -23.44 : 23.44, 0.01);
    }
}

// Home's twilights on 21 June 2006, on its clock (UTC+1), against Astronomy
// Engine (tests/astro/fixtures/sun-events.txt, with its tolerances): there is
// no astronomical night that far north at midsummer.
TEST_F(SunTimeTest, GivesTheTwilightsOfMidsummer2006)
{
    Home();
    sun.SetDate(Day(2006, 6, 21));
    for (const THorizon horizon : Horizons) {
        for (const TCrossing crossing : {TCrossing::Rise, TCrossing::Set}) {
            // The component's own angles serve as the key: 48°37'4" is 48.61777…, which the lookup
            // matches within 1e-6°.
            const sunref::Crossing &row = sunref::CrossingAt(sun.Latitude().GetValue(), sun.Longitude().GetValue(),
                                                             2006, 6, 21, horizon, crossing);
            SCOPED_TRACE(row.line);
            const TDateTime local = sun.GetCrossingTime(horizon, crossing);
            EXPECT_EQ(sun.GetCrossingStatus(horizon, crossing), row.status);
            // At this latitude in June the Sun does not sink far enough for the lowest horizon, so
            // that row carries a status and no time, and the component must answer zero.
            if (row.status != TEventStatus::Occurs) {
                EXPECT_EQ(local, 0);
                continue;
            }
            EXPECT_EQ(std::trunc(local), Day(2006, 6, 21));
            // The fixture counts minutes in UTC and the component runs on UTC+1, hence the 60
            // minutes; the outer factor turns minutes into seconds, for the tolerance as well.
            EXPECT_NEAR(Seconds(local), (row.minutes + 60) * 60, sunref::TimeTolerance(row) * 60);
        }
    }
    // Sunrise and sunset are the rise-and-set horizon's crossings.
    EXPECT_EQ(sun.GetCrossingTime(THorizon::RiseSet, TCrossing::Rise), sun.GetEventTime(seSunrise));
    EXPECT_EQ(sun.GetCrossingTime(THorizon::RiseSet, TCrossing::Set), sun.GetEventTime(seSunset));
}

// Longyearbyen, 78°13'12" N 15°39' E, on Central European summer time: the
// Sun sets after local midnight on 17 April 2024 and rises again at 01:14 on
// 18 April, and then stays up. Times against Astronomy Engine (fixture).
TEST_F(SunTimeTest, FindsTheLastNightBeforeTheMidnightSun)
{
    // On its starting day the system zone already stands at UTC+2, so this write is no change and
    // the system zone stays on. The two April days fall in summer time as well, which keeps them
    // on UTC+2.
    sun.SetTimeZone(2);
    Set(sun.Latitude(), {78, 13, 12});
    Set(sun.Longitude(), {15, 39, 0}, true);
    // The return type drops the reference, so each call yields a copy of the row; binding it to a
    // const reference below keeps the copy alive to the end of the test.
    const auto row = [&](int day, TCrossing crossing) {
        return sunref::CrossingAt(78.22L, -15.65L, 2024, 4, day, THorizon::RiseSet, crossing);
    };
    sun.SetDate(Day(2024, 4, 17));
    const sunref::Crossing &sunset = row(17, TCrossing::Set);
    const TDateTime set = sun.GetEventTime(seSunset);
    // An event belongs to the solar day it was asked for, but its time carries the local date on
    // which it falls. Sunset at 22:35:46 UTC is minute 1355.8; with 120 added and 1440 taken off
    // it is minute 35.8 of the 18th.
    EXPECT_EQ(std::trunc(set), Day(2024, 4, 18));
    EXPECT_NEAR(Seconds(set), (sunset.minutes + 120 - 1440) * 60, sunref::TimeTolerance(sunset) * 60);

    sun.SetDate(Day(2024, 4, 18));
    const sunref::Crossing &sunrise = row(18, TCrossing::Rise);
    const TDateTime rise = sun.GetEventTime(seSunrise);
    EXPECT_EQ(sun.GetEventStatus(seSunrise), TEventStatus::Occurs);
    EXPECT_EQ(std::trunc(rise), Day(2024, 4, 18));
    // The row counts from 0h UTC of the 18th, so 23:14 on the evening before is -46 minutes, and
    // 120 more make 74, or 01:14 local time.
    EXPECT_NEAR(Seconds(rise), (sunrise.minutes + 120) * 60, sunref::TimeTolerance(sunrise) * 60);
    EXPECT_EQ(sun.GetEventTime(seSunset), 0);
    EXPECT_EQ(sun.GetEventStatus(seSunset), TEventStatus::PolarDay);
    // Up from sunrise to the end of the solar day, half a day after noon.
    EXPECT_NEAR(sun.GetDayLength(), sunrise.noon + 720 - sunrise.minutes, sunref::TimeTolerance(sunrise) + 1);
}

// Where the Sun stands at a moment of the component's day, on its own clock,
// against Astronomy Engine (tests/astro/fixtures/sun-positions.txt): home, 21
// June 2006 at 12:00 UTC, which is 13:00 on the clock of UTC+1.
TEST_F(SunTimeTest, GivesTheSunsPlaceAtAMomentOfItsDay)
{
    Home();
    sun.SetDate(Day(2006, 6, 21));
    const sunref::Position *noon = nullptr;
    for (const sunref::Position &row : sunref::Positions()) {
        // Longitude, month and day are not compared, so the fixture must hold a single noon row
        // for this latitude in 2006; with several, the last would be taken.
        if (std::fabs(row.latitude - sun.Latitude().GetValue()) < 1e-6L && row.year == 2006 && row.minutes == 720)
            noon = &row;
    }
    // Stops the test before the pointer is used when no row matched.
    ASSERT_TRUE(noon);
    const SunPosition position = sun.GetSunPosition(13 * 60);
    EXPECT_NEAR(position.altitude, noon->altitude, sunref::AltitudeTolerance);
    EXPECT_NEAR(position.azimuth, noon->azimuth, sunref::AzimuthTolerance(noon->altitude));
}

struct AzimuthCase {
    const char *name;
    Dms latitude;
    bool south;
    Dms longitude;
    bool east;
    TDateTime day;
};

std::ostream &operator<<(std::ostream &out, const AzimuthCase &c)
{
    return out << c.name;
}

// WithParamInterface adds the parameter alone. SunTimeTest already derives from testing::Test,
// which TestWithParam would bring in a second time.
class SunTimeAzimuthTest : public SunTimeTest, public testing::WithParamInterface<AzimuthCase> {};

// Sunrise and sunset azimuths against the closed form for a body at altitude
// h: cos A = (sin δ - sin h sin φ) / (cos h cos φ), with the declination and
// the altitude of the reference formulation at the event's moment; A east of
// north at sunrise, west at sunset.
TEST_P(SunTimeAzimuthTest, MatchTheHorizonCrossingsClosedForm)
{
    // The expected azimuth is worked out in UTC from the Julian day and the event's minutes, so
    // the zone the component is on does not enter into it.
    const AzimuthCase &c = GetParam();
    Set(sun.Latitude(), c.latitude, c.south);
    Set(sun.Longitude(), c.longitude, c.east);
    sun.SetDate(c.day);
    const Real latitude = sun.Latitude().GetValue();
    const Real longitude = sun.Longitude().GetValue();
    const Real phi = latitude * Pi / 180;
    const Real jd = JulianDay(c.day);
    const struct {
        TCrossing crossing;
        std::optional<Real> minutes;
    } events[] = {
        {TCrossing::Rise, SunriseUTC(jd, latitude, longitude)},
        {TCrossing::Set, SunsetUTC(jd, latitude, longitude)},
    };
    for (const auto &e : events) {
        // A day without both crossings fails here, before the empty value is read, so the cases
        // need days on which the Sun rises and sets.
        ASSERT_TRUE(e.minutes);
        const Real delta = reference::SunDeclination(JulianCentury(jd + *e.minutes / 1440)) * Pi / 180;
        const Real h = reference::SunAltitude(jd, *e.minutes, latitude, longitude) * Pi / 180;
        // The arc cosine gives 0 to 180° and cannot tell east from west, so the sunset is mirrored
        // below. On the equator at an equinox the cosine is near 0 and a near 90°, which puts
        // sunrise at about 90° and sunset at about 270°. The divisor vanishes at the poles, so no
        // case may lie there.
        const Real a =
            std::acos((std::sin(delta) - std::sin(h) * std::sin(phi)) / (std::cos(h) * std::cos(phi))) * 180 / Pi;
        const auto azimuth = sun.GetEventAzimuth(e.crossing);
        ASSERT_TRUE(azimuth);
        EXPECT_NEAR(*azimuth, e.crossing == TCrossing::Rise ? a : 360 - a, 1e-9L);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SunTimeAzimuthTest,
    testing::Values(AzimuthCase{"HomeMidsummer", {48, 37, 4}, false, {19, 8, 22}, true, Day(2006, 6, 21)},
                    AzimuthCase{"HomeMidwinter", {48, 37, 4}, false, {19, 8, 22}, true, Day(2006, 12, 21)},
                    AzimuthCase{"EquatorEquinox", {0, 0, 0}, false, {0, 0, 0}, false, Day(2024, 3, 20)},
                    AzimuthCase{"SydneyJanuary", {33, 52, 0}, true, {151, 12, 0}, true, Day(2024, 1, 15)},
                    AzimuthCase{"TromsoMay", {69, 39, 0}, false, {18, 57, 0}, true, Day(2024, 5, 10)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SunTimeTest, PutsAnEventOnTheLocalDay)
{
    // Sunrise at 0°, 0° on 21 March 2006 is about 06:04 UTC (NOAA formulae), so
    // twelve hours west of UTC it falls on the evening before; tolerance 1 min.
    Home();
    Set(sun.Latitude(), {0, 0, 0});
    Set(sun.Longitude(), {0, 0, 0});
    sun.SetTimeZone(-12);
    sun.SetDate(Day(2006, 3, 21));
    const TDateTime sunrise = sun.GetEventTime(seSunrise);
    EXPECT_EQ(Dates::DecodeDate(sunrise).day, 20);
    EXPECT_NEAR(Seconds(sunrise), (18 * 60 + 4) * 60, 60);
}

TEST_F(SunTimeTest, PutsAnEventBeforeTheEpochOnItsOwnDay)
{
    Home();
    sun.SetDate(Day(1850, 6, 21));
    // A day before the epoch is a negative number, and a time simply added to it moves it towards
    // zero: -100 + 0.15 is -99.85, which truncates to the following day. The decoded day must
    // still be the 21st. The expected time is a round 03:40, hence the tolerance of two minutes.
    const TDateTime sunrise = sun.GetEventTime(seSunrise);
    EXPECT_LT(sunrise, 0);
    EXPECT_EQ(Dates::DecodeDate(sunrise).day, 21);
    EXPECT_NEAR(Seconds(sunrise), 3 * 3600 + 40 * 60, 120);
}

TEST_F(SunTimeTest, AnswersZeroForAnUnknownEventAndStillComputes)
{
    Home();
    for (int event : {0, 4}) {
        // A new date in each round drops the results of the round before, so valid events
        // afterwards show that this very call computed them.
        sun.SetDate(Day(2006, 6, 21) + event);
        EXPECT_EQ(sun.GetEventTime(event), 0);
        EXPECT_TRUE(sun.EventsValid());
    }
}

TEST_F(SunTimeTest, KeepsItsResultsUntilAnInputChanges)
{
    Home();
    sun.SetDate(Day(2006, 6, 21));
    const TDateTime first = sun.GetEventTime(seSunrise);
    EXPECT_TRUE(sun.EventsValid());
    // With the notification cut, a new latitude cannot reach the cache: a second
    // read that still gives the old time has not recomputed.
    sun.Latitude().OnChange = nullptr;
    sun.Latitude().SetDegrees(70);
    // Recomputed at 70° N on this day, the sunrise would be zero, as the Sun does not set there;
    // the old time can therefore only come from the stored results.
    EXPECT_EQ(sun.GetEventTime(seSunrise), first);
    // The one read is the constructor's: with the system zone off, a new date does not consult the
    // source.
    EXPECT_EQ(zoneReads, 1);
}

struct InputCase {
    const char *name;
    std::function<void(TSunTime &)> write;
    bool invalidates;
};

std::ostream &operator<<(std::ostream &out, const InputCase &c)
{
    return out << c.name;
}

class SunTimeInputTest : public SunTimeTest, public testing::WithParamInterface<InputCase> {};

// The first read makes the events valid, so whatever EventsValid says afterwards is the doing of
// the write alone.
TEST_P(SunTimeInputTest, InvalidatesOnEveryEffectiveWriteOnly)
{
    Home();
    sun.SetDate(Day(2006, 6, 21));
    sun.GetEventTime(seSunrise);
    GetParam().write(sun);
    EXPECT_EQ(sun.EventsValid(), !GetParam().invalidates);
}

// The civil dawn of the component's inputs, from the chain and its own clock.
TDateTime CivilDawnOf(TSunTime &sun)
{
    const CrossingTime dawn = CrossingUTC(TCrossing::Rise, JulianDay(sun.EventDate()), sun.Latitude().GetValue(),
                                          sun.Longitude().GetValue(), HorizonAltitude(THorizon::Civil));
    // Minutes become hours, the zone is added in hours, and 24 turns the sum into a fraction of a
    // day: minute 120 in UTC+1 gives 3/24, or 0.125. The test compares for equality, so this must
    // round exactly as the component does. The status is not looked at, so the inputs must have a
    // civil dawn.
    return Dates::AddToDay(sun.EventDate(), (dawn.minutes / 60 + sun.TimeZone()) / 24);
}

// Fills the civil dawn under the first inputs, writes, and asks again. The expected time is taken
// from the inputs as they stand after the write, so the test also holds for writes that change
// nothing.
TEST_P(SunTimeInputTest, KeepsNoTwilightOfEarlierInputs)
{
    Home();
    sun.SetDate(Day(2006, 6, 21));
    sun.GetCrossingTime(THorizon::Civil, TCrossing::Rise);
    GetParam().write(sun);
    EXPECT_EQ(sun.GetCrossingTime(THorizon::Civil, TCrossing::Rise), CivilDawnOf(sun));
}

// The values are set against those of Home and 21 June 2006: a differing one must drop the
// results, an equal or refused one must not. Changing Home therefore means changing these cases.
// The minutes round the pole leave the degrees at 48 but move the minutes from 37 to 15, and
// turning the system zone on moves the clock from UTC+1 to UTC+2, so both count as changes.
INSTANTIATE_TEST_SUITE_P(Writes, SunTimeInputTest, testing::Values(
    InputCase{"latitude degrees", [](TSunTime &s) { s.Latitude().SetDegrees(49); }, true},
    InputCase{"latitude minutes", [](TSunTime &s) { s.Latitude().SetMinutes(38); }, true},
    InputCase{"latitude seconds", [](TSunTime &s) { s.Latitude().SetSeconds(5); }, true},
    InputCase{"latitude direction", [](TSunTime &s) { s.Latitude().SetDir(dSouth); }, true},
    InputCase{"latitude minutes round the pole", [](TSunTime &s) { s.Latitude().SetMinutes(5415); }, true},
    InputCase{"longitude degrees", [](TSunTime &s) { s.Longitude().SetDegrees(20); }, true},
    InputCase{"longitude minutes", [](TSunTime &s) { s.Longitude().SetMinutes(9); }, true},
    InputCase{"longitude seconds", [](TSunTime &s) { s.Longitude().SetSeconds(23); }, true},
    InputCase{"longitude direction", [](TSunTime &s) { s.Longitude().SetDir(dWest); }, true},
    InputCase{"latitude property", [](TSunTime &s) { s.SetLatitude(TLatitude()); }, true},
    InputCase{"time zone", [](TSunTime &s) { s.SetTimeZone(2); }, true},
    InputCase{"another day", [](TSunTime &s) { s.SetDate(Day(2006, 6, 22)); }, true},
    InputCase{"system zone on", [](TSunTime &s) { s.SetUseSysTimeZone(true); }, true},
    InputCase{"same latitude degrees", [](TSunTime &s) { s.Latitude().SetDegrees(48); }, false},
    InputCase{"same longitude direction", [](TSunTime &s) { s.Longitude().SetDir(dEast); }, false},
    InputCase{"same time zone", [](TSunTime &s) { s.SetTimeZone(1); }, false},
    InputCase{"same day, later time", [](TSunTime &s) { s.SetDate(Day(2006, 6, 21) + 0.75); }, false},
    InputCase{"system zone still off", [](TSunTime &s) { s.SetUseSysTimeZone(false); }, false},
    InputCase{"time zone out of range", [](TSunTime &s) { s.SetTimeZone(12.5L); }, false}),
    [](const auto &info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so spaces and commas are
        // replaced; the names must still differ afterwards. The cast is needed because isalnum is
        // undefined for a negative char.
        for (const char *p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Here accepted means that the write took effect and dropped the results; a write of the zone
// already in force counts as not accepted.
struct ZoneWriteCase {
    bool systemZone;
    long double written;
    long double expectedZone;
    bool expectedSystemZone;
    bool accepted;
};

std::ostream &operator<<(std::ostream &out, const ZoneWriteCase &c)
{
    return out << (c.systemZone ? "system zone, " : "own zone, ") << "TimeZone := " << double(c.written);
}

class SunTimeZoneWriteTest : public SunTimeTest, public testing::WithParamInterface<ZoneWriteCase> {};

TEST_P(SunTimeZoneWriteTest, AcceptsTwelveHoursEitherWay)
{
    const ZoneWriteCase &c = GetParam();
    // On 1 July 2006 the system zone is on summer time, UTC+2.
    sun.SetDate(Day(2006, 7, 1));
    sun.SetUseSysTimeZone(c.systemZone);
    if (!c.systemZone)
        sun.SetTimeZone(1);
    // Fills the results first, so that EventsValid below tells an effective write from an ignored
    // one.
    sun.GetEventTime(seNoon);
    sun.SetTimeZone(c.written);
    EXPECT_EQ(sun.TimeZone(), c.expectedZone);
    EXPECT_EQ(sun.UseSysTimeZone(), c.expectedSystemZone);
    EXPECT_EQ(sun.EventsValid(), !c.accepted);
}

constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

// Both ends of the range are included and fractions of an hour are allowed. A NaN or a value
// beyond 12 leaves the zone and the system setting alone. On the system zone, writing its own
// value of 2 keeps it on, while writing 1 switches to a zone of the component's own.
INSTANTIATE_TEST_SUITE_P(Bounds, SunTimeZoneWriteTest, testing::Values(
    ZoneWriteCase{false, 12.5L, 1, false, false}, ZoneWriteCase{false, -13, 1, false, false},
    ZoneWriteCase{false, NaN, 1, false, false}, ZoneWriteCase{false, 12, 12, false, true},
    ZoneWriteCase{false, -12, -12, false, true}, ZoneWriteCase{false, -3.5L, -3.5L, false, true},
    ZoneWriteCase{true, 2, 2, true, false}, ZoneWriteCase{true, 1, 1, false, true},
    ZoneWriteCase{true, 13, 2, true, false}));

TEST_F(SunTimeTest, ReReadsTheZoneForAnotherDay)
{
    sun.SetDate(Day(2006, 1, 10));
    EXPECT_EQ(sun.TimeZone(), 1);
    const int reads = zoneReads;
    // A different day makes one further read, for the year of that day, and the fraction 0.9 is
    // dropped from the stored date.
    sun.SetDate(Day(2007, 7, 1) + 0.9);
    EXPECT_EQ(zoneReads, reads + 1);
    EXPECT_EQ(yearRead, 2007);
    EXPECT_EQ(sun.TimeZone(), 2);
    EXPECT_EQ(sun.EventDate(), Day(2007, 7, 1));
    EXPECT_FALSE(sun.EventsValid());

    sun.GetEventTime(seNoon);
    // Another time on the same day is no new date: the source is not asked again and the results
    // stay.
    sun.SetDate(Day(2007, 7, 1) + 0.5);
    EXPECT_EQ(zoneReads, reads + 1);
    EXPECT_TRUE(sun.EventsValid());
}

TEST_F(SunTimeTest, KeepsItsOwnZoneAcrossDays)
{
    Home();
    const int reads = zoneReads;
    // July would be UTC+2 on the system zone; the component's own offset of 1 has to survive the
    // new date.
    sun.SetDate(Day(2006, 7, 1));
    EXPECT_EQ(zoneReads, reads);
    EXPECT_EQ(sun.TimeZone(), 1);
}

TEST_F(SunTimeTest, TurningTheSystemZoneOffKeepsZoneAndResults)
{
    sun.SetDate(Day(2006, 7, 1));
    sun.GetEventTime(seNoon);
    // The zone read last stays as the component's own, so the clock does not move and the results
    // still hold; turning the system zone on, by contrast, can move the clock.
    sun.SetUseSysTimeZone(false);
    EXPECT_EQ(sun.TimeZone(), 2);
    EXPECT_TRUE(sun.EventsValid());
}

TEST_F(SunTimeTest, IgnoresADateOutsideTheCalendar)
{
    sun.SetDate(Day(2006, 7, 1));
    // One day past either end of the years 1 to 9999, and a NaN, which is no date at all; after
    // each the previous date must stand.
    for (TDateTime value : {Day(9999, 12, 31) + 1, Day(1, 1, 1) - 1, std::numeric_limits<double>::quiet_NaN()}) {
        sun.SetDate(value);
        EXPECT_EQ(sun.EventDate(), Day(2006, 7, 1));
    }
}

} // namespace
