/*
 * Converts between TDateTime, Qt's dates and display text. ReadClock does the rounding once, and
 * the clock texts and ToQDateTime are built from its whole numbers, so their date and time cannot
 * disagree.
 */
#include "results/DateText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr qint64 msPerDay = 86'400'000;
} // namespace

QDate ToQDate(TDateTime value)
{
    const Dates::YearMonthDay ymd = Dates::DecodeDate(value);
    return QDate(ymd.year, ymd.month, ymd.day);
}

TDateTime FromQDate(QDate date)
{
    return Dates::EncodeDate(date.year(), date.month(), date.day());
}

// The remainder handles a time that rounds up to a full day: 23:59:59.9996 becomes 86,400,000 ms
// and then 0, and DecodeDate moves to the next day.
TClockReading ReadClock(TDateTime value)
{
    // DecodeDate takes the value to the nearest millisecond too, so both parts agree.
    const int ms = int(std::llround(Dates::TimeOfDay(value) * msPerDay) % msPerDay);
    return {Dates::DecodeDate(value), ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000};
}

// The value must not be negative and the width at most 8, the size of the buffer. Digits beyond
// the width are lost: 123 at width 2 gives "23".
void AppendPadded(QString &text, int value, int width)
{
    char16_t digits[8];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = char16_t(u'0' + value % 10);
    text.append(QStringView(digits, width));
}

QString OffsetText(int seconds)
{
    // The sign is taken from the whole offset, so -1800 gives "-00:30" although its hours are 0.
    const int magnitude = std::abs(seconds);
    QString text(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'));
    AppendPadded(text, magnitude / 3600, 2);
    text.append(u':');
    AppendPadded(text, magnitude / 60 % 60, 2);
    if (magnitude % 60 != 0) {
        text.append(u':');
        AppendPadded(text, magnitude % 60, 2);
    }
    return text;
}

QString ClockText(const TClockReading &clock, QStringView separator)
{
    QString text;
    text.reserve(6 + 2 * separator.size());
    AppendPadded(text, clock.hour, 2);
    text.append(separator);
    AppendPadded(text, clock.minute, 2);
    text.append(separator);
    AppendPadded(text, clock.second, 2);
    return text;
}

QString LengthText(long double minutes, QStringView separator)
{
    // A negative length becomes 0. A full day stays 86,400,000 ms and shows 24 hours, as nothing
    // wraps it here.
    const qint64 ms = std::clamp<qint64>(std::llround(minutes * 60'000), 0, msPerDay);
    return ClockText({{}, int(ms / 3'600'000), int(ms / 60'000 % 60), int(ms / 1000 % 60), int(ms % 1000)}, separator);
}

QDateTime ToQDateTime(TDateTime value)
{
    const TClockReading clock = ReadClock(value);
    return QDateTime(QDate(clock.date.year, clock.date.month, clock.date.day),
                     QTime(clock.hour, clock.minute, clock.second, clock.millisecond), Qt::UTC);
}

bool ShowsAsEventTime(TDateTime value)
{
    return value != 0 && Dates::DecodeDate(value).year != 0;
}

QString EventTimeText(TDateTime value, const QLocale &locale)
{
    const QDateTime moment = ToQDateTime(value);
    return moment.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ")
        + locale.toString(moment.date(), QLocale::LongFormat);
}
