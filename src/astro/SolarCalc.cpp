#include "astro/SolarCalc.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr Real Pi = 3.14159265358979323846264338327950288L;
// Zenith distance of the Sun's centre at rise and set: refraction and the solar radius.
constexpr Real RiseSetZenith = 90.833L;

Real Sqr(Real x)
{
    return x * x;
}

// Arc sine and arc cosine through the arc tangent. The arc cosine has no value
// where 1 - x² < 0; the arc sine is only taken of values that cannot get there.
Real ArcSin(Real x)
{
    return std::atan2(x, std::sqrt(1 - x * x));
}

std::optional<Real> ArcCos(Real x)
{
    const Real rest = 1 - x * x;
    if (!(rest >= 0))
        return std::nullopt;
    return std::atan2(std::sqrt(rest), x);
}

std::optional<Real> Opposite(std::optional<Real> angle)
{
    if (!angle)
        return std::nullopt;
    return -*angle;
}

// Longitude of the ascending node of the Moon's orbit, for the nutation terms; radians.
Real MoonNode(Real t)
{
    return DegToRad(125.04L - 1934.136L * t);
}

// The local moment a zone rule names in the given year; none when that year lacks the day.
std::optional<TDateTime> TransitionMoment(const TSystemTime &rule, int year)
{
    if (rule.wMonth > 12)
        return std::nullopt;
    TDateTime day;
    if (rule.wYear == 0) {
        day = ZoneTransitionDay(rule.wDay, rule.wDayOfWeek, rule.wMonth, year);
    } else {
        if (rule.wDay < 1 || rule.wDay > Dates::DaysInMonth(year, rule.wMonth))
            return std::nullopt;
        day = Dates::EncodeDate(year, rule.wMonth, rule.wDay);
    }
    const double ms = ((rule.wHour * 60.0 + rule.wMinute) * 60.0 + rule.wSecond) * 1000.0 + rule.wMilliseconds;
    return day + ms / 86'400'000.0;
}

int SumOfBiases(std::int32_t bias, std::int32_t extra)
{
    return static_cast<int>(std::int64_t(bias) + extra);
}

} // namespace

void ReduceToRange(Real &x, Real low, Real period)
{
    // A non-finite angle or a period that is not positive would keep the stepping running for ever.
    if (!std::isfinite(x) || !std::isfinite(low) || !std::isfinite(period) || !(period > 0))
        return;
    // Whole periods go in one exact step rather than one at a time.
    x = std::fmod(x, period);
    if (x < low)
        x += std::ceil((low - x) / period) * period;
    if (x >= period)
        x = std::fmod(x, period);
}

Real DegToRad(Real degrees)
{
    return degrees * Pi / 180;
}

Real RadToDeg(Real radians)
{
    return radians * 180 / Pi;
}

Real JulianDay(TDateTime d)
{
    const Dates::YearMonthDay date = Dates::DecodeDate(d);
    int year = date.year;
    int month = date.month;
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25L * (year + 4716)) + std::floor(30.6001L * (month + 1)) + date.day + b - 1524.5L;
}

TDateTime ZoneTransitionDay(int occurrence, int weekday, int month, int year)
{
    if (occurrence < 5) {
        const TDateTime first = Dates::EncodeDate(year, month, 1);
        int k = weekday - (Dates::DayOfWeek(first) - 1);
        if (k < 0)
            k += 7;
        return first + k + (occurrence - 1) * 7;
    }
    const TDateTime last = Dates::EncodeDate(year, month, Dates::DaysInMonth(year, month));
    int k = (Dates::DayOfWeek(last) - 1) - weekday;
    if (k < 0)
        k += 7;
    return last - k;
}

int SystemZoneBias(const TTimeZoneInformation &zone, TDateTime x)
{
    if (zone.StandardDate.wMonth == 0 || zone.DaylightDate.wMonth == 0)
        return zone.Bias;
    const int year = Dates::DecodeDate(x).year;
    if (year == 0)
        return zone.Bias;
    // A rule that names a day this year does not have cannot be placed: no daylight saving then.
    const auto standardBegins = TransitionMoment(zone.StandardDate, year);
    const auto daylightBegins = TransitionMoment(zone.DaylightDate, year);
    if (!standardBegins || !daylightBegins)
        return zone.Bias;
    const TDateTime s = *standardBegins;
    const TDateTime d = *daylightBegins;
    const bool daylight = s >= d ? (d < x && x < s) : !(s <= x && x <= d);
    return SumOfBiases(zone.Bias, daylight ? zone.DaylightBias : zone.StandardBias);
}

Real JulianCentury(Real jd)
{
    return (jd - 2451545) / 36525;
}

Real SunMeanLongitude(Real t)
{
    Real l0 = 280.46646L + t * (36000.76983L + 0.0003032L * t);
    ReduceToRange(l0, 0, 360);
    return l0;
}

Real SunMeanAnomaly(Real t)
{
    return 357.52911L + t * (35999.05029L - 0.0001537L * t);
}

Real OrbitEccentricity(Real t)
{
    return 0.016708634L - t * (0.000042037L + 0.0000001267L * t);
}

Real MeanObliquity(Real t)
{
    const Real seconds = 21.448L - t * (46.815L + t * (0.00059L - t * 0.001813L));
    return 23 + (26 + seconds / 60) / 60;
}

// The terms below are shared between routines and between moments, never rewritten:
// each keeps the operations and their order of its formula, so every value keeps its
// bits. (sin 2m from sin m and cos m, say, would not.)
namespace {

// The mean anomaly in radians with the two sines that both the equation of
// centre and the equation of time take.
struct Anomaly {
    Real radians;
    Real sine;
    Real sineOfDouble;
};

Anomaly AnomalyOf(Real meanAnomaly)
{
    const Real m = DegToRad(meanAnomaly);
    return {m, std::sin(m), std::sin(2 * m)};
}

Real EquationOfCenterOf(Real t, const Anomaly &m)
{
    return m.sine * (1.914602L - t * (0.004817L + 0.000014L * t))
        + m.sineOfDouble * (0.019993L - 0.000101L * t)
        + std::sin(3 * m.radians) * 0.000289L;
}

// Degrees, from the Moon's node in radians.
Real CorrectedObliquityOf(Real t, Real node)
{
    return MeanObliquity(t) + 0.00256L * std::cos(node);
}

// Minutes of time; the obliquity in radians.
Real EquationOfTimeOf(Real meanLongitude, Real e, const Anomaly &m, Real obliquity)
{
    const Real l0 = DegToRad(meanLongitude);
    const Real y = Sqr(std::tan(obliquity / 2));
    const Real radians = y * std::sin(2 * l0) - 2 * e * m.sine + 4 * e * y * m.sine * std::cos(2 * l0)
        - 0.5L * y * y * std::sin(4 * l0) - 1.25L * e * e * m.sineOfDouble;
    return 4 * RadToDeg(radians);
}

} // namespace

SunPlace SunPlaceAt(Real t)
{
    SunPlace place;
    place.meanLongitude = SunMeanLongitude(t);
    place.meanAnomaly = SunMeanAnomaly(t);
    place.eccentricity = OrbitEccentricity(t);
    const Anomaly m = AnomalyOf(place.meanAnomaly);
    place.equationOfCenter = EquationOfCenterOf(t, m);
    place.trueLongitude = place.meanLongitude + place.equationOfCenter;
    const Real node = MoonNode(t);
    place.apparentLongitude = place.trueLongitude - 0.00569L - 0.00478L * std::sin(node);
    place.correctedObliquity = CorrectedObliquityOf(t, node);
    const Real obliquity = DegToRad(place.correctedObliquity);
    place.declination = RadToDeg(ArcSin(std::sin(obliquity) * std::sin(DegToRad(place.apparentLongitude))));
    place.equationOfTime = EquationOfTimeOf(place.meanLongitude, place.eccentricity, m, obliquity);
    return place;
}

Real SunEquationOfCenter(Real t)
{
    return SunPlaceAt(t).equationOfCenter;
}

Real SunTrueLongitude(Real t)
{
    return SunPlaceAt(t).trueLongitude;
}

Real SunApparentLongitude(Real t)
{
    return SunPlaceAt(t).apparentLongitude;
}

Real CorrectedObliquity(Real t)
{
    return SunPlaceAt(t).correctedObliquity;
}

Real SunDeclination(Real t)
{
    return SunPlaceAt(t).declination;
}

Real EquationOfTime(Real t)
{
    // Solar noon asks for this alone, so the declination's terms are left out.
    const Real obliquity = DegToRad(CorrectedObliquityOf(t, MoonNode(t)));
    return EquationOfTimeOf(SunMeanLongitude(t), OrbitEccentricity(t), AnomalyOf(SunMeanAnomaly(t)), obliquity);
}

namespace {

// The latitude's part of the hour angle, the same in every pass of a day.
struct LatitudeTerms {
    Real cosine;
    Real tangent;
};

LatitudeTerms LatitudeTermsOf(Real latitude)
{
    const Real phi = DegToRad(latitude);
    return {std::cos(phi), std::tan(phi)};
}

std::optional<Real> RiseAngle(Real declination, const LatitudeTerms &latitude)
{
    const Real delta = DegToRad(declination);
    const Real x = std::cos(DegToRad(RiseSetZenith)) / (latitude.cosine * std::cos(delta))
        - latitude.tangent * std::tan(delta);
    const auto angle = ArcCos(x);
    if (!angle)
        return std::nullopt;
    return RadToDeg(*angle);
}

std::optional<Real> SetAngle(Real declination, const LatitudeTerms &latitude)
{
    return Opposite(RiseAngle(declination, latitude));
}

} // namespace

std::optional<Real> SunriseHourAngle(Real declination, Real latitude)
{
    return RiseAngle(declination, LatitudeTermsOf(latitude));
}

std::optional<Real> SunsetHourAngle(Real declination, Real latitude)
{
    return SetAngle(declination, LatitudeTermsOf(latitude));
}

Real SolarNoonUTC(Real jd, Real longitude)
{
    const Real t = JulianCentury(jd + 0.5L + longitude / 360);
    return 720 + 4 * longitude - EquationOfTime(t);
}

namespace {

using HourAngle = std::optional<Real> (*)(Real declination, const LatitudeTerms &latitude);

// The event time from the Sun's place and the event's hour angle there; none when either fails.
std::optional<Real> EventTime(const SunPlace &place, std::optional<Real> angle, Real longitude)
{
    if (!angle)
        return std::nullopt;
    const Real result = 720 + 4 * (longitude - *angle) - place.equationOfTime;
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

SunPlace PlaceAtMinutes(Real jd, Real minutes)
{
    return SunPlaceAt(JulianCentury(jd + minutes / 1440));
}

// One pass: the event time from the Sun's place at the moment the pass before found.
std::optional<Real> EventPass(
    HourAngle hourAngle, Real jd, std::optional<Real> minutes, const LatitudeTerms &latitude, Real longitude)
{
    if (!minutes)
        return std::nullopt;
    const SunPlace place = PlaceAtMinutes(jd, *minutes);
    return EventTime(place, hourAngle(place.declination, latitude), longitude);
}

// Two passes from solar noon.
std::optional<Real> EventUTC(HourAngle hourAngle, Real jd, Real latitude, Real longitude)
{
    const LatitudeTerms terms = LatitudeTermsOf(latitude);
    const auto first = EventPass(hourAngle, jd, SolarNoonUTC(jd, longitude), terms, longitude);
    return EventPass(hourAngle, jd, first, terms, longitude);
}

} // namespace

std::optional<Real> SunriseUTC(Real jd, Real latitude, Real longitude)
{
    return EventUTC(RiseAngle, jd, latitude, longitude);
}

std::optional<Real> SunsetUTC(Real jd, Real latitude, Real longitude)
{
    return EventUTC(SetAngle, jd, latitude, longitude);
}

SolarEvents SolarEventsUTC(Real jd, Real latitude, Real longitude)
{
    const LatitudeTerms terms = LatitudeTermsOf(latitude);
    SolarEvents events;
    events.noon = SolarNoonUTC(jd, longitude);
    // Both first passes start from the Sun's place at noon; sunset's hour angle is sunrise's negated.
    const SunPlace atNoon = PlaceAtMinutes(jd, events.noon);
    const auto riseAngle = RiseAngle(atNoon.declination, terms);
    events.sunrise = EventPass(RiseAngle, jd, EventTime(atNoon, riseAngle, longitude), terms, longitude);
    events.sunset = EventPass(SetAngle, jd, EventTime(atNoon, Opposite(riseAngle), longitude), terms, longitude);
    return events;
}

bool SunUpAtNoon(Real jd, Real latitude, Real longitude)
{
    const Real t = JulianCentury(jd + SolarNoonUTC(jd, longitude) / 1440);
    // The Sun's zenith distance at its highest is the gap between latitude and declination.
    return std::fabs(latitude - SunDeclination(t)) < RiseSetZenith;
}
