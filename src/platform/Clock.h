#pragma once

#include "astro/DateTime.h"

#include <QTime>

namespace Dates {

// The local date today, time 0: with TimeOfDayNow, the one place the
// program reads the clock.
TDateTime Today();

// The local time of day now, to the millisecond.
QTime TimeOfDayNow();

} // namespace Dates
