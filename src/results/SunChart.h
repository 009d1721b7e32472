#pragma once

#include "astro/SolarCalc.h"
#include "texts/Texts.h"
#include "texts/TimeBases.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QTimeZone;

// What the Sun chart shows, worked out from the solar chain: the year's
// events and skies day by day, and the Sun's altitude over one day. Times
// are minutes after 0:00 of a date on the chart's clock.

// A place as the chain takes it.
struct TChartPlace {
    QString name;              ///< as typed; may be empty
    long double latitude = 0;  ///< degrees, north positive
    long double longitude = 0; ///< degrees, WEST positive, as TLongitude::GetValue gives it
};

// The chart's clock: the hours after UTC in force at 0:00 of each date, so
// that a clock with summer time jumps on the dates it changes.
using TDayOffset = std::function<long double(QDate date)>;

struct TChartClock {
    QString TTextSlots::*title = &TTextSlots::txtResultsUtc; ///< the results title of the time basis
    TDayOffset hoursAfterUtc;
};

// The same hours on every date.
TDayOffset FixedOffset(long double hours);
// The zone's offset at 0:00 of each date, summer time included.
TDayOffset ZoneOffset(const QTimeZone &zone);
// The clock of a time basis; a basis without hours of its own (the local
// basis) reads the place's clock offset.
TChartClock ChartClockOf(const TTimeBasis &basis, long double placeHours);

// How high the Sun stands, lowest first: night below -18°, the three
// twilights between their limits, day above the rise-and-set horizon.
enum class TSky { Night, Astronomical, Nautical, Civil, Day };
inline constexpr int SkyCount = 5;
// The sky above a horizon and below the next one up.
TSky SkyAbove(THorizon horizon);

// A stretch of a date's clock day under one sky: [from, to) in minutes.
struct TSkySpan {
    Real from;
    Real to;
    TSky sky;
};

// One date of the chart: the events of its solar day (the one whose noon
// falls on it), on the chart's clock, and the skies of its clock day.
struct TChartDay {
    QDate date;
    long double hoursAfterUtc = 0;
    Real noon = 0; ///< clock minutes; may lie before 0 or from 1440 on, like every time here
    /// By THorizon; each crossing's minutes on the clock when it occurs.
    std::array<HorizonCrossings, HorizonCount> crossings{};
    Real dayLength = 0; ///< minutes the Sun stands above the rise-and-set horizon, as DayLength counts them
    /// From 0:00 to 24:00 of the date in order, each sky a span of its own.
    std::vector<TSkySpan> sky;

    const HorizonCrossings &operator[](THorizon horizon) const { return crossings[std::size_t(horizon)]; }
    // Occurs when the Sun rises or sets on the solar day; otherwise whether
    // it stays up or down all of it.
    TEventStatus PolarCase() const;
};

// 1 January to 31 December of the year.
std::vector<TChartDay> ChartYear(int year, const TChartPlace &place, const TDayOffset &offset);
TChartDay ChartDay(QDate date, const TChartPlace &place, const TDayOffset &offset);

// An event within a date's clock day.
struct TClockEvent {
    enum class Kind { Rise, Noon, Set };
    Kind kind;
    THorizon horizon; ///< RiseSet for solar noon
    Real minutes;     ///< in [0, 1440)
    Real altitude;    ///< of the Sun's centre then, degrees, as SunPositionUTC gives it
};
// Every crossing and solar noon from 0:00 to 24:00 of the date, in order of
// time: the solar day's own and those of its neighbours that fall on the
// date's clock (a sunset after midnight belongs to the day before).
std::vector<TClockEvent> ClockDayEvents(QDate date, const TChartPlace &place, const TDayOffset &offset);

// The Sun over a date's clock day, every `step` minutes from 0:00 to 24:00.
struct TAltitudePoint {
    Real minutes;
    SunPosition sun;
};
std::vector<TAltitudePoint> AltitudeCurve(QDate date, const TChartPlace &place, const TDayOffset &offset,
                                          Real step);
// The Sun at one moment of the date's clock, minutes after its 0:00.
TAltitudePoint AltitudeAt(QDate date, const TChartPlace &place, const TDayOffset &offset, Real minutes);

// What the chart writes: times of the clock and lengths of time, with the
// locale's time separator.

// "hh:mm" or "hh:mm:ss" of the time of day, taken to the nearest millisecond
// and then cut, as the main window cuts its times; a time on the day before
// or after carries " (-1)" or " (+1)".
QString ChartClockText(Real minutes, const QLocale &locale, bool withSeconds);
// "hh:mm:ss" of a length of time up to 24 hours.
QString ChartLengthText(Real minutes, const QLocale &locale);
// What a date of the year chart tells: the date, the three events, the day
// length, the polar case, and each twilight from dawn to dusk.
QString ChartDayText(const TChartDay &day, TUiLanguage language, const QLocale &locale);
// What a moment of the day chart tells: the time, the Sun's altitude and azimuth.
QString ChartMomentText(const TAltitudePoint &point, TUiLanguage language, const QLocale &locale);
