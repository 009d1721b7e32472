/*
 * Computes the Sun's position from t, in Julian centuries since J2000, and from it the UTC minutes
 * of noon, sunrise, sunset and other horizon crossings. Angles travel between the functions in
 * degrees and become radians just for the trigonometry; longitude counts positive to the west. An
 * event starts from solar noon as its first guess and is then computed twice, with an empty
 * optional when the Sun does not cross the horizon. The order of operations is part of the result,
 * since even an algebraically equal rearrangement can change the last bits.
 */
#include "ReferenceChain.h"

#include <cmath>

namespace reference {

namespace {

constexpr Real Pi = 3.14159265358979323846264338327950288L;
// Degrees from the zenith: at rise and set the Sun's centre stands 0.833° below the geometric
// horizon.
constexpr Real RiseSetZenith = 90.833L;

Real DegToRad(Real degrees)
{
    return degrees * Pi / 180;
}

Real RadToDeg(Real radians)
{
    return radians * 180 / Pi;
}

Real JulianCentury(Real jd)
{
    return (jd - 2451545) / 36525;
}

// With low 0, as its caller here passes, x ends in [0, period). For example, -400 with period 360
// leaves -40 after fmod and then becomes 320.
void ReduceToRange(Real &x, Real low, Real period)
{
    // Infinity and a zero period have no remainder, so x stays as it was instead of turning into
    // NaN.
    if (!std::isfinite(x) || !std::isfinite(low) || !std::isfinite(period) || !(period > 0))
        return;
    x = std::fmod(x, period);
    if (x < low)
        x += std::ceil((low - x) / period) * period;
    // A tiny negative x plus the period can round to the period itself, which lies outside the
    // half-open range.
    if (x >= period)
        x = std::fmod(x, period);
}

Real Sqr(Real x)
{
    return x * x;
}

Real ArcSin(Real x)
{
    return std::atan2(x, std::sqrt(1 - x * x));
}

std::optional<Real> ArcCos(Real x)
{
    const Real rest = 1 - x * x;
    // Written as a negation so that NaN is refused along with |x| > 1.
    if (!(rest >= 0))
        return std::nullopt;
    return std::atan2(std::sqrt(rest), x);
}

Real MoonNode(Real t)
{
    return 125.04L - 1934.136L * t;
}

} // namespace

Real SunMeanLongitude(Real t)
{
    Real l0 = 280.46646L + t * (36000.76983L + 0.0003032L * t);
    ReduceToRange(l0, 0, 360);
    return l0;
}

// Left unreduced, so it grows by about 36000 a century; its users here feed it to sines, where
// whole turns drop out.
Real SunMeanAnomaly(Real t)
{
    return 357.52911L + t * (35999.05029L - 0.0001537L * t);
}

Real OrbitEccentricity(Real t)
{
    return 0.016708634L - t * (0.000042037L + 0.0000001267L * t);
}

Real SunEquationOfCenter(Real t)
{
    const Real m = DegToRad(SunMeanAnomaly(t));
    return std::sin(m) * (1.914602L - t * (0.004817L + 0.000014L * t))
        + std::sin(2 * m) * (0.019993L - 0.000101L * t)
        + std::sin(3 * m) * 0.000289L;
}

Real SunTrueLongitude(Real t)
{
    return SunMeanLongitude(t) + SunEquationOfCenter(t);
}

Real SunApparentLongitude(Real t)
{
    return SunTrueLongitude(t) - 0.00569L - 0.00478L * std::sin(DegToRad(MoonNode(t)));
}

Real MeanObliquity(Real t)
{
    // Arcseconds on top of 23° 26'. At t = 0, 21.448 / 60 = 0.35747 minutes, and 26.35747 / 60 =
    // 0.43929, giving 23.43929°.
    const Real seconds = 21.448L - t * (46.815L + t * (0.00059L - t * 0.001813L));
    return 23 + (26 + seconds / 60) / 60;
}

Real CorrectedObliquity(Real t)
{
    return MeanObliquity(t) + 0.00256L * std::cos(DegToRad(MoonNode(t)));
}

Real SunDeclination(Real t)
{
    const Real sine = std::sin(DegToRad(CorrectedObliquity(t))) * std::sin(DegToRad(SunApparentLongitude(t)));
    return RadToDeg(ArcSin(sine));
}

Real EquationOfTime(Real t)
{
    const Real l0 = DegToRad(SunMeanLongitude(t));
    const Real e = OrbitEccentricity(t);
    const Real m = DegToRad(SunMeanAnomaly(t));
    const Real y = Sqr(std::tan(DegToRad(CorrectedObliquity(t)) / 2));
    const Real radians = y * std::sin(2 * l0) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l0)
        - 0.5L * y * y * std::sin(4 * l0) - 1.25L * e * e * std::sin(2 * m);
    // The Earth turns one degree in 4 minutes (1440 / 360), which converts the angle into minutes
    // of time.
    return 4 * RadToDeg(radians);
}

std::optional<Real> SunriseHourAngle(Real declination, Real latitude)
{
    const Real phi = DegToRad(latitude);
    const Real delta = DegToRad(declination);
    // The cosine of the hour angle. At latitude 70 and declination 23.44 it is -0.046 - 1.191 =
    // -1.24, so the Sun never sets; at declination -23.44 it is 1.14, so it never rises. ArcCos
    // answers both with an empty optional.
    const Real x = std::cos(DegToRad(RiseSetZenith)) / (std::cos(phi) * std::cos(delta)) - std::tan(phi) * std::tan(delta);
    const auto angle = ArcCos(x);
    if (!angle)
        return std::nullopt;
    return RadToDeg(*angle);
}

std::optional<Real> SunsetHourAngle(Real declination, Real latitude)
{
    const auto angle = SunriseHourAngle(declination, latitude);
    if (!angle)
        return std::nullopt;
    return -*angle;
}

Real SolarNoonUTC(Real jd, Real longitude)
{
    // The equation of time is taken near local noon: at longitude 120 that is jd + 0.8333, or
    // 20:00 UTC.
    const Real t = JulianCentury(jd + 0.5L + longitude / 360);
    return 720 + 4 * longitude - EquationOfTime(t);
}

namespace {

using HourAngle = std::optional<Real> (*)(Real declination, Real latitude);

// Takes the Sun's position at the estimate in minutes and returns a better one. With latitude,
// longitude, declination and equation all 0, sunrise comes to 720 - 4 * 90.833 = 356.67 minutes.
std::optional<Real> EventPass(HourAngle hourAngle, Real jd, Real minutes, Real latitude, Real longitude)
{
    const Real t = JulianCentury(jd + minutes / 1440);
    const Real equation = EquationOfTime(t);
    const auto angle = hourAngle(SunDeclination(t), latitude);
    if (!angle)
        return std::nullopt;
    const Real result = 720 + 4 * (longitude - *angle) - equation;
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

std::optional<Real> EventUTC(HourAngle hourAngle, Real jd, Real latitude, Real longitude)
{
    // The first pass uses noon's declination; the second uses the declination at the moment just
    // found. When noon's declination gives no event, the second pass is not tried.
    const auto first = EventPass(hourAngle, jd, SolarNoonUTC(jd, longitude), latitude, longitude);
    if (!first)
        return std::nullopt;
    return EventPass(hourAngle, jd, *first, latitude, longitude);
}

} // namespace

std::optional<Real> SunriseUTC(Real jd, Real latitude, Real longitude)
{
    return EventUTC(SunriseHourAngle, jd, latitude, longitude);
}

std::optional<Real> CrossingUTC(bool rise, Real jd, Real latitude, Real longitude, Real zenith)
{
    const auto pass = [&](Real minutes) -> std::optional<Real> {
        const Real t = JulianCentury(jd + minutes / 1440);
        const Real phi = DegToRad(latitude);
        const Real delta = DegToRad(SunDeclination(t));
        const Real x = std::cos(DegToRad(zenith)) / (std::cos(phi) * std::cos(delta)) - std::tan(phi) * std::tan(delta);
        const auto angle = ArcCos(x);
        if (!angle)
            return std::nullopt;
        // A positive hour angle puts the crossing before noon, a negative one after it, because
        // the next line subtracts it.
        const Real hourAngle = rise ? RadToDeg(*angle) : -RadToDeg(*angle);
        return 720 + 4 * (longitude - hourAngle) - EquationOfTime(t);
    };
    const auto first = pass(SolarNoonUTC(jd, longitude));
    if (!first)
        return std::nullopt;
    return pass(*first);
}

Real SunAltitude(Real jd, Real minutes, Real latitude, Real longitude)
{
    const Real t = JulianCentury(jd + minutes / 1440);
    // The noon formula solved for the angle: 0 at solar noon and negative before it. This sign is
    // opposite to that of SunriseHourAngle, which does not matter under the cosine.
    const Real hourAngle = DegToRad((minutes + EquationOfTime(t) - 720 - 4 * longitude) / 4);
    const Real phi = DegToRad(latitude);
    const Real delta = DegToRad(SunDeclination(t));
    return RadToDeg(std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(hourAngle)));
}

std::optional<Real> SunsetUTC(Real jd, Real latitude, Real longitude)
{
    return EventUTC(SunsetHourAngle, jd, latitude, longitude);
}

} // namespace reference
