#pragma once

#include "localities/Locality.h"

class TSunTime;
struct TTimeBasis;

// A locality record as the sun-time component's place: degrees, minutes and
// seconds of both angles as the inputs read them (a text that is no integer
// counts as its field's minimum), and the hemisphere by its letter, the
// second letter of each angle being the component's negative direction.
void ApplyLocality(const TLocality &locality, TSunTime &sunTime);

// The record's clock offset in hours: the signed hours plus the minutes, so
// -4 and 30 give -3.5.
long double ClockOffsetHours(const TLocality &locality);

// The clock hours after UTC under a time basis: the basis's own, else the
// place's clock offset.
long double ClockHoursUnder(const TTimeBasis &basis, const TLocality &locality);

// Where a record lies, in degrees north and east, as the sun-time component
// reads its angles.
struct TPlaceDegrees {
    double latitude = 0;
    double longitude = 0;
};
TPlaceDegrees PlaceDegrees(const TLocality &locality);

// A record of a place given in degrees (north and east positive): its angles
// to the nearest second of arc, its clock offset in minutes east of UTC as
// the record's signed hours and the minutes added to them (-3:30 is -4
// and 30).
TLocality LocalityOf(const QString &name, double latitude, double longitude, int offsetMinutes);
