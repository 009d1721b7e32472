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
