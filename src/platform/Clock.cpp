/*
 * Gives the local date and time of day.
 */
#include "platform/Clock.h"

#include <ctime>

namespace Dates {

TDateTime Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900, months from 0.
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

QTime TimeOfDayNow()
{
    return QTime::currentTime();
}

} // namespace Dates
