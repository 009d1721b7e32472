#include "results/ResultLines.h"

#include "astro/SunTime.h"
#include "results/DateText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString lineEnd = QStringLiteral("\r\n");
const QString timeSeparatorFallback = QStringLiteral(":");

QString Padded(int value, int digits)
{
    return QString::number(value).rightJustified(digits, QLatin1Char('0'));
}

QString ClockText(TDateTime value, const QString &noEvent, const QString &separator)
{
    if (!ShowsAsEventTime(value))
        return noEvent;
    const TClockReading clock = ReadClock(value);
    return Padded(clock.hour, 2) + separator + Padded(clock.minute, 2) + separator + Padded(clock.second, 2);
}

} // namespace

QString TimeSeparator(const QLocale &locale)
{
    // What stands between the hours and the minutes of the locale's short
    // time, quotes taken off: ":" in most locales, "." in a few.
    static const QRegularExpression hoursToMinutes(QStringLiteral("[hH]+([^m]*)m"));
    const QRegularExpressionMatch match = hoursToMinutes.match(locale.timeFormat(QLocale::ShortFormat));
    const QString separator = match.captured(1).remove(u'\'');
    return separator.isEmpty() ? timeSeparatorFallback : separator;
}

QString ResultDateText(TDateTime date, const QLocale &locale)
{
    const Dates::YearMonthDay ymd = Dates::DecodeDate(date);
    return Padded(ymd.day, 2) + u'.' + locale.monthName(ymd.month, QLocale::ShortFormat) + u'.' + Padded(ymd.year, 4);
}

QString ResultTimeText(TDateTime value, const QString &noEvent, const QLocale &locale)
{
    return ClockText(value, noEvent, TimeSeparator(locale));
}

QString FormatResultLine(const TResultRequest &request, TDateTime date, TSunTime &sunTime)
{
    const QString tag = request.basis ? request.texts.*request.basis->tag : QString();
    const QString separator = TimeSeparator(request.locale);
    QStringList times;
    for (const TSunEvent event : {seSunrise, seNoon, seSunset})
        times << ClockText(sunTime.GetEventTime(event), request.texts.txtNoEvent, separator);
    return request.name + QStringLiteral(", ") + ResultDateText(date, request.locale) + tag
        + times.join(QStringLiteral(",   ")) + lineEnd;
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
        sunTime.SetDate(date);
        append(FormatResultLine(request, date, sunTime));
    }
    append(lineEnd);
    sunTime.SetDate(request.date);
}
