#pragma once

// Calendar arithmetic on TDateTime: a count of days since 30 December 1899,
// the fraction being the time of day. Exact for every date from 1 to 9999.
// Before 30 December 1899 the value is negative and its fraction still counts
// the time of day away from zero: -1.25 is 29 December 1899, 06:00.
// No Qt and no clock here: the astronomical core links this.

using TDateTime = double;

namespace Dates {

// The first and the last year the calendar can name.
inline constexpr int FirstYear = 1;
inline constexpr int LastYear = 9999;

struct YearMonthDay {
    int year;
    int month; // 1-12
    int day;   // 1-31
};

bool IsLeapYear(int year);
// 0 for a month outside 1-12.
int DaysInMonth(int year, int month);

// Whole day of the given calendar date, time 0.
// Throws std::invalid_argument for a date that does not exist or lies outside 1-9999.
TDateTime EncodeDate(int year, int month, int day);
// Throws std::invalid_argument outside 0:00:00.000-23:59:59.999.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
// The value is taken to the nearest millisecond first, so 23:59:59.9996 belongs
// to the next day. Gives {0, 0, 0} for a value outside the years 1-9999.
YearMonthDay DecodeDate(TDateTime value);

// 1 = Sunday ... 7 = Saturday; 0 outside the years 1-9999.
int DayOfWeek(TDateTime value);
// 1 = 1 January; 0 outside the years 1-9999.
int DayOfYear(TDateTime value);

// Time of day as a fraction of a day in [0, 1), whatever the sign of the value.
double TimeOfDay(TDateTime value);
// The moment that lies the given number of days (any sign, any size) after
// 0:00 of the whole day `day`, in the sign convention above.
TDateTime AddToDay(TDateTime day, long double days);

} // namespace Dates
