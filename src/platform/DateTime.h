#pragma once

// Calendar arithmetic on TDateTime: a count of days since 30 December 1899,
// the fraction being the time of day. Exact for every date from 1 to 9999.
// No Qt here: the astronomical core links this.

using TDateTime = double;

namespace Dates {

struct YearMonthDay {
    int year;
    int month; // 1-12
    int day;   // 1-31
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Whole day of the given calendar date, time 0.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
YearMonthDay DecodeDate(TDateTime value);

// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);
// 1 = 1 January.
int DayOfYear(TDateTime value);

// The local date today, time 0.
TDateTime Today();

} // namespace Dates
