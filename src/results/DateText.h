#pragma once

#include "astro/DateTime.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Bridges between TDateTime and Qt's date types for what the window shows.

QDate ToQDate(TDateTime value);
TDateTime FromQDate(QDate date);
// A moment as a clock reads it, taken to the nearest millisecond with its
// date, so 23:59:59.9996 reads as midnight of the next day.
struct TClockReading {
    Dates::YearMonthDay date; // {0, 0, 0} outside the years 1-9999
    int hour;
    int minute;
    int second;
    int millisecond;
};
TClockReading ReadClock(TDateTime value);

// The value in decimal with leading zeros to the width, appended to text.
// Written digit by digit: Qt's number and date formatting per value would
// cost far more than a year of result lines' sun times.
void AppendPadded(QString &text, int value, int width);

// "+01:00", "-03:30": the offset of a clock so many seconds after UTC;
// "+00:57:44" where it has seconds, as some local mean times had.
QString OffsetText(int seconds);

// "hh:nn:ss" of the reading, the separator between the parts.
QString ClockText(const TClockReading &clock, QStringView separator);

// "hh:nn:ss" of a length of time in minutes, from none to 24 hours, taken to
// the nearest millisecond and then cut, as a clock's time is.
QString LengthText(long double minutes, QStringView separator);

// The same reading as a date and time of no zone (kept as UTC so that
// nothing converts them).
QDateTime ToQDateTime(TDateTime value);

// Whether a computed event time shows as a time: it is an event (not 0) on a
// day the calendar can name (years 1-9999, once the time is taken to the
// millisecond). Every other time shows the no-event text.
bool ShowsAsEventTime(TDateTime value);

// "hh:nn:ss  dddddd": 24-hour time, two blanks, the locale's long date.
QString EventTimeText(TDateTime value, const QLocale &locale);
