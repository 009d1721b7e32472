#pragma once

#include "astro/DateTime.h"
#include "astro/SolarCalc.h"
#include "astro/ZoneRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

enum TSunEvent : int { seSunrise = 1, seSunset = 2, seNoon = 3 };
enum TLatitudeDir { dNorth, dSouth };
enum TLongitudeDir { dWest, dEast };

// A geographic angle as degrees, minutes, seconds and a hemisphere flag.
// Every effective write notifies OnChange; an equal value does nothing.
class TAngle {
public:
    using ChangeHandler = std::function<void(TAngle &sender)>;

    TAngle() = default;
    virtual ~TAngle() = default;

    std::uint16_t Degrees() const { return m_degrees; }
    std::uint16_t Minutes() const { return m_minutes; }
    std::uint16_t Seconds() const { return m_seconds; }
    bool Negative() const { return m_negative; }

    virtual void SetDegrees(std::uint16_t value);
    void SetMinutes(std::uint16_t value);
    void SetSeconds(std::uint16_t value);
    void SetNegative(bool value);

    // Signed decimal degrees: north and west positive. Parts that add up
    // beyond the angle's limit (90°30′ of latitude, which each part's own
    // range lets through) stand for the limit: the pole, the date line.
    Real GetValue() const;
    void SetValue(Real value);
    void CopyFrom(const TAngle &source);

    ChangeHandler OnChange;

protected:
    explicit TAngle(std::uint16_t limit)
        : m_limit(limit)
    {
    }
    void Changed();

private:
    std::uint16_t m_limit = 360; // a free angle's parts never reach it
    std::uint16_t m_degrees = 0;
    std::uint16_t m_minutes = 0;
    std::uint16_t m_seconds = 0;
    bool m_negative = false;
    // Set by Changed(), so a carry can tell whether its degrees write notified.
    bool m_notified = false;
};

class TLatitude : public TAngle {
public:
    TLatitude()
        : TAngle(90)
    {
    }
    void SetDegrees(std::uint16_t value) override;
    TLatitudeDir Dir() const;
    void SetDir(TLatitudeDir value);
};

class TLongitude : public TAngle {
public:
    TLongitude()
        : TAngle(180)
    {
    }
    void SetDegrees(std::uint16_t value) override;
    TLongitudeDir Dir() const;
    void SetDir(TLongitudeDir value);
};

// Where TSunTime reads the computer's own zone: the record in force for a year.
using TZoneSource = std::function<TTimeZoneInformation(int year)>;

// The largest clock offset from UTC, in hours either way, that the component takes.
inline constexpr int MaxZoneHours = 12;

// A place, a clock offset and a day, answered with local event times.
// Results are cached until an input changes.
class TSunTime {
public:
    // Starts on the caller's today (whole day) and the system zone
    // (UseSysTimeZone true). The component reads no clock of its own.
    TSunTime(TZoneSource zoneSource, TDateTime today);
    TSunTime(const TSunTime &) = delete;
    TSunTime &operator=(const TSunTime &) = delete;

    TDateTime EventDate() const { return m_eventDate; }
    void SetDate(TDateTime value);

    // Local date and time of the event, 0 when it does not occur (or for an unknown event).
    TDateTime GetEventTime(int event);

    long double TimeZone() const { return m_timeZone; }
    // A zone beyond MaxZoneHours is ignored: the previous one stays.
    void SetTimeZone(long double hours);
    bool UseSysTimeZone() const { return m_useSysTimeZone; }
    void SetUseSysTimeZone(bool value);

    TLatitude &Latitude() { return m_latitude; }
    TLongitude &Longitude() { return m_longitude; }
    void SetLatitude(const TAngle &value) { m_latitude.CopyFrom(value); }
    void SetLongitude(const TAngle &value) { m_longitude.CopyFrom(value); }

    bool EventsValid() const { return m_eventsValid; }

    // Whether the Sun stands above the horizon at solar noon of the day: tells
    // a polar day from a polar night where sunrise and sunset do not occur.
    bool SunUpAtNoon() const;

    // Whether sunrise or sunset occurs, and when not, whether the Sun stays
    // above the horizon all day or below it; solar noon always occurs. Any
    // other value has no event, as its time 0 says: PolarNight.
    TEventStatus GetEventStatus(int event);

    // A crossing of one of the day's horizons as a local date and time, 0 when
    // it does not occur; with its status. THorizon::RiseSet gives sunrise and
    // sunset as GetEventTime does, the twilights their dawn (TCrossing::Rise)
    // and dusk (TCrossing::Set). A twilight is computed on its first request,
    // from the noon the other events start from, and kept with them.
    TDateTime GetCrossingTime(THorizon horizon, TCrossing crossing);
    TEventStatus GetCrossingStatus(THorizon horizon, TCrossing crossing);

    // Minutes of the day the Sun stands above the horizon: from sunrise to
    // sunset, 1440 on a polar day, 0 on a polar night (see DayLength).
    Real GetDayLength(THorizon horizon = THorizon::RiseSet);

    // Where the Sun rises or sets, degrees from north through east; nothing
    // when it does not.
    std::optional<Real> GetEventAzimuth(TCrossing crossing);

    // Where the Sun stands at a moment of the day: minutes after 0:00 of
    // EventDate on the component's clock (TimeZone), any value.
    SunPosition GetSunPosition(Real localMinutes) const;

private:
    void AngleChanged(TAngle &sender);
    void Calculate();
    const HorizonCrossings &CrossingsOf(THorizon horizon);
    const CrossingTime &CrossingOf(THorizon horizon, TCrossing crossing);
    Real JulianDayOfEvents() const;
    TDateTime ToLocalTime(Real minutes) const;
    long double SystemZoneHours() const;

    TZoneSource m_zoneSource;
    TDateTime m_eventDate = 0;
    long double m_timeZone = 0;
    bool m_useSysTimeZone = false;
    TLatitude m_latitude;
    TLongitude m_longitude;
    TDateTime m_sunriseTime = 0;
    TDateTime m_sunsetTime = 0;
    TDateTime m_noonTime = 0;
    bool m_eventsValid = false;
    // What the cached times come from, in UTC: the day's start and each
    // horizon's crossings once asked for (sunrise and sunset always).
    SolarDayStart m_dayStart{};
    std::array<std::optional<HorizonCrossings>, HorizonCount> m_crossings;
};
