// Dawn and dusk of the three twilights, sunrise and sunset, and the day's
// length, in UTC, against Astronomy Engine: at Tromsø, Longyearbyen (polar
// days and nights of every horizon) and Auckland through 2024.

#include "CliRun.h"
#include "../astro/SunReference.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

// The field of each crossing, by horizon and crossing.
const char *FieldOf(THorizon horizon, TCrossing crossing)
{
    // Rows are picked by the number of the THorizon value and must stand in that enum's order; a
    // row out of place would check one twilight against another's times.
    static const char *const names[HorizonCount][2] = {{"sunrise", "sunset"},
                                                       {"civilDawn", "civilDusk"},
                                                       {"nauticalDawn", "nauticalDusk"},
                                                       {"astronomicalDawn", "astronomicalDusk"}};
    return names[std::size_t(horizon)][crossing == TCrossing::Rise ? 0 : 1];
}

// Whatever is not PolarDay reads as polar night, so the caller must have ruled out Occurs first.
const char *ReasonOf(TEventStatus status)
{
    return status == TEventStatus::PolarDay ? "polar-day" : "polar-night";
}

// Minutes after 0h UTC of the date of an ISO time on the UTC clock.
double MinutesOf(const QString &time, QDate date)
{
    EXPECT_TRUE(time.endsWith(QStringLiteral("+00:00"))) << time.toStdString();
    // The first 19 characters are the date and the time to the second, as in 2024-06-21T03:04:05;
    // the offset, checked above, is cut off.
    const QDateTime moment = QDateTime::fromString(time.left(19), Qt::ISODate);
    // Days between count too: for 21 June, 00:30 on the 22nd gives 1470 and 23:50 on the 20th
    // gives -10.
    return date.daysTo(moment.date()) * 1440.0 + moment.time().msecsSinceStartOfDay() / 60'000.0;
}

using TPlaceDate = std::tuple<double, double, QDate>;

// The fixture's rows of the three places, by place and date.
std::map<TPlaceDate, std::vector<const sunref::Crossing *>> RowsByDay()
{
    std::map<TPlaceDate, std::vector<const sunref::Crossing *>> days;
    for (const sunref::Crossing &row : sunref::Crossings()) {
        const double latitude = double(row.latitude);
        // Compared exactly, so each number here must be the very double that the fixture's
        // latitude converts to.
        if (latitude != 69.65 && latitude != 78.22 && latitude != -36.85)
            continue;
        // The fixture counts longitude with the opposite sign to --lon, hence the minus.
        days[{latitude, -double(row.longitude), QDate(row.year, row.month, row.day)}].push_back(&row);
    }
    return days;
}

TEST(CliTwilightTest, EveryCrossingAndTheDayLengthAgreeWithAstronomyEngine)
{
    const auto days = RowsByDay();
    // With no rows the loop would not run and the test would pass having compared nothing.
    ASSERT_FALSE(days.empty());
    const QTemporaryDir folder;
    for (const auto &[key, rows] : days) {
        const auto &[latitude, longitude, date] = key;
        const TCollectedRun run = RunCollected(
            {"--lat", QString::number(latitude, 'f', 6), "--lon", QString::number(longitude, 'f', 6), "--basis", "utc",
             "--date", date.toString(Qt::ISODate), "--twilight", "all", "--json"},
            CliEnvironment(date, folder.filePath(QStringLiteral("lokality.xml")), QLocale::c()));
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
        const QJsonObject day = QJsonDocument::fromJson(run.output.toUtf8()).array()[0].toObject();
        const sunref::Crossing *rise = nullptr;
        const sunref::Crossing *set = nullptr;
        for (const sunref::Crossing *row : rows) {
            const QString field = QLatin1String(FieldOf(row->horizon, row->crossing));
            const QJsonValue time = day[field];
            const QJsonValue absent = day[field + QStringLiteral("Absent")];
            // Kept before the grazing check below, as both rows must be found for the day's length
            // even when one of them grazes.
            if (row->horizon == THorizon::RiseSet)
                (row->crossing == TCrossing::Rise ? rise : set) = row;
            // Where the Sun grazes the horizon, the case is not held to.
            if (row->margin < sunref::GrazingMargin)
                continue;
            if (row->status != TEventStatus::Occurs) {
                // A field left out would read as undefined, not null, so this also asks that the
                // key be written.
                EXPECT_TRUE(time.isNull()) << row->line;
                EXPECT_EQ(absent.toString().toStdString(), ReasonOf(row->status)) << row->line;
                continue;
            }
            ASSERT_TRUE(time.isString()) << row->line << ": " << absent.toString().toStdString();
            EXPECT_TRUE(absent.isNull()) << row->line;
            if (row->rate < sunref::SlowestTimedRate)
                continue;
            // Cut to the second: up to a second early.
            const double minutes = MinutesOf(time.toString(), date);
            // Cutting puts the printed time 0 to 1 second early. Adding half a second, 1/120 of a
            // minute, centres that error, and half a second more of tolerance covers both sides:
            // 0.9 s early becomes 0.4 s.
            EXPECT_NEAR(minutes + 1 / 120.0, double(row->minutes), double(sunref::TimeTolerance(*row)) + 1 / 120.0)
                << row->line << ": " << time.toString().toStdString();
        }
        ASSERT_TRUE(rise && set) << date.toString(Qt::ISODate).toStdString();
        // There is no length to compare where a grazing row leaves the case open, or where only
        // one of the two crossings occurs.
        if (rise->margin < sunref::GrazingMargin || set->margin < sunref::GrazingMargin || rise->status != set->status)
            continue;
        const double length = day["dayLengthSeconds"].toDouble();
        // The text must be the same seconds split up: 45296 gives 12:34:56, and a polar day's
        // 86400 gives 24:00:00.
        EXPECT_EQ(day["dayLength"].toString(), QStringLiteral("%1:%2:%3")
                                                   .arg(int(length) / 3600, 2, 10, QLatin1Char('0'))
                                                   .arg(int(length) / 60 % 60, 2, 10, QLatin1Char('0'))
                                                   .arg(int(length) % 60, 2, 10, QLatin1Char('0')));
        // Polar days and nights are exact. Otherwise the tolerances of both crossings add up, and
        // one second more allows for the cutting.
        if (rise->status == TEventStatus::PolarDay)
            EXPECT_EQ(length, 86400) << rise->line;
        else if (rise->status == TEventStatus::PolarNight)
            EXPECT_EQ(length, 0) << rise->line;
        else
            EXPECT_NEAR(length / 60, double(set->minutes - rise->minutes),
                        double(sunref::TimeTolerance(*rise) + sunref::TimeTolerance(*set)) + 1 / 60.0)
                << rise->line;
    }
}

} // namespace
