/*
 * Converts between day counts from 30 December 1899 and Qt's dates, and writes a moment as time,
 * then long date.
 */
#include "app/DateText.h"

#include <QLocale>

#include <cmath>

namespace {
const QDate dayZero(1899, 12, 30);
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

QDateTime ToQDateTime(TDateTime value)
{
    // Rounding before the split carries a value just under midnight into the next day; 1.5 gives
    // 129,600,000 ms, so day 1 at 12:00.
    const qint64 ms = std::llround(value * msPerDay);
    const qint64 days = ms >= 0 ? ms / msPerDay : -((-ms + msPerDay - 1) / msPerDay);
    const qint64 inDay = ms - days * msPerDay;
    return QDateTime(dayZero.addDays(days), QTime::fromMSecsSinceStartOfDay(int(inDay)));
}

QString EventTimeText(TDateTime value)
{
    const QDateTime moment = ToQDateTime(value);
    // Milliseconds are cut, not rounded; the date follows the default locale.
    return moment.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ")
        + QLocale().toString(moment.date(), QLocale::LongFormat);
}
