#pragma once

#include "astro/DateTime.h"
#include "astro/SolarCalc.h"
#include "astro/ZoneRecord.h"

#include <cstdint>
#include <functional>

enum TSunEvent : int { seSunrise = 1, seSunset = 2, seNoon = 3 };
enum TLatitudeDir { dNorth, dSouth };
enum TLongitudeDir { dWest, dEast };

// A geographic angle as degrees, minutes, seconds and a hemisphere flag.
// Every effective write notifies OnChange; an equal value does nothing.
class TAngle {
public:
    using ChangeHandler = std::function<void(TAngle &sender)>;

    virtual ~TAngle() = default;

    std::uint16_t Degrees() const { return m_degrees; }
    std::uint16_t Minutes() const { return m_minutes; }
    std::uint16_t Seconds() const { return m_seconds; }
    bool Negative() const { return m_negative; }

    virtual void SetDegrees(std::uint16_t value);
    void SetMinutes(std::uint16_t value);
    void SetSeconds(std::uint16_t value);
    void SetNegative(bool value);

    // Signed decimal degrees: north and west positive.
    Real GetValue() const;
    void SetValue(Real value);
    void CopyFrom(const TAngle &source);

    ChangeHandler OnChange;

protected:
    void Changed();

private:
    std::uint16_t m_degrees = 0;
    std::uint16_t m_minutes = 0;
    std::uint16_t m_seconds = 0;
    bool m_negative = false;
    // Set by Changed(), so a carry can tell whether its degrees write notified.
    bool m_notified = false;
};

class TLatitude : public TAngle {
public:
    void SetDegrees(std::uint16_t value) override;
    TLatitudeDir Dir() const;
    void SetDir(TLatitudeDir value);
};

class TLongitude : public TAngle {
public:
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

private:
    void AngleChanged(TAngle &sender);
    void Calculate();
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
};
