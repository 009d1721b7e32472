/*
 * Turns a place, a clock offset and a day into local sunrise, noon, sunset and twilight times,
 * computed on demand. Effective changes of the date, the offset or either angle clear
 * m_eventsValid, the angles through the OnChange handlers the constructor installs. The next
 * request for an event or crossing runs Calculate, which fixes the day's start and the sunrise and
 * sunset pair; twilights are added later from that same start. The solar work runs in UTC minutes,
 * and the clock offset enters on conversion to or from local time.
 */
#include "astro/SunTime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The low 16 bits of a whole non-negative number, as a 16-bit field receives it.
std::uint16_t LowWord(Real whole)
{
    // Converting a real too large for 16 bits would be undefined, so the remainder is taken first:
    // 65537 gives 1.
    return static_cast<std::uint16_t>(std::fmod(whole, 65536.0L));
}

Real Frac(Real x)
{
    return x - std::trunc(x);
}

} // namespace

void TAngle::SetDegrees(std::uint16_t value)
{
    if (value == m_degrees)
        return;
    m_degrees = value % 360;
    Changed();
}

void TAngle::SetMinutes(std::uint16_t value)
{
    if (value == m_minutes)
        return;
    if (value < 60) {
        m_minutes = value;
        Changed();
        return;
    }
    // Compared before the minutes are overwritten. A latitude of 90° given 5430 minutes keeps its
    // degrees, (180 - 1) % 90 + 1 = 90, so SetDegrees stays silent although the minutes become 30.
    const bool ownPartChanged = value % 60 != m_minutes;
    m_minutes = value % 60;
    m_notified = false;
    // The virtual call applies the latitude or longitude wrap. The minutes are stored by now, so a
    // handler it triggers sees the finished angle.
    SetDegrees(std::uint16_t(m_degrees + value / 60));
    // A latitude or longitude can wrap round to the degrees it had; the minutes still moved.
    if (ownPartChanged && !m_notified)
        Changed();
}

void TAngle::SetSeconds(std::uint16_t value)
{
    if (value == m_seconds)
        return;
    if (value < 60) {
        m_seconds = value;
        Changed();
        return;
    }
    // The carry is at least one minute, so SetMinutes does the notifying: 75 seconds at 59 minutes
    // leaves 15 seconds, 0 minutes and one more degree.
    m_seconds = value % 60;
    SetMinutes(std::uint16_t(m_minutes + value / 60));
}

void TAngle::SetNegative(bool value)
{
    if (value == m_negative)
        return;
    m_negative = value;
    Changed();
}

Real TAngle::GetValue() const
{
    const Real value = std::min<Real>(m_degrees + m_minutes / 60.0L + m_seconds / 3600.0L, m_limit);
    return m_negative ? -value : value;
}

void TAngle::SetValue(Real value)
{
    // No angle to be had from these; the stored one stays.
    if (!std::isfinite(value))
        return;
    // Sign and parts are written one by one, so a handler can run up to four times and see a
    // half-written angle. Fractions of a second are cut off: -33.53125 becomes negative, 33° 31′
    // 52″.
    SetNegative(value < 0);
    const Real a = std::fabs(value);
    SetDegrees(LowWord(std::trunc(a)));
    const Real f = Frac(a);
    SetMinutes(LowWord(std::trunc(f * 60)));
    SetSeconds(LowWord(std::trunc(Frac(f * 60) * 60)));
}

void TAngle::CopyFrom(const TAngle &source)
{
    // Passing the value through SetValue applies this angle's own wrap and leaves its limit and
    // handler alone.
    SetValue(source.GetValue());
}

void TAngle::Changed()
{
    m_notified = true;
    if (OnChange)
        OnChange(*this);
}

void TLatitude::SetDegrees(std::uint16_t value)
{
    // Past the pole the count starts again: 95 is 5, 181 is 1.
    TAngle::SetDegrees(value > 90 ? std::uint16_t((value - 1) % 90 + 1) : value);
}

TLatitudeDir TLatitude::Dir() const
{
    return Negative() ? dSouth : dNorth;
}

void TLatitude::SetDir(TLatitudeDir value)
{
    SetNegative(value == dSouth);
}

void TLongitude::SetDegrees(std::uint16_t value)
{
    // 180 stays, 181 becomes 1 and 360 becomes 180.
    TAngle::SetDegrees(value > 180 ? std::uint16_t((value - 1) % 180 + 1) : value);
}

TLongitudeDir TLongitude::Dir() const
{
    return Negative() ? dEast : dWest;
}

void TLongitude::SetDir(TLongitudeDir value)
{
    SetNegative(value == dEast);
}

TSunTime::TSunTime(TZoneSource zoneSource, TDateTime today)
    : m_zoneSource(std::move(zoneSource))
    , m_eventDate(std::trunc(today))
{
    // The handlers hold this object's address, which a copied object would still point back to.
    m_latitude.OnChange = [this](TAngle &sender) { AngleChanged(sender); };
    m_longitude.OnChange = [this](TAngle &sender) { AngleChanged(sender); };
    // The flag starts false, so this call takes effect and reads the zone for m_eventDate, which
    // must already be set.
    SetUseSysTimeZone(true);
}

void TSunTime::SetDate(TDateTime value)
{
    const TDateTime day = std::trunc(value);
    if (day == m_eventDate)
        return;
    // Outside the calendar there is no day to compute the Sun for.
    if (Dates::DecodeDate(day).year == 0)
        return;
    m_eventDate = day;
    // The system offset can differ from day to day, so it is read again, after m_eventDate has
    // changed. An offset set by hand stays.
    if (m_useSysTimeZone)
        m_timeZone = SystemZoneHours();
    m_eventsValid = false;
}

TDateTime TSunTime::GetEventTime(int event)
{
    if (!m_eventsValid)
        Calculate();
    switch (event) {
    case seSunrise:
        return m_sunriseTime;
    case seSunset:
        return m_sunsetTime;
    case seNoon:
        return m_noonTime;
    default:
        return 0;
    }
}

void TSunTime::SetTimeZone(long double hours)
{
    // The negated range test also turns away a NaN, for which both comparisons are false.
    if (hours == m_timeZone || !(hours >= -MaxZoneHours && hours <= MaxZoneHours))
        return;
    m_timeZone = hours;
    m_useSysTimeZone = false;
    m_eventsValid = false;
}

void TSunTime::SetUseSysTimeZone(bool value)
{
    if (value == m_useSysTimeZone)
        return;
    // Switching off keeps the last system offset, so the cached times stay valid.
    m_useSysTimeZone = value;
    if (value) {
        m_timeZone = SystemZoneHours();
        m_eventsValid = false;
    }
}

void TSunTime::AngleChanged(TAngle &)
{
    // Dropping the flag is enough; the several notifications of one SetValue cost no solar
    // computation.
    m_eventsValid = false;
}

void TSunTime::Calculate()
{
    m_dayStart = SolarDayStartOf(JulianDayOfEvents(), m_latitude.GetValue(), m_longitude.GetValue());
    // Twilights kept from the previous inputs must go, or CrossingsOf would return them as
    // current.
    m_crossings.fill(std::nullopt);
    const HorizonCrossings &riseSet = m_crossings[std::size_t(THorizon::RiseSet)].emplace(
        CrossingsUTC(m_dayStart, HorizonAltitude(THorizon::RiseSet)));
    m_sunriseTime = riseSet.rise.Occurs() ? ToLocalTime(riseSet.rise.minutes) : 0;
    m_sunsetTime = riseSet.set.Occurs() ? ToLocalTime(riseSet.set.minutes) : 0;
    m_noonTime = ToLocalTime(m_dayStart.noon);
    m_eventsValid = true;
}

TEventStatus TSunTime::GetEventStatus(int event)
{
    switch (event) {
    case seSunrise:
        return GetCrossingStatus(THorizon::RiseSet, TCrossing::Rise);
    case seSunset:
        return GetCrossingStatus(THorizon::RiseSet, TCrossing::Set);
    case seNoon:
        return TEventStatus::Occurs;
    default:
        return TEventStatus::PolarNight;
    }
}

const HorizonCrossings &TSunTime::CrossingsOf(THorizon horizon)
{
    if (!m_eventsValid)
        Calculate();
    // Read after Calculate, which empties these slots and renews m_dayStart. The returned
    // reference points into the cache, so a later recalculation changes what it refers to.
    std::optional<HorizonCrossings> &crossings = m_crossings[std::size_t(horizon)];
    if (!crossings)
        crossings = CrossingsUTC(m_dayStart, HorizonAltitude(horizon));
    return *crossings;
}

const CrossingTime &TSunTime::CrossingOf(THorizon horizon, TCrossing crossing)
{
    const HorizonCrossings &crossings = CrossingsOf(horizon);
    return crossing == TCrossing::Rise ? crossings.rise : crossings.set;
}

TDateTime TSunTime::GetCrossingTime(THorizon horizon, TCrossing crossing)
{
    // Sunrise and sunset as the cache has always held them.
    if (horizon == THorizon::RiseSet)
        return GetEventTime(crossing == TCrossing::Rise ? seSunrise : seSunset);
    const CrossingTime &time = CrossingOf(horizon, crossing);
    return time.Occurs() ? ToLocalTime(time.minutes) : 0;
}

TEventStatus TSunTime::GetCrossingStatus(THorizon horizon, TCrossing crossing)
{
    return CrossingOf(horizon, crossing).status;
}

Real TSunTime::GetDayLength(THorizon horizon)
{
    return DayLength(CrossingsOf(horizon), m_dayStart.noon);
}

std::optional<Real> TSunTime::GetEventAzimuth(TCrossing crossing)
{
    const CrossingTime &time = CrossingOf(THorizon::RiseSet, crossing);
    if (!time.Occurs())
        return std::nullopt;
    // The crossing's minutes are already UTC, so no clock offset is applied.
    return SunPositionUTC(JulianDayOfEvents(), time.minutes, m_latitude.GetValue(), m_longitude.GetValue()).azimuth;
}

SunPosition TSunTime::GetSunPosition(Real localMinutes) const
{
    // Local time is UTC plus the offset, so it is subtracted here: 720 at offset 2 is minute 600
    // UTC.
    return SunPositionUTC(JulianDayOfEvents(), localMinutes - m_timeZone * 60, m_latitude.GetValue(),
                          m_longitude.GetValue());
}

Real TSunTime::JulianDayOfEvents() const
{
    return JulianDay(m_eventDate);
}

bool TSunTime::SunUpAtNoon() const
{
    // The leading :: reaches the free function, which this member's name would otherwise hide.
    return ::SunUpAtNoon(JulianDayOfEvents(), m_latitude.GetValue(), m_longitude.GetValue());
}

TDateTime TSunTime::ToLocalTime(Real minutes) const
{
    // Minutes become hours, then a fraction of a day: 360 at offset 2 gives 8/24, or 08:00. The
    // fraction may be negative or exceed 1.
    return Dates::AddToDay(m_eventDate, (minutes / 60 + m_timeZone) / 24);
}

long double TSunTime::SystemZoneHours() const
{
    // Without a source the zone is unknown, which reads as UTC.
    const TTimeZoneInformation zone
        = m_zoneSource ? m_zoneSource(Dates::DecodeDate(m_eventDate).year) : TTimeZoneInformation{};
    // The bias is UTC less local, hence the minus: -330 gives 5.5 hours. It is taken at 0:00 of
    // the event date, so one offset serves the whole day, even when the clocks change later in it.
    return -SystemZoneBias(zone, m_eventDate) / 60.0L;
}
