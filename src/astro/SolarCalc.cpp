#include "astro/SolarCalc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr Real Pi = 3.14159265358979323846264338327950288L;
// Altitude of the Sun's centre at rise and set: refraction and the solar radius.
constexpr Real RiseSetAltitude = -0.833L;
constexpr Real RiseSetZenith = 90 - RiseSetAltitude;

// Altitudes by THorizon.
constexpr std::array<Real, HorizonCount> HorizonAltitudes = {RiseSetAltitude, -6, -12, -18};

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

AngleTerms TermsOf(Real degrees)
{
    const Real radians = DegToRad(degrees);
    return {degrees, std::cos(radians), std::tan(radians)};
}

// A horizon as every pass takes it: its altitude and the cosine of its zenith distance.
struct Horizon {
    Real altitude;
    Real zenithCosine;
};

Horizon HorizonOf(Real altitude)
{
    // The rise-and-set cosine is the constant expression the chain has always
    // taken: a compiler may fold it more exactly than the run-time cosine gives
    // it, and sunrise and sunset keep their bits whichever it does.
    if (altitude == RiseSetAltitude)
        return {altitude, std::cos(DegToRad(RiseSetZenith))};
    return {altitude, std::cos(DegToRad(90 - altitude))};
}

// The hour angle of a crossing in degrees (≥ 0), or the side the Sun keeps
// all day at that declination when it has none.
struct HourAngle {
    std::optional<Real> degrees;
    TEventStatus none = TEventStatus::PolarNight;
};

HourAngle HourAngleOf(const AngleTerms &declination, const AngleTerms &latitude, const Horizon &horizon)
{
    const Real x =
        horizon.zenithCosine / (latitude.cosine * declination.cosine) - latitude.tangent * declination.tangent;
    if (const auto angle = ArcCos(x))
        return {RadToDeg(*angle)};
    // The Sun keeps the side it has at noon, when it stands 90° - |φ - δ| high.
    // (The sign of x would tell too, but at a pole the latitude's cosine may
    // round to either side of zero.)
    const bool up = 90 - std::fabs(latitude.degrees - declination.degrees) > horizon.altitude;
    return {std::nullopt, up ? TEventStatus::PolarDay : TEventStatus::PolarNight};
}

// Sunset's hour angle is sunrise's negated.
HourAngle Signed(HourAngle angle, TCrossing crossing)
{
    if (angle.degrees && crossing == TCrossing::Set)
        angle.degrees = -*angle.degrees;
    return angle;
}

std::optional<Real> RiseAngle(Real declination, Real latitude)
{
    return HourAngleOf(TermsOf(declination), TermsOf(latitude), HorizonOf(RiseSetAltitude)).degrees;
}

} // namespace

Real HorizonAltitude(THorizon horizon)
{
    return HorizonAltitudes[std::size_t(horizon)];
}

std::optional<Real> CrossingTime::Minutes() const
{
    if (!Occurs())
        return std::nullopt;
    return minutes;
}

std::optional<Real> SunriseHourAngle(Real declination, Real latitude)
{
    return RiseAngle(declination, latitude);
}

std::optional<Real> SunsetHourAngle(Real declination, Real latitude)
{
    return Opposite(RiseAngle(declination, latitude));
}

Real SolarNoonUTC(Real jd, Real longitude)
{
    const Real t = JulianCentury(jd + 0.5L + longitude / 360);
    return 720 + 4 * longitude - EquationOfTime(t);
}

namespace {

SunPlace PlaceAtMinutes(Real jd, Real minutes)
{
    return SunPlaceAt(JulianCentury(jd + minutes / 1440));
}

CrossingTime NoCrossing(TEventStatus status)
{
    return {status, 0};
}

// The event time from the Sun's place and the event's hour angle there.
std::optional<Real> EventTime(const SunPlace &place, Real angle, Real longitude)
{
    const Real result = 720 + 4 * (longitude - angle) - place.equationOfTime;
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

// Over half a day the declination strays from the straight line between its
// ends by far less than this (about 0.0002°).
constexpr Real DeclinationBend = 0.01L;
// Searches stop when the moment is known this closely, in minutes.
constexpr Real MinimumSpan = 1e-3L;
constexpr Real RootSpan = 1e-7L;

// The moment in [a, b] where a function that falls and then rises (or only
// does one of them) is lowest, by golden section.
template <typename F>
Real LowestPoint(F f, Real a, Real b)
{
    const Real ratio = (std::sqrt(5.0L) - 1) / 2;
    Real c = b - ratio * (b - a);
    Real d = a + ratio * (b - a);
    Real fc = f(c);
    Real fd = f(d);
    while (b - a > MinimumSpan) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        }
    }
    return fc < fd ? c : d;
}

// The moment in [below, above] where f, negative at `below` and positive at
// `above` and crossing zero once between them, is zero, by bisection.
template <typename F>
Real Root(F f, Real below, Real above)
{
    while (std::fabs(above - below) > RootSpan) {
        const Real middle = (below + above) / 2;
        (f(middle) < 0 ? below : above) = middle;
    }
    return (below + above) / 2;
}

// The crossing over its whole half of the solar day, for a day on which the
// passes from noon found the Sun above the horizon all day at the declination
// they took. At the edge of a polar day that is no proof: half a day away from
// noon the declination differs by up to 0.2°, and so may the lowest altitude.
CrossingTime SearchHalfDay(const SolarDayStart &day, const Horizon &horizon, TCrossing crossing)
{
    const bool rise = crossing == TCrossing::Rise;
    // The half runs between solar noon and solar midnight (hour angle 180°),
    // where the Sun stands lowest or close to it.
    const Real midnight = day.noon + (rise ? -720 : 720);
    const SunPlace atMidnight = PlaceAtMinutes(day.jd, midnight);
    // At any declination δ the Sun stands at least |φ + δ| - 90° high; over the
    // half day δ keeps between its values at noon and midnight.
    const Real closest = std::min(std::fabs(day.latitude.degrees + day.atNoon.declination),
                                  std::fabs(day.latitude.degrees + atMidnight.declination));
    if (!(closest - DeclinationBend - 90 <= horizon.altitude))
        return NoCrossing(TEventStatus::PolarDay);

    // How far the Sun's centre stands above the horizon at a moment, as the
    // cosine of its zenith distance less the horizon's: positive above.
    const Real latitudeSine = std::sin(DegToRad(day.latitude.degrees));
    const auto elevation = [&](Real minutes) {
        const SunPlace place = PlaceAtMinutes(day.jd, minutes);
        // The hour angle, from the moment's own solar noon.
        const Real hourAngle = DegToRad((720 + 4 * day.longitude - place.equationOfTime - minutes) / 4);
        const Real delta = DegToRad(place.declination);
        return latitudeSine * std::sin(delta) + day.latitude.cosine * std::cos(delta) * std::cos(hourAngle)
               - horizon.zenithCosine;
    };
    if (!(elevation(day.noon) > 0))
        return NoCrossing(TEventStatus::PolarNight);
    // The Sun's height follows the hour angle's cosine, tilted a little by the
    // declination's drift: in the quarter next to midnight it falls and then
    // rises, or only does one of them.
    const Real quarter = day.noon + (rise ? -360 : 360);
    const Real lowest = rise ? LowestPoint(elevation, midnight, quarter) : LowestPoint(elevation, quarter, midnight);
    if (!(elevation(lowest) < 0))
        return NoCrossing(TEventStatus::PolarDay);
    // Between there and noon the Sun passes the horizon once.
    const Real at = rise ? Root(elevation, lowest, day.noon)
                         : Root([&](Real minutes) { return -elevation(minutes); }, day.noon, lowest);
    return {TEventStatus::Occurs, at};
}

// The first pass at noon, the same for rise and set but for its sign.
HourAngle FirstPass(const SolarDayStart &day, const Horizon &horizon)
{
    return HourAngleOf(day.declinationAtNoon, day.latitude, horizon);
}

// Two passes from solar noon; where either finds no crossing with the Sun up,
// the search over the half day.
CrossingTime Crossing(const SolarDayStart &day, const Horizon &horizon, HourAngle first, TCrossing crossing)
{
    HourAngle angle = Signed(first, crossing);
    if (angle.degrees) {
        // No time comes only of values that are no numbers.
        const auto guess = EventTime(day.atNoon, *angle.degrees, day.longitude);
        if (!guess)
            return NoCrossing(TEventStatus::PolarNight);
        const SunPlace place = PlaceAtMinutes(day.jd, *guess);
        angle = Signed(HourAngleOf(TermsOf(place.declination), day.latitude, horizon), crossing);
        if (angle.degrees) {
            const auto result = EventTime(place, *angle.degrees, day.longitude);
            return result ? CrossingTime{TEventStatus::Occurs, *result} : NoCrossing(TEventStatus::PolarNight);
        }
    }
    // Polar night needs no search: the first pass takes the declination at
    // noon, when the Sun stands highest.
    if (angle.none == TEventStatus::PolarNight)
        return NoCrossing(TEventStatus::PolarNight);
    return SearchHalfDay(day, horizon, crossing);
}

} // namespace

SolarDayStart SolarDayStartOf(Real jd, Real latitude, Real longitude)
{
    SolarDayStart day;
    day.jd = jd;
    day.longitude = longitude;
    day.latitude = TermsOf(latitude);
    day.noon = SolarNoonUTC(jd, longitude);
    day.atNoon = PlaceAtMinutes(jd, day.noon);
    day.declinationAtNoon = TermsOf(day.atNoon.declination);
    return day;
}

HorizonCrossings CrossingsUTC(const SolarDayStart &day, Real altitude)
{
    const Horizon horizon = HorizonOf(altitude);
    const HourAngle first = FirstPass(day, horizon);
    return {Crossing(day, horizon, first, TCrossing::Rise), Crossing(day, horizon, first, TCrossing::Set)};
}

CrossingTime CrossingUTC(TCrossing crossing, Real jd, Real latitude, Real longitude, Real altitude)
{
    const SolarDayStart day = SolarDayStartOf(jd, latitude, longitude);
    const Horizon horizon = HorizonOf(altitude);
    return Crossing(day, horizon, FirstPass(day, horizon), crossing);
}

std::optional<Real> SunriseUTC(Real jd, Real latitude, Real longitude)
{
    return CrossingUTC(TCrossing::Rise, jd, latitude, longitude, RiseSetAltitude).Minutes();
}

std::optional<Real> SunsetUTC(Real jd, Real latitude, Real longitude)
{
    return CrossingUTC(TCrossing::Set, jd, latitude, longitude, RiseSetAltitude).Minutes();
}

Real DayLength(const HorizonCrossings &crossings, Real noon)
{
    if (crossings.rise.Occurs() && crossings.set.Occurs())
        return crossings.set.minutes - crossings.rise.minutes;
    // Each half of the solar day on its own: the Sun up from the crossing, or all of it, or none.
    const auto half = [](const CrossingTime &crossing, Real fromNoon) -> Real {
        if (crossing.Occurs())
            return fromNoon;
        return crossing.status == TEventStatus::PolarDay ? 720 : 0;
    };
    return half(crossings.rise, noon - crossings.rise.minutes) + half(crossings.set, crossings.set.minutes - noon);
}

SolarEvents SolarEventsUTC(Real jd, Real latitude, Real longitude)
{
    const SolarDayStart day = SolarDayStartOf(jd, latitude, longitude);
    const HorizonCrossings crossings = CrossingsUTC(day, RiseSetAltitude);
    return {crossings.rise, day.noon, crossings.set};
}

SolarDay SolarDayUTC(Real jd, Real latitude, Real longitude)
{
    const SolarDayStart day = SolarDayStartOf(jd, latitude, longitude);
    SolarDay result;
    result.noon = day.noon;
    for (const THorizon horizon : Horizons)
        result.crossings[std::size_t(horizon)] = CrossingsUTC(day, HorizonAltitude(horizon));
    return result;
}

bool SunUpAtNoon(Real jd, Real latitude, Real longitude)
{
    const Real t = JulianCentury(jd + SolarNoonUTC(jd, longitude) / 1440);
    // The Sun's zenith distance at its highest is the gap between latitude and declination.
    return std::fabs(latitude - SunDeclination(t)) < RiseSetZenith;
}

SunPosition SunPositionUTC(Real jd, Real minutes, Real latitude, Real longitude)
{
    const SunPlace place = PlaceAtMinutes(jd, minutes);
    // Hour angle west of the meridian: true solar time less noon, 4 minutes to the degree.
    const Real hourAngle = DegToRad((minutes + place.equationOfTime - 4 * longitude - 720) / 4);
    const Real phi = DegToRad(latitude);
    const Real delta = DegToRad(place.declination);
    const Real sine = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(hourAngle);
    // Measured from the south westwards, then turned to start from the north.
    const Real fromSouth =
        std::atan2(std::sin(hourAngle), std::cos(hourAngle) * std::sin(phi) - std::tan(delta) * std::cos(phi));
    Real azimuth = RadToDeg(fromSouth) + 180;
    ReduceToRange(azimuth, 0, 360);
    return {RadToDeg(ArcSin(std::clamp(sine, Real(-1), Real(1)))), azimuth};
}
