/*
 * Translates between a locality record, whose fields are text, and the numbers the calculations
 * need. ApplyLocality and PlaceDegrees share ApplyAngle, so both read an angle in the same way,
 * and LocalityOf fills a record from numbers.
 */
#include "results/Place.h"

#include "astro/SunTime.h"
#include "platform/Integer.h"
#include "texts/TimeBases.h"

#include <algorithm>

namespace {

int FieldValue(const TLocality &locality, TLocalityField field)
{
    // The field must be one that has a numeric range, since NumericRange's result is used at once.
    return ParseInteger(locality[field]).value_or(NumericRange(field)->min);
}

// The component's angle parts are 16-bit; a typed number outside the field's
// range reaches it only until the field is left, so negatives count as 0.
std::uint16_t AngleWord(int value)
{
    return std::uint16_t(std::clamp(value, 0, 0xFFFF));
}

void ApplyAngle(const TLocality &locality, const TAngleFields &fields, TAngle &angle)
{
    angle.SetDegrees(AngleWord(FieldValue(locality, fields.degrees)));
    angle.SetMinutes(AngleWord(FieldValue(locality, fields.minutes)));
    angle.SetSeconds(AngleWord(FieldValue(locality, fields.seconds)));
    // Only the second letter makes the angle negative; any other text counts as the positive
    // direction.
    angle.SetNegative(locality[fields.hemisphere] == QLatin1Char(fields.letters[1]));
}

} // namespace

void ApplyLocality(const TLocality &locality, TSunTime &sunTime)
{
    ApplyAngle(locality, LatitudeFields, sunTime.Latitude());
    ApplyAngle(locality, LongitudeFields, sunTime.Longitude());
}

long double ClockOffsetHours(const TLocality &locality)
{
    return FieldValue(locality, lfHod) + FieldValue(locality, lfMin) / 60.0L;
}

long double ClockHoursUnder(const TTimeBasis &basis, const TLocality &locality)
{
    return basis.hours.value_or(ClockOffsetHours(locality));
}

TPlaceDegrees PlaceDegrees(const TLocality &locality)
{
    TLatitude latitude;
    TLongitude longitude;
    ApplyAngle(locality, LatitudeFields, latitude);
    ApplyAngle(locality, LongitudeFields, longitude);
    // The component counts west positive.
    return {double(latitude.GetValue()), -double(longitude.GetValue())};
}

TLocality LocalityOf(const QString &name, double latitude, double longitude, int offsetMinutes)
{
    TLocality locality;
    locality[lfMesto] = name;
    // Hours are rounded down so that the minutes stay within 0 to 59: -210 gives -(269 / 60) = -4
    // hours and 30 minutes, which ClockOffsetHours reads back as -3.5. Plain division would give
    // -3 and -30.
    const int hours = offsetMinutes >= 0 ? offsetMinutes / 60 : -((-offsetMinutes + 59) / 60);
    locality[lfHod] = QString::number(hours);
    locality[lfMin] = QString::number(offsetMinutes - hours * 60);
    SetAngleFields(locality, LatitudeFields, latitude);
    SetAngleFields(locality, LongitudeFields, longitude);
    return locality;
}
