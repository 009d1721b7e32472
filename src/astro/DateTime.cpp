/*
 * Converts between calendar dates and day counts in integer arithmetic, and joins or splits off
 * the time of day held in the fraction. DecodeDate, DayOfWeek and DayOfYear all take their day
 * from WholeDay, so they agree on it even when a time rounds up to midnight. Encoding throws on
 * bad input, while these three report it with zeros.
 */
#include "astro/DateTime.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace Dates {

namespace {

constexpr long long MsPerDay = 86'400'000;
// Day numbers of 1 January 1 and 31 December 9999.
constexpr long long FirstDay = -693'593;
constexpr long long LastDay = 2'958'465;
// 30 December 1899 counted from 1 March of the year 0 (days_from_civil below).
constexpr long long EpochShift = 693'899;

// Days since 30 December 1899 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DayNumber(int year, int month, int day)
{
    // Years are counted from March, which puts the leap day last and gives January and February to
    // the year before.
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // Month offsets from 1 March without a table: April gives (153 * 1 + 2) / 5 = 31.
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - EpochShift;
}

// Undoes DayNumber. Day 0 gives era 4, year 299 of it and day 304 from 1 March, hence 30 December
// 1899.
YearMonthDay CivilDate(long long dayNumber)
{
    const long long z = dayNumber + EpochShift;
    const long long era = (z >= 0 ? z : z - 146'096) / 146'097;
    const long long dayOfEra = z - era * 146'097;
    // Leap days are taken out before dividing by 365, so an era's last day, 146096, still falls in
    // year 399 and not 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// The whole day a value belongs to, once its time is taken to the millisecond.
std::optional<long long> WholeDay(TDateTime value)
{
    // Written as a negation so that NaN is refused too; the bounds also keep the cast below within
    // range.
    if (!(value > FirstDay - 1 && value < LastDay + 1))
        return std::nullopt;
    const double whole = std::trunc(value);
    const long long ms = std::llround(std::fabs(value - whole) * MsPerDay);
    // Time runs forward within a negative day as well, so a full day's worth of milliseconds adds
    // one there too: -1.9999999999 belongs to day 0.
    const long long day = static_cast<long long>(whole) + (ms == MsPerDay ? 1 : 0);
    // Rounding may have carried the last day past the end of 9999.
    if (day < FirstDay || day > LastDay)
        return std::nullopt;
    return day;
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

TDateTime EncodeDate(int year, int month, int day)
{
    // A bad month needs no test of its own: DaysInMonth gives 0, which any day from 1 exceeds.
    if (year < FirstYear || year > LastYear || day < 1 || day > DaysInMonth(year, month))
        throw std::invalid_argument("Invalid argument to date encode");
    return TDateTime(DayNumber(year, month, day));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59
        || millisecond < 0 || millisecond > 999)
        throw std::invalid_argument("Invalid argument to time encode");
    const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return TDateTime(ms) / MsPerDay;
}

YearMonthDay DecodeDate(TDateTime value)
{
    const auto day = WholeDay(value);
    return day ? CivilDate(*day) : YearMonthDay{0, 0, 0};
}

int DayOfWeek(TDateTime value)
{
    const auto day = WholeDay(value);
    if (!day)
        return 0;
    // Day 0, 30 December 1899, was a Saturday.
    return int(((*day + 6) % 7 + 7) % 7) + 1;
}

int DayOfYear(TDateTime value)
{
    const auto day = WholeDay(value);
    if (!day)
        return 0;
    return int(*day - DayNumber(CivilDate(*day).year, 1, 1)) + 1;
}

double TimeOfDay(TDateTime value)
{
    // An infinity less itself would be NaN.
    if (!std::isfinite(value))
        return 0;
    return std::fabs(value - std::trunc(value));
}

TDateTime AddToDay(TDateTime day, long double days)
{
    // Day -2 plus 0.25 makes -1.75, whose floor is -2 with 0.25 elapsed, so the result is -2.25.
    const long double moment = std::trunc(day) + days;
    const long double whole = std::floor(moment);
    // A day before the epoch carries its time away from zero.
    return TDateTime(whole >= 0 ? moment : whole - (moment - whole));
}

} // namespace Dates
