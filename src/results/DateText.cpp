#include "results/DateText.h"

#include <cmath>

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

QDateTime ToQDateTime(TDateTime value)
{
    // The date is taken to the nearest millisecond too, so both parts agree.
    // A clock time of no zone: nothing to look up or convert.
    const qint64 ms = std::llround(Dates::TimeOfDay(value) * msPerDay) % msPerDay;
    return QDateTime(ToQDate(value), QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC);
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
