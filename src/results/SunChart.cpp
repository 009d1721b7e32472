/*
 * Turns the solar chain's results, given per date in minutes after 0h UTC, into clock times, sky
 * spans, altitude samples and display text. The year, day and event queries first build a run of
 * consecutive solar days that reaches one date past each end, because a clock day can show parts
 * of its neighbours' solar days. A date's offset in hours then becomes a shift in minutes that is
 * added to UTC times; wherever the Sun's position is asked for, the same shift is subtracted
 * again. The text functions take finished clock minutes and mark those that fall on another date.
 */
#include "results/SunChart.h"

#include "results/DateText.h"
#include "results/ResultLines.h"
#include "texts/ChartTexts.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr Real MinutesPerDay = 1440;
constexpr Real HalfDay = 720;

// The Julian day at 0h UT of the date: the chain's, for dates beyond the
// calendar's years 1-9999 too, which the year's first and last days reach
// for their neighbours.
Real JulianDayOf(QDate date)
{
    // Whole Julian days begin at noon, so 0h lies half a day earlier: 1 January 2000 has the day
    // number 2451545 and gives 2451544.5.
    return Real(date.toJulianDay()) - 0.5L;
}

// By THorizon.
constexpr std::array<TSky, HorizonCount> skiesAbove = {TSky::Day, TSky::Civil, TSky::Nautical, TSky::Astronomical};

// A solar day, its times in minutes after 0h UTC of the run's first date,
// with the moments where it meets the solar days before and after it:
// halfway between the noons, the same value on both sides of a seam.
struct TSolarRunDay {
    QDate date;
    SolarDay sun;
    Real start; ///< 0h UTC of the date
    // Both seams count from the run's first date, like `start`, while the times inside `sun` count
    // from 0h UTC of this date.
    Real from;
    Real to;
};

// The solar days of the dates from `first` to `last`.
std::vector<TSolarRunDay> SolarRun(QDate first, QDate last, const TChartPlace &place)
{
    std::vector<TSolarRunDay> run;
    run.reserve(std::size_t(first.daysTo(last) + 1));
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const Real start = Real(first.daysTo(date)) * MinutesPerDay;
        // The seams stay 0 until the second loop, since a seam needs the noon of the following
        // date as well.
        run.push_back({date, SolarDayUTC(JulianDayOf(date), place.latitude, place.longitude), start, 0, 0});
    }
    const auto noon = [&run](std::size_t i) { return run[i].start + run[i].sun.noon; };
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Taking over the previous day's end, not computing it again, leaves no gap or overlap
        // between solar days. Noons at 710 and 2151 meet at 1430.5. The run's two outer ends have
        // no neighbour and lie 12 hours from their noon.
        run[i].from = i > 0 ? run[i - 1].to : noon(i) - HalfDay;
        run[i].to = i + 1 < run.size() ? (noon(i) + noon(i + 1)) / 2 : noon(i) + HalfDay;
    }
    return run;
}

struct TInterval {
    Real from;
    Real to;
};

// Where the Sun stands above the horizon in its solar day, in the run's
// minutes: from the rise, or the day's start when it stays up all the
// morning, to the set, or the day's end; nothing when it stays down all day.
// Each half on its own, as DayLength counts them.
std::optional<TInterval> UpInterval(const HorizonCrossings &crossings, const TSolarRunDay &day)
{
    const auto edge = [&day](const CrossingTime &crossing, Real dayEdge) -> std::optional<Real> {
        if (crossing.Occurs())
            return day.start + crossing.minutes;
        // No crossing because the Sun stays up: this half reaches to the seam. In the remaining
        // case it stays down and the half adds nothing.
        if (crossing.status == TEventStatus::PolarDay)
            return dayEdge;
        return std::nullopt;
    };
    const std::optional<Real> from = edge(crossings.rise, day.from);
    const std::optional<Real> to = edge(crossings.set, day.to);
    if (!from && !to)
        return std::nullopt;
    // When just one half has the Sun up, the interval begins or ends at noon: a morning spent
    // below the horizon followed by a set gives noon to set.
    const Real noon = day.start + day.sun.noon;
    return TInterval{from.value_or(noon), to.value_or(noon)};
}

// The skies from 0:00 to 24:00 of the date at `index`, whose clock runs
// `shift` minutes after UTC: at each moment the highest sky that the solar
// day of the date or of a neighbour puts there.
std::vector<TSkySpan> ClockDaySkies(const std::vector<TSolarRunDay> &run, std::size_t index, Real shift)
{
    struct TRaise {
        TInterval interval;
        TSky sky;
    };
    std::vector<TRaise> raises;
    std::vector<Real> edges = {0, MinutesPerDay};
    // Takes the run's minutes to minutes after 0:00 of this date. With `start` 1440 and a shift of
    // 60 it is -1380, so a rise at 1740 in the run shows as 360, or 6:00.
    const Real toClock = shift - run[index].start;
    // The date needs a neighbour on both sides in the run; with an index of 0 the unsigned start
    // would wrap round and no solar day would be read.
    for (std::size_t k = index - 1; k <= index + 1; ++k) {
        for (const THorizon horizon : Horizons) {
            const auto up = UpInterval(run[k].sun[horizon], run[k]);
            if (!up)
                continue;
            const TInterval onClock{up->from + toClock, up->to + toClock};
            raises.push_back({onClock, SkyAbove(horizon)});
            for (const Real edge : {onClock.from, onClock.to}) {
                // Edges outside the date would stretch the spans beyond 0:00 to 24:00, and the two
                // limits are in the list already.
                if (edge > 0 && edge < MinutesPerDay)
                    edges.push_back(edge);
            }
        }
    }
    std::sort(edges.begin(), edges.end());
    std::vector<TSkySpan> spans;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const Real from = edges[i];
        const Real to = edges[i + 1];
        // Equal edges are common, as two solar days that are up at their seam both add it; they
        // enclose no time.
        if (!(to > from))
            continue;
        // No interval begins or ends between two adjacent edges, so the middle decides for the
        // whole piece. With day from 360 to 1080 and civil from 330 to 1110, the piece 330 to 360
        // is tested at 345 and is civil; at 720 both hold and day wins, as TSky is ordered lowest
        // first.
        const Real middle = (from + to) / 2;
        TSky sky = TSky::Night;
        for (const TRaise &raise : raises) {
            if (raise.interval.from <= middle && middle < raise.interval.to)
                sky = std::max(sky, raise.sky);
        }
        // An edge need not change the sky, for instance a seam between two polar days, so equal
        // neighbours are joined into one span.
        if (!spans.empty() && spans.back().sky == sky)
            spans.back().to = to;
        else
            spans.push_back({from, to, sky});
    }
    return spans;
}

CrossingTime OnClock(CrossingTime crossing, Real shift)
{
    // Without a crossing the minutes carry no time to move; the status passes through unchanged.
    if (crossing.Occurs())
        crossing.minutes += shift;
    return crossing;
}

TChartDay DayOf(const std::vector<TSolarRunDay> &run, std::size_t index, long double hoursAfterUtc)
{
    const Real shift = 60 * hoursAfterUtc;
    const SolarDay &sun = run[index].sun;
    TChartDay day;
    day.date = run[index].date;
    day.hoursAfterUtc = hoursAfterUtc;
    // Not wrapped into the date: a noon at 720 UTC on a clock 13 hours ahead becomes 1500. Only
    // the sky spans are cut to the clock day.
    day.noon = sun.noon + shift;
    for (const THorizon horizon : Horizons) {
        const HorizonCrossings &utc = sun[horizon];
        day.crossings[std::size_t(horizon)] = {OnClock(utc.rise, shift), OnClock(utc.set, shift)};
    }
    // A length is the same on every clock, so it is taken from the unshifted times.
    day.dayLength = DayLength(sun[THorizon::RiseSet], sun.noon);
    day.sky = ClockDaySkies(run, index, shift);
    return day;
}

} // namespace

TDayOffset FixedOffset(long double hours)
{
    return [hours](QDate) { return hours; };
}

TDayOffset ZoneOffset(const QTimeZone &zone)
{
    // The zone is captured by value, so the function may outlive the caller's object. Qt gives the
    // offset in seconds: 19800 becomes 5.5 hours.
    return [zone](QDate date) { return zone.offsetFromUtc(QDateTime(date, QTime(0, 0), zone)) / 3600.0L; };
}

TChartClock ChartClockOf(const TTimeBasis &basis, long double placeHours)
{
    return {basis.title, FixedOffset(basis.hours.value_or(placeHours))};
}

TSky SkyAbove(THorizon horizon)
{
    return skiesAbove[std::size_t(horizon)];
}

TEventStatus TChartDay::PolarCase() const
{
    const HorizonCrossings &riseSet = (*this)[THorizon::RiseSet];
    if (riseSet.rise.Occurs() || riseSet.set.Occurs())
        return TEventStatus::Occurs;
    return riseSet.rise.status;
}

std::vector<TChartDay> ChartYear(int year, const TChartPlace &place, const TDayOffset &offset)
{
    // A day's skies take the neighbours' solar days too, also at the year's ends.
    const std::vector<TSolarRunDay> run = SolarRun(QDate(year, 1, 1).addDays(-1), QDate(year, 12, 31).addDays(1), place);
    std::vector<TChartDay> days;
    days.reserve(run.size() - 2);
    // Leaves out the first and last entries, which serve only as neighbours: a common year has a
    // run of 367 and yields 365 days. The offset is asked anew for each date.
    for (std::size_t i = 1; i + 1 < run.size(); ++i)
        days.push_back(DayOf(run, i, offset(run[i].date)));
    return days;
}

TChartDay ChartDay(QDate date, const TChartPlace &place, const TDayOffset &offset)
{
    // In a run of three dates the wanted one is at index 1, with the neighbours that DayOf needs
    // around it.
    return DayOf(SolarRun(date.addDays(-1), date.addDays(1), place), 1, offset(date));
}

std::vector<TClockEvent> ClockDayEvents(QDate date, const TChartPlace &place, const TDayOffset &offset)
{
    const std::vector<TSolarRunDay> run = SolarRun(date.addDays(-1), date.addDays(1), place);
    const Real jd = JulianDayOf(date);
    const Real shift = 60 * offset(date);
    std::vector<TClockEvent> events;
    const auto add = [&](TClockEvent::Kind kind, THorizon horizon, Real minutes) {
        // Half open, so that an event at exactly 1440 is left to the next date's 0:00.
        if (minutes >= 0 && minutes < MinutesPerDay) {
            // `jd` is 0h UTC of the date itself, whichever solar day the event came from, so the
            // UTC minutes can be negative: clock minute 30 with a shift of 120 is -90.
            const SunPosition sun = SunPositionUTC(jd, minutes - shift, place.latitude, place.longitude);
            events.push_back({kind, horizon, minutes, sun.altitude});
        }
    };
    for (std::size_t k = 0; k < run.size(); ++k) {
        // Entry 1 is the date itself, entry 0 the day before. A set at 1430 UTC of the day before,
        // with a shift of 60, lands at 50, or 0:50.
        const Real toClock = (Real(k) - 1) * MinutesPerDay + shift;
        const SolarDay &sun = run[k].sun;
        add(TClockEvent::Kind::Noon, THorizon::RiseSet, sun.noon + toClock);
        for (const THorizon horizon : Horizons) {
            if (sun[horizon].rise.Occurs())
                add(TClockEvent::Kind::Rise, horizon, sun[horizon].rise.minutes + toClock);
            if (sun[horizon].set.Occurs())
                add(TClockEvent::Kind::Set, horizon, sun[horizon].set.minutes + toClock);
        }
    }
    // Events were added by solar day and horizon, not by time.
    std::sort(events.begin(), events.end(),
              [](const TClockEvent &a, const TClockEvent &b) { return a.minutes < b.minutes; });
    return events;
}

std::vector<TAltitudePoint> AltitudeCurve(QDate date, const TChartPlace &place, const TDayOffset &offset, Real step)
{
    const Real jd = JulianDayOf(date);
    const Real shift = 60 * offset(date);
    // Rounded up so that the curve reaches 24:00 when the step does not divide the day. A step of
    // 7 gives 206 steps, and the last point, at 1442, is pulled back to 1440. The step must be
    // positive.
    const int steps = int(std::ceil(MinutesPerDay / step));
    std::vector<TAltitudePoint> curve;
    curve.reserve(std::size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const Real minutes = std::min(i * step, MinutesPerDay);
        curve.push_back({minutes, SunPositionUTC(jd, minutes - shift, place.latitude, place.longitude)});
    }
    return curve;
}

TAltitudePoint AltitudeAt(QDate date, const TChartPlace &place, const TDayOffset &offset, Real minutes)
{
    const Real utc = minutes - 60 * offset(date);
    return {minutes, SunPositionUTC(JulianDayOf(date), utc, place.latitude, place.longitude)};
}

namespace {

constexpr qint64 msPerMinute = 60'000;
constexpr qint64 msPerDay = 1440 * msPerMinute;

// Expects milliseconds within one day, from 0 up to but not including `msPerDay`, because the
// hours are not reduced; smaller units are cut, not rounded.
QString ClockPartsText(qint64 ms, const QString &separator, bool withSeconds)
{
    QString text;
    AppendPadded(text, int(ms / (60 * msPerMinute)), 2);
    text += separator;
    AppendPadded(text, int(ms / msPerMinute % 60), 2);
    if (withSeconds) {
        text += separator;
        AppendPadded(text, int(ms / 1000 % 60), 2);
    }
    return text;
}

QString CrossingText(const CrossingTime &crossing, const QString &noEvent, const QLocale &locale)
{
    return crossing.Occurs() ? ChartClockText(crossing.minutes, locale, true) : noEvent;
}

// RiseSet is absent because its rise and set have labels of their own; the twilights are written
// in this order.
const std::pair<THorizon, const TTriText *> twilightNames[] = {
    {THorizon::Civil, &ChartTexts::CivilTwilight},
    {THorizon::Nautical, &ChartTexts::NauticalTwilight},
    {THorizon::Astronomical, &ChartTexts::AstronomicalTwilight},
};

} // namespace

QString ChartClockText(Real minutes, const QLocale &locale, bool withSeconds)
{
    // Rounding first keeps a tiny calculation error from costing a whole second: 59.9999999
    // minutes reads 01:00:00, not 00:59:59.
    const qint64 total = std::llround(minutes * msPerMinute);
    // Rounds down for negative times too, so the remainder is a valid time of day: -30 minutes
    // gives day -1 and 23:30.
    const qint64 days = total >= 0 ? total / msPerDay : -((-total + msPerDay - 1) / msPerDay);
    QString text = ClockPartsText(total - days * msPerDay, TimeSeparator(locale), withSeconds);
    if (days != 0)
        text += QStringLiteral(" (%1%2)").arg(days > 0 ? QStringLiteral("+") : QStringLiteral("-")).arg(std::abs(days));
    return text;
}

QString ChartLengthText(Real minutes, const QLocale &locale)
{
    return LengthText(minutes, TimeSeparator(locale));
}

QString ChartDayText(const TChartDay &day, TUiLanguage language, const QLocale &locale)
{
    const QString noEvent = TTextSlots::For(language).txtNoEvent;
    const HorizonCrossings &riseSet = day[THorizon::RiseSet];
    QStringList parts = {
        locale.toString(day.date, QLocale::LongFormat),
        ChartTexts::Sunrise.in(language) + u' ' + CrossingText(riseSet.rise, noEvent, locale),
        ChartTexts::SolarNoon.in(language) + u' ' + ChartClockText(day.noon, locale, true),
        ChartTexts::Sunset.in(language) + u' ' + CrossingText(riseSet.set, noEvent, locale),
        ChartTexts::DayLength.in(language) + u' ' + ChartLengthText(day.dayLength, locale),
    };
    // Added only when neither rise nor set occurs; if just one is missing, its own part above
    // already says so.
    if (day.PolarCase() != TEventStatus::Occurs)
        parts << ChartTexts::PolarCaseName(day.PolarCase()).in(language);
    for (const auto &[horizon, name] : twilightNames) {
        const HorizonCrossings &twilight = day[horizon];
        parts << name->in(language) + u' ' + CrossingText(twilight.rise, noEvent, locale) + QStringLiteral(" – ")
                     + CrossingText(twilight.set, noEvent, locale);
    }
    return parts.join(QStringLiteral(" · "));
}

QString ChartMomentText(const TAltitudePoint &point, TUiLanguage language, const QLocale &locale)
{
    const auto degrees = [&locale](Real value) { return locale.toString(double(value), 'f', 1) + u'°'; };
    return QStringList{
        ChartClockText(point.minutes, locale, false),
        ChartTexts::Altitude.in(language) + u' ' + degrees(point.sun.altitude),
        ChartTexts::Azimuth.in(language) + u' ' + degrees(point.sun.azimuth),
    }
        .join(QStringLiteral(" · "));
}
