#pragma once

#include "astro/DateTime.h"
#include "texts/TimeBases.h"

#include <QLocale>
#include <QString>

#include <functional>

class TSunTime;

// What result lines are written for: a place's name, the picked date, the
// time basis and the words and locale of the moment of writing. Any front end
// fills it in; nothing here reads the program's own state.
struct TResultRequest {
    QString name;                        // as typed; may be empty
    TDateTime date = 0;                  // the picked date; only its day counts
    const TTimeBasis *basis = nullptr;   // none: the line carries no tag
    TTextSlots texts;                    // the tag and the no-event word
    QLocale locale = QLocale::c();       // month names and the time separator
};

// What every result line ends in, as the table window keeps it.
inline const QString ResultLineEnd = QStringLiteral("\r\n");

// Where the lines go, one call per line.
using TLineSink = std::function<void(const QString &line)>;

// The separator of hours, minutes and seconds in the locale's times.
QString TimeSeparator(const QLocale &locale);

// "dd.mmm.yyyy" with the locale's abbreviated month name.
QString ResultDateText(TDateTime date, const QLocale &locale);

// "hh:nn:ss" of the time of day, taken to the nearest millisecond and then
// cut to the second; the no-event word where ShowsAsEventTime says no (0,
// or a day beyond the calendar).
QString ResultTimeText(TDateTime value, const QString &noEvent, const QLocale &locale);

// One result line for `date`, ending in CR LF: name, date, tag, sunrise,
// solar noon, sunset. The component must hold that date already.
QString FormatResultLine(const TResultRequest &request, TDateTime date, TSunTime &sunTime);

// The same line of event times computed elsewhere: local dates and times of
// sunrise, solar noon and sunset, 0 for one that does not occur.
struct TLineTimes {
    TDateTime sunrise = 0;
    TDateTime noon = 0;
    TDateTime sunset = 0;
};
QString FormatResultLine(const TResultRequest &request, TDateTime date, const TLineTimes &times);

// The line of the picked date; the component is set to that date first.
void WriteDayLine(const TResultRequest &request, TSunTime &sunTime, const TLineSink &append);

// One line for every day of the picked date's month, then a lone CR LF; the
// component holds the picked date again afterwards.
void WriteMonthLines(const TResultRequest &request, TSunTime &sunTime, const TLineSink &append);
