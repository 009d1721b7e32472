/*
 * Turns a Qt time zone into a record of rules for one year. The offset at the year's start fills
 * the record first and stands alone unless the year has a change of both kinds; otherwise the
 * first change of each kind becomes a weekday rule. Qt's seconds east become the record's minutes
 * west on the way.
 */
#include "platform/SystemZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace {

// A change as a weekday rule: the wDay-th (5 = last) weekday of its month.
TSystemTime WeekdayRule(const QDateTime &wallClock)
{
    const QDate date = wallClock.date();
    const QTime time = wallClock.time();
    // In a month of 31 days the 25th is the last of its weekday (32 > 31), while the 24th is the
    // fourth: 23 / 7 + 1 = 4.
    const bool last = date.day() + 7 > date.daysInMonth();
    TSystemTime rule;
    rule.wMonth = std::uint16_t(date.month());
    // Qt counts Monday 1 to Sunday 7; the remainder turns Sunday into 0.
    rule.wDayOfWeek = std::uint16_t(date.dayOfWeek() % 7);
    rule.wDay = std::uint16_t(last ? 5 : (date.day() - 1) / 7 + 1);
    rule.wHour = std::uint16_t(time.hour());
    rule.wMinute = std::uint16_t(time.minute());
    rule.wSecond = std::uint16_t(time.second());
    rule.wMilliseconds = std::uint16_t(time.msec());
    return rule;
}

// The local time that the clock shows just before the change.
QDateTime WallClockBefore(const QTimeZone &zone, const QTimeZone::OffsetData &change)
{
    // A millisecond earlier the old offset still holds: a change at 01:00 UTC from an offset of
    // 3600 reads 02:00. The result stays marked as UTC, but only its date and time fields are
    // used.
    const int offsetBefore = zone.offsetFromUtc(change.atUtc.addMSecs(-1));
    return change.atUtc.addSecs(offsetBefore);
}

int MinutesWest(int secondsEast)
{
    return -secondsEast / 60;
}

} // namespace

TTimeZoneInformation ZoneRecordFor(const QTimeZone &zone, int year)
{
    TTimeZoneInformation record;
    if (!zone.isValid())
        return record;
    const QDateTime yearStart(QDate(year, 1, 1), QTime(0, 0), zone);
    const QDateTime yearEnd(QDate(year + 1, 1, 1), QTime(0, 0), zone);
    record.Bias = MinutesWest(zone.offsetFromUtc(yearStart));

    std::optional<QTimeZone::OffsetData> daylightBegins;
    std::optional<QTimeZone::OffsetData> standardBegins;
    for (const QTimeZone::OffsetData &change : zone.transitions(yearStart, yearEnd)) {
        auto &slot = change.daylightTimeOffset != 0 ? daylightBegins : standardBegins;
        if (!slot)
            slot = change;
    }
    if (!daylightBegins || !standardBegins)
        return record;

    // Replaces the offset of 1 January, which includes daylight time where that runs over the new
    // year.
    record.Bias = MinutesWest(daylightBegins->standardTimeOffset);
    record.DaylightBias = MinutesWest(daylightBegins->daylightTimeOffset);
    record.DaylightDate = WeekdayRule(WallClockBefore(zone, *daylightBegins));
    record.StandardDate = WeekdayRule(WallClockBefore(zone, *standardBegins));
    return record;
}

TTimeZoneInformation SystemZoneRecord(int year)
{
    return ZoneRecordFor(QTimeZone::systemTimeZone(), year);
}
