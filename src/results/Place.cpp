#include "results/Place.h"

#include "astro/SunTime.h"
#include "platform/Integer.h"

#include <algorithm>

namespace {

struct TAngleFields {
    TLocalityField degrees; // minutes, seconds and the hemisphere letter follow
    const char *negativeLetter;
    TAngle &(*angle)(TSunTime &sunTime);
};

const TAngleFields angles[] = {
    {lfZS1, "S", [](TSunTime &sunTime) -> TAngle & { return sunTime.Latitude(); }},
    {lfZD1, "E", [](TSunTime &sunTime) -> TAngle & { return sunTime.Longitude(); }},
};

int FieldValue(const TLocality &locality, TLocalityField field)
{
    return ParseInteger(locality[field]).value_or(NumericRange(field)->min);
}

// The component's angle parts are 16-bit; a typed number outside the field's
// range reaches it only until the field is left, so negatives count as 0.
std::uint16_t AngleWord(int value)
{
    return std::uint16_t(std::clamp(value, 0, 0xFFFF));
}

} // namespace

void ApplyLocality(const TLocality &locality, TSunTime &sunTime)
{
    for (const TAngleFields &fields : angles) {
        TAngle &angle = fields.angle(sunTime);
        angle.SetDegrees(AngleWord(FieldValue(locality, fields.degrees)));
        angle.SetMinutes(AngleWord(FieldValue(locality, TLocalityField(fields.degrees + 1))));
        angle.SetSeconds(AngleWord(FieldValue(locality, TLocalityField(fields.degrees + 2))));
        angle.SetNegative(locality[fields.degrees + 3] == QLatin1String(fields.negativeLetter));
    }
}

long double ClockOffsetHours(const TLocality &locality)
{
    return FieldValue(locality, lfHod) + FieldValue(locality, lfMin) / 60.0L;
}
