/*
 * Computes the Sun's events of one day at a place, and its position at one moment, both told on
 * the place's clock. PlaceDayOf chooses the UTC day to compute, gets the crossings as minutes from
 * its 0h UT and lets TOnClock turn each into a local time with its offset; FillDayRecord and
 * LineTimesOf then only reshape that result. PositionAt runs the other way, from a clock reading
 * to UTC and then to the Sun. Instants on a zone's clock are milliseconds since 1970 in UTC, and a
 * "reading" is the same count with the offset added.
 */
#include "cli/Days.h"

#include "places/LocalDay.h"
#include "results/DateText.h"

#include <cmath>

namespace {

constexpr qint64 msPerMinute = 60'000;
constexpr qint64 msPerDay = 86'400'000;
constexpr int secondsPerDay = 86'400;
const qint64 epochDay = QDate(1970, 1, 1).toJulianDay();

// 0h UT of the date; JulianDay() within the years 1-9999, and beyond them,
// where a zone's local day may begin.
Real JulianDayOf(QDate date)
{
    // A Julian day number belongs to noon, so midnight lies half a day earlier: 1970-01-01 is
    // 2440588 and gives 2440587.5.
    return Real(date.toJulianDay()) - 0.5L;
}

qint64 DayStartMs(QDate utcDay)
{
    return (utcDay.toJulianDay() - epochDay) * msPerDay;
}

// Plain division cuts towards zero and would put moments before 1970 on the wrong day: -1 ms gives
// 0 there, but day -1 here. The divisor must be positive; what is left after taking off the whole
// days is then never negative.
qint64 FloorDiv(qint64 value, qint64 divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

TDateTime DayOf(QDate date)
{
    return Dates::EncodeDate(date.year(), date.month(), date.day());
}

TAbsence AbsenceOf(TEventStatus status)
{
    switch (status) {
    case TEventStatus::PolarDay:
        return TAbsence::PolarDay;
    case TEventStatus::PolarNight:
        return TAbsence::PolarNight;
    case TEventStatus::Occurs:
        break;
    }
    return TAbsence::None;
}

// Puts the crossings of the solar day of one UTC day on the place's clock.
class TOnClock {
public:
    // Keeps a reference to the clock, which must outlive this object. Without fixed hours the
    // seconds are 0, a value that is not read, since such a clock has to have offsets.
    TOnClock(const TPlaceClock &clock, QDate utcDay)
        : m_clock(clock)
        , m_utcDay(utcDay)
        , m_fixedSeconds(clock.hours ? int(std::llround(*clock.hours * 3600)) : 0)
    {
    }

    // Offsets take precedence over fixed hours; with neither, OnFixed would dereference an empty
    // optional. An event that does not occur carries only its reason, and its time stays 0.
    TClockEvent operator()(const CrossingTime &crossing) const
    {
        if (!crossing.Occurs())
            return {AbsenceOf(crossing.status)};
        return m_clock.offsets ? OnZone(crossing.minutes) : OnFixed(crossing.minutes);
    }

    int OffsetAt(Real minutes) const
    {
        return m_clock.offsets ? m_clock.offsets->At(Utc(minutes)) : m_fixedSeconds;
    }

private:
    // As the sun-time component counts a local time, to the last bit.
    TClockEvent OnFixed(Real minutes) const
    {
        // The day part may be below 0 or above 1 and so reach a neighbouring day: a crossing at
        // 690 minutes on a +14 hour clock is (11.5 + 14) / 24 = 1.0625, half past one on the next
        // day.
        const TDateTime local = Dates::AddToDay(DayOf(m_utcDay), (minutes / 60 + *m_clock.hours) / 24);
        if (!ShowsAsEventTime(local))
            return {TAbsence::OutsideCalendar};
        return {TAbsence::None, local, m_fixedSeconds};
    }

    TClockEvent OnZone(Real minutes) const
    {
        const qint64 utc = Utc(minutes);
        // Looked up at the event's own instant, so that sunrise and sunset on a day of a clock
        // change can have different offsets.
        const int offset = m_clock.offsets->At(utc);
        const qint64 reading = utc + qint64(offset) * 1000;
        // A crossing at 22:30 UTC with an offset of 7200 seconds is 88,200,000 ms into the UTC
        // day: one whole day and 1,800,000 ms, so 00:30 on the next date. The year is tested
        // before the date is encoded.
        const qint64 days = FloorDiv(reading, msPerDay);
        const QDate date = QDate::fromJulianDay(epochDay + days);
        if (date.year() < Dates::FirstYear || date.year() > Dates::LastYear)
            return {TAbsence::OutsideCalendar};
        const Real dayPart = Real(reading - days * msPerDay) / Real(msPerDay);
        return {TAbsence::None, Dates::AddToDay(DayOf(date), dayPart), offset};
    }

    qint64 Utc(Real minutes) const { return DayStartMs(m_utcDay) + std::llround(minutes * msPerMinute); }

    const TPlaceClock &m_clock;
    QDate m_utcDay;
    int m_fixedSeconds;
};

TEventValue EventText(const TClockEvent &event)
{
    if (event.absent != TAbsence::None)
        return {{}, event.absent};
    const TClockReading clock = ReadClock(event.local);
    TEventValue shown;
    // Room for a time such as 2006-06-21T12:34:56+02:00; an offset with seconds is longer and
    // makes the text grow.
    shown.time.reserve(25);
    AppendIsoDate(shown.time, clock.date.year, clock.date.month, clock.date.day);
    shown.time.append(u'T').append(ClockText(clock, u":")).append(OffsetText(event.offsetSeconds));
    return shown;
}

// Hours are not wrapped at 24, so a full day of 86400 seconds reads 24:00:00.
QString DurationText(int seconds)
{
    QString text;
    AppendPadded(text, seconds / 3600, 2);
    text.append(u':');
    AppendPadded(text, seconds / 60 % 60, 2);
    text.append(u':');
    AppendPadded(text, seconds % 60, 2);
    return text;
}

TDateTime LineTime(const TClockEvent &event)
{
    return event.absent == TAbsence::None ? event.local : 0;
}

} // namespace

TPlaceDay PlaceDayOf(const TDayPlace &place, QDate date, const std::vector<THorizon> &twilights)
{
    TPlaceDay day;
    QDate utcDay = date;
    if (const TClockOffsets *offsets = place.clock.offsets) {
        // The place holds degrees west, and the minus turns them to degrees east. The UTC day
        // found can differ from the local date, as near the date line; with a fixed clock the date
        // itself is taken as the UTC day.
        const std::optional<QDate> noonDay
            = NoonDayOf(date, -double(place.longitude), [offsets](qint64 utcMs) { return offsets->At(utcMs); });
        if (!noonDay) {
            day.skipped = true;
            // Each event asked for needs the reason set, because the default, None, would have it
            // read as a real time. Offset and day length stay 0.
            for (TClockEvent *event : {&day.sunrise, &day.noon, &day.sunset})
                event->absent = TAbsence::SkippedDay;
            for (const THorizon horizon : twilights)
                day.dawns[std::size_t(horizon)].absent = day.dusks[std::size_t(horizon)].absent = TAbsence::SkippedDay;
            return day;
        }
        utcDay = *noonDay;
    }
    const SolarDayStart start = SolarDayStartOf(JulianDayOf(utcDay), place.latitude, place.longitude);
    const TOnClock onClock(place.clock, utcDay);
    const HorizonCrossings riseSet = CrossingsUTC(start, HorizonAltitude(THorizon::RiseSet));
    day.sunrise = onClock(riseSet.rise);
    // Solar noon is there even when the Sun does not rise or set, so it goes in as occurring; it
    // can still fall outside the calendar.
    day.noon = onClock(CrossingTime{TEventStatus::Occurs, start.noon});
    day.sunset = onClock(riseSet.set);
    day.offsetSeconds = onClock.OffsetAt(start.noon);
    day.dayLengthMinutes = DayLength(riseSet, start.noon);
    // Horizons not asked for keep default events, which look like times, so FillDayRecord must get
    // no horizon that was not passed here.
    for (const THorizon horizon : twilights) {
        const HorizonCrossings crossings = CrossingsUTC(start, HorizonAltitude(horizon));
        day.dawns[std::size_t(horizon)] = onClock(crossings.rise);
        day.dusks[std::size_t(horizon)] = onClock(crossings.set);
    }
    return day;
}

void FillDayRecord(TDayRecord &record, const TDayPlace &place, QDate date, const TPlaceDay &day,
                   const std::vector<THorizon> &twilights)
{
    record.place = &place.text;
    record.date = IsoDate(date);
    record.zone = place.clock.zone;
    record.sunrise = EventText(day.sunrise);
    record.noon = EventText(day.noon);
    record.sunset = EventText(day.sunset);
    for (const THorizon horizon : twilights) {
        record.twilights[std::size_t(horizon)] = {EventText(day.dawns[std::size_t(horizon)]),
                                                  EventText(day.dusks[std::size_t(horizon)])};
    }
    // A skipped day has no offset or length to tell; those three fields keep what the record held
    // before the call.
    if (day.skipped)
        return;
    record.utcOffset = OffsetText(day.offsetSeconds);
    // Whole seconds, cut as the times are.
    const int seconds = std::clamp(int(std::floor(day.dayLengthMinutes * 60)), 0, secondsPerDay);
    // The clamp keeps the length between 0 and a full day. A length of 983.99 minutes is 59039.4
    // seconds, cut to 59039 and written as 16:23:59.
    record.dayLengthSeconds = QString::number(seconds);
    record.dayLength = DurationText(seconds);
}

TLineTimes LineTimesOf(const TPlaceDay &day)
{
    return {LineTime(day.sunrise), LineTime(day.noon), LineTime(day.sunset)};
}

TPlacePosition PositionAt(const TDayPlace &place, QDate date, QTime time)
{
    const qint64 reading = DayStartMs(date) + time.msecsSinceStartOfDay();
    TPlacePosition position;
    qint64 utc = 0;
    if (place.clock.offsets) {
        utc = place.clock.offsets->InstantOf(reading);
        // Asked for at the instant found, not at the reading, so that the offset is the one in
        // force then.
        position.offsetSeconds = place.clock.offsets->At(utc);
    } else {
        position.offsetSeconds = int(std::llround(*place.clock.hours * 3600));
        utc = reading - qint64(position.offsetSeconds) * 1000;
    }
    // Minutes count from 0h UT of the clock's date, even if the moment lies on another UTC date:
    // 01:00 on a +14:00 clock is 60 - 840 = -780.
    position.sun = SunPositionUTC(JulianDayOf(date), Real(utc - DayStartMs(date)) / Real(msPerMinute), place.latitude,
                                  place.longitude);
    // Built again from the instant instead of taken from the arguments, since a reading that the
    // clock skipped comes out different. Milliseconds count for the Sun's position but are not
    // written.
    const qint64 shown = utc + qint64(position.offsetSeconds) * 1000;
    const qint64 days = FloorDiv(shown, msPerDay);
    const QDate shownDate = QDate::fromJulianDay(epochDay + days);
    const QTime shownTime = QTime::fromMSecsSinceStartOfDay(int(shown - days * msPerDay));
    AppendIsoDate(position.time, shownDate.year(), shownDate.month(), shownDate.day());
    position.time.append(u'T');
    AppendPadded(position.time, shownTime.hour(), 2);
    position.time.append(u':');
    AppendPadded(position.time, shownTime.minute(), 2);
    position.time.append(u':');
    AppendPadded(position.time, shownTime.second(), 2);
    position.time.append(OffsetText(position.offsetSeconds));
    return position;
}
