/*
 * Writes sunrise, noon and sunset as lines of text for a day or a whole month. The writers set the
 * component's date, read its three event times through FormatResultLine and hand each finished
 * line to the sink. Both forms of FormatResultLine end in the same code, so times computed
 * elsewhere look the same.
 */
#include "results/ResultLines.h"

#include "astro/SunTime.h"
#include "results/DateText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString timeSeparatorFallback = QStringLiteral(":");

QString EventClockText(TDateTime value, const QString &noEvent, const QString &separator)
{
    return ShowsAsEventTime(value) ? ClockText(ReadClock(value), separator) : noEvent;
}

} // namespace

QString TimeSeparator(const QLocale &locale)
{
    // What stands between the hours and the minutes of the locale's short
    // time, quotes taken off: ":" in most locales, "." in a few.
    static const QRegularExpression hoursToMinutes(QStringLiteral("[hH]+([^m]*)m"));
    const QRegularExpressionMatch match = hoursToMinutes.match(locale.timeFormat(QLocale::ShortFormat));
    // A format such as HH'h'mm captures 'h' with its quotes and leaves h. Without a match the
    // capture is empty and the fallback applies.
    const QString separator = match.captured(1).remove(u'\'');
    return separator.isEmpty() ? timeSeparatorFallback : separator;
}

QString ResultDateText(TDateTime date, const QLocale &locale)
{
    const Dates::YearMonthDay ymd = Dates::DecodeDate(date);
    QString text;
    AppendPadded(text, ymd.day, 2);
    text += u'.' + locale.monthName(ymd.month, QLocale::ShortFormat) + u'.';
    AppendPadded(text, ymd.year, 4);
    return text;
}

QString ResultTimeText(TDateTime value, const QString &noEvent, const QLocale &locale)
{
    return EventClockText(value, noEvent, TimeSeparator(locale));
}

QString FormatResultLine(const TResultRequest &request, TDateTime date, TSunTime &sunTime)
{
    return FormatResultLine(request, date,
                            TLineTimes{sunTime.GetEventTime(seSunrise), sunTime.GetEventTime(seNoon),
                                       sunTime.GetEventTime(seSunset)});
}

QString FormatResultLine(const TResultRequest &request, TDateTime date, const TLineTimes &times)
{
    // The basis holds a pointer to a member, which picks the tag out of the request's own texts.
    const QString tag = request.basis ? request.texts.*request.basis->tag : QString();
    // Looked up once for the line, as it takes a pattern match.
    const QString separator = TimeSeparator(request.locale);
    QStringList texts;
    for (const TDateTime time : {times.sunrise, times.noon, times.sunset})
        texts << EventClockText(time, request.texts.txtNoEvent, separator);
    // Nothing is put around the tag, so any spacing must be part of it.
    return request.name + QStringLiteral(", ") + ResultDateText(date, request.locale) + tag
        + texts.join(QStringLiteral(",   ")) + ResultLineEnd;
}

void WriteDayLine(const TResultRequest &request, TSunTime &sunTime, const TLineSink &append)
{
    sunTime.SetDate(request.date);
    append(FormatResultLine(request, request.date, sunTime));
}

void WriteMonthLines(const TResultRequest &request, TSunTime &sunTime, const TLineSink &append)
{
    const Dates::YearMonthDay picked = Dates::DecodeDate(request.date);
    const int days = Dates::DaysInMonth(picked.year, picked.month);
    for (int day = 1; day <= days; ++day) {
        const TDateTime date = Dates::EncodeDate(picked.year, picked.month, day);
        // Must come before the formatting, which reads the event times of whatever date the
        // component holds.
        sunTime.SetDate(date);
        append(FormatResultLine(request, date, sunTime));
    }
    append(ResultLineEnd);
    // The loop leaves the component at the month's last day; later readers expect the picked one.
    sunTime.SetDate(request.date);
}
