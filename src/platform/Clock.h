#pragma once

#include "astro/DateTime.h"

namespace Dates {

// The local date today, time 0: the one place the program reads the clock.
TDateTime Today();

} // namespace Dates
