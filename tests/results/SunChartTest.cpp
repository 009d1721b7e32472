// The Sun chart's data: the year's curves and skies and the day's events,
// held to the sun-time component (the same chain reached another way), to
// the published values of the start-up place, to Astronomy Engine
// (tests/astro/fixtures), and to the Sun's altitude at the moment.

#include "results/SunChart.h"

#include "astro/SunReference.h"
#include "results/ResultLines.h"
#include "support/SunPlaces.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

// The component's local times are TDateTime values of some 45,000 days,
// good to about 1e-8 minutes.
constexpr double sameMoment = 1e-6;

std::string Iso(QDate date)
{
    return date.toString(Qt::ISODate).toStdString();
}

const TChartDay &DayOfYear(const std::vector<TChartDay> &year, QDate date)
{
    return year.at(std::size_t(date.dayOfYear() - 1));
}

// ---------------------------------------------------------------- curves

struct CurveCase {
    const TestPlace *place;
    QDate date;
    long double hours;
};

void PrintTo(const CurveCase &c, std::ostream *out)
{
    *out << c.place->name << ' ' << Iso(c.date) << " UTC" << (c.hours < 0 ? "" : "+") << double(c.hours);
}

class ChartCurves : public testing::TestWithParam<CurveCase> {};

// Every event of the date, in the year's data and the day's, where the
// component puts it on the same clock.
TEST_P(ChartCurves, AreTheComponentsEventsOnTheClock)
{
    const CurveCase &c = GetParam();
    const auto sun = ComponentAt(*c.place, c.date, c.hours);
    const TChartPlace place = ChartPlaceOf(*c.place);
    const std::vector<TChartDay> year = ChartYear(c.date.year(), place, FixedOffset(c.hours));
    for (const TChartDay &day : {DayOfYear(year, c.date), ChartDay(c.date, place, FixedOffset(c.hours))}) {
        EXPECT_EQ(day.date, c.date);
        EXPECT_NEAR(double(day.noon), double(MinutesAfter(c.date, sun->GetEventTime(seNoon))), sameMoment);
        EXPECT_NEAR(double(day.dayLength), double(sun->GetDayLength()), sameMoment);
        for (const THorizon horizon : Horizons) {
            for (const TCrossing crossing : {TCrossing::Rise, TCrossing::Set}) {
                const HorizonCrossings &both = day[horizon];
                const CrossingTime &chart = crossing == TCrossing::Rise ? both.rise : both.set;
                SCOPED_TRACE(testing::Message() << "horizon " << int(horizon) << ", crossing " << int(crossing));
                ASSERT_EQ(chart.status, sun->GetCrossingStatus(horizon, crossing));
                if (chart.Occurs()) {
                    EXPECT_NEAR(double(chart.minutes),
                                double(MinutesAfter(c.date, sun->GetCrossingTime(horizon, crossing))), sameMoment);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ChartCurves, testing::Values(
    CurveCase{&StartPlace, QDate(2006, 1, 1), 1},
    CurveCase{&StartPlace, QDate(2006, 6, 21), 2},
    CurveCase{&Bratislava, QDate(2024, 2, 29), 1},
    // The sunset of 17 April after midnight, the Sun up again at 01:15.
    CurveCase{&Longyearbyen, QDate(2024, 4, 18), 2},
    CurveCase{&Longyearbyen, QDate(2024, 6, 21), 2},
    CurveCase{&Longyearbyen, QDate(2024, 12, 21), 1},
    CurveCase{&Sydney, QDate(2024, 12, 31), 11},
    CurveCase{&Honolulu, QDate(2024, 1, 1), -10},
    CurveCase{&Quito, QDate(2024, 3, 20), -5},
    CurveCase{&Ushuaia, QDate(2024, 6, 21), -3},
    CurveCase{&Perth, QDate(2024, 3, 20), 0}));

// The start-up place's events in minutes after 0h UTC, and on UTC+1 on
// 21 June 2006, as the program has always given them.
TEST(ChartCurves, KeepTheProgramsPublishedTimes)
{
    const TChartPlace place = ChartPlaceOf(StartPlace);
    const struct {
        QDate date;
        long double hours;
        double sunrise, noon, sunset, tolerance;
    } cases[] = {
        {QDate(2006, 1, 1), 0, 395.94, 646.96, 898.16, 0.005},
        {QDate(2006, 6, 21), 0, 160.82, 645.17, 1129.53, 0.005},
        // 03:40:49.46, 11:45:10.46, 19:49:31.60
        {QDate(2006, 6, 21), 1, 220.82433, 705.17433, 1189.52667, 0.0001},
    };
    for (const auto &c : cases) {
        const TChartDay day = ChartDay(c.date, place, FixedOffset(c.hours));
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_NEAR(double(day[THorizon::RiseSet].rise.minutes), c.sunrise, c.tolerance);
        EXPECT_NEAR(double(day.noon), c.noon, c.tolerance);
        EXPECT_NEAR(double(day[THorizon::RiseSet].set.minutes), c.sunset, c.tolerance);
    }
}

// The picker's first and last dates: their years whole, their events the
// component's, although a neighbour of each lies beyond the calendar.
TEST(ChartCurves, ReachTheCalendarsEnds)
{
    const TChartPlace place = ChartPlaceOf(Bratislava);
    for (const QDate date : {QDate(1, 1, 1), QDate(9999, 12, 31)}) {
        SCOPED_TRACE(Iso(date));
        const std::vector<TChartDay> year = ChartYear(date.year(), place, FixedOffset(1));
        ASSERT_EQ(year.size(), 365u);
        const TChartDay &day = DayOfYear(year, date);
        const auto sun = ComponentAt(Bratislava, date, 1);
        EXPECT_NEAR(double(day[THorizon::RiseSet].rise.minutes), double(MinutesAfter(date, sun->GetEventTime(seSunrise))),
                    sameMoment);
        EXPECT_NEAR(double(day[THorizon::RiseSet].set.minutes), double(MinutesAfter(date, sun->GetEventTime(seSunset))),
                    sameMoment);
        EXPECT_EQ(day.sky.front().from, 0);
        EXPECT_EQ(day.sky.back().to, 1440);
        EXPECT_FALSE(ClockDayEvents(date, place, FixedOffset(1)).empty());
    }
}

// ---------------------------------------------------------------- skies

// The altitudes of the Sun's centre under each sky, by TSky.
struct AltitudeRange {
    Real low;
    Real high;
};
AltitudeRange RangeOf(TSky sky)
{
    switch (sky) {
    case TSky::Night:
        return {-90, -18};
    case TSky::Astronomical:
        return {-18, -12};
    case TSky::Nautical:
        return {-12, -6};
    case TSky::Civil:
        return {-6, -0.833L};
    case TSky::Day:
        break;
    }
    return {-0.833L, 90};
}

// A crossing the component gives on the date or a day beside it, on the date's clock.
struct ClockCrossing {
    THorizon horizon;
    TCrossing crossing;
    Real minutes;
};

std::vector<ClockCrossing> ComponentCrossings(const TestPlace &place, QDate date, long double hours)
{
    std::vector<ClockCrossing> crossings;
    for (const QDate day : {date.addDays(-1), date, date.addDays(1)}) {
        const auto sun = ComponentAt(place, day, hours);
        for (const THorizon horizon : Horizons) {
            for (const TCrossing crossing : {TCrossing::Rise, TCrossing::Set}) {
                if (sun->GetCrossingStatus(horizon, crossing) == TEventStatus::Occurs)
                    crossings.push_back({horizon, crossing, MinutesAfter(date, sun->GetCrossingTime(horizon, crossing))});
            }
        }
    }
    return crossings;
}

class ChartSkies : public testing::TestWithParam<CurveCase> {};

// The skies run from 0:00 to 24:00 without a gap; each change of sky is a
// crossing the component gives of the horizon between the two skies, and
// every crossing on the date's clock is such a change.
TEST_P(ChartSkies, ChangeAtTheComponentsCrossings)
{
    const CurveCase &c = GetParam();
    const TChartDay day = ChartDay(c.date, ChartPlaceOf(*c.place), FixedOffset(c.hours));
    ASSERT_FALSE(day.sky.empty());
    EXPECT_EQ(day.sky.front().from, 0);
    EXPECT_EQ(day.sky.back().to, 1440);
    std::vector<ClockCrossing> expected;
    for (const ClockCrossing &crossing : ComponentCrossings(*c.place, c.date, c.hours)) {
        if (crossing.minutes > 0 && crossing.minutes < 1440)
            expected.push_back(crossing);
    }
    for (std::size_t i = 0; i + 1 < day.sky.size(); ++i) {
        const TSkySpan &before = day.sky[i];
        const TSkySpan &after = day.sky[i + 1];
        SCOPED_TRACE(testing::Message() << "change at " << double(after.from) << " min");
        ASSERT_EQ(before.to, after.from);
        ASSERT_EQ(std::abs(int(after.sky) - int(before.sky)), 1);
        const TSky higher = std::max(before.sky, after.sky);
        const TCrossing way = after.sky > before.sky ? TCrossing::Rise : TCrossing::Set;
        const auto match = std::find_if(expected.begin(), expected.end(), [&](const ClockCrossing &crossing) {
            return SkyAbove(crossing.horizon) == higher && crossing.crossing == way
                && std::fabs(double(crossing.minutes - after.from)) < sameMoment;
        });
        ASSERT_NE(match, expected.end());
        expected.erase(match);
    }
    for (const ClockCrossing &left : expected)
        ADD_FAILURE() << "no change of sky at the crossing at " << double(left.minutes) << " min of horizon "
                      << int(left.horizon);
}

// In the middle of each stretch, the Sun stands as high as its sky says.
TEST_P(ChartSkies, AgreeWithTheSunsAltitude)
{
    const CurveCase &c = GetParam();
    const TChartPlace place = ChartPlaceOf(*c.place);
    const TChartDay day = ChartDay(c.date, place, FixedOffset(c.hours));
    const Real jd = JulianDay(FromQDate(c.date));
    for (const TSkySpan &span : day.sky) {
        const Real middle = (span.from + span.to) / 2;
        const Real altitude =
            SunPositionUTC(jd, middle - 60 * c.hours, place.latitude, place.longitude).altitude;
        const AltitudeRange range = RangeOf(span.sky);
        EXPECT_TRUE(altitude >= range.low - 0.01L && altitude <= range.high + 0.01L)
            << "sky " << int(span.sky) << " at " << double(middle) << " min, the Sun at " << double(altitude) << "°";
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ChartSkies, testing::Values(
    CurveCase{&Bratislava, QDate(2024, 4, 18), 2},
    // All night in astronomical twilight.
    CurveCase{&Bratislava, QDate(2024, 6, 21), 2},
    CurveCase{&Longyearbyen, QDate(2024, 4, 18), 2},
    CurveCase{&Longyearbyen, QDate(2024, 6, 21), 2},
    CurveCase{&Longyearbyen, QDate(2024, 12, 21), 1},
    CurveCase{&Longyearbyen, QDate(2024, 2, 19), 1},
    CurveCase{&Sydney, QDate(2024, 12, 31), 11},
    // The morning's twilights and sunrise at the end of the UTC day before.
    CurveCase{&Perth, QDate(2024, 3, 20), 0},
    CurveCase{&Honolulu, QDate(2024, 1, 1), 10}));

// ---------------------------------------------------------------- 78° N

// Astronomy Engine's cases at Longyearbyen through 2024, where the Sun does
// not graze the horizon: polar days and nights of each horizon as the year's
// data give them, and a sky above a horizon only on days the Sun gets there.
TEST(ChartYearAt78North, HasThePolarDaysAndNightsOfAstronomyEngine)
{
    const TChartPlace place = ChartPlaceOf(Longyearbyen);
    const std::vector<TChartDay> year = ChartYear(2024, place, FixedOffset(0));
    int compared = 0;
    for (const sunref::Crossing &row : sunref::Crossings()) {
        if (std::fabs(row.latitude - place.latitude) > 1e-6L || std::fabs(row.longitude - place.longitude) > 1e-6L
            || row.year != 2024 || row.margin < sunref::GrazingMargin)
            continue;
        ++compared;
        const TChartDay &day = DayOfYear(year, QDate(row.year, row.month, row.day));
        const CrossingTime &chart = row.crossing == TCrossing::Rise ? day[row.horizon].rise : day[row.horizon].set;
        SCOPED_TRACE(row.line);
        EXPECT_EQ(chart.status, row.status);
        if (row.status == TEventStatus::Occurs && row.rate >= sunref::SlowestTimedRate) {
            EXPECT_NEAR(double(chart.minutes), double(row.minutes), double(sunref::TimeTolerance(row)));
        }
        // Where the Sun stays on one side all the solar day, the skies of
        // that day stay on that side; the day's edges, where the next solar
        // day's skies take over, are left out.
        const sunref::Crossing &other = sunref::CrossingAt(row.latitude, row.longitude, row.year, row.month, row.day,
                                                           row.horizon,
                                                           row.crossing == TCrossing::Rise ? TCrossing::Set
                                                                                           : TCrossing::Rise);
        if (row.status == TEventStatus::Occurs || other.status != row.status || other.margin < sunref::GrazingMargin)
            continue;
        const Real from = std::max<Real>(0, day.noon - 700);
        const Real to = std::min<Real>(1440, day.noon + 700);
        for (const TSkySpan &span : day.sky) {
            if (span.to <= from || span.from >= to)
                continue;
            const bool above = span.sky >= SkyAbove(row.horizon);
            EXPECT_EQ(above, row.status == TEventStatus::PolarDay)
                << "sky " << int(span.sky) << " from " << double(span.from) << " min";
        }
    }
    EXPECT_GT(compared, 0) << "the fixture has no rows for Longyearbyen";
}

// Every date of the year against the component: polar day where it sees the
// Sun up all day, polar night where down, neither where it rises or sets.
TEST(ChartYearAt78North, TellsPolarDaysAndNightsAsTheComponentDoes)
{
    const std::vector<TChartDay> year = ChartYear(2024, ChartPlaceOf(Longyearbyen), FixedOffset(1));
    for (const TChartDay &day : year) {
        const auto sun = ComponentAt(Longyearbyen, day.date, 1);
        const TEventStatus rise = sun->GetEventStatus(seSunrise);
        const TEventStatus set = sun->GetEventStatus(seSunset);
        const TEventStatus expected = rise != TEventStatus::Occurs && set != TEventStatus::Occurs ? rise
                                                                                                 : TEventStatus::Occurs;
        ASSERT_EQ(day.PolarCase(), expected) << Iso(day.date);
        if (expected == TEventStatus::PolarDay) {
            ASSERT_EQ(day.sky.size(), 1u) << Iso(day.date);
            EXPECT_EQ(day.sky.front().sky, TSky::Day) << Iso(day.date);
        }
    }
    EXPECT_EQ(DayOfYear(year, QDate(2024, 6, 21)).PolarCase(), TEventStatus::PolarDay);
    EXPECT_EQ(DayOfYear(year, QDate(2024, 12, 21)).PolarCase(), TEventStatus::PolarNight);
    EXPECT_EQ(DayOfYear(year, QDate(2024, 3, 20)).PolarCase(), TEventStatus::Occurs);
}

// ---------------------------------------------------------------- clocks

// The offset of a zone at 0:00 of each date: summer time in the European
// Union from the last Sunday of March to the last Sunday of October (31 March
// and 27 October 2024), in New South Wales until the first Sunday of April
// (7 April 2024), each changing in the small hours.
TEST(ChartClock, ZoneOffsetIsTheOneInForceAtMidnight)
{
    const struct {
        const char *zone;
        QDate date;
        long double hours;
    } cases[] = {
        {"Europe/Bratislava", QDate(2024, 1, 15), 1},  {"Europe/Bratislava", QDate(2024, 3, 31), 1},
        {"Europe/Bratislava", QDate(2024, 4, 1), 2},   {"Europe/Bratislava", QDate(2024, 10, 27), 2},
        {"Europe/Bratislava", QDate(2024, 10, 28), 1}, {"Australia/Sydney", QDate(2024, 4, 7), 11},
        {"Australia/Sydney", QDate(2024, 4, 8), 10},   {"Asia/Kolkata", QDate(2024, 7, 1), 5.5L},
    };
    for (const auto &c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        EXPECT_EQ(ZoneOffset(zone)(c.date), c.hours) << c.zone << ' ' << Iso(c.date);
    }
}

// On a clock with summer time the year's events jump on the changes, each
// date on the clock the component is set to for it.
TEST(ChartClock, SummerTimeMovesTheYearsEventsOnItsDates)
{
    const std::vector<TChartDay> year =
        ChartYear(2024, ChartPlaceOf(Bratislava), ZoneOffset(QTimeZone("Europe/Bratislava")));
    ASSERT_EQ(year.size(), 366u);
    for (const TChartDay &day : year) {
        const bool summer = day.date >= QDate(2024, 4, 1) && day.date <= QDate(2024, 10, 27);
        ASSERT_EQ(day.hoursAfterUtc, summer ? 2 : 1) << Iso(day.date);
    }
    for (const QDate date : {QDate(2024, 3, 31), QDate(2024, 4, 1), QDate(2024, 10, 27), QDate(2024, 10, 28)}) {
        const TChartDay &day = DayOfYear(year, date);
        const auto sun = ComponentAt(Bratislava, date, day.hoursAfterUtc);
        EXPECT_NEAR(double(day[THorizon::RiseSet].rise.minutes), double(MinutesAfter(date, sun->GetEventTime(seSunrise))),
                    sameMoment)
            << Iso(date);
    }
    const Real jump = DayOfYear(year, QDate(2024, 4, 1))[THorizon::RiseSet].rise.minutes
        - DayOfYear(year, QDate(2024, 3, 31))[THorizon::RiseSet].rise.minutes;
    // An hour later on the clock, less the two minutes the Sun gains in a day at the end of March.
    EXPECT_NEAR(double(jump), 58, 1);
}

TEST(ChartClock, OfATimeBasis)
{
    for (const TTimeBasis &basis : TimeBases()) {
        const TChartClock clock = ChartClockOf(basis, -3.5L);
        EXPECT_EQ(clock.title, basis.title);
        EXPECT_EQ(clock.hoursAfterUtc(QDate(2024, 7, 1)), basis.hours.value_or(-3.5L)) << basis.key;
    }
}

// ---------------------------------------------------------------- the day

// 18 April 2024 at Longyearbyen on summer time: the sunset of the 17th at
// 00:35, after midnight, then the sunrise at about 01:15 (Astronomy Engine:
// 01:15:05), and no sunset before the next midnight.
TEST(ChartDayEvents, TakeAnEventAfterMidnightFromTheDayBefore)
{
    const QDate date(2024, 4, 18);
    const std::vector<TClockEvent> events = ClockDayEvents(date, ChartPlaceOf(Longyearbyen), FixedOffset(2));
    std::vector<const TClockEvent *> riseSet;
    for (const TClockEvent &event : events) {
        if (event.horizon == THorizon::RiseSet && event.kind != TClockEvent::Kind::Noon)
            riseSet.push_back(&event);
    }
    ASSERT_EQ(riseSet.size(), 2u);
    EXPECT_EQ(riseSet[0]->kind, TClockEvent::Kind::Set);
    EXPECT_NEAR(double(riseSet[0]->minutes),
                double(MinutesAfter(date, ComponentAt(Longyearbyen, date.addDays(-1), 2)->GetEventTime(seSunset))),
                sameMoment);
    EXPECT_EQ(riseSet[1]->kind, TClockEvent::Kind::Rise);
    const sunref::Crossing &reference =
        sunref::CrossingAt(78.22L, -15.65L, 2024, 4, 18, THorizon::RiseSet, TCrossing::Rise);
    EXPECT_NEAR(double(riseSet[1]->minutes), double(reference.minutes + 120), double(sunref::TimeTolerance(reference)));
    EXPECT_NEAR(double(riseSet[1]->minutes), 75.08, 2.0);
}

class ChartDayPath : public testing::TestWithParam<CurveCase> {};

// Each event at the Sun's altitude for it: a crossing on its horizon, solar
// noon at the height the Sun culminates at, 90° - |latitude - declination|.
// The path crosses the rise-and-set horizon at sunrise and sunset.
TEST_P(ChartDayPath, MeetsTheEventsAtTheirAltitudes)
{
    const CurveCase &c = GetParam();
    const TChartPlace place = ChartPlaceOf(*c.place);
    const std::vector<TClockEvent> events = ClockDayEvents(c.date, place, FixedOffset(c.hours));
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                               [](const TClockEvent &a, const TClockEvent &b) { return a.minutes < b.minutes; }));
    const Real jd = JulianDay(FromQDate(c.date));
    for (const TClockEvent &event : events) {
        SCOPED_TRACE(testing::Message() << "event at " << double(event.minutes) << " min");
        ASSERT_TRUE(event.minutes >= 0 && event.minutes < 1440);
        if (event.kind == TClockEvent::Kind::Noon) {
            const Real declination = SunDeclination(JulianCentury(jd + (event.minutes - 60 * c.hours) / 1440));
            EXPECT_NEAR(double(event.altitude), double(90 - std::fabs(place.latitude - declination)), 0.01);
        } else {
            EXPECT_NEAR(double(event.altitude), double(HorizonAltitude(event.horizon)), 0.01);
        }
    }

    const std::vector<TAltitudePoint> path = AltitudeCurve(c.date, place, FixedOffset(c.hours), 1);
    ASSERT_EQ(path.size(), 1441u);
    EXPECT_EQ(path.front().minutes, 0);
    EXPECT_EQ(path.back().minutes, 1440);
    const Real horizon = HorizonAltitude(THorizon::RiseSet);
    // Where the path crosses, and how fast the Sun climbs there (degrees a minute).
    std::vector<std::pair<Real, Real>> crossings;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Real a = path[i].sun.altitude - horizon;
        const Real b = path[i + 1].sun.altitude - horizon;
        if ((a < 0) != (b < 0))
            crossings.emplace_back(path[i].minutes + a / (a - b), std::fabs(a - b));
    }
    std::vector<Real> expected;
    for (const TClockEvent &event : events) {
        if (event.horizon == THorizon::RiseSet && event.kind != TClockEvent::Kind::Noon)
            expected.push_back(event.minutes);
    }
    // The event's altitude may miss the horizon by the 0.01° above, which a
    // Sun that grazes the horizon takes long to climb.
    ASSERT_EQ(crossings.size(), expected.size());
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        const auto [at, rate] = crossings[i];
        EXPECT_NEAR(double(at), double(expected[i]), 0.05 + 0.01 / double(rate));
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ChartDayPath, testing::Values(
    CurveCase{&StartPlace, QDate(2006, 6, 21), 1},
    CurveCase{&Longyearbyen, QDate(2024, 4, 18), 2},
    CurveCase{&Sydney, QDate(2024, 12, 31), 11},
    CurveCase{&Perth, QDate(2024, 3, 20), 0}));

// ---------------------------------------------------------------- texts

TEST(ChartTimes, AreWrittenAsTheClockReadsThem)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale finnish(QLocale::Finnish, QLocale::Finland); // "H.mm"
    const struct {
        double minutes;
        const QLocale *locale;
        bool withSeconds;
        const char *text;
    } cases[] = {
        {0, &english, true, "00:00:00"},
        {220.82433, &english, true, "03:40:49"},
        {220.82433, &english, false, "03:40"},
        {1439.99999, &english, true, "23:59:59"},     // cut, not rounded up
        {1439.9999999999, &english, true, "00:00:00 (+1)"}, // to the nearest millisecond first
        {1440 + 35.77, &english, true, "00:35:46 (+1)"},
        {-1, &english, false, "23:59 (-1)"},
        {2 * 1440 + 1, &english, false, "00:01 (+2)"},
        {220.82433, &finnish, true, "03.40.49"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChartClockText(c.minutes, *c.locale, c.withSeconds), QString::fromUtf8(c.text)) << c.minutes;
    EXPECT_EQ(ChartLengthText(1440, english), QStringLiteral("24:00:00"));
    EXPECT_EQ(ChartLengthText(968.70234, english), QStringLiteral("16:08:42"));
    EXPECT_EQ(ChartLengthText(0, finnish), QStringLiteral("00.00.00"));
}

struct DayTextCase {
    TUiLanguage language;
    const char *sunrise, *noon, *sunset, *length, *civil;
};

void PrintTo(const DayTextCase &c, std::ostream *out)
{
    *out << LanguageInfo(c.language).code;
}

class ChartDayTexts : public testing::TestWithParam<DayTextCase> {};

// 21 June 2006 at the start-up place on UTC+1: the events as the program has
// always given them, 03:40:49.46, 11:45:10.46 and 19:49:31.60, the day
// 16:08:42 long; the twilight as the component gives it.
TEST_P(ChartDayTexts, TellTheDaysValuesInTheLanguage)
{
    const DayTextCase &c = GetParam();
    const QLocale locale(QLocale::Slovak, QLocale::Slovakia);
    const QDate date(2006, 6, 21);
    const TChartDay day = ChartDay(date, ChartPlaceOf(StartPlace), FixedOffset(1));
    const QString text = ChartDayText(day, c.language, locale);
    const auto sun = ComponentAt(StartPlace, date, 1);
    const QString civil = QString::fromUtf8(c.civil) + u' '
        + ResultTimeText(sun->GetCrossingTime(THorizon::Civil, TCrossing::Rise), QString(), locale) + QStringLiteral(" – ")
        + ResultTimeText(sun->GetCrossingTime(THorizon::Civil, TCrossing::Set), QString(), locale);
    EXPECT_TRUE(text.startsWith(locale.toString(date, QLocale::LongFormat) + QStringLiteral(" · "))) << text.toStdString();
    for (const QString &part : {QString::fromUtf8(c.sunrise) + QStringLiteral(" 03:40:49"),
                                QString::fromUtf8(c.noon) + QStringLiteral(" 11:45:10"),
                                QString::fromUtf8(c.sunset) + QStringLiteral(" 19:49:31"),
                                QString::fromUtf8(c.length) + QStringLiteral(" 16:08:42"), civil})
        EXPECT_TRUE(text.contains(part)) << text.toStdString() << "\nlacks " << part.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ChartDayTexts, testing::Values(
    DayTextCase{ulSlovak, "Východ Slnka", "Poludnie", "Západ Slnka", "Dĺžka dňa", "Občiansky súmrak"},
    DayTextCase{ulEnglish, "Sunrise", "Solar noon", "Sunset", "Day length", "Civil twilight"},
    DayTextCase{ulHungarian, "Napkelte", "Delelés", "Napnyugta", "A nappal hossza", "Polgári szürkület"}));

// A polar day and a polar night named as such, the events that do not occur
// with the program's word for them.
TEST(ChartDayTexts, NameThePolarCases)
{
    const QLocale locale = QLocale::c();
    const TChartPlace place = ChartPlaceOf(Longyearbyen);
    const QString summer = ChartDayText(ChartDay(QDate(2024, 6, 21), place, FixedOffset(2)), ulEnglish, locale);
    EXPECT_TRUE(summer.contains(QStringLiteral("Sunrise N/A"))) << summer.toStdString();
    EXPECT_TRUE(summer.contains(QStringLiteral("Day length 24:00:00"))) << summer.toStdString();
    EXPECT_TRUE(summer.contains(QStringLiteral(" · Polar day · "))) << summer.toStdString();
    const QString winter = ChartDayText(ChartDay(QDate(2024, 12, 21), place, FixedOffset(1)), ulSlovak, locale);
    EXPECT_TRUE(winter.contains(QStringLiteral("Západ Slnka nenastáva"))) << winter.toStdString();
    EXPECT_TRUE(winter.contains(QStringLiteral(" · Polárna noc · "))) << winter.toStdString();
    EXPECT_TRUE(winter.contains(QStringLiteral("Občiansky súmrak nenastáva – nenastáva"))) << winter.toStdString();
    EXPECT_FALSE(ChartDayText(ChartDay(QDate(2024, 3, 20), place, FixedOffset(1)), ulEnglish, locale)
                     .contains(QStringLiteral("Polar")));
}

TEST(ChartMomentTexts, TellTheTimeAndWhereTheSunIs)
{
    const TAltitudePoint point{870, {35.24L, 210.04L}};
    EXPECT_EQ(ChartMomentText(point, ulEnglish, QLocale::c()),
              QStringLiteral("14:30 · Altitude of the Sun 35.2° · Azimuth 210.0°"));
    EXPECT_EQ(ChartMomentText(point, ulHungarian, QLocale(QLocale::Hungarian, QLocale::Hungary)),
              QStringLiteral("14:30 · A Nap magassága 35,2° · Azimut 210,0°"));
}

} // namespace
